#pragma once

#include "engine/content/Color.h"
#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"

namespace engine {

// The sun: a directional light shining along its node's forward axis. The renderer uses the active
// scene's first light, else the first it finds (scenes in load order); a frame without one is lit
// by the ambient light only.
class Light : public Component {
public:
    Color color{1.0f, 0.96f, 0.88f, 1.0f};
    float intensity = 1.0f;
    bool shadows = true;
    // 0: shadows are not drawn at all; 1: shadowed surfaces get the ambient light only.
    float shadowStrength = 0.65f;
    // How far from the camera shadows reach, in world units; one shadow map covers that distance,
    // so a shorter reach gives crisper shadows.
    float shadowDistance = 45.0f;

    static void DeclareFields(FieldList<Light>& fields) {
        fields.Add("color", &Light::color);
        fields.Add("intensity", &Light::intensity);
        fields.Add("shadows", &Light::shadows);
        fields.Add("shadowStrength", &Light::shadowStrength);
        fields.Add("shadowDistance", &Light::shadowDistance);
    }
};

}  // namespace engine
