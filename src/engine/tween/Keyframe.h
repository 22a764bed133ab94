#pragma once

namespace engine {

// One key of an AnimationCurve. Tangents are slopes (value per unit of time) on either side of the
// key; an infinite tangent makes the segment hold the left key's value (a step).
struct Keyframe {
    float time = 0.0f;
    float value = 0.0f;
    float inTangent = 0.0f;
    float outTangent = 0.0f;
};

}  // namespace engine
