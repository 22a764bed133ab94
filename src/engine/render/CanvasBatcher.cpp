/*
 * Flattens the interface tree under one canvas into a list of quads. Write first works out the
 * fade that groups above the canvas impose, then WriteNode carries that alpha down the tree and
 * hands images and texts to their own writers. Quads are appended, so what is written later lies
 * later in the list, and the caller's existing quads stay in front of them. Nothing is kept
 * between calls; the sprite and font data come from the DrawResources passed along.
 */
#include "engine/render/CanvasBatcher.h"

#include <algorithm>

#include "engine/render/QuadWriter.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

// The largest rectangle of the sprite's proportions centred in `rect`.
Rect FitAspect(const Rect& rect, const glm::vec2& spriteSize) {
    // A sprite or rectangle without area has no proportions to fit and would divide by zero below,
    // so the rectangle comes back unchanged.
    if (spriteSize.x <= 0.0f || spriteSize.y <= 0.0f || rect.width <= 0.0f || rect.height <= 0.0f) {
        return rect;
    }
    // The tighter axis sets the scale: a 64x64 sprite in a 200x100 rectangle gets min(3.125,
    // 1.5625) = 1.5625, so it becomes 100x100 with 50 units free on its left and right.
    const float scale = std::min(rect.width / spriteSize.x, rect.height / spriteSize.y);
    const glm::vec2 size = spriteSize * scale;
    const glm::vec2 min = rect.Center() - size * 0.5f;
    return {min.x, min.y, size.x, size.y};
}

}  // namespace

void CanvasBatcher::Write(const Canvas& canvas, DrawResources& resources, std::vector<QuadVertex>& quads) {
    const Node& root = canvas.GetNode();
    if (!root.ActiveInHierarchy()) {
        return;
    }
    float alpha = 1.0f;
    // Groups above the canvas (a canvas inside a faded object) count too.
    for (const Node* above = root.Parent(); above != nullptr; above = above->Parent()) {
        if (const CanvasGroup* group = above->GetComponent<CanvasGroup>();
            group != nullptr && group->Enabled()) {
            alpha *= group->alpha;
            // This group's own alpha still counts, but nothing above it does, which is why the
            // break follows the multiplication.
            if (group->ignoreParentGroups) {
                break;
            }
        }
    }
    // The root's own group is left out of the loop above because WriteNode applies it; including
    // it there would fade the canvas twice.
    WriteNode(root, alpha, resources, quads);
}

// With 0.5 inherited and a group alpha of 0.4 the result is 0.2, or 0.4 if the group ignores its
// parents. A disabled group counts as no group.
float CanvasBatcher::GroupAlpha(const Node& node, float inherited) {
    const CanvasGroup* group = node.GetComponent<CanvasGroup>();
    if (group == nullptr || !group->Enabled()) {
        return inherited;
    }
    return group->ignoreParentGroups ? group->alpha : inherited * group->alpha;
}

void CanvasBatcher::WriteNode(const Node& node, float alpha, DrawResources& resources,
                              std::vector<QuadVertex>& quads) {
    if (!node.ActiveInHierarchy()) {
        return;
    }
    alpha = GroupAlpha(node, alpha);
    // This ends the walk for the whole subtree, so a lower group that ignores its parents is not
    // reached either.
    if (alpha <= 0.0f) {
        return;
    }
    // A node without a RectTransform draws nothing itself, yet its children are still visited.
    if (const RectTransform* rect = node.GetComponent<RectTransform>()) {
        for (std::size_t i = 0; i < node.ComponentCount(); ++i) {
            const Component& component = node.ComponentAt(i);
            if (!component.Enabled()) {
                continue;
            }
            if (const auto* image = dynamic_cast<const Image*>(&component)) {
                WriteImage(*image, *rect, alpha, resources, quads);
            } else if (const auto* text = dynamic_cast<const Text*>(&component)) {
                WriteText(*text, *rect, alpha, resources, quads);
            }
        }
    }
    for (const auto& child : node.Children()) {
        // A nested canvas that sorts itself is written in its own place among the canvases.
        const Canvas* nested = child->GetComponent<Canvas>();
        // FrameBuilder collects an enabled self-sorting canvas separately, so descending into it
        // here would draw it twice. A disabled one is not collected, so its content is written
        // with this canvas.
        if (nested == nullptr || !nested->overrideSorting || !nested->Enabled()) {
            WriteNode(*child, alpha, resources, quads);
        }
    }
}

void CanvasBatcher::WriteImage(const Image& image, const RectTransform& rect, float alpha,
                               DrawResources& resources, std::vector<QuadVertex>& quads) {
    const Color tinted{image.color.R * image.tint.R, image.color.G * image.tint.G,
                       image.color.B * image.tint.B, image.color.A * image.tint.A};
    const std::uint32_t color = QuadWriter::PackColor(tinted, alpha);
    // The top byte holds the packed alpha. Testing it after packing also drops colours too faint
    // to survive the conversion to a byte.
    if ((color >> 24) == 0) {
        return;
    }
    // The region is needed before the geometry, since its pixel size gives the proportions to
    // preserve.
    const AtlasRegion region = resources.Sprite(image.sprite);
    const Rect local =
        image.preserveAspect ? FitAspect(rect.LocalRect(), region.pixelSize) : rect.LocalRect();
    const glm::mat4& toWorld = rect.GetNode().LocalToWorld();
    // The w of 1 makes the node's translation apply. The corners then go bottom-left, top-left,
    // top-right, bottom-right, and the region's texture coordinates rely on that order.
    auto world = [&](float x, float y) { return glm::vec3(toWorld * glm::vec4(x, y, 0.0f, 1.0f)); };
    const glm::vec2 min = local.Min();
    const glm::vec2 max = local.Max();
    QuadWriter::Add(quads,
                    {world(min.x, min.y), world(min.x, max.y), world(max.x, max.y), world(max.x, min.y)},
                    region, color);
}

void CanvasBatcher::WriteText(const Text& text, const RectTransform& rect, float alpha,
                              DrawResources& resources, std::vector<QuadVertex>& quads) {
    TextLayout::Style style;
    style.fontSize = text.fontSize;
    style.alignment = text.alignment;
    style.lineSpacing = text.lineSpacing;
    // The group alpha is folded into the packed colour here, so the layout needs no separate fade.
    style.color = QuadWriter::PackColor(text.color, alpha);
    if ((style.color >> 24) == 0) {
        return;
    }
    TextLayout::Write(text.text, rect.LocalRect(), style, rect.GetNode().LocalToWorld(), resources, quads);
}

}  // namespace engine
