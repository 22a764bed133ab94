#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

// Generates the low-poly primitive meshes at the unit sizes PrimitiveMesh documents. Curved
// surfaces have few segments on purpose: the game's look is faceted, and software rasterisers
// draw thirty zombies of these.
class PrimitiveMeshBuilder {
public:
    static constexpr int kSegments = 12;  // around curved surfaces

    static MeshData Build(PrimitiveMesh mesh);

private:
    static MeshData Box();
    static MeshData Sphere();
    static MeshData Capsule();
    static MeshData Cylinder();
    static MeshData Plane();
    static MeshData Quad();
    static void Finish(MeshData& mesh);
};

}  // namespace engine
