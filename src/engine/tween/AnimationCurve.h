#pragma once

#include <vector>

#include "engine/tween/Keyframe.h"

namespace engine {

// A designer's curve: keys joined by cubic Hermite segments. Before the first key and past the last
// one it holds the end value, so evaluating slightly past the end of a 0..1 curve is safe. An empty
// curve evaluates to 0, a curve of one key to that key's value.
class AnimationCurve {
public:
    AnimationCurve() = default;
    // The keys are kept in time order.
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat at both ends: starts and ends slowly.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    void AddKey(const Keyframe& key);
    const std::vector<Keyframe>& Keys() const { return _keys; }

    float Evaluate(float time) const;

private:
    std::vector<Keyframe> _keys;
};

}  // namespace engine
