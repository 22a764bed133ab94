#pragma once

#include <glm/glm.hpp>
#include <memory>

namespace engine {
class Node;
}

namespace app {

// The gallery shows what a template looks like, not what it does: its copies keep every node with
// its name, layer and pose, but of the components only those that draw (meshes, particles, lines).
// A zombie copied so does not start hunting, whatever its controller learns to do later.
class GalleryCopy {
public:
    // The extent of the meshes of a tree outside any scene: in world space, which for such a tree
    // is its root's parent space. The turning radius is measured from the upright axis through the
    // centre.
    struct Bounds {
        glm::vec3 min{0.0f};
        glm::vec3 max{0.0f};
        bool empty = true;

        float turningRadius = 0.0f;

        glm::vec3 Size() const { return max - min; }
        glm::vec3 Center() const { return (min + max) * 0.5f; }
    };

    struct Copy {
        std::unique_ptr<engine::Node> root;
        // The template draws nothing (a hit zone, an empty marker), so the copy shows stand-ins:
        // its colliders as see-through boxes, or else a small grey cube.
        bool standIns = false;
    };
    static Copy Of(const engine::Node& original);

    static bool HasEffects(const engine::Node& root);
    static Bounds MeshBounds(const engine::Node& root);

    // Effects are authored at world size, from a muzzle flash a hand wide to an explosion across
    // the street; the gallery grows or shrinks them to fit their cell.
    static void MagnifyEffects(engine::Node& root, float factor);
    // How far an effect's particles get from their emitter by `share` of their lives (1: at most),
    // in world units.
    static float EffectReach(const engine::Node& root, float share = 1.0f);
    // The size of the largest particle by `share` of its life.
    static float EffectParticleSize(const engine::Node& root, float share);
    // Seconds from the start of a play until its last particle has died.
    static float EffectLifetime(const engine::Node& root);
    // Trails are drawn between points the game sets at every shot; in the gallery they run along
    // the copy's forward axis, `length` long, centred on its origin.
    static void LayLines(engine::Node& root, float length);
};

}  // namespace app
