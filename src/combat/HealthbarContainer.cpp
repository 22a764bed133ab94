#include "combat/HealthbarContainer.h"

#include <algorithm>

#include "combat/CameraMover.h"
#include "combat/LoomCameraShake.h"
#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"

namespace Tarnwick {

namespace {
// At 30 frames a second the bar closes the whole gap in one frame.
constexpr float kEaseRate = 30.0f;
}  // namespace

void HealthbarContainer::DeclareFields(engine::FieldList<HealthbarContainer>& fields) {
    fields.Add("_slider", &HealthbarContainer::_slider).Required();
    fields.Add("_healthbarImage", &HealthbarContainer::_healthbarImage).Required();
}

void HealthbarContainer::Init(IGlobalFlow& globalSM, const engine::Color& color) {
    _globalSM = &globalSM;
    _isInited = true;
    if (_slider) {
        _slider->SetValue(1.0f);
    }
    _targetPercentage = 1.0f;
    if (_healthbarImage) {
        _healthbarImage->color = color;
    }
}

float HealthbarContainer::ShownFraction() const {
    return _slider ? _slider->Value() : 0.0f;
}

float HealthbarContainer::Ease(float shown, float target, float deltaTime) {
    return shown + (target - shown) * std::clamp(deltaTime * kEaseRate, 0.0f, 1.0f);
}

void HealthbarContainer::Update() {
    if (!_isInited || !_slider) {
        return;
    }
    _slider->SetValue(Ease(_slider->Value(), _targetPercentage, GetEngine()->GetTime().DeltaTime()));
}

// After every Update the camera has its final pose: the bar's face turns to the viewer, parallel to
// the screen.
void HealthbarContainer::LateUpdate() {
    if (!_isInited) {
        return;
    }
    const CameraMover* rig = _globalSM->StatesData().CameraMover.Get();
    if (rig == nullptr || !rig->Camera) {
        return;
    }
    GetNode().SetForward(-rig->Camera->GetNode().Forward());
}

}  // namespace Tarnwick
