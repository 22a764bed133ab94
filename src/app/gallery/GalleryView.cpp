/*
 * Converts between page units and the world plane a page lies on. The constructor derives the
 * plane's half extents from the lens and distance, and the conversions scale by them.
 */
#include "app/gallery/GalleryView.h"

#include <cmath>

#include "app/gallery/GalleryLayout.h"
#include "engine/math/Quaternions.h"

namespace app {

GalleryView::GalleryView(int pageIndex, float aspect)
    : _center(static_cast<float>(pageIndex) * kPageSpacing, 0.0f, 0.0f),
      _rotation(engine::Quaternions::Euler(kPitch, 0.0f, 0.0f)),
      _halfWidth(0.0f),
      _halfHeight(kDistance * std::tan(glm::radians(kFieldOfView) * 0.5f)) {
    // Set here and not in the initializer list, where _halfWidth comes before _halfHeight.
    _halfWidth = _halfHeight * aspect;
}

glm::vec3 GalleryView::Eye() const {
    return _center - engine::Quaternions::Forward(_rotation) * kDistance;
}

glm::vec3 GalleryView::WorldPoint(const glm::vec2& pagePoint) const {
    // Turns 0 to the page size into -1 to 1, so the page's middle lands on _center.
    const glm::vec2 share = pagePoint / GalleryLayout::kPageSize * 2.0f - 1.0f;
    return _center + engine::Quaternions::Right(_rotation) * (share.x * _halfWidth) +
           engine::Quaternions::Up(_rotation) * (share.y * _halfHeight);
}

glm::vec2 GalleryView::WorldSize(const glm::vec2& pageSize) const {
    return pageSize / GalleryLayout::kPageSize * glm::vec2(_halfWidth, _halfHeight) * 2.0f;
}

}  // namespace app
