#include "core/ResultPanel.h"

#include <algorithm>

#include <fmt/format.h>

#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "persistence/SaveBox.h"
#include "screens/Curtain.h"
#include "screens/HalvesSlide.h"
#include "screens/VibrationController.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

class LoadLevelState;

// The copy's own fields are copied by the panel's class, which declares them.
ResultPanel::ResultPanel(const ResultPanel& original, engine::TemplateCopy) : UICanvasPanel(original) {}

void ResultPanel::LocalInit() {
    if (engine::Button* button = PanelButton()) {
        _click = button->onClick.SubscribeScoped([this] { RestartButtonPressed(); });
    }
    _startTopPos = _top ? _top->GetNode().LocalPosition() : glm::vec3(0.0f);
    _startBottomPos = _bottom ? _bottom->GetNode().LocalPosition() : glm::vec3(0.0f);
    if (_bg) {
        _defaultBGColor = _bg->color;
    }
}

// The victory state has raised the number already, so the victory screen shows the level to come
// and the defeat screen the level just lost.
void ResultPanel::Enable() {
    UICanvasPanel::Enable();
    if (_currentLevel && _mainSB != nullptr) {
        _currentLevel->text = fmt::format("level {}", _mainSB->displayLevelIndex);
    }
    _animation.Stop();
    _animation = StartRoutine(EnableAnimation());
}

// About half a second; the button cannot be pressed before it ends. The frame that takes t past 1
// still applies its values.
engine::Routine ResultPanel::EnableAnimation() {
    const HalvesSlide slide(_top, _bottom, GetNode());
    const engine::Time& time = GetEngine()->GetTime();
    for (float t = 0.0f; t <= 1.0f;) {
        t += kAnimationRate * time.DeltaTime();
        FadeBackground(t);
        slide.Apply(_alphaCurve.Evaluate(t), std::clamp(_movementCurve.Evaluate(t), 0.0f, 1.0f), _startTopPos,
                    _startBottomPos);
        co_await engine::WaitFrame{};
    }
    slide.SetInteractable(true);
}

void ResultPanel::FadeBackground(float t) const {
    if (_bg) {
        engine::Color color = _defaultBGColor;
        color.A = std::clamp(t, 0.0f, 1.0f) * _defaultBGColor.A;
        _bg->color = color;
    }
}

// A second press during the fade starts it again; only the last fade's callback runs, so the level
// is asked for once. The panel stays under the curtain until the next lobby replaces it.
void ResultPanel::RestartButtonPressed() {
    VibrationController::Button();
    GameSound::Play(SoundIds::ButtonClick);
    IGlobalFlow* flow = _globalSM;
    const LevelLoadingType loading = NextLoading();
    auto load = [flow, loading] { flow->Enter<LoadLevelState>(loading); };
    if (Curtain* curtain = flow->StatesData().Curtain.Get()) {
        curtain->ShowCurtain(false, load);
    } else {
        load();
    }
}

}  // namespace Tarnwick
