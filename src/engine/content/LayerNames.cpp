/*
 * Loads the list of layer names and looks up a layer's number by its position in that list. An
 * absent, unreadable, non-array or overlong file gives the default list, whereas a single bad
 * entry costs only its own name. An empty array is accepted and leaves no names at all, not even
 * "Default".
 */
#include "engine/content/LayerNames.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "engine/content/ContentRoot.h"

namespace engine {

LayerNames::LayerNames() : _names{"Default"} {}

LayerNames::LayerNames(std::vector<std::string> names) : _names(std::move(names)) {}

LayerNames LayerNames::Load(const ContentRoot& root, ContentReport& report) {
    if (!root.Exists(kFile)) {
        return LayerNames();
    }
    std::optional<nlohmann::json> document = root.ReadJson(kFile, report);
    if (!document) {
        return LayerNames();
    }
    const std::string file(kFile);
    if (!document->is_array() || document->size() > kMaxLayers) {
        report.Error(file, "", "expected an array of at most 32 layer names");
        return LayerNames();
    }
    std::vector<std::string> names;
    for (std::size_t i = 0; i < document->size(); ++i) {
        const nlohmann::json& name = (*document)[i];
        if (!name.is_string()) {
            report.Error(file, fmt::format("[{}]", i), "expected a layer name");
            // The blank holds the position: in ["Ground", 5, "Enemy"], "Enemy" stays layer 2.
            names.emplace_back();
            continue;
        }
        names.push_back(name.get<std::string>());
    }
    return LayerNames(std::move(names));
}

std::optional<int> LayerNames::Find(std::string_view name) const {
    // Unnamed layers are stored as "", so an empty name would otherwise match the first of them.
    if (name.empty()) {
        return std::nullopt;
    }
    // If a name is listed twice, the lower number wins.
    auto found = std::find(_names.begin(), _names.end(), name);
    if (found == _names.end()) {
        return std::nullopt;
    }
    return static_cast<int>(found - _names.begin());
}

}  // namespace engine
