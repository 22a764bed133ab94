/*
 * Searches the loaded scenes depth first for a UI element by name, threading one Result through
 * the recursion. The status climbs from Missing to Hidden to Visible and never falls back, so a
 * hidden match does not end the search.
 */
#include "engine/ui/UiElementLookup.h"

#include "engine/scene/Node.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"

namespace engine {
namespace {

using Result = UiElementLookup::Result;

void Search(const Node& node, std::string_view name, Result& result) {
    // Once a visible match is found, the remaining siblings, roots and scenes fall through here
    // and leave its centre untouched.
    if (result.status == Result::Status::Visible) {
        return;
    }
    if (node.Name() == name) {
        if (const RectTransform* rect = node.GetComponent<RectTransform>()) {
            result.status = Result::Status::Hidden;
            const ScreenRect shown = ScreenRect::Of(*rect);
            if (shown.visible && !node.IsDestroyRequested()) {
                result.status = Result::Status::Visible;
                result.center = shown.center;
                return;
            }
        }
    }
    for (const auto& child : node.Children()) {
        Search(*child, name, result);
    }
}

}  // namespace

Result UiElementLookup::FindVisible(const SceneManager& scenes, std::string_view name) {
    Result result;
    for (std::size_t s = 0; s < scenes.SceneCount(); ++s) {
        for (const auto& root : scenes.SceneAt(s).Roots()) {
            Search(*root, name, result);
        }
    }
    return result;
}

}  // namespace engine
