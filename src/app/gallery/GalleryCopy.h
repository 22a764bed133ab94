#pragma once

#include <memory>

namespace engine {
class Node;
}

namespace app {

// The gallery shows what a template looks like, not what it does: its copies keep every node with
// its name, layer and pose, but of the components only those that draw (meshes, particles, lines)
// and those that move the model (animators and their rigs, GalleryRig). A zombie copied so does
// not start hunting, whatever its controller learns to do later.
class GalleryCopy {
public:
    struct Copy {
        std::unique_ptr<engine::Node> root;
        // The template draws nothing (a hit zone, an empty marker), so the copy shows stand-ins:
        // its colliders as see-through boxes, or else a small grey cube.
        bool standIns = false;
    };
    static Copy Of(const engine::Node& original);

    // Particles or lines: the template is an effect, played rather than shown still.
    static bool HasEffects(const engine::Node& root);
};

}  // namespace app
