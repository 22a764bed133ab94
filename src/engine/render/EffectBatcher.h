#pragma once

#include <glm/glm.hpp>
#include <vector>

#include "engine/render/DrawResources.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class LineRenderer;
class ParticleSystem;

// Writes the camera-facing quads of particles and lines for one camera.
class EffectBatcher {
public:
    // `right` and `up` are the camera's world axes: particles are squares parallel to the screen.
    static void WriteParticles(const ParticleSystem& system, const glm::vec3& right, const glm::vec3& up,
                               const AtlasRegion& region, std::vector<QuadVertex>& quads);
    // Each segment is a quad turned about its own axis toward the eye.
    static void WriteLine(const LineRenderer& line, const glm::vec3& eye, const AtlasRegion& region,
                          std::vector<QuadVertex>& quads);
};

}  // namespace engine
