#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace app {

// Where a gallery page lies in the world: a plane square to its camera's view, far enough that the
// narrow lens flattens the perspective, so that a point of the page and the screen point it is
// drawn at agree. Pages lie side by side along +X, far apart.
class GalleryView {
public:
    static constexpr float kFieldOfView = 30.0f;  // vertical, degrees
    static constexpr float kDistance = 20.0f;
    // Looking down a little shows the tops of heads and the pedestals' discs.
    static constexpr float kPitch = 8.0f;
    static constexpr float kPageSpacing = 50.0f;

    // aspect: width over height of the part of the screen the page is drawn into.
    GalleryView(int pageIndex, float aspect);

    glm::vec3 Eye() const;
    glm::quat Rotation() const { return _rotation; }
    // A point of the page, in page units (GalleryLayout::kPageSize) from its bottom-left.
    glm::vec3 WorldPoint(const glm::vec2& pagePoint) const;
    // The world size of a page-sized rectangle, across and up.
    glm::vec2 WorldSize(const glm::vec2& pageSize) const;

private:
    glm::vec3 _center;
    glm::quat _rotation;
    float _halfWidth;
    float _halfHeight;
};

}  // namespace app
