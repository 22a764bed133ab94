#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/anim/RigConstraint.h"
#include "engine/content/FieldList.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace engine {

// Turns a bone so that its aim axis points toward its sources: the weighted average of the
// directions from the bone to each source object. `maxAngle` limits how far (degrees) it turns
// the bone away from the animated pose; the turn is then scaled by the weight.
class MultiAimConstraint : public RigConstraint {
public:
    struct Source {
        Handle<Node> object;
        float weight = 1.0f;

        static void DeclareFields(FieldList<Source>& fields);
    };

    Handle<Node> constrainedObject;
    glm::vec3 aimAxis{0.0f, 0.0f, 1.0f};  // in the bone's own space
    std::vector<Source> sourceObjects;
    float maxAngle = 180.0f;

    static void DeclareFields(FieldList<MultiAimConstraint>& fields);

    void Restore() override { _guard.Restore(); }
    void Apply(float rigWeight) override;

    // Sets source `index` (growing the list to reach it).
    void SetSource(std::size_t index, Node* object, float sourceWeight);

private:
    BoneGuard _guard;
};

}  // namespace engine
