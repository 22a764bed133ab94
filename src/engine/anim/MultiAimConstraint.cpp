/*
 * Turns one bone in world space toward the weighted mean direction of its sources. Apply works out
 * the full turn, cuts it down by the angle limit and the weight, and writes it between two calls
 * to the guard, through which Restore later undoes it. When there is nothing to aim at, it returns
 * without touching the bone.
 */
#include "engine/anim/MultiAimConstraint.h"

#include <algorithm>

#include "engine/math/Quaternions.h"

namespace engine {

namespace {
// Vectors shorter than this count as zero, since normalising them would give no usable direction.
constexpr float kTiny = 1e-5f;
}  // namespace

void MultiAimConstraint::Source::DeclareFields(FieldList<Source>& fields) {
    fields.Add("object", &Source::object);
    fields.Add("weight", &Source::weight);
}

void MultiAimConstraint::DeclareFields(FieldList<MultiAimConstraint>& fields) {
    fields.Add("weight", &MultiAimConstraint::weight);
    fields.Add("constrainedObject", &MultiAimConstraint::constrainedObject).Required();
    fields.Add("aimAxis", &MultiAimConstraint::aimAxis);
    fields.Add("sourceObjects", &MultiAimConstraint::sourceObjects);
    fields.Add("maxAngle", &MultiAimConstraint::maxAngle);
}

void MultiAimConstraint::SetSource(std::size_t index, Node* object, float sourceWeight) {
    if (sourceObjects.size() <= index) {
        // Entries added to fill a gap have no object, so Apply skips them until they are set.
        sourceObjects.resize(index + 1);
    }
    sourceObjects[index].object = object;
    sourceObjects[index].weight = sourceWeight;
}

void MultiAimConstraint::Apply(float rigWeight) {
    Node* bone = constrainedObject.Get();
    const float strength = std::clamp(weight * rigWeight, 0.0f, 1.0f);
    if (bone == nullptr || strength <= 0.0f || glm::length(aimAxis) < kTiny) {
        return;
    }
    const glm::vec3 origin = bone->Position();
    glm::vec3 toward(0.0f);
    for (const Source& source : sourceObjects) {
        const Node* object = source.object.Get();
        if (object == nullptr || source.weight <= 0.0f) {
            continue;
        }
        const glm::vec3 offset = object->Position() - origin;
        if (glm::length(offset) > kTiny) {
            // Each direction is normalised first, so a distant source pulls no harder than a near
            // one of equal weight. Opposite sources of equal weight cancel out, and the check
            // after the loop then leaves the bone alone.
            toward += glm::normalize(offset) * source.weight;
        }
    }
    if (glm::length(toward) < kTiny) {
        return;
    }
    const glm::quat rotation = bone->Rotation();
    const glm::vec3 aim = rotation * glm::normalize(aimAxis);
    glm::quat turn = Quaternions::FromToRotation(aim, glm::normalize(toward));
    const float angle = Quaternions::Angle(Quaternions::kIdentity, turn);
    float share = strength;
    if (angle > maxAngle && angle > 0.0f) {
        // The limit comes before the weight: a 90 degree turn with maxAngle 60 and strength 0.5
        // gives a share of 1/3, so the bone turns 30 degrees. A negative limit counts as 0.
        share *= std::max(maxAngle, 0.0f) / angle;
    }
    turn = Quaternions::Slerp(Quaternions::kIdentity, turn, share);
    // The guard has to see the bone before the write, so that it can remember the pose to put
    // back.
    _guard.Remember(*bone);
    // The turn is in world space, so it multiplies from the left.
    bone->SetRotation(turn * rotation);
    _guard.Written();
}

}  // namespace engine
