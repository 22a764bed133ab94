#include "combat/ShootingPanel.h"

#include <string>

#include <nlohmann/json.hpp>

#include "combat/CameraMover.h"
#include "combat/LoomCameraShake.h"
#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "data/GameConfigs.h"
#include "engine/content/RuntimeContent.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "framework/log/A.h"
#include "merge/MoneyBar.h"
#include "persistence/SaveBox.h"
#include "screens/UIRootCanvas.h"

namespace Tarnwick {

ShootingPanel::ShootingPanel(const ShootingPanel& original, engine::TemplateCopy) : UICanvasPanel(original) {
    engine::FieldsOf<ShootingPanel>().Copy(original, *this);
}

void ShootingPanel::DeclareFields(engine::FieldList<ShootingPanel>& fields) {
    fields.Add("_numberPrefab", &ShootingPanel::_numberPrefab);
    fields.Add("_aim", &ShootingPanel::_aim);
    fields.Add("_killmark", &ShootingPanel::_killmark);
    fields.Add("_isInTargetColor", &ShootingPanel::_isInTargetColor);
    fields.Add("_defaultColor", &ShootingPanel::_defaultColor);
    fields.Add("_numberColorAlphaCurve", &ShootingPanel::_numberColorAlphaCurve);
    fields.Add("_moneyBar", &ShootingPanel::_moneyBar);
    fields.Add("_dragToAimPanel", &ShootingPanel::_dragToAimPanel);
}

void ShootingPanel::LocalInit() {
    if (engine::Engine* engine = GetEngine()) {
        _hudDump = engine->DumpSections().Register("hud", [this] {
            return nlohmann::ordered_json{{"killmark", IsKillmarkShown()},
                                          {"dragTutorial", IsDragTutorialShown()}};
        });
    }
}

void ShootingPanel::Enable() {
    UICanvasPanel::Enable();
    if (_mainSB != nullptr) {
        UpdateCoins(_mainSB->coins);
    }
    _killmarkDeactivationRoutine.Stop();
    if (_killmark) {
        _killmark->SetActive(false);
    }
}

void ShootingPanel::UpdateCoins(std::int32_t coins) {
    if (MoneyBar* bar = _moneyBar ? _moneyBar->GetComponent<MoneyBar>() : nullptr) {
        bar->UpdateText(coins);
    }
}

engine::Image* ShootingPanel::Aim() const {
    return _aim ? _aim->GetComponent<engine::Image>() : nullptr;
}

std::optional<glm::vec2> ShootingPanel::AimScreenCentre() const {
    const engine::RectTransform* rect = _aim ? _aim->GetComponent<engine::RectTransform>() : nullptr;
    if (rect == nullptr) {
        return std::nullopt;
    }
    return engine::ScreenRect::Of(*rect).center;
}

void ShootingPanel::SetAimPosition(float offset) {
    if (!_aim || GetEngine() == nullptr) {
        return;
    }
    const float height = static_cast<float>(GetEngine()->GetInput().ScreenSize().y);
    glm::vec3 local = _aim->LocalPosition();
    local.y = offset / 90.0f * height;
    _aim->SetLocalPosition(local);
}

void ShootingPanel::SetAimInTarget(bool isInTarget) {
    if (engine::Image* image = Aim()) {
        image->color = isInTarget ? _isInTargetColor : _defaultColor;
    }
}

void ShootingPanel::TriggerKillmark() {
    if (!_killmark) {
        return;
    }
    _killmarkDeactivationRoutine.Stop();
    _killmark->SetActive(true);
    _killmarkDeactivationRoutine = StartRoutine(HideKillmark());
}

engine::Routine ShootingPanel::HideKillmark() {
    co_await engine::WaitRealSeconds{_gameConfigs != nullptr ? _gameConfigs->KillmarkTime : 0.1f};
    if (_killmark) {
        _killmark->SetActive(false);
    }
}

bool ShootingPanel::IsKillmarkShown() const {
    return _killmark && _killmark->ActiveInHierarchy();
}

void ShootingPanel::ShowDragTutorial(bool shown) {
    if (_dragToAimPanel) {
        _dragToAimPanel->SetActive(shown);
    }
}

bool ShootingPanel::IsDragTutorialShown() const {
    return _dragToAimPanel && _dragToAimPanel->ActiveInHierarchy();
}

// The number pops in and fades out 100 canvas units above the hit, following it as the view turns.
void ShootingPanel::SpawnDamageNumber(int damage, const glm::vec3& worldPosition) {
    engine::Engine* engine = GetEngine();
    engine::Node* parent = GetNode().Parent();
    if (engine == nullptr || engine->Content() == nullptr || parent == nullptr || _numberPrefab.IsEmpty() ||
        !GetNode().ActiveInHierarchy()) {
        return;
    }
    auto made = engine->Content()->Instantiate(_numberPrefab, parent);
    if (!made) {
        Loom::A::Error(made.Error(), "[ShootingPanel]");
        return;
    }
    engine::Node& number = *made;
    engine::Text* text = number.GetComponentInChildren<engine::Text>();
    if (text == nullptr) {
        number.Destroy();
        return;
    }
    text->text = std::to_string(damage);
    const glm::vec3 scale = number.LocalScale();
    number.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    engine::Handle<engine::Node> handle(&number);
    engine::Handle<engine::Text> label(text);
    const float startAlpha = text->color.A;
    const ShootingPanel* self = this;
    engine->Tweens()
        .Value(number, kNumberPop, 1.0f, kNumberPopDuration,
               [handle, scale, self, worldPosition](float factor) {
                   if (handle) {
                       handle->SetLocalScale(scale * factor);
                       self->PlaceNumber(*handle, worldPosition);
                   }
               })
        .SetEase(engine::Ease::OutBack);
    engine->Tweens()
        .Value(number, 0.0f, 1.0f, kNumberFadeDuration,
               [handle, label, self, worldPosition, startAlpha](float t) {
                   if (handle && label) {
                       label->color.A = startAlpha * (1.0f - t);
                       self->PlaceNumber(*handle, worldPosition);
                   }
               })
        .SetDelay(kNumberFadeDelay)
        .SetEase(_numberColorAlphaCurve)
        .OnComplete([handle] {
            if (handle) {
                handle->Destroy();
            }
        });
    PlaceNumber(number, worldPosition);
}

void ShootingPanel::PlaceNumber(engine::Node& number, const glm::vec3& worldPosition) const {
    const CameraMover* rig = _globalSM != nullptr ? _globalSM->StatesData().CameraMover.Get() : nullptr;
    const engine::Camera* camera = rig != nullptr ? rig->Camera.Get() : nullptr;
    engine::RectTransform* root = _ui != nullptr ? _ui->RectTransform() : nullptr;
    if (camera == nullptr || root == nullptr) {
        return;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPosition);
    glm::vec2 local{0.0f};
    if (root->ScreenPointToLocalPoint(glm::vec2(screen), camera, local)) {
        number.SetLocalPosition(glm::vec3(local.x, local.y + kNumberRaise, 0.0f));
    }
}

}  // namespace Tarnwick
