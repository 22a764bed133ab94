#include "services/ResizeScreenHandler.h"

#include <cmath>

#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"

namespace Tarnwick {

void ResizeScreenHandler::DeclareFields(engine::FieldList<ResizeScreenHandler>& fields) {
    fields.Add("defaultScreenWidth", &ResizeScreenHandler::defaultScreenWidth);
    fields.Add("defaultScreenHeight", &ResizeScreenHandler::defaultScreenHeight);
}

void ResizeScreenHandler::Awake() {
    _prevWidth = -1;
    _prevHeight = -1;
    _width = static_cast<float>(defaultScreenWidth);
    _height = static_cast<float>(defaultScreenHeight);
}

// After every frame's work, so a size changed in this frame is seen in it.
void ResizeScreenHandler::LateUpdate() {
    const glm::ivec2 screen = GetEngine()->GetInput().ScreenSize();
    if (screen.x == _prevWidth && screen.y == _prevHeight) {
        return;
    }
    _prevWidth = screen.x;
    _prevHeight = screen.y;
    if (screen.y <= 0 || defaultScreenWidth <= 0) {
        return;
    }
    const float ratio = static_cast<float>(defaultScreenHeight) / static_cast<float>(screen.y);
    _width = std::ceil(ratio * static_cast<float>(screen.x));
    _height = std::ceil(ratio * static_cast<float>(screen.y));
    _scale = _width / static_cast<float>(defaultScreenWidth);
    EventResized.Raise(glm::vec2(_width, _height), _scale);
}

}  // namespace Tarnwick
