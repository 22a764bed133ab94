/*
 * Draws the flat layer of one gallery page: title bar, section headings, labels and icons.
 * Constructing the object creates the canvas node under the page and fills in the title bar; the
 * other methods then add elements for the headings and cells they are given. They all go through
 * Element, which turns a rectangle in page units, with y counted upwards, into a pinned interface
 * node. The object holds just a reference to the canvas node, which belongs to the page's tree, so
 * it must not be used after that page is gone.
 */
#include "app/gallery/GalleryCanvas.h"

#include <fmt/format.h>
#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

const engine::Color kTitleBand{0.114f, 0.141f, 0.2f, 1.0f};
const engine::Color kHeadingBand{0.216f, 0.278f, 0.31f, 0.88f};
const engine::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const engine::Color kLabelColor{0.149f, 0.196f, 0.22f, 1.0f};
constexpr float kTitleFontSize = 24.0f;
constexpr float kHeadingFontSize = 19.0f;
constexpr float kInset = 12.0f;
constexpr float kIconShare = 0.82f;
// DejaVu Sans runs about this many ems a character on average.
constexpr float kAverageAdvance = 0.6f;

// Both anchors are the same point, the area's centre as a share of the page, so a wider screen
// moves the element but does not stretch it. On a 540 x 960 page a centre of (135, 480) gives the
// anchor (0.25, 0.5). The share is of the whole page, so the parent has to be the canvas node
// itself; under a smaller element the position would come out wrong.
engine::Node& Element(engine::Node& parent, std::string name, const engine::Rect& area) {
    engine::Node& node = parent.CreateChild(std::move(name));
    auto& rect = node.AddComponent<engine::RectTransform>();
    const glm::vec2 anchor = area.Center() / GalleryLayout::kPageSize;
    rect.SetSizeDelta(area.Size());
    rect.SetAnchors(anchor, anchor);
    return node;
}

void Band(engine::Node& node, const engine::Color& color) {
    engine::Image& image = node.AddComponent<engine::Image>();
    image.color = color;
    image.raycastTarget = false;
}

void Write(engine::Node& parent, std::string name, const engine::Rect& area, std::string text, float size,
           const engine::Color& color, engine::TextAnchor alignment) {
    engine::Text& written = Element(parent, std::move(name), area).AddComponent<engine::Text>();
    written.text = std::move(text);
    written.fontSize = size;
    written.color = color;
    written.alignment = alignment;
}

// Narrows the area from the left and right and leaves its height alone. With 12 a side, a width of
// 540 becomes 516; a width under 24 ends at zero instead of going negative.
engine::Rect Inset(const engine::Rect& area, float by) {
    return {area.x + by, area.y, std::max(area.width - 2.0f * by, 0.0f), area.height};
}

void TitleBar(engine::Node& canvas, int pageNumber, int pageCount) {
    const engine::Rect area{0.0f, GalleryLayout::kPageSize.y - GalleryLayout::kTitleHeight,
                            GalleryLayout::kPageSize.x, GalleryLayout::kTitleHeight};
    engine::Node& bar = Element(canvas, "TitleBar", area);
    Band(bar, kTitleBand);
    // The texts become children of the canvas, not of the bar, because their areas are page
    // coordinates. Both use the same strip and keep apart by their alignment.
    const engine::Rect text = Inset(area, kInset);
    Write(canvas, "Title", text, "Art gallery", kTitleFontSize, kWhite, engine::TextAnchor::MiddleLeft);
    Write(canvas, "PageNumber", text, fmt::format("page {} of {}", pageNumber, pageCount), kHeadingFontSize,
          kWhite, engine::TextAnchor::MiddleRight);
}

engine::Node& CanvasNode(engine::Node& page, int pageNumber, engine::Camera& camera) {
    engine::Node& node = page.CreateChild(fmt::format("Canvas {}", pageNumber));
    node.AddComponent<engine::RectTransform>();
    engine::Canvas& canvas = node.AddComponent<engine::Canvas>();
    canvas.worldCamera = &camera;
    // Between the camera's near plane and the models; the canvas is drawn over them anyway.
    canvas.planeDistance = 2.0f;
    // With the page size as reference, sizes in page units can be handed to the canvas unchanged.
    canvas.referenceResolution = GalleryLayout::kPageSize;
    // Scaled with the height: on a wider screen the page spreads out, its letters keep their size.
    canvas.matchWidthOrHeight = 1.0f;
    return node;
}

}  // namespace

float GalleryCanvas::LabelFontSize(std::size_t characters, float width) {
    if (characters == 0) {
        return kLabelFontSize;
    }
    // Estimates the size at which the text takes up 95% of the width. For a width of 100, 12
    // characters give 95 / 7.2, about 13.2; 10 characters give 15.8, cut to 15; 20 give 7.9,
    // raised to 10, so a very long name stops shrinking there.
    const float fitting = 0.95f * width / (kAverageAdvance * static_cast<float>(characters));
    return std::clamp(fitting, kSmallestLabelFontSize, kLabelFontSize);
}

GalleryCanvas::GalleryCanvas(engine::Node& page, int pageNumber, int pageCount, engine::Camera& camera)
    : _node(CanvasNode(page, pageNumber, camera)) {
    TitleBar(_node, pageNumber, pageCount);
}

void GalleryCanvas::Heading(const GalleryHeading& heading) {
    // Trimming 3 units from the top and bottom leaves a gap between the band and its neighbours.
    const engine::Rect band{heading.area.x, heading.area.y + 3.0f, heading.area.width,
                            heading.area.height - 6.0f};
    Band(Element(_node, "Heading", band), kHeadingBand);
    Write(_node, heading.title, Inset(band, kInset), heading.title, kHeadingFontSize, kWhite,
          engine::TextAnchor::MiddleLeft);
}

engine::Node& GalleryCanvas::Icon(const GalleryEntry& entry, const engine::Rect& cell) {
    const engine::Rect picture = GalleryLayout::PictureArea(cell);
    // The icon gets a centred square based on the shorter side, so it fits whichever way the cell
    // is stretched. A picture area of 100 x 80 gives a side of 65.6.
    const float side = std::min(picture.width, picture.height) * kIconShare;
    const glm::vec2 center = picture.Center();
    const engine::Rect area{center.x - side * 0.5f, center.y - side * 0.5f, side, side};
    engine::Node& node = Element(_node, "Icon " + entry.label, area);
    engine::Image& image = node.AddComponent<engine::Image>();
    image.sprite.Path = entry.spritePath;
    // The square is just the frame: a sprite that is not square keeps its proportions inside it.
    image.preserveAspect = true;
    image.raycastTarget = false;
    return node;
}

void GalleryCanvas::Label(const GalleryEntry& entry, const engine::Rect& cell) {
    const engine::Rect label = GalleryLayout::LabelArea(cell);
    Write(_node, "Label " + entry.label, label, entry.label, LabelFontSize(entry.label.size(), label.width),
          kLabelColor, engine::TextAnchor::MiddleCenter);
}

}  // namespace app
