#pragma once

#include <cstddef>

namespace engine {

// How finely curved primitives are cut. Renderers far from the camera use the low version: a
// software rasteriser transforms vertices on one thread, and a zombie across the street shows the
// same few pixels either way. Shadow casters use the silhouette: the low shape with every corner
// shared by its faces, since depth needs no normals and each shared corner is transformed once.
enum class MeshDetail { Full, Low, Silhouette };

inline constexpr std::size_t kMeshDetailCount = 3;

}  // namespace engine
