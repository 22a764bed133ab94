#pragma once

#include "engine/content/Color.h"
#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"

namespace Tarnwick {

class IGlobalFlow;

// The floating bar over a fighter: a world-space slider that eases toward the fraction its owner's
// health model sets, and faces the viewer once the camera has moved for the frame.
class HealthbarContainer : public engine::Component {
public:
    static void DeclareFields(engine::FieldList<HealthbarContainer>& fields);

    // The bar shows full at once and its fill takes the colour; the flow leads to the world camera.
    void Init(IGlobalFlow& globalSM, const engine::Color& color);
    void SetHealthbarValues(float fraction) { _targetPercentage = fraction; }

    float ShownFraction() const;
    float TargetFraction() const { return _targetPercentage; }
    // One easing step of the shown value toward the target.
    static float Ease(float shown, float target, float deltaTime);

protected:
    void Update() override;
    void LateUpdate() override;

private:
    engine::Handle<engine::Slider> _slider;
    engine::Handle<engine::Image> _healthbarImage;
    IGlobalFlow* _globalSM = nullptr;
    float _targetPercentage = 1.0f;
    bool _isInited = false;
};

}  // namespace Tarnwick
