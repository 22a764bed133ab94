/*
 * Walks the active nodes of the loaded scenes depth first and writes the buttons and texts that
 * show into two JSON arrays. Build makes one Walk for all scenes, so entries gather in visiting
 * order, and ScreenRect decides for each element whether and where it shows. Each button is also
 * put to the pointer event system, which names the node a tap at its centre would click.
 */
#include "engine/ui/UiDump.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEventSystem.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Rounds to one decimal to keep the dump readable: 12.34 becomes 123.4, then 123, then 12.3.
// Widening to double first keeps float noise out of the printed digits.
double Tenths(float value) {
    return std::round(static_cast<double>(value) * 10.0) / 10.0;
}

nlohmann::ordered_json RectJson(const Rect& rect) {
    return {Tenths(rect.x), Tenths(rect.y), Tenths(rect.width), Tenths(rect.height)};
}

class Walk {
public:
    explicit Walk(PointerEventSystem& events) : _events(events) {}

    void Visit(const Node& node, const std::string& parentPath) {
        // Skipping the whole subtree is sound, since nothing under an inactive node is active.
        if (!node.ActiveInHierarchy() || node.IsDestroyRequested()) {
            return;
        }
        const std::string path = parentPath.empty() ? node.Name() : parentPath + "/" + node.Name();
        // A node without a RectTransform adds no entry, but it still contributes to the path and
        // its children are visited.
        if (const RectTransform* rect = node.GetComponent<RectTransform>()) {
            Describe(node, path, ScreenRect::Of(*rect));
        }
        for (const auto& child : node.Children()) {
            Visit(*child, path);
        }
    }

    nlohmann::ordered_json buttons = nlohmann::ordered_json::array();
    nlohmann::ordered_json texts = nlohmann::ordered_json::array();

private:
    void Describe(const Node& node, const std::string& path, const ScreenRect& shown) {
        if (!shown.visible) {
            return;
        }
        if (const Button* button = node.GetComponent<Button>(); button != nullptr && button->IsActiveAndEnabled()) {
            const Node* clicked = _events.ClickTargetAt(shown.center);
            nlohmann::ordered_json entry = {{"name", node.Name()},
                                            {"path", path},
                                            {"rect", RectJson(shown.rect)},
                                            {"interactable", button->IsInteractable()}};
            entry["tapClicks"] = clicked != nullptr ? nlohmann::ordered_json(clicked->Name()) : nullptr;
            // Compares nodes, not names: another node may share the button's name, and tapClicks
            // alone could not tell them apart.
            entry["tapReaches"] = clicked == &node;
            buttons.push_back(std::move(entry));
        }
        if (const Text* text = node.GetComponent<Text>();
            text != nullptr && text->IsActiveAndEnabled() && !text->text.empty()) {
            texts.push_back(
                {{"name", node.Name()}, {"path", path}, {"text", text->text}, {"rect", RectJson(shown.rect)}});
        }
    }

    PointerEventSystem& _events;
};

}  // namespace

nlohmann::ordered_json UiDump::Build(const SceneManager& scenes, PointerEventSystem& events,
                                     const glm::ivec2& screen) {
    Walk walk(events);
    for (std::size_t s = 0; s < scenes.SceneCount(); ++s) {
        for (const auto& root : scenes.SceneAt(s).Roots()) {
            walk.Visit(*root, "");
        }
    }
    // The arrays are moved out of the walk, which is not used again.
    return {{"screen", {screen.x, screen.y}}, {"buttons", std::move(walk.buttons)}, {"texts", std::move(walk.texts)}};
}

}  // namespace engine
