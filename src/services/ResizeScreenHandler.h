#pragma once

#include <cstdint>
#include <functional>

#include <glm/glm.hpp>

#include "engine/content/FieldList.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Canvas;
}

namespace Tarnwick {

// Watches the screen's pixel size and, on the first frame and after every change (the window
// resized, a script's `screen W H`), converts it into the UI's size in UI units, by the screen
// root's active height, and a scale relative to the reference design width, and tells its
// subscribers. It sits on the bootstrap object; the bootstrap registers it as a service.
class ResizeScreenHandler : public engine::Component {
public:
    using ResizeScreenHandlerDelegate = std::function<void(glm::vec2 aScreenSize, float aScale)>;

    // --- settings (authored on the boot object) ---
    std::int32_t defaultScreenWidth = 828;
    std::int32_t defaultScreenHeight = 1792;
    // The screen root whose height in canvas units is the UI's active height; without one, the
    // first root screen canvas of the loaded scenes.
    engine::Handle<engine::Canvas> uiRoot;

    engine::Event<glm::vec2, float> EventResized;

    float Width() const { return _width; }
    float Height() const { return _height; }
    float Scale() const { return _scale; }
    // The same as subscribing to EventResized.
    engine::SubscriptionToken OnResizeEvent(ResizeScreenHandlerDelegate callback);
    // The screen root once it exists; the next frame computes the size again.
    void SetUiRoot(engine::Canvas* root);

    // The UI's size for a screen of `screen` pixels under a root `activeHeight` units high:
    // ratio = activeHeight / screen height, each side ⌈ratio × side⌉ in single precision.
    static glm::vec2 UiSize(glm::ivec2 screen, float activeHeight);

    static void DeclareFields(engine::FieldList<ResizeScreenHandler>& fields);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    engine::Canvas* FindUiRoot() const;

    int _prevWidth = -1;
    int _prevHeight = -1;
    float _width = 0.0f;
    float _height = 0.0f;
    float _scale = 0.0f;
    bool _isRootSought = false;
    engine::Subscription _dumpSection;
};

}  // namespace Tarnwick
