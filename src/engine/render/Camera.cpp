/*
 * Converts between world positions and screen pixels, and supplies the matrices for it. The
 * conversions share PixelRect, which scales the normalised viewport by the current screen size,
 * and WorldToCameraMatrix, which prefers an override over the node's pose.
 * ScreenPointToNodeDirection alone bypasses that override. Nothing is cached, so changes to
 * fields, node or screen size show in the next call.
 */
#include "engine/render/Camera.h"

#include "engine/math/Matrices.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace engine {

// The view matrix override is not declared here, so it stays out of the field list.
void Camera::DeclareFields(FieldList<Camera>& fields) {
    fields.Add("fieldOfView", &Camera::fieldOfView);
    fields.Add("nearClipPlane", &Camera::nearClipPlane);
    fields.Add("farClipPlane", &Camera::farClipPlane);
    fields.Add("viewport", &Camera::viewport);
    fields.Add("cullingMask", &Camera::cullingMask);
    fields.Add("clearFlags", &Camera::clearFlags);
    fields.Add("backgroundColor", &Camera::backgroundColor);
    fields.Add("depth", &Camera::depth);
}

glm::ivec2 Camera::ScreenSize() const {
    Engine* engine = GetEngine();
    return engine != nullptr ? engine->GetInput().ScreenSize() : kDefaultScreenSize;
}

Rect Camera::PixelRect() const {
    const glm::vec2 screen(ScreenSize());
    // A viewport of (0, 0.5, 1, 0.5) on a 540 x 960 screen gives a 540 x 480 rectangle starting at
    // y = 480.
    return {viewport.x * screen.x, viewport.y * screen.y, viewport.z * screen.x, viewport.w * screen.y};
}

float Camera::Aspect() const {
    const Rect rect = PixelRect();
    return rect.height > 0.0f ? rect.width / rect.height : 1.0f;
}

glm::mat4 Camera::ProjectionMatrix() const {
    return Matrices::Perspective(fieldOfView, Aspect(), nearClipPlane, farClipPlane);
}

glm::mat4 Camera::WorldToCameraMatrix() const {
    if (_worldToCamera) {
        return *_worldToCamera;
    }
    // The node's scale is no part of the view: a scaled rig must not squash the picture.
    const Node& node = GetNode();
    return Matrices::WorldToCamera(Matrices::TRS(node.Position(), node.Rotation(), glm::vec3(1.0f)));
}

glm::vec3 Camera::WorldToScreenPoint(const glm::vec3& world) const {
    const glm::vec4 view = WorldToCameraMatrix() * glm::vec4(world, 1.0f);
    const glm::vec4 clip = ProjectionMatrix() * view;
    const float distance = -view.z;
    // A point in the camera's own plane has no projection; returning early avoids dividing by a w
    // near zero.
    if (std::abs(clip.w) < 1e-12f) {
        return {0.0f, 0.0f, distance};
    }
    const glm::vec2 ndc = glm::vec2(clip) / clip.w;
    const Rect rect = PixelRect();
    return {rect.PointAt(ndc * 0.5f + 0.5f), distance};
}

glm::vec3 Camera::ScreenToWorldPoint(const glm::vec3& screen) const {
    const Rect rect = PixelRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return GetNode().Position();
    }
    // Maps the viewport to -1..1 on both axes. With a full 540 x 960 viewport, pixel (270, 960)
    // gives (0, 1); at 60 degrees and depth 10 that is about (0, 5.77, -10) in view space.
    const glm::vec2 ndc = (glm::vec2(screen) - rect.Min()) / rect.Size() * 2.0f - 1.0f;
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    const glm::vec4 view(ndc.x * halfHeight * Aspect() * screen.z, ndc.y * halfHeight * screen.z, -screen.z,
                         1.0f);
    return glm::vec3(glm::inverse(WorldToCameraMatrix()) * view);
}

glm::vec3 Camera::ScreenPointToDirection(const glm::vec2& screen) const {
    // The last column of the inverted view matrix is the eye position, so an override moves the
    // ray's origin along with its direction.
    const glm::vec3 origin = glm::vec3(glm::inverse(WorldToCameraMatrix())[3]);
    return glm::normalize(ScreenToWorldPoint(glm::vec3(screen, 1.0f)) - origin);
}

glm::vec3 Camera::ScreenPointToNodeDirection(const glm::vec2& screen) const {
    const Rect rect = PixelRect();
    if (rect.width <= 0.0f || rect.height <= 0.0f) {
        return GetNode().Forward();
    }
    const glm::vec2 ndc = (screen - rect.Min()) / rect.Size() * 2.0f - 1.0f;
    const float halfHeight = std::tan(glm::radians(fieldOfView) * 0.5f);
    // The node looks along +Z, hence z = 1 here where the view space of ScreenToWorldPoint uses a
    // negative z. Only the rotation is applied, because a direction does not depend on the node's
    // position.
    const glm::vec3 local(ndc.x * halfHeight * Aspect(), ndc.y * halfHeight, 1.0f);
    return glm::normalize(GetNode().Rotation() * local);
}

}  // namespace engine
