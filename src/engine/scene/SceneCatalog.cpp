/*
 * Keeps scenes in a vector whose positions serve as build indices, with names resolved by a linear
 * scan that Add and Find share. Find and At return pointers into that vector, so they hold only
 * until the next Add or Clear.
 */
#include "engine/scene/SceneCatalog.h"

#include <utility>

namespace engine {

int SceneCatalog::Add(std::string name, std::string contentPath) {
    // Adding A, B and A again returns 0, 1 and 0.
    if (const int existing = BuildIndexOf(name); existing >= 0) {
        return existing;
    }
    _entries.push_back({std::move(name), std::move(contentPath)});
    return static_cast<int>(_entries.size()) - 1;
}

int SceneCatalog::BuildIndexOf(std::string_view name) const {
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].Name == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

const SceneCatalog::Entry* SceneCatalog::Find(std::string_view name) const {
    const int index = BuildIndexOf(name);
    return index >= 0 ? &_entries[static_cast<std::size_t>(index)] : nullptr;
}

const SceneCatalog::Entry* SceneCatalog::At(int buildIndex) const {
    if (buildIndex < 0 || static_cast<std::size_t>(buildIndex) >= _entries.size()) {
        return nullptr;
    }
    return &_entries[static_cast<std::size_t>(buildIndex)];
}

}  // namespace engine
