/*
 * Decides which hit a pellet takes and how far a drag may turn the view, keeping no state between
 * calls. The Accept functions measure the turned direction against the stage or rest direction
 * through SignedAngle. The Clamp functions try the wanted offset first and search for the bound
 * only when it is refused. Offsets count from the drag's start, bounds from the stage or rest
 * direction.
 */
#include "combat/ShotRules.h"

#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "combat/IShootable.h"
#include "engine/math/Quaternions.h"

namespace Tarnwick {

namespace {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
// Used for pitch only; AcceptYaw has its own 20 degrees inside the literal 70, which a change here
// does not reach.
constexpr float kRightBoundGap = 20.0f;

bool IsVital(const IShootable* zone) {
    return zone != nullptr && zone->GetBodyPartType() != BodyPart::Other;
}

// Halvings of the step are enough for a thousandth of a degree on any drag.
constexpr int kBoundSearchSteps = 24;

// `accepts(last)` holds and `accepts(d)` does not: the last offset on the way from one to the other
// that is still accepted (the rules reject monotonically past a bound).
template <typename Accepts>
float LastAccepted(float last, float d, const Accepts& accepts) {
    // From 10 towards 60 with a bound at 25, the middles 35, 22.5 and 28.75 are refused, accepted
    // and refused. Returning the inner end keeps the result on the accepted side.
    float inside = last;
    float outside = d;
    for (int i = 0; i < kBoundSearchSteps; ++i) {
        const float middle = 0.5f * (inside + outside);
        if (accepts(middle)) {
            inside = middle;
        } else {
            outside = middle;
        }
    }
    return inside;
}

}  // namespace

int ShotRules::ChooseHit(std::span<IShootable* const> zones) {
    if (zones.empty()) {
        return -1;
    }
    int held = zones[0] != nullptr ? 0 : -1;
    if (IsVital(zones[0])) {
        return 0;
    }
    // Zones {Other, null, Head} give 2, and {null, Other, Other} give 1.
    for (std::size_t i = 1; i < zones.size(); ++i) {
        if (zones[i] == nullptr) {
            continue;
        }
        if (held < 0) {
            held = static_cast<int>(i);
            if (IsVital(zones[i])) {
                break;
            }
            continue;
        }
        if (IsVital(zones[i])) {
            held = static_cast<int>(i);
            break;
        }
    }
    return held;
}

float ShotRules::SignedAngle(const glm::vec3& from, const glm::vec3& to, const glm::vec3& axis) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-15f) {
        return 0.0f;
    }
    // Rounding can push the cosine just past 1, where acos gives NaN, hence the clamp.
    const float angle = glm::degrees(std::acos(glm::clamp(glm::dot(from, to) / lengths, -1.0f, 1.0f)));
    return glm::dot(glm::cross(from, to), axis) >= 0.0f ? angle : -angle;
}

bool ShotRules::AcceptYaw(const glm::vec3& startForward, float d, const glm::vec3& stageForward,
                          float horizontalAngle) {
    glm::vec3 v = engine::Quaternions::AngleAxis(d, kUp) * startForward;
    glm::vec3 w = stageForward;
    v.y = 0.0f;
    w.y = 0.0f;
    const float b = 90.0f - SignedAngle(v, w, kUp);
    const float h = horizontalAngle * 0.5f;
    // b is 90 plus the turn from the stage's direction, so a horizontalAngle of 90 allows -45 to
    // 25 degrees. Each bound binds only offsets of its own sign, so a drag that starts past one
    // can still turn back.
    return !((d < 0.0f && b < 90.0f - h) || (d > 0.0f && b > h + 70.0f));
}

bool ShotRules::AcceptPitch(const glm::vec3& startLevelForward, float d, const glm::vec3& restLevelForward,
                            float verticalAngle) {
    const glm::vec3 v = engine::Quaternions::AngleAxis(d, kRight) * startLevelForward;
    const float b = -SignedAngle(v, restLevelForward, kRight);
    const float half = verticalAngle * 0.5f;
    // With a verticalAngle of 60, the turn from rest may run from -30 to 10 degrees.
    return !((d < 0.0f && b < -half) || (d > 0.0f && b > half - kRightBoundGap));
}

float ShotRules::ClampYaw(const glm::vec3& startForward, float last, float d, const glm::vec3& stageForward,
                          float horizontalAngle) {
    auto accepts = [&](float candidate) { return AcceptYaw(startForward, candidate, stageForward, horizontalAngle); };
    return accepts(d) ? d : LastAccepted(last, d, accepts);
}

float ShotRules::ClampPitch(const glm::vec3& startLevelForward, float last, float d,
                            const glm::vec3& restLevelForward, float verticalAngle) {
    auto accepts = [&](float candidate) {
        return AcceptPitch(startLevelForward, candidate, restLevelForward, verticalAngle);
    };
    return accepts(d) ? d : LastAccepted(last, d, accepts);
}

}  // namespace Tarnwick
