#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {

class Node;

// A constraint of an animation rig: it turns bones after the animators have posed them, and only
// when a RigBuilder layer holding it is active. Sources and targets are read every frame, so
// changing them takes effect at once.
class RigConstraint : public Component {
public:
    float weight = 1.0f;  // 0 leaves the animated pose, 1 applies the constraint fully

    // Puts back the local rotations this constraint wrote last frame where nothing has posed the
    // bones since (a bone no clip moves), so a constraint never builds on its own result.
    virtual void Restore() = 0;
    // Applies the constraint at weight × rigWeight.
    virtual void Apply(float rigWeight) = 0;

protected:
    // One bone's rotation before and after this constraint turned it.
    class BoneGuard {
    public:
        void Remember(Node& bone);
        void Written();
        void Restore();

    private:
        Handle<Node> _bone;
        glm::quat _before{1.0f, 0.0f, 0.0f, 0.0f};
        glm::quat _written{1.0f, 0.0f, 0.0f, 0.0f};
        bool _wrote = false;
    };
};

}  // namespace engine
