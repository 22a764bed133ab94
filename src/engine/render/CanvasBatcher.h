#pragma once

#include <vector>

#include "engine/render/DrawResources.h"
#include "engine/render/RenderFrame.h"

namespace engine {

class Canvas;
class Image;
class Node;
class RectTransform;
class Text;

// Writes the quads of one canvas in draw order: depth-first in hierarchy order, each node's
// elements in component order, leaving out nested canvases that sort themselves (they are written
// on their own). Inactive nodes, disabled elements and anything under a canvas group of alpha 0
// draw nothing; canvas-group alphas multiply down the tree.
class CanvasBatcher {
public:
    static void Write(const Canvas& canvas, DrawResources& resources, std::vector<QuadVertex>& quads);

    // Nested groups multiply; a group that ignores its parents starts afresh.
    static float GroupAlpha(const Node& node, float inherited);

private:
    static void WriteNode(const Node& node, float alpha, DrawResources& resources,
                          std::vector<QuadVertex>& quads);
    static void WriteImage(const Image& image, const RectTransform& rect, float alpha,
                           DrawResources& resources, std::vector<QuadVertex>& quads);
    static void WriteText(const Text& text, const RectTransform& rect, float alpha, DrawResources& resources,
                          std::vector<QuadVertex>& quads);
};

}  // namespace engine
