#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/ContentReport.h"

namespace engine {

class ContentRoot;

// The project's physics layer names; a name's position is its layer number. Content writes layer
// masks with these names, so that renumbering layers never silently changes what a mask means.
class LayerNames {
public:
    static constexpr int kMaxLayers = 32;
    static constexpr std::string_view kFile = "settings/layers.json";

    // Layer 0 alone, "Default".
    LayerNames();
    explicit LayerNames(std::vector<std::string> names);

    // Reads kFile (a JSON array of up to 32 names; "" leaves a number unnamed). A project without
    // the file has the default layer only.
    static LayerNames Load(const ContentRoot& root, ContentReport& report);

    std::optional<int> Find(std::string_view name) const;
    const std::vector<std::string>& Names() const { return _names; }

private:
    std::vector<std::string> _names;
};

}  // namespace engine
