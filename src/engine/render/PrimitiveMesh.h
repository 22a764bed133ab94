#pragma once

#include <array>

#include "engine/content/EnumNames.h"

namespace engine {

// The generated low-poly meshes. Each has unit size (a 1 x 1 x 1 box, a sphere of diameter 1, a
// capsule and a cylinder 1 wide and 2 high, a 10 x 10 plane facing +Y, a 1 x 1 quad facing -Z);
// a node's scale sizes it.
enum class PrimitiveMesh { Box, Sphere, Capsule, Cylinder, Plane, Quad };

inline constexpr std::array<EnumName<PrimitiveMesh>, 6> kPrimitiveMeshNames{{
    {PrimitiveMesh::Box, "Box"},
    {PrimitiveMesh::Sphere, "Sphere"},
    {PrimitiveMesh::Capsule, "Capsule"},
    {PrimitiveMesh::Cylinder, "Cylinder"},
    {PrimitiveMesh::Plane, "Plane"},
    {PrimitiveMesh::Quad, "Quad"},
}};

constexpr EnumNameTable<PrimitiveMesh> EnumNames(PrimitiveMesh) {
    return {"PrimitiveMesh", kPrimitiveMeshNames};
}

}  // namespace engine
