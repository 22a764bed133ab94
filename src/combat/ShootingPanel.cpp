/*
 * Shows the fight's feedback in two ways. LateUpdate pulls health, hit flash, edge markers and
 * stage dots from the shared states data, while the aim colour, hit marker, coins, drag hint and
 * damage numbers change when other code calls in. A damage number is a node made from a template,
 * kept in place by two tweens through PlaceNumber and destroyed when its fade ends. The health
 * trail keeps its own state between frames. Widget handles may be empty: the piece concerned is
 * skipped and the rest goes on.
 */
#include "combat/ShootingPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <nlohmann/json.hpp>

#include "combat/CameraMover.h"
#include "combat/EdgeMarkers.h"
#include "combat/LevelDesignController.h"
#include "combat/PlayerCharacterContainer.h"
#include "combat/StageDots.h"
#include "combat/LoomCameraShake.h"
#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "data/GameConfigs.h"
#include "engine/content/RuntimeContent.h"
#include "engine/platform/Random.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/tween/TweenRunner.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScreenRect.h"
#include "engine/ui/Text.h"
#include "framework/log/A.h"
#include "screens/MoneyBar.h"
#include "persistence/SaveBox.h"
#include "screens/UIRootCanvas.h"

namespace Tarnwick {

// Members that DeclareFields does not list, such as the trail's state and the running routine,
// start from their defaults in a copy.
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
    fields.Add("_numbers", &ShootingPanel::_numbers);
    fields.Add("_health", &ShootingPanel::_health);
    fields.Add("_healthFill", &ShootingPanel::_healthFill);
    fields.Add("_healthTrail", &ShootingPanel::_healthTrail);
    fields.Add("_healthText", &ShootingPanel::_healthText);
    fields.Add("_lowHealthColor", &ShootingPanel::_lowHealthColor);
    fields.Add("_hitFlash", &ShootingPanel::_hitFlash);
    fields.Add("_edgeMarkers", &ShootingPanel::_edgeMarkers);
    fields.Add("_stageDots", &ShootingPanel::_stageDots);
}

void ShootingPanel::LocalInit() {
    if (engine::Engine* engine = GetEngine()) {
        _hudDump = engine->DumpSections().Register("hud", [this] { return DumpHud(); });
    }
}

nlohmann::ordered_json ShootingPanel::DumpHud() const {
    nlohmann::ordered_json hud{{"killmark", IsKillmarkShown()}, {"dragTutorial", IsDragTutorialShown()}};
    nlohmann::ordered_json markers = nlohmann::ordered_json::array();
    // An inactive panel reports an empty marker array.
    if (_edgeMarkers && GetNode().ActiveInHierarchy()) {
        for (const EdgeMarkers::Marker& marker : _edgeMarkers->Markers()) {
            // Rounded to tenths as a double, since a float 12.3 widened afterwards would print as
            // 12.300000190734863.
            markers.push_back({{"enemy", marker.enemyIndex},
                               {"direction", std::round(static_cast<double>(marker.direction) * 10.0) / 10.0}});
        }
    }
    hud["edgeMarkers"] = std::move(markers);
    // The level as it stands, also while the screen is hidden (a run, the board).
    const StageDots::Progress dots =
        StageDots::Of(_globalSM != nullptr ? _globalSM->StatesData().LevelController.Get() : nullptr);
    // Without the dots widget the count is 0, but current and cleared still come from the level.
    hud["stageDots"] = {{"count", _stageDots ? _stageDots->DotsFor(dots) : 0},
                        {"current", dots.current},
                        {"cleared", dots.cleared}};
    return hud;
}

// After every Update the character has eased its health and the camera has its pose for the frame.
void ShootingPanel::LateUpdate() {
    // The Show helpers below dereference _globalSM without a check of their own, so this test must
    // come first.
    if (_globalSM == nullptr) {
        return;
    }
    ShowHealth();
    ShowHitFlash();
    ShowMarkers();
    if (_stageDots) {
        _stageDots->Show(StageDots::Of(_globalSM->StatesData().LevelController.Get()));
    }
}

