#pragma once

#include <vector>

#include <glm/vec3.hpp>

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"

namespace Tarnwick {

// Fades a body out as the camera comes into it, so that a zombie right at the camera never fills
// the screen with the inside of its boxes: fully drawn until the camera is kOpaque from the body's
// surface, gone within kHidden of it. The body is a standing capsule over the node's feet.
class CloseFade {
public:
    static constexpr float kRadius = 0.35f;
    static constexpr float kLow = 0.3f;
    static constexpr float kHigh = 1.6f;
    static constexpr float kOpaque = 0.8f;
    static constexpr float kHidden = 0.15f;

    // Takes the renderers below `body` as they are now, and their own alpha.
    void Collect(engine::Node& body);
    // Sets every renderer's alpha for the camera at `eye`.
    void Update(const glm::vec3& eye);
    float Opacity() const { return _opacity; }

    // 1 at kOpaque or further from the body's surface, 0 at kHidden or nearer, smooth between.
    static float OpacityAt(float distanceToSurface);

private:
    struct Part {
        engine::Handle<engine::MeshRenderer> renderer;
        float alpha = 1.0f;
    };

    engine::Handle<engine::Node> _body;
    std::vector<Part> _parts;
    float _opacity = 1.0f;
};

}  // namespace Tarnwick
