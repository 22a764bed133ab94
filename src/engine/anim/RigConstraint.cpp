/*
 * Undoes a constraint's own turn of a bone on the next frame. Remember must run before the turn
 * and Written after it, or Restore has no pair of rotations to work with.
 */
#include "engine/anim/RigConstraint.h"

#include "engine/scene/Node.h"

namespace engine {

void RigConstraint::BoneGuard::Remember(Node& bone) {
    if (_bone.Get() != &bone) {
        _bone = &bone;
    }
    _before = bone.LocalRotation();
    _wrote = false;
}

void RigConstraint::BoneGuard::Written() {
    if (Node* bone = _bone.Get()) {
        _written = bone->LocalRotation();
        _wrote = true;
    }
}

void RigConstraint::BoneGuard::Restore() {
    Node* bone = _bone.Get();
    // A rotation that differs from the one written means something has posed the bone since, and
    // that pose must stay.
    if (_wrote && bone != nullptr && bone->LocalRotation() == _written) {
        bone->SetLocalRotation(_before);
    }
    _wrote = false;
}

}  // namespace engine
