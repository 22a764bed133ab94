#pragma once

#include <cstddef>
#include <glm/glm.hpp>
#include <string>
#include <vector>

#include "app/gallery/GalleryCatalog.h"
#include "engine/math/Rect.h"

namespace app {

// Where one entry of a section sits on its page, in page units with the origin at the bottom-left.
struct GalleryCell {
    std::size_t section = 0;
    std::size_t entry = 0;
    engine::Rect area;
};

struct GalleryHeading {
    std::string title;
    engine::Rect area;
};

struct GalleryPage {
    std::vector<GalleryHeading> headings;
    std::vector<GalleryCell> cells;
};

// Lays the gallery's sections out on portrait pages, top to bottom. A section starts a new page
// unless it fits whole on the current one; one taller than a page goes on over the next pages.
class GalleryLayout {
public:
    static constexpr glm::vec2 kPageSize{540.0f, 960.0f};
    static constexpr float kMargin = 10.0f;
    static constexpr float kTitleHeight = 52.0f;  // the page's title bar
    static constexpr float kHeadingHeight = 34.0f;
    static constexpr float kLabelHeight = 22.0f;  // the strip at the bottom of a cell

    static std::vector<GalleryPage> Paginate(const std::vector<GallerySection>& sections);

    // A cell's picture above its label, and the label's strip.
    static engine::Rect PictureArea(const engine::Rect& cell);
    static engine::Rect LabelArea(const engine::Rect& cell);
};

}  // namespace app
