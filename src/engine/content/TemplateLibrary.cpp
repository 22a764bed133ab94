#include "engine/content/TemplateLibrary.h"

#include <fmt/format.h>

#include "engine/content/SceneLoader.h"

namespace engine {

namespace {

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
        return {found->second.root.get(), found->second.loading};
    }
    // std::map keeps references stable while nested templates are added.
    Entry& entry = _entries[std::string(path)];
    entry.loading = true;
    SceneLoader loader(_root, _registry, _layers, {_records, this, _references});
    SceneFile file = loader.Load(path, report);
    if (file.Roots.size() == 1) {
        // A template nobody can copy is kept from everyone who would.
        if (ReportUncopyable(*file.Roots.front(), file.Roots.front()->Name(), path, report)) {
            entry.root = std::move(file.Roots.front());
        }
    } else if (_root.Exists(path)) {
        report.Error(std::string(path), "nodes", "a template file holds exactly one root node");
    }
    entry.loading = false;
    return {entry.root.get(), false};
}

const Node* TemplateLibrary::Find(std::string_view path) const {
    auto found = _entries.find(path);
    if (found == _entries.end() || found->second.loading) {
        return nullptr;
    }
    return found->second.root.get();
}

}  // namespace engine
