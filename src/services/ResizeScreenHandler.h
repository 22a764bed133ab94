#pragma once

#include <glm/glm.hpp>

#include "engine/content/FieldList.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"

namespace Tarnwick {

// Watches the screen's pixel size on the boot object and, on the first frame and after each change,
// turns it into the interface's size in its own units and a scale against the reference width. The
// interface's height is the reference height; nothing in the game listens yet.
class ResizeScreenHandler : public engine::Component {
public:
    // --- settings (authored on the boot object) ---
    int defaultScreenWidth = 828;
    int defaultScreenHeight = 1792;

    // The interface's size and its scale, after each computation.
    engine::Event<glm::vec2, float> EventResized;

    float Width() const { return _width; }
    float Height() const { return _height; }
    float Scale() const { return _scale; }

    static void DeclareFields(engine::FieldList<ResizeScreenHandler>& fields);

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    int _prevWidth = -1;
    int _prevHeight = -1;
    float _width = 0.0f;
    float _height = 0.0f;
    float _scale = 0.0f;
};

}  // namespace Tarnwick
