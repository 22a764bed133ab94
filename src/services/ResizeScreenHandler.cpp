/*
 * Turns the screen's pixel size into a UI size and a scale and raises EventResized with both.
 * Awake looks for a root canvas and sets the reference size; LateUpdate then compares the pixels
 * with the last pair handled and works only when they differ. A stored pair of -1 stands for
 * nothing handled yet, which is how Awake and SetUiRoot force a fresh computation.
 */
#include "services/ResizeScreenHandler.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/runtime/Engine.h"
#include "engine/ui/Canvas.h"
#include "framework/log/A.h"

namespace Tarnwick {

void ResizeScreenHandler::DeclareFields(engine::FieldList<ResizeScreenHandler>& fields) {
    fields.Add("defaultScreenWidth", &ResizeScreenHandler::defaultScreenWidth);
    fields.Add("defaultScreenHeight", &ResizeScreenHandler::defaultScreenHeight);
    fields.Add("uiRoot", &ResizeScreenHandler::uiRoot);
}

// The height must not be 0, since it is the divisor; LateUpdate checks that first. A 1001 x 2048
// screen under a root 1024 high has the ratio 0.5, and 500.5 rounds up to give 501 x 1024.
glm::vec2 ResizeScreenHandler::UiSize(glm::ivec2 screen, float activeHeight) {
    const float ratio = activeHeight / static_cast<float>(screen.y);
    return {std::ceil(ratio * static_cast<float>(screen.x)), std::ceil(ratio * static_cast<float>(screen.y))};
}

engine::SubscriptionToken ResizeScreenHandler::OnResizeEvent(ResizeScreenHandlerDelegate callback) {
    return EventResized.Subscribe(std::move(callback));
}

void ResizeScreenHandler::SetUiRoot(engine::Canvas* root) {
    uiRoot = root;
    _prevWidth = _prevHeight = -1;
}

engine::Canvas* ResizeScreenHandler::FindUiRoot() const {
    if (uiRoot) {
        return uiRoot.Get();
    }
    for (engine::Canvas* canvas : GetEngine()->Scenes().FindObjectsOfType<engine::Canvas>()) {
        if (!canvas->IsNested() && canvas->renderMode != engine::CanvasRenderMode::WorldSpace) {
            return canvas;
        }
    }
    return nullptr;
}

void ResizeScreenHandler::Awake() {
    // The bootstrap creates the screen root on its start step, after this object was created: the
    // root is looked for again, and its absence asserted, on the first frame's computation.
    uiRoot = FindUiRoot();
    _prevWidth = _prevHeight = -1;
    // Until the first computation the size reads as the reference size, while the scale still
    // reads 0.
    _width = static_cast<float>(defaultScreenWidth);
    _height = static_cast<float>(defaultScreenHeight);
    _dumpSection = GetEngine()->DumpSections().Register("screen", [this] {
        return nlohmann::ordered_json{{"width", _width}, {"height", _height}, {"scale", _scale},
                                      {"pixels", {_prevWidth, _prevHeight}}};
    });
}

void ResizeScreenHandler::LateUpdate() {
    const glm::ivec2 screen = GetEngine()->GetInput().ScreenSize();
    if (screen.x == _prevWidth && screen.y == _prevHeight) {
        return;
    }
    // The search and its assertion run once, not on every resize; a root that appears later has to
    // come through SetUiRoot.
    if (!_isRootSought) {
        _isRootSought = true;
        if (!uiRoot) {
            uiRoot = FindUiRoot();
        }
        Loom::A::Assert(!uiRoot, "Can't find UIRoot on the scene!", {}, nullptr, true);
    }
    // Without a root (or a screen) there is no active height: the reference height stands in.
    const engine::Canvas* root = uiRoot.Get();
    const float activeHeight = root != nullptr ? root->Size().y : static_cast<float>(defaultScreenHeight);
    // At height 0 the previous size and scale are kept, and subscribers are told those.
    if (screen.y > 0) {
        const glm::vec2 size = UiSize(screen, activeHeight);
        _width = size.x;
        _height = size.y;
        _scale = _width / static_cast<float>(defaultScreenWidth);
    }
    EventResized.Raise(glm::vec2(_width, _height), _scale);
    _prevWidth = screen.x;
    _prevHeight = screen.y;
}

}  // namespace Tarnwick
