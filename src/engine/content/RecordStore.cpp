/*
 * Builds the store and lists the paths it holds records for, in the map's sorted order.
 */
#include "engine/content/RecordStore.h"

#include <utility>

namespace engine {

RecordStore::RecordStore(const ContentRoot& root, ContentReport& report, LayerNames layers)
    : _root(root), _report(report), _layers(std::move(layers)) {}

std::vector<std::string> RecordStore::LoadedPaths() const {
    std::vector<std::string> paths;
    for (const auto& [path, entry] : _records) {
        // Failed reads stay in the map with a null record.
        if (entry.Record) {
            paths.push_back(path);
        }
    }
    return paths;
}

}  // namespace engine
