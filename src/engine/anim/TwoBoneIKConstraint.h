#pragma once

#include "engine/anim/RigConstraint.h"
#include "engine/content/FieldList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {

// Places the tip of a two-bone chain (shoulder `root`, elbow `mid`, hand `tip`) on `target`,
// bending the middle joint toward `hint`. A target out of reach gets the chain straight, pointing
// at it. The tip takes the target's rotation by targetRotationWeight. Without a target it does
// nothing.
class TwoBoneIKConstraint : public RigConstraint {
public:
    Handle<Node> root;
    Handle<Node> mid;
    Handle<Node> tip;
    Handle<Node> target;
    Handle<Node> hint;
    float targetPositionWeight = 1.0f;
    float targetRotationWeight = 1.0f;
    float hintWeight = 1.0f;

    static void DeclareFields(FieldList<TwoBoneIKConstraint>& fields);

    void Restore() override;
    void Apply(float rigWeight) override;

private:
    // Bends the elbow so that shoulder to hand spans `reach`.
    void Bend(Node& rootBone, Node& midBone, Node& tipBone, float reach, const glm::vec3& towardHint);
    // Turns the chain about the shoulder-to-target line so that the elbow goes toward the hint.
    void TurnToHint(Node& rootBone, Node& midBone, const glm::vec3& goal, float share);

    BoneGuard _rootGuard;
    BoneGuard _midGuard;
    BoneGuard _tipGuard;
};

}  // namespace engine
