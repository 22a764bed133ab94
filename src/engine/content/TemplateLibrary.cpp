#include "engine/content/TemplateLibrary.h"

#include <optional>

#include "engine/content/SceneLoader.h"

namespace engine {

TemplateLibrary::TemplateLibrary(const ContentRoot& root, const ComponentRegistry& registry,
                                 const LayerNames& layers, RecordStore* records,
                                 const ReferenceChecker* references)
    : _root(root), _registry(registry), _layers(layers), _records(records), _references(references) {}

TemplateLibrary::~TemplateLibrary() = default;

TemplateLibrary::Lookup TemplateLibrary::Get(std::string_view path, ContentReport& report) {
    if (auto found = _entries.find(path); found != _entries.end()) {
        return {found->second.root.get(), found->second.loading, false};
    }
    if (_nesting >= kMaxNesting) {
        return {nullptr, false, true};
    }
    // std::map keeps references stable while nested templates are added.
    Entry& entry = _entries[std::string(path)];
    entry.loading = true;
    // A file that cannot be read has said so; it is not also a file without a root.
    if (std::optional<nlohmann::json> json = _root.ReadJson(path, report)) {
        SceneLoader loader(_root, _registry, _layers, {_records, this, _references});
        ++_nesting;
        SceneFile file = loader.Build(*json, path, report);
        --_nesting;
        if (file.Roots.size() == 1) {
            entry.root = std::move(file.Roots.front());
        } else {
            report.Error(std::string(path), "nodes", "a template file holds exactly one root node");
        }
    }
    entry.loading = false;
    return {entry.root.get(), false, false};
}

}  // namespace engine
