#pragma once

#include <string>

#include "engine/content/FieldList.h"

namespace Tarnwick {

// The analytics settings asset "Tarnwick/StatsSettings"; nothing reads the fields yet.
struct StatsSettings {
    static constexpr std::string_view kAssetName = "Tarnwick/StatsSettings";

    std::string apiKey;
    bool debugMode = false;

    static void DeclareFields(engine::FieldList<StatsSettings>& fields);
};

}  // namespace Tarnwick
