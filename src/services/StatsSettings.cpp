/*
 * Declares the analytics settings' fields by name, for loading them from content.
 */
#include "services/StatsSettings.h"

namespace Tarnwick {

void StatsSettings::DeclareFields(engine::FieldList<StatsSettings>& fields) {
    fields.Add("apiKey", &StatsSettings::apiKey);
    fields.Add("debugMode", &StatsSettings::debugMode);
}

}  // namespace Tarnwick
