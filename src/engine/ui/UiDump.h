#pragma once

#include <glm/glm.hpp>
#include <nlohmann/json.hpp>

namespace engine {

class PointerEventSystem;
class SceneManager;

// The state dump's "ui" section: every button and text that shows on the screen now, in load and
// hierarchy order, with its node's name, its path from its scene root and its rectangle in screen
// pixels from the bottom-left ([x, y, width, height]). A button also says whether it is
// interactable and which node a tap at its centre would click ("tapClicks", null for none): itself,
// unless something drawn above it (a popup's blocker) takes the press. Layout checks read it: a
// rectangle inside [0, 0, screen] is on the screen, and a button whose tap clicks itself can be hit.
class UiDump {
public:
    static nlohmann::ordered_json Build(const SceneManager& scenes, PointerEventSystem& events,
                                        const glm::ivec2& screen);
};

}  // namespace engine
