#include "engine/content/TemplateLibrary.h"

#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "engine/content/SceneLoader.h"

namespace engine {
namespace {

// Counted from the node itself (a leaf is 1 deep).
std::size_t TreeDepth(const Node& node) {
    std::size_t deepest = 0;
    for (const auto& child : node.Children()) {
        deepest = std::max(deepest, TreeDepth(*child));
    }
    return deepest + 1;
}

std::size_t CountNodes(const Node& node) {
    std::size_t count = 1;
    for (const auto& child : node.Children()) {
        count += CountNodes(*child);
    }
    return count;
}

// Reports every component of the subtree that cannot be copied; true when there is none.
bool ReportUncopyable(const Node& node, const std::string& nodePath, std::string_view file,
                      ContentReport& report) {
    bool copyable = true;
    for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
        const Component& component = node.ComponentAt(i);
        if (!component.IsCopyable()) {
            report.Error(
                std::string(file), fmt::format("node \"{}\"", nodePath),
                fmt::format("component {} cannot be copied, and a template is copied for every instance",
                            component.TypeName()));
            copyable = false;
        }
    }
    for (const auto& child : node.Children()) {
        copyable = ReportUncopyable(*child, nodePath + "/" + child->Name(), file, report) && copyable;
    }
    return copyable;
}

}  // namespace

TemplateLibrary::TemplateLibrary(const ContentRoot& root, const ComponentRegistry& registry,
                                 const LayerNames& layers, RecordStore* records,
                                 const ReferenceChecker* references)
    : _root(root), _registry(registry), _layers(layers), _records(records), _references(references) {}

TemplateLibrary::~TemplateLibrary() = default;

TemplateLibrary::Lookup TemplateLibrary::Get(std::string_view path, ContentReport& report) {
    if (auto found = _entries.find(path); found != _entries.end()) {
        return {found->second.root.get(), found->second.loading, false, found->second.nodes};
    }
    if (_chain.size() >= static_cast<std::size_t>(kMaxNesting)) {
        return {nullptr, false, true, 0};
    }
    // std::map keeps references stable while nested templates are added.
    Entry& entry = _entries[std::string(path)];
    entry.loading = true;
    // A file that cannot be read has said so; it is not also a file without a root.
    if (std::optional<nlohmann::json> json = _root.ReadJson(path, report)) {
        SceneLoader loader(_root, _registry, _layers, {_records, this, _references});
        _chain.emplace_back(path);
        SceneFile file = loader.Build(*json, path, report);
        _chain.pop_back();
        if (loader.WasOverNodeLimit()) {
            // Reported where the limit was passed; a cut tree is not the template.
        } else if (file.Roots.size() != 1) {
            report.Error(std::string(path), "nodes", "a template file holds exactly one root node");
        } else if (const std::size_t depth = TreeDepth(*file.Roots.front()); depth > kMaxTreeDepth) {
            report.Error(std::string(path), "nodes[0]",
                         fmt::format("the tree is {} nodes deep with the templates it instances; at most {}",
                                     depth, kMaxTreeDepth));
        } else if (ReportUncopyable(*file.Roots.front(), file.Roots.front()->Name(), path, report)) {
            // A template nobody can copy is kept from everyone who would.
            entry.root = std::move(file.Roots.front());
            entry.nodes = CountNodes(*entry.root);
        }
    }
    entry.loading = false;
    return {entry.root.get(), false, false, entry.nodes};
}

const Node* TemplateLibrary::Find(std::string_view path) const {
    auto found = _entries.find(path);
    if (found == _entries.end() || found->second.loading) {
        return nullptr;
    }
    return found->second.root.get();
}

}  // namespace engine