void ShootingPanel::ShowHealth() {
    const PlayerCharacterContainer* character = _globalSM->StatesData().PlayerCharacter.Get();
    // Without a character the bar, trail and text keep their last values, whereas ShowHitFlash
    // clears its flash.
    if (character == nullptr) {
        return;
    }
    const PlayerHealthController& health = character->Health();
    const float shown = health.ShownFraction();
    if (_health) {
        _health->SetValue(shown);
    }
    ShowHealthTrail(shown);
    if (_healthFill && _gameConfigs != nullptr) {
        _healthFill->color = shown > kLowHealth ? _gameConfigs->PlayerHealthbarColor : _lowHealthColor;
    }
    if (_healthText) {
        // Rounded up, so a character with a sliver of health left never reads 0.
        const float left = health.IsDead() ? 0.0f : std::max(health.CurrentHealth(), 0.0f);
        _healthText->text = std::to_string(static_cast<int>(std::ceil(left)));
    }
}

// Falls behind the bar: once the bar has stopped dropping it waits kTrailDelay, then slides down
// to it; a heal takes it up at once.
void ShootingPanel::ShowHealthTrail(float shown) {
    const float deltaTime = GetEngine() != nullptr ? std::max(GetEngine()->GetTime().DeltaTime(), 0.0f) : 0.0f;
    // With 0.1 s frames and a drop from 1.0 to 0.6, the wait restarts at 0 on the frame of the
    // drop and reaches 0.4 four frames later. The trail then goes to 0.85, 0.70 and 0.60, where
    // max stops it at the bar.
    if (shown >= _trail) {
        _trail = shown;
        _trailWait = 0.0f;
    } else {
        // A further drop restarts the wait, even when the trail is already sliding.
        _trailWait = shown < _lastShown ? 0.0f : _trailWait + deltaTime;
        if (_trailWait >= kTrailDelay) {
            _trail = std::max(shown, _trail - kTrailRate * deltaTime);
        }
    }
    // Stored only after the comparison above, which needs the previous frame's value to notice a
    // drop.
    _lastShown = shown;
    if (_healthTrail) {
        _healthTrail->SetValue(_trail);
    }
}

void ShootingPanel::ShowHitFlash() {
    const PlayerCharacterContainer* character = _globalSM->StatesData().PlayerCharacter.Get();
    if (_hitFlash) {
        // Only the alpha is written, so the flash keeps its authored tint.
        _hitFlash->color.A = character != nullptr ? character->HitFlash() : 0.0f;
    }
}

void ShootingPanel::ShowMarkers() {
    const CameraMover* rig = _globalSM->StatesData().CameraMover.Get();
    const engine::Camera* camera = rig != nullptr ? rig->Camera.Get() : nullptr;
    if (!_edgeMarkers || camera == nullptr || GetEngine() == nullptr) {
        return;
    }
    _edgeMarkers->Refresh(_globalSM->StatesData(), *camera, glm::vec2(GetEngine()->GetInput().ScreenSize()));
}

engine::Node* ShootingPanel::NumbersLayer() const {
    // The fallback makes the numbers siblings of this panel; it can be null, which
    // SpawnDamageNumber checks.
    return _numbers ? _numbers.Get() : GetNode().Parent();
}

