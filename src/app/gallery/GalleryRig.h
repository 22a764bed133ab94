#pragma once

#include <memory>
#include <unordered_map>

namespace engine {
class Node;
}

namespace app {

// The moving half of a gallery copy: the animators, rig builders and rig constraints of the
// template, added to the copy with every node they name pointing at the copy's node.
class GalleryRig {
public:
    using NodeMap = std::unordered_map<const engine::Node*, engine::Node*>;

    // original and copy mirror each other node for node; nodes: original to copy, for the whole tree.
    static void CopyAnimation(const engine::Node& original, engine::Node& copy, const NodeMap& nodes);
    // Puts a weapon copy in the model's "WeaponPoint" and the left hand's IK on its grip, as the
    // player's skin does in a fight. False when the model has no weapon mount.
    static bool MountWeapon(engine::Node& model, std::unique_ptr<engine::Node> weapon);
};

}  // namespace app
