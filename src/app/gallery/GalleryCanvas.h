#pragma once

#include <cstddef>

#include "app/gallery/GalleryCatalog.h"
#include "app/gallery/GalleryLayout.h"
#include "engine/math/Rect.h"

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

    // Puts the canvas, with its title bar, under `page`. pageNumber counts from 1.
    GalleryCanvas(engine::Node& page, int pageNumber, int pageCount, engine::Camera& camera);

    void Heading(const GalleryHeading& heading);
    // The sprite in the picture area of the cell; returns its node.
    engine::Node& Icon(const GalleryEntry& entry, const engine::Rect& cell);
    // The entry's name in the cell's label strip.
    void Label(const GalleryEntry& entry, const engine::Rect& cell);

    // A label's font size: the usual one, smaller for a long name so that it keeps to its cell.
    static float LabelFontSize(std::size_t characters, float width);

private:
    engine::Node& _node;
};

}  // namespace app
