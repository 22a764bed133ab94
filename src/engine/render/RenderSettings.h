#pragma once

#include "engine/content/Color.h"
#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"

namespace engine {

// A scene's sky, ambient light and fog. The renderer takes the active scene's settings, else the
// first found in load order, else these defaults. Fog fades surfaces into the horizon's colour with
// distance, which is what gives the low-poly world its depth.
class RenderSettings : public Component {
public:
    Color ambientColor{0.50f, 0.54f, 0.62f, 1.0f};
    Color skyColor{0.36f, 0.60f, 0.90f, 1.0f};      // straight up
    Color horizonColor{0.78f, 0.87f, 0.95f, 1.0f};  // at eye level; also the fog
    Color groundColor{0.42f, 0.47f, 0.38f, 1.0f};   // the sky below the horizon
    bool fog = true;
    float fogStart = 25.0f;
    float fogEnd = 140.0f;

    static void DeclareFields(FieldList<RenderSettings>& fields) {
        fields.Add("ambientColor", &RenderSettings::ambientColor);
        fields.Add("skyColor", &RenderSettings::skyColor);
        fields.Add("horizonColor", &RenderSettings::horizonColor);
        fields.Add("groundColor", &RenderSettings::groundColor);
        fields.Add("fog", &RenderSettings::fog);
        fields.Add("fogStart", &RenderSettings::fogStart);
        fields.Add("fogEnd", &RenderSettings::fogEnd);
    }
};

}  // namespace engine
