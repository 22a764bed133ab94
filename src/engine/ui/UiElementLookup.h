#pragma once

#include <glm/glm.hpp>
#include <string_view>

namespace engine {

class SceneManager;

// Finds a UI element by name for scripts that press on it (`tap`, `drag`). Where it shows and
// whether it shows is ScreenRect's answer, the same the pointer events and drawing use.
class UiElementLookup {
public:
    struct Result {
        enum class Status { Missing, Hidden, Visible };
        Status status = Status::Missing;
        // The screen point of the element's centre, pixels from the bottom-left.
        glm::vec2 center{0.0f};
    };
    // The first visible UI element (a node with a RectTransform) of that name in the loaded scenes,
    // in load and hierarchy order; Hidden when there are such elements but none shows.
    static Result FindVisible(const SceneManager& scenes, std::string_view name);
};

}  // namespace engine
