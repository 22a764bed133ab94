/*
 * Turns linear progress into eased progress. Evaluate settles both ends itself and leaves the rest
 * to Eased, which picks the formula. The power easings share In, Out and InOut, with the exponent
 * as parameter.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <glm/gtc/constants.hpp>

namespace engine {

namespace {

constexpr float kBackOvershoot = 1.70158f;
constexpr float kInOutBackOvershoot = kBackOvershoot * 1.525f;
constexpr Ease kProjectDefault = Ease::OutQuad;

float In(float t, float power) {
    return std::pow(t, power);
}
// In mirrored through the centre: Out(0.25, 2) = 1 - 0.5625 = 0.4375.
float Out(float t, float power) {
    return 1.0f - std::pow(1.0f - t, power);
}
float InOut(float t, float power) {
    if (t < 0.5f) {
        // The factor makes this half end at 0.5, where the other begins: for power 2, 2 * 0.25 =
        // 0.5.
        return std::pow(2.0f, power - 1.0f) * std::pow(t, power);
    }
    return 1.0f - std::pow(-2.0f * t + 2.0f, power) / 2.0f;
}

// Dips below 0 before rising: about -0.088 at t = 0.5. OutBack mirrors it and passes 1, about
// 1.088 there.
float InBack(float t) {
    return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
}
float OutBack(float t) {
    const float u = t - 1.0f;
    return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
}
float InOutBack(float t) {
    constexpr float c = kInOutBackOvershoot;
    if (t < 0.5f) {
        // Here u runs from 0 to 1, in the second half from -1 to 0; both halves give 0.5 at the
        // middle.
        const float u = 2.0f * t;
        return u * u * ((c + 1.0f) * u - c) / 2.0f;
    }
    const float u = 2.0f * t - 2.0f;
    return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
}

float Eased(Ease ease, float t) {
    constexpr float halfPi = glm::half_pi<float>();
    switch (ease) {
        case Ease::Default:
            // Recurses once; kProjectDefault must not itself be Default, or this would never end.
            return Eased(kProjectDefault, t);
        case Ease::Linear:
            return t;
        case Ease::InSine:
            return 1.0f - std::cos(t * halfPi);
        case Ease::OutSine:
            return std::sin(t * halfPi);
        case Ease::InOutSine:
            return (1.0f - std::cos(t * glm::pi<float>())) / 2.0f;
        case Ease::InQuad:
            return In(t, 2.0f);
        case Ease::OutQuad:
            return Out(t, 2.0f);
        case Ease::InOutQuad:
            return InOut(t, 2.0f);
        case Ease::InCubic:
            return In(t, 3.0f);
        case Ease::OutCubic:
            return Out(t, 3.0f);
        case Ease::InOutCubic:
            return InOut(t, 3.0f);
        case Ease::InQuart:
            return In(t, 4.0f);
        case Ease::OutQuart:
            return Out(t, 4.0f);
        case Ease::InOutQuart:
            return InOut(t, 4.0f);
        case Ease::InBack:
            return InBack(t);
        case Ease::OutBack:
            return OutBack(t);
        case Ease::InOutBack:
            return InOutBack(t);
    }
    // Reached only by a value outside the enumerators, which is treated as linear.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.0f) {
        return 0.0f;
    }
    if (t >= 1.0f) {
        return 1.0f;
    }
    return Eased(ease, t);
}

}  // namespace engine
