#pragma once

#include <memory>
#include <vector>

#include "app/GalleryCatalog.h"
#include "app/GalleryLayout.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

namespace app {

// The interface layer of a gallery page, a screen canvas over the page's camera: the title bar,
// the section headings, a label under every cell and the board icons themselves. Elements are
// pinned to their page points as shares of the screen, so they stay over the models whatever the
// screen's size.
class GalleryCanvas {
public:
    static constexpr float kLabelFontSize = 15.0f;
    static constexpr float kSmallestLabelFontSize = 10.0f;

    // pageNumber counts from 1. icons: for each of the page's cells, its icon's node, or null for
    // a cell that shows a template.
    static std::unique_ptr<engine::Node> Build(const GalleryPage& page,
                                               const std::vector<GallerySection>& sections, int pageNumber,
                                               int pageCount, engine::Camera& camera,
                                               std::vector<engine::Node*>& icons);

    // A label's font size: the usual one, smaller for a long name so that it keeps to its cell.
    static float LabelFontSize(std::size_t characters, float width);
};

}  // namespace app