void ShootingPanel::Enable() {
    UICanvasPanel::Enable();
    if (_mainSB != nullptr) {
        UpdateCoins(_mainSB->coins);
    }
    // A mark or edge markers left from an earlier showing are removed here, so the panel opens
    // without them.
    _killmarkDeactivationRoutine.Stop();
    if (_killmark) {
        _killmark->SetActive(false);
    }
    if (_edgeMarkers) {
        _edgeMarkers->Clear();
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
    // Sets the height instead of adding to it, so repeated calls do not pile up: an offset of 9 on
    // a screen 1920 high gives 192.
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
    // The pending hide has to go first. With a time of 0.1 s, a second hit 0.08 s after the first
    // would otherwise lose its mark after 0.02 s.
    _killmarkDeactivationRoutine.Stop();
    _killmark->SetActive(true);
    _killmarkDeactivationRoutine = StartRoutine(HideKillmark());
}

engine::Routine ShootingPanel::HideKillmark() {
    co_await engine::WaitRealSeconds{_gameConfigs != nullptr ? _gameConfigs->KillmarkTime : 0.1f};
    // The node may have gone during the wait, so the handle is tested again.
    if (_killmark) {
        _killmark->SetActive(false);
    }
}

bool ShootingPanel::IsKillmarkShown() const {
    // Asks the whole hierarchy, so a mark switched on beneath an inactive ancestor counts as not
    // shown.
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
    engine::Node* parent = NumbersLayer();
    // Nothing is made while the panel is inactive.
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
    // The fade tween is what destroys a number, and it needs a label, so a template without text
    // is removed here instead of being left on screen.
    if (text == nullptr) {
        number.Destroy();
        return;
    }
    text->text = std::to_string(damage);
    // Taken before the pop changes it: the tween multiplies this authored scale, so the number
    // settles at the template's own size.
    const glm::vec3 scale = number.LocalScale();
    number.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The tween callbacks run later, when the node or its label may be gone, so they hold handles
    // and test them.
    engine::Handle<engine::Node> handle(&number);
    engine::Handle<engine::Text> label(text);
    const float startAlpha = text->color.A;
    const ShootingPanel* self = this;
    engine::Random& random = engine::Random::Shared();
    // Drawn once per number and passed to every placement, so the number keeps its offset instead
    // of jittering as it follows the hit.
    const glm::vec2 spread(random.Range(-kNumberSpreadX, kNumberSpreadX), random.Range(-kNumberSpreadY, kNumberSpreadY));
    // The scale factor runs from 1.2 to 1, and OutBack carries it slightly below 1 before it
    // settles.
    engine->Tweens()
        .Value(number, kNumberPop, 1.0f, kNumberPopDuration,
               [handle, scale, self, worldPosition, spread](float factor) {
                   if (handle) {
                       handle->SetLocalScale(scale * factor);
                       self->PlaceNumber(*handle, worldPosition, spread);
                   }
               })
        .SetEase(engine::Ease::OutBack);
    // The fade starts at 0.1 s, before the pop ends at 0.2 s, so one tween or the other keeps
    // placing the number. A delay longer than the pop would leave a gap in which it stops
    // following the view. The number lives about 0.6 s in all.
    engine->Tweens()
        .Value(number, 0.0f, 1.0f, kNumberFadeDuration,
               [handle, label, self, worldPosition, spread, startAlpha](float t) {
                   if (handle && label) {
                       // Computed from the starting alpha, not the current one, so the steps do
                       // not compound: 0.8 at t = 0.25 gives 0.6.
                       label->color.A = startAlpha * (1.0f - t);
                       self->PlaceNumber(*handle, worldPosition, spread);
                   }
               })
        .SetDelay(kNumberFadeDelay)
        .SetEase(_numberColorAlphaCurve)
        .OnComplete([handle] {
            if (handle) {
                handle->Destroy();
            }
        });
    // Placed at once, without waiting for a tween's first step to move it from the template's
    // position.
    PlaceNumber(number, worldPosition, spread);
}

// The world camera finds the hit's screen point; the canvas's own camera turns that point into the
// layer's units (the world camera would meet the canvas's plane elsewhere on some screen shapes).
void ShootingPanel::PlaceNumber(engine::Node& number, const glm::vec3& worldPosition, glm::vec2 spread) const {
    const CameraMover* rig = _globalSM != nullptr ? _globalSM->StatesData().CameraMover.Get() : nullptr;
    const engine::Camera* camera = rig != nullptr ? rig->Camera.Get() : nullptr;
    const engine::Node* layer = number.Parent();
    const auto* area = layer != nullptr ? layer->GetComponent<engine::RectTransform>() : nullptr;
    const engine::Canvas* canvas = _ui != nullptr ? _ui->Canvas() : nullptr;
    // Only the camera and the layer's rectangle are required; without a canvas the conversion
    // below gets a null camera.
    if (camera == nullptr || area == nullptr) {
        return;
    }
    const glm::vec3 screen = camera->WorldToScreenPoint(worldPosition);
    glm::vec2 local{0.0f};
    // The depth is tested first, so a point behind the camera is never converted.
    const bool placed = screen.z > 0.0f &&
                        area->ScreenPointToLocalPoint(glm::vec2(screen), canvas != nullptr ? canvas->WorldCamera() : nullptr, local);
    // Behind the camera the hit has no place on the screen: the number stays where it was last.
    if (placed) {
        // A local point of (50, 20) with a spread of (-10, 5) puts the number at (40, 125).
        number.SetLocalPosition(glm::vec3(local.x + spread.x, local.y + kNumberRaise + spread.y, 0.0f));
    }
}

}  // namespace Tarnwick
