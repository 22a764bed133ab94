#pragma once

#include <glm/glm.hpp>
#include <optional>
#include <string_view>

namespace engine {

class Camera;
class Canvas;
class Node;
class RectTransform;
class SceneManager;

// Where UI elements show on the screen, for scripts that press on them by name. Screen points are
// pixels from the bottom-left, as the input reports them.
class UiScreenGeometry {
public:
    // The canvas an element belongs to: the nearest Canvas on its node or above it.
    static const Canvas* CanvasOf(const Node& node);
    // Shown: active in hierarchy, under an enabled canvas, and not faded to nothing by the canvas
    // groups above it (their alphas multiply, as when drawing).
    static bool IsVisible(const Node& node);
    // The screen point of the centre of the element's rectangle: through its canvas's camera, or
    // as the canvas's own units when the canvas is an overlay. A world canvas without a camera of
    // its own is seen by the last-drawn camera whose culling mask holds its layer. Nothing when no
    // camera sees it or the centre is behind the camera.
    static std::optional<glm::vec2> ScreenCenter(const RectTransform& rect);

    struct Lookup {
        enum class Status { Missing, Hidden, Visible };
        Status status = Status::Missing;
        glm::vec2 center{0.0f};
    };
    // The first visible UI element (a node with a RectTransform) of that name in the loaded scenes,
    // in load and hierarchy order; Hidden when there are such elements but none shows.
    static Lookup FindVisible(const SceneManager& scenes, std::string_view name);

private:
    static const Camera* CameraSeeing(const Canvas& canvas);
};

}  // namespace engine
