/*
 * Solves the chain in fixed steps: Bend sets the elbow angle so that root and tip are as far apart
 * as root and goal, a swing about the root brings the tip onto the goal's line, TurnToHint rolls
 * the chain about that line, and the tip's rotation is set last. Each step reads positions the one
 * before has changed, so they cannot be reordered. The three guards store local rotations before
 * the first turn and after the last, which lets Restore undo the whole result.
 */
#include "engine/anim/TwoBoneIKConstraint.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Quaternions.h"

namespace engine {

namespace {

// Compared with lengths, products of two lengths and cross products alike, so it is not purely a
// distance.
constexpr float kTiny = 1e-5f;
// Short of full reach: a chain pulled exactly straight has no bend plane left.
constexpr float kReachMargin = 1e-4f;

// Unsigned, from 0 to pi. Rounding can push the cosine just past 1, where acos would return NaN,
// hence the clamp.
float AngleBetween(const glm::vec3& a, const glm::vec3& b) {
    const float lengths = glm::length(a) * glm::length(b);
    if (lengths < kTiny) {
        return 0.0f;
    }
    return std::acos(std::clamp(glm::dot(a, b) / lengths, -1.0f, 1.0f));
}

// A unit vector square to `axis`, for a chain without a bend plane of its own.
glm::vec3 AnyPerpendicular(const glm::vec3& line) {
    const glm::vec3 axis = glm::normalize(line);
    // The helper must not be nearly parallel to the axis or the cross product vanishes: a line
    // straight down, y = -1, takes the X axis instead of Y.
    const glm::vec3 other = std::abs(axis.y) < 0.9f ? glm::vec3(0.0f, 1.0f, 0.0f) : glm::vec3(1.0f, 0.0f, 0.0f);
    return glm::normalize(glm::cross(axis, other));
}

// The turn multiplies from the left, so its axis is in the space of Position(), not the bone's
// own. Normalizing keeps rounding from building up.
void TurnAbout(Node& bone, const glm::quat& turn) {
    bone.SetRotation(glm::normalize(turn * bone.Rotation()));
}

}  // namespace

void TwoBoneIKConstraint::DeclareFields(FieldList<TwoBoneIKConstraint>& fields) {
    fields.Add("weight", &TwoBoneIKConstraint::weight);
    fields.Add("root", &TwoBoneIKConstraint::root).Required();
    fields.Add("mid", &TwoBoneIKConstraint::mid).Required();
    fields.Add("tip", &TwoBoneIKConstraint::tip).Required();
    fields.Add("target", &TwoBoneIKConstraint::target);
    fields.Add("hint", &TwoBoneIKConstraint::hint);
    fields.Add("targetPositionWeight", &TwoBoneIKConstraint::targetPositionWeight);
    fields.Add("targetRotationWeight", &TwoBoneIKConstraint::targetRotationWeight);
    fields.Add("hintWeight", &TwoBoneIKConstraint::hintWeight);
}

void TwoBoneIKConstraint::Restore() {
    _tipGuard.Restore();
    _midGuard.Restore();
    _rootGuard.Restore();
}

void TwoBoneIKConstraint::Apply(float rigWeight) {
    Node* rootBone = root.Get();
    Node* midBone = mid.Get();
    Node* tipBone = tip.Get();
    const Node* goalNode = target.Get();
    const float strength = std::clamp(weight * rigWeight, 0.0f, 1.0f);
    // Leaving before Remember means the guards record no write for this frame.
    if (rootBone == nullptr || midBone == nullptr || tipBone == nullptr || goalNode == nullptr || strength <= 0.0f) {
        return;
    }
    _rootGuard.Remember(*rootBone);
    _midGuard.Remember(*midBone);
    _tipGuard.Remember(*tipBone);

    // Kept before the chain moves, because turning the root and mid carries the tip along. It is
    // the rotation blended from at the end.
    const glm::quat tipRotation = tipBone->Rotation();
    const glm::vec3 start = tipBone->Position();
    const float positionShare = strength * std::clamp(targetPositionWeight, 0.0f, 1.0f);
    // The weight moves the goal, not the joint angles: at a share of 0.5, a target 0.4 away from
    // the animated tip is solved as a point 0.2 away.
    const glm::vec3 goal = start + (goalNode->Position() - start) * positionShare;
    const Node* hintNode = hint.Get();
    const float hintShare = hintNode != nullptr ? strength * std::clamp(hintWeight, 0.0f, 1.0f) : 0.0f;
    const glm::vec3 towardHint = hintNode != nullptr ? hintNode->Position() - rootBone->Position() : glm::vec3(0.0f);

    Bend(*rootBone, *midBone, *tipBone, glm::length(goal - rootBone->Position()), towardHint);
    // Swing the chain so that the hand lies on the line to the goal.
    const glm::vec3 origin = rootBone->Position();
    TurnAbout(*rootBone, Quaternions::FromToRotation(tipBone->Position() - origin, goal - origin));
    // This follows the swing because a roll about the root-to-goal line leaves a tip lying on that
    // line in place.
    if (hintShare > 0.0f) {
        TurnToHint(*rootBone, *midBone, goal, hintShare);
    }
    const float rotationShare = strength * std::clamp(targetRotationWeight, 0.0f, 1.0f);
    tipBone->SetRotation(Quaternions::Slerp(tipRotation, goalNode->Rotation(), rotationShare));

    // Read back only after the last turn: the root may be turned twice, and Restore compares
    // against the final rotation.
    _rootGuard.Written();
    _midGuard.Written();
    _tipGuard.Written();
}

void TwoBoneIKConstraint::Bend(Node& rootBone, Node& midBone, Node& tipBone, float reach,
                               const glm::vec3& towardHint) {
    const glm::vec3 a = rootBone.Position();
    const glm::vec3 b = midBone.Position();
    const glm::vec3 c = tipBone.Position();
    const float upper = glm::length(b - a);
    const float lower = glm::length(c - b);
    // A bone without length has no direction, and the law of cosines below divides by both
    // lengths.
    if (upper < kTiny || lower < kTiny) {
        return;
    }
    // Bones of 0.3 and 0.25 can span 0.0501 to 0.5499, so a goal 0.8 away is treated as 0.5499.
    const float span = std::clamp(reach, std::abs(upper - lower) + kReachMargin, upper + lower - kReachMargin);
    // The elbow's inner angle that gives the span (law of cosines), against the one it has now.
    const float wanted =
        std::acos(std::clamp((upper * upper + lower * lower - span * span) / (2.0f * upper * lower), -1.0f, 1.0f));
    // With both bones 1 long and a span of 1, wanted is 60 degrees. An elbow now at 90 is then
    // closed by 30.
    const float now = AngleBetween(a - b, c - b);
    glm::vec3 axis = glm::cross(c - b, a - b);
    if (glm::length(axis) < kTiny) {
        // A straight arm: bend it in the plane of the hint, or any plane.
        axis = glm::cross(c - a, towardHint);
        // Also taken without a hint, since towardHint is then zero and so is the cross product.
        if (glm::length(axis) < kTiny) {
            axis = AnyPerpendicular(c - a);
        }
        // Unnegated, the forearm would turn toward the hint and leave the elbow on the far side
        // once the chain is swung to the goal.
        axis = -axis;
    }
    // Turning the forearm about cross(forearm, upper arm) closes the elbow; the opposite opens it.
    TurnAbout(midBone, glm::angleAxis(now - wanted, glm::normalize(axis)));
}

void TwoBoneIKConstraint::TurnToHint(Node& rootBone, Node& midBone, const glm::vec3& goal, float share) {
    const glm::vec3 origin = rootBone.Position();
    const glm::vec3 line = goal - origin;
    if (glm::length(line) < kTiny) {
        return;
    }
    const glm::vec3 axis = glm::normalize(line);
    // Not null here: Apply calls this only with a positive share, which needs a hint.
    const Node* hintNode = hint.Get();
    const glm::vec3 elbow = midBone.Position() - origin;
    const glm::vec3 wanted = hintNode->Position() - origin;
    // A roll about the axis cannot change the part along it, so only the parts square to it are
    // compared.
    const glm::vec3 elbowFlat = elbow - axis * glm::dot(elbow, axis);
    const glm::vec3 wantedFlat = wanted - axis * glm::dot(wanted, axis);
    // An elbow or hint on the line itself has no side to turn from or to.
    if (glm::length(elbowFlat) < kTiny || glm::length(wantedFlat) < kTiny) {
        return;
    }
    float angle = AngleBetween(elbowFlat, wantedFlat);
    // AngleBetween has no sign; the cross product supplies it. With the axis on Z, the elbow on X
    // and the hint on -Y, the angle becomes -90 degrees, and a share of 0.5 turns by -45.
    if (glm::dot(glm::cross(elbowFlat, wantedFlat), axis) < 0.0f) {
        angle = -angle;
    }
    TurnAbout(rootBone, glm::angleAxis(angle * share, axis));
}

}  // namespace engine
