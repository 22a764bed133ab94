#pragma once

#include "engine/render/MeshData.h"
#include "engine/render/MeshDetail.h"
#include "engine/render/PrimitiveMesh.h"

namespace engine {

// Generates the low-poly primitive meshes at the unit sizes PrimitiveMesh documents. Curved
// surfaces have few segments on purpose: the game's look is faceted, and a zombie is some twenty
// of these, thirty zombies at a time, drawn by software rasterisers too (docs/performance.md).
class PrimitiveMeshBuilder {
public:
    struct Resolution {
        int segments;         // around curved surfaces
        int sphereRings;      // pole to pole
        int capsuleCapRings;  // pole to equator of each end
    };
    static constexpr Resolution kFull{8, 6, 2};
    static constexpr Resolution kLow{6, 4, 1};

    static MeshData Build(PrimitiveMesh mesh, MeshDetail detail = MeshDetail::Full);

private:
    static MeshData Box();
    static MeshData Sphere(const Resolution& resolution);
    static MeshData Capsule(const Resolution& resolution);
    static MeshData Cylinder(const Resolution& resolution);
    static MeshData Plane();
    static MeshData Quad();
    static void Finish(MeshData& mesh);
    static void WeldCorners(MeshData& mesh);
};

}  // namespace engine
