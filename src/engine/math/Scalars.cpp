/*
 * Plain float arithmetic for blending, wrapping and stepping values, with no state. The angle
 * functions build on the linear ones: MoveTowardsAngle asks DeltaAngle for the short turn,
 * DeltaAngle wraps through Repeat, and MoveTowards takes the step.
 */
#include "engine/math/Scalars.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

float Scalars::Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

float Scalars::Lerp(float a, float b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

float Scalars::LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float Scalars::InverseLerp(float a, float b, float value) {
    // Equal ends would divide by zero below.
    if (a == b) {
        return 0.0f;
    }
    return Clamp01((value - a) / (b - a));
}

float Scalars::Repeat(float t, float length) {
    // The clamp catches the float rounding that can turn a tiny negative t into exactly `length`.
    const float wrapped = t - std::floor(t / length) * length;
    return wrapped >= length ? 0.0f : std::clamp(wrapped, 0.0f, length);
}

float Scalars::DeltaAngle(float current, float target) {
    // From 10 to 350 the wrapped difference is 340, which becomes -20; exactly 180 stays positive.
    float delta = Repeat(target - current, 360.0f);
    if (delta > 180.0f) {
        delta -= 360.0f;
    }
    return delta;
}

float Scalars::MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + std::copysign(maxDelta, target - current);
}

float Scalars::MoveTowardsAngle(float current, float target, float maxDelta) {
    const float delta = DeltaAngle(current, target);
    if (std::abs(delta) <= maxDelta) {
        return target;
    }
    // The step aims at current + delta, not target: from 350 to 10 by 5 it heads for 370 and gives
    // 355, so results can leave 0..360.
    return MoveTowards(current, current + delta, maxDelta);
}

bool Scalars::Approximately(float a, float b) {
    // The absolute floor, about 9.5e-7, takes over once both magnitudes are below roughly 0.95.
    const float tolerance =
        std::max(1e-6f * std::max(std::abs(a), std::abs(b)), std::numeric_limits<float>::epsilon() * 8.0f);
    return std::abs(b - a) < tolerance;
}

}  // namespace engine
