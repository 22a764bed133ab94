/*
 * Works out where each button of the UI root template would stand, without running the game, and
 * reports those whose centre is off the canvas. Check finds the template through the boot scene's
 * Game, takes the canvas's reference resolution as the screen and asks LaidOut for each button's
 * rectangle. LaidOut climbs to the root and computes the rectangles on the way back down, each
 * from its parent's.
 */
#include "app/ScreenButtonsCheck.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "core/Game.h"
#include "engine/math/Rect.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace app {
namespace {

// The node's rectangle in the root's space, from the anchors, pivot, size and authored position of
// every rectangle on the way down (node rotation and scale aside: the screens use none on the way
// to a button).
engine::Rect LaidOut(const engine::Node& node, const engine::Node& root, const engine::Rect& rootRect) {
    const auto* rect = node.GetComponent<engine::RectTransform>();
    // Ends the climb. A node without a RectTransform also counts as filling the whole root,
    // whatever its own parents are.
    if (&node == &root || rect == nullptr || node.Parent() == nullptr) {
        return rootRect;
    }
    const engine::Rect parent = LaidOut(*node.Parent(), root, rootRect);
    const glm::vec2 spread = rect->AnchorMax() - rect->AnchorMin();
    // Anchors that coincide give a spread of 0, so the size is SizeDelta alone; anchors from 0 to
    // 1 give the parent's size plus SizeDelta, so a delta of -20 in a 540 wide parent makes 520.
    const glm::vec2 size = parent.Size() * spread + rect->SizeDelta();
    const glm::vec2 pivotAt =
        parent.PointAt(rect->AnchorMin() + spread * rect->Pivot()) + rect->AuthoredAnchoredPosition();
    // Steps back from the pivot to the minimum corner. In a 540 x 960 parent, with anchors and
    // pivot at 0.5, size 100 x 40 and position (0, -200), the pivot lands at (270, 280) and the
    // corner at (220, 260).
    const glm::vec2 min = pivotAt - rect->Pivot() * size;
    return {min.x, min.y, size.x, size.y};
}

}  // namespace

void ScreenButtonsCheck::Check(const engine::SceneFile& boot, engine::TemplateLibrary& templates,
                               engine::ContentReport& report) {
    const Tarnwick::Game* game = nullptr;
    for (const auto& root : boot.Roots) {
        // Keeps the first Game found; later roots are not searched.
        game = game != nullptr ? game : root->GetComponentInChildren<Tarnwick::Game>(true);
    }
    if (game == nullptr || game->_uiRootCanvas.IsEmpty()) {
        return;
    }
    const std::string& path = game->_uiRootCanvas.Path;
    const engine::Node* root = templates.Get(path, report).root;
    const engine::Canvas* canvas = root != nullptr ? root->GetComponent<engine::Canvas>() : nullptr;
    if (canvas == nullptr) {
        return;
    }
    const engine::Rect screen{0.0f, 0.0f, canvas->referenceResolution.x, canvas->referenceResolution.y};
    std::vector<engine::Button*> buttons;
    root->GetComponentsInChildren(buttons, true);
    for (const engine::Button* button : buttons) {
        const engine::Rect rect = LaidOut(button->GetNode(), *root, screen);
        // Only the centre counts, so a button that hangs partly over the edge passes.
        if (!screen.Contains(rect.Center())) {
            // The message measures from the middle of the screen: on 540 x 960, a centre at (270,
            // 1000) reads (0, 520).
            report.Error(path, fmt::format("node \"{}\"", button->GetNode().TreePath()),
                         fmt::format("the button's centre ({:g}, {:g}) lies off the {:g} x {:g} screen: no finger "
                                     "can press it",
                                     rect.Center().x - screen.width * 0.5f, rect.Center().y - screen.height * 0.5f,
                                     screen.width, screen.height));
        }
    }
}

}  // namespace app
