#pragma once

#include <glm/glm.hpp>
#include <optional>

#include "engine/content/Color.h"
#include "engine/content/FieldList.h"
#include "engine/content/LayerMask.h"
#include "engine/math/Rect.h"
#include "engine/render/CameraClearFlags.h"
#include "engine/scene/Component.h"

namespace engine {

// A perspective view of the scenes from its node, looking along the node's +Z. Cameras draw in
// order of `depth` (lower first) into their viewport, each drawing the renderers whose layer is in
// its culling mask. Screen points are pixels with the origin at the bottom-left; their z is the
// distance in front of the camera along its forward axis.
class Camera : public Component {
public:
    static constexpr glm::ivec2 kDefaultScreenSize{540, 960};

    float fieldOfView = 60.0f;  // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    // The part of the screen drawn into, normalised: x, y, width, height.
    glm::vec4 viewport{0.0f, 0.0f, 1.0f, 1.0f};
    LayerMask cullingMask{0xFFFFFFFFu};
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;

    static void DeclareFields(FieldList<Camera>& fields);

    // The engine's screen size (the window, or --screen when headless); the default outside a scene.
    glm::ivec2 ScreenSize() const;
    Rect PixelRect() const;
    float Aspect() const;

    glm::mat4 ProjectionMatrix() const;
    // The GL view matrix: the one set last, or else the node's (Matrices::WorldToCamera).
    glm::mat4 WorldToCameraMatrix() const;
    // The camera shake writes the view matrix without moving the node, until it is reset.
    void SetWorldToCameraMatrix(const glm::mat4& worldToCamera) { _worldToCamera = worldToCamera; }
    void ResetWorldToCameraMatrix() { _worldToCamera.reset(); }
    bool HasCustomWorldToCameraMatrix() const { return _worldToCamera.has_value(); }
    glm::mat4 ViewProjectionMatrix() const { return ProjectionMatrix() * WorldToCameraMatrix(); }

    // z of the result: distance in front of the camera (negative behind it).
    glm::vec3 WorldToScreenPoint(const glm::vec3& world) const;
    // z of the argument: distance in front of the camera at which the point lies.
    glm::vec3 ScreenToWorldPoint(const glm::vec3& screen) const;
    // The world direction of the ray from the camera through a screen point (unit length).
    glm::vec3 ScreenPointToDirection(const glm::vec2& screen) const;
    // The same from the node's own pose: a view matrix set over it (a shake) moves the picture,
    // not where the camera points.
    glm::vec3 ScreenPointToNodeDirection(const glm::vec2& screen) const;

private:
    std::optional<glm::mat4> _worldToCamera;
};

}  // namespace engine
