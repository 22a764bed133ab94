/*
 * Reads each template through a SceneLoader that gets this library as its template source, so
 * nested templates come back into Get. The loading flag marks files still being read and so
 * exposes one that reaches itself.
 */
#include "engine/content/TemplateLibrary.h"

#include "engine/content/SceneLoader.h"

namespace engine {

TemplateLibrary::TemplateLibrary(const ContentRoot& root, const ComponentRegistry& registry,
                                 const LayerNames& layers, RecordStore* records,
                                 const ReferenceChecker* references)
    : _root(root), _registry(registry), _layers(layers), _records(records), _references(references) {}

TemplateLibrary::~TemplateLibrary() = default;

TemplateLibrary::Lookup TemplateLibrary::Get(std::string_view path, ContentReport& report) {
    // A failed template is found here too, with a null root, so it is not read again.
    if (auto found = _entries.find(path); found != _entries.end()) {
        return {found->second.root.get(), found->second.loading};
    }
    // std::map keeps references stable while nested templates are added.
    Entry& entry = _entries[std::string(path)];
    entry.loading = true;
    SceneLoader loader(_root, _registry, _layers, {_records, this, _references});
    SceneFile file = loader.Load(path, report);
    if (file.Roots.size() == 1) {
        entry.root = std::move(file.Roots.front());
    } else if (_root.Exists(path)) {
        report.Error(std::string(path), "nodes", "a template file holds exactly one root node");
    }
    entry.loading = false;
    return {entry.root.get(), false};
}

}  // namespace engine
