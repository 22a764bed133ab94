/*
 * Shows the merge screen and turns its widgets into calls and flags the board can use. LocalInit
 * records the authored positions and bin colour and subscribes to the buttons; Enable then
 * refreshes the numbers and starts the opening slide, which relies on those positions. The label,
 * coin and greying of the buy button come together in UpdateCostText, so a change of coins, board
 * or free purchase has to end there. Purchases are passed on as an event, while the play button
 * switches the global state directly.
 */
#include "merge/MergePanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/quaternion.hpp>

#include "core/flow/IGlobalFlow.h"
#include "data/GameConfigs.h"
#include "data/IntExtension.h"
#include "data/WeaponData.h"
#include "engine/content/RuntimeContent.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "framework/log/A.h"
#include "merge/CellContainer.h"
#include "screens/MoneyBar.h"
#include "merge/NewWeaponPanel.h"
#include "persistence/SaveBox.h"
#include "screens/HalvesSlide.h"
#include "screens/VibrationController.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

class ShootState;

void MergePanel::DeclareFields(engine::FieldList<MergePanel>& fields) {
    fields.Add("_dragPanel", &MergePanel::_dragPanel).Required();
    fields.Add("_top", &MergePanel::_top).Required();
    fields.Add("_bottom", &MergePanel::_bottom).Required();
    fields.Add("_movementCurve", &MergePanel::_movementCurve);
    fields.Add("_alphaCurve", &MergePanel::_alphaCurve);
    fields.Add("_cellsList", &MergePanel::_cellsList).Required();
    fields.Add("_buyButton", &MergePanel::_buyButton).Required();
    fields.Add("_playButton", &MergePanel::_playButton).Required();
    fields.Add("_destroyButton", &MergePanel::_destroyButton).Required();
    fields.Add("_moneybar", &MergePanel::_moneybar).Required();
    fields.Add("_buyNewWeaponButton", &MergePanel::_buyNewWeaponButton).Required();
    fields.Add("_costText", &MergePanel::_costText).Required();
    fields.Add("_buyTutorialFinger", &MergePanel::_buyTutorialFinger).Required();
    fields.Add("_mergeTutorialFinger", &MergePanel::_mergeTutorialFinger).Required();
    fields.Add("_mergeFingerMovementCurve", &MergePanel::_mergeFingerMovementCurve);
    fields.Add("_newWeaponPanel", &MergePanel::_newWeaponPanel).Required();
    fields.Add("_mergeSpread", &MergePanel::_mergeSpread);
    // The handles from here on that lack Required are tested before each use in this file, so a
    // layout without them still works.
    fields.Add("_boardGroup", &MergePanel::_boardGroup);
    fields.Add("_priceCoin", &MergePanel::_priceCoin);
    fields.Add("_binRefusalLine", &MergePanel::_binRefusalLine);
    fields.Add("_playTutorialFinger", &MergePanel::_playTutorialFinger);
}

// Takes the rest positions of both halves before the opening animation moves them, and flattens
// the cell handles into plain pointers, leaving out empty ones. The order of _cellsList is kept,
// and it is the order in which Merger fills and scans the board.
void MergePanel::LocalInit() {
    _startTopPos = _top ? _top->GetNode().LocalPosition() : glm::vec3(0.0f);
    _startBottomPos = _bottom ? _bottom->GetNode().LocalPosition() : glm::vec3(0.0f);
    _cells.clear();
    for (const auto& cell : _cellsList) {
        if (cell) {
            _cells.push_back(cell.Get());
        }
    }
    // Cleared first, so that running the init again does not leave two handlers on one button.
    _subscriptions.clear();
    if (_buyButton) {
        _subscriptions.push_back(_buyButton->onClick.SubscribeScoped([this] { OnBuyButtonPressed.Raise(); }));
    }
    if (_destroyButton) {
        engine::PointerEvents& events = engine::PointerEvents::Of(*_destroyButton);
        _subscriptions.push_back(
            events.onEnter.SubscribeScoped([this](const engine::PointerEventData&) { _isPointerOverDestroyButton = true; }));
        _subscriptions.push_back(
            events.onExit.SubscribeScoped([this](const engine::PointerEventData&) { _isPointerOverDestroyButton = false; }));
    }
    if (_playButton) {
        _subscriptions.push_back(_playButton->onClick.SubscribeScoped([this] { PlayButtonPressed(); }));
    }
    // The authored colour has to be taken before SetBinHover first tints the image, because both
    // the lit and the unlit colour are computed from it.
    if (const auto* image = _destroyButton ? _destroyButton->GetComponent<engine::Image>() : nullptr) {
        _binColor = image->color;
    }
}

void MergePanel::Enable() {
    UICanvasPanel::Enable();
    if (_moneybar && _mainSB != nullptr) {
        _moneybar->UpdateText(_mainSB->coins);
    }
    UpdateCostText();
    // Puts out a bin left lit when the screen was last in use.
    SetBinHover(false);
    // An opening still running is stopped, so two routines never drive the same halves.
    _opening.Stop();
    _opening = StartRoutine(OpeningAnimation());
}

// At a rate of 2 per second the slide lasts about half a second. The last step may evaluate the
// curves slightly past 1, so the progress is clamped here and the board's alpha in SetBoardAlpha.
engine::Routine MergePanel::OpeningAnimation() {
    const HalvesSlide slide(_top, _bottom, GetNode());
    const engine::Time& time = GetEngine()->GetTime();
    for (float t = 0.0f; t <= 1.0f;) {
        t += kOpenRate * time.DeltaTime();
        const float alpha = _alphaCurve.Evaluate(t);
        const float progress = std::clamp(_movementCurve.Evaluate(t), 0.0f, 1.0f);
        slide.Apply(alpha, progress, _startTopPos, _startBottomPos);
        // The cells come in behind their header and buttons instead of standing alone over the view.
        SetBoardAlpha(alpha * progress, false);
        co_await engine::WaitFrame{};
    }
    // Sets the final state outright, so the screen ends opaque and usable whatever values the
    // curves finish on. The board takes no input before this point.
    slide.SetAlpha(1.0f);
    slide.SetInteractable(true);
    SetBoardAlpha(1.0f, true);
}

void MergePanel::SetBoardAlpha(float alpha, bool interactable) {
    if (_boardGroup) {
        _boardGroup->alpha = std::clamp(alpha, 0.0f, 1.0f);
        _boardGroup->interactable = interactable;
    }
}

void MergePanel::SetFreePurchase(bool value) {
    _isFreePurchase = value;
    UpdateCostText();
}

// A free purchase wins over everything else. Otherwise the cost follows from the number of weapons
// bought so far, and it reads 0 while the configs, the save or the upgrades controller are absent.
std::int32_t MergePanel::Price() const {
    if (_isFreePurchase) {
        return 0;
    }
    if (_gameConfigs == nullptr || _mainSB == nullptr || !_gameConfigs->UpgradesController) {
        return 0;
    }
    return _gameConfigs->UpgradesController->GetUpgradeCost(_mainSB->boughtWeapons);
}

// Fullness comes before price: a full board shows the word, hides the coin and greys the button
// even if the player could pay. With room left, only a balance below the price greys it, so at
// price 0 a player with 0 coins sees it bright. This is appearance only; Merger::BuyWeapon checks
// room and coins itself.
void MergePanel::UpdateCostText() {
    if (_mainSB == nullptr) {
        return;
    }
    const std::int32_t price = Price();
    const bool full = IsBoardFull();
    if (_costText) {
        _costText->text = full ? std::string(kFullText) : IntExtension::Round(price);
    }
    if (_priceCoin) {
        _priceCoin->SetActive(!full);
    }
    if (_buyNewWeaponButton) {
        _buyNewWeaponButton->alpha = full || _mainSB->coins < price ? kDimmedAlpha : 1.0f;
    }
}

bool MergePanel::IsBoardFull() const {
    // Without the first test a panel with no cells would count as full, since all_of is true for
    // an empty range.
    return !_cells.empty() && std::all_of(_cells.begin(), _cells.end(),
                                          [](const CellContainer* cell) { return static_cast<bool>(cell->CurrentIcon); });
}

// Can be called every frame: an unchanged value leaves scale and colour alone. Without a bin the
// flag stays false, so IsBinLit never reports a light that cannot be seen.
void MergePanel::SetBinHover(bool value) {
    if (value == _isBinLit || !_destroyButton) {
        _isBinLit = value && _destroyButton;
        return;
    }
    _isBinLit = value;
    _destroyButton->SetLocalScale(glm::vec3(value ? kBinLitScale : 1.0f));
    if (auto* image = _destroyButton->GetComponent<engine::Image>()) {
        // Toward white while lit; the authored colour comes back when the icon leaves.
        const float share = value ? kBinLitWhiteShare : 0.0f;
        // Moves a channel 45% of its way to 1 while lit: 0.2 becomes 0.2 + 0.8 * 0.45 = 0.56. A
        // share of 0 gives the authored channel back, and alpha is left as it was.
        auto lift = [share](float channel) { return channel + (1.0f - channel) * share; };
        image->color = engine::Color{lift(_binColor.R), lift(_binColor.G), lift(_binColor.B), _binColor.A};
    }
}

void MergePanel::ShowBinRefusal(engine::Node& icon) {
    engine::Engine& engine = *GetEngine();
    // The tween callbacks hold a handle rather than the reference, because the icon may be
    // destroyed before the shake ends.
    engine::Handle<engine::Node> shaken(&icon);
    // A wobble that dies away while the icon glides home.
    engine.Tweens().Value(icon, 0.0f, 1.0f, kRefusalShakeDuration, [shaken](float t) {
        if (engine::Node* node = shaken.Get()) {
            // Three full swings whose reach shrinks linearly to nothing: at t = 1/12 the sine is 1
            // and the icon leans 14 * 11/12, about 12.8 degrees; at t = 1 it stands upright.
            const float degrees = kRefusalShakeDegrees * (1.0f - t) * std::sin(t * kShakeTurns * 2.0f * glm::pi<float>());
            node->SetLocalRotation(glm::angleAxis(glm::radians(degrees), glm::vec3(0.0f, 0.0f, 1.0f)));
        }
    }).OnComplete([shaken] {
        if (engine::Node* node = shaken.Get()) {
            // The identity rotation removes any remainder, so the icon does not stay tilted.
            node->SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        }
    });
    if (!_binRefusalLine) {
        return;
    }
    // A second refusal restarts the line; without the cancel two tweens would write the same
    // alpha.
    _refusalLine.Cancel();
    engine::CanvasGroup* line = _binRefusalLine.Get();
    line->GetNode().SetActive(true);
    line->alpha = 0.0f;
    engine::Handle<engine::CanvasGroup> handle(line);
    // Fades in over the first tenth, stands, and fades out over the last quarter.
    _refusalLine = engine.Tweens()
                       .Value(*this, 0.0f, 1.0f, kRefusalLineDuration,
                              [handle](float t) {
                                  if (engine::CanvasGroup* group = handle.Get()) {
                                      // The smaller of the two ramps counts: t = 0.05 gives 0.5, t
                                      // = 0.5 gives 2 and is clamped to 1, and t = 0.9 gives 0.4.
                                      // Over two seconds that is 0.2 s of fading in and 0.5 s of
                                      // fading out.
                                      group->alpha = std::clamp(std::min(t / 0.1f, (1.0f - t) / 0.25f), 0.0f, 1.0f);
                                  }
                              })
                       .OnComplete([handle] {
                           if (engine::CanvasGroup* group = handle.Get()) {
                               group->GetNode().SetActive(false);
                           }
                       });
}

void MergePanel::ShowPlayTutorialFinger(bool value) {
    if (_playTutorialFinger) {
        _playTutorialFinger->SetActive(value);
    }
}

bool MergePanel::IsPlayTutorialFingerShown() const {
    return _playTutorialFinger && _playTutorialFinger->ActiveSelf();
}

// Only the money bar shows count. The greying compares the price with the saved balance, so the
// save must hold the new amount before this call.
void MergePanel::UpdateCoins(std::int32_t count) {
    if (_moneybar) {
        _moneybar->UpdateText(count);
    }
    UpdateCostText();
}

void MergePanel::ActivateNewWeaponPanel(const WeaponData& data, float startDelay) {
    if (_newWeaponPanel) {
        _newWeaponPanel->ActivatePanel(data, startDelay);
    }
}

void MergePanel::ShowPlayButton(bool value) {
    if (!_playButton) {
        return;
    }
    engine::Node& button = _playButton->GetNode();
    button.SetActive(value);
    if (!value) {
        return;
    }
    // Each showing starts the pop again from zero scale, so an earlier pop must not go on scaling
    // the button.
    _playPop.Cancel();
    button.SetLocalScale(glm::vec3(0.0f));
    _playPop = GetEngine()->Tweens().Scale(button, &button, glm::vec3(1.0f), kPlayPopDuration);
    _playPop.SetEase(engine::Ease::OutBack);
    // If the tween did not start, the button would stay at zero scale and be invisible, so it gets
    // its full size at once.
    if (!_playPop.IsActive()) {
        button.SetLocalScale(glm::vec3(1.0f));
    }
}

bool MergePanel::IsPlayButtonShown() const {
    return _playButton && _playButton->GetNode().ActiveInHierarchy();
}

bool MergePanel::IsPopupOpen() const {
    return _newWeaponPanel && _newWeaponPanel->IsOpen();
}

void MergePanel::ShowBuyTutorialFinger(bool value) {
    if (_buyTutorialFinger) {
        _buyTutorialFinger->SetActive(value);
    }
}

void MergePanel::ShowMergeTutorialFinger(bool value) {
    if (_mergeTutorialFinger) {
        _mergeTutorialFinger->SetActive(value);
    }
}

void MergePanel::SetMergeFingerPosition(const engine::Node& firstIcon, const engine::Node& secondIcon, float t) {
    if (!_mergeTutorialFinger) {
        return;
    }
    // The clamp also covers a t a little past 1, which Merger passes in the frame before it starts
    // the sweep over.
    const float share = std::clamp(_mergeFingerMovementCurve.Evaluate(t), 0.0f, 1.0f);
    _mergeTutorialFinger->SetPosition(glm::mix(firstIcon.Position(), secondIcon.Position(), share));
}

void MergePanel::CreateOnMergeEffect(CellContainer& cell) {
    const engine::RuntimeContent* content = GetEngine()->Content();
    // The effect hangs two levels above the cell, outside the container that holds the cells. It
    // is therefore placed by world position, and a cell without a grandparent gets no effect.
    engine::Node* container = cell.GetNode().Parent();
    engine::Node* grandparent = container != nullptr ? container->Parent() : nullptr;
    if (content == nullptr || _gameConfigs == nullptr || grandparent == nullptr) {
        return;
    }
    auto effect = content->Instantiate(_gameConfigs->PrefabsContainer->MergeFX, grandparent);
    if (!effect) {
        Loom::A::Error(effect.Error(), "[MergePanel]");
        return;
    }
    effect->SetPosition(cell.GetNode().Position());
    // Drawn by the interface camera, over the board.
    SetLayerOfTree(*effect, cell.GetNode().Layer());
}

// Walks the whole subtree, since setting the layer of the root alone would leave the children on
// the layer their prefab gave them.
void MergePanel::SetLayerOfTree(engine::Node& node, int layer) {
    node.SetLayer(layer);
    for (const auto& child : node.Children()) {
        SetLayerOfTree(*child, layer);
    }
}

engine::Node& MergePanel::GetDragPanel() const {
    // Without a drag layer the panel's own node serves, so callers always get a valid parent.
    return _dragPanel ? *_dragPanel : GetNode();
}

glm::vec3 MergePanel::ScreenToBoardPoint(const glm::vec2& screen) const {
    const auto* canvas = GetNode().GetComponentInParent<engine::Canvas>();
    if (canvas == nullptr) {
        return glm::vec3(screen, 0.0f);
    }
    const engine::Canvas& root = canvas->RootCanvas();
    const engine::Camera* camera = root.WorldCamera();
    if (camera == nullptr) {
        return glm::vec3(screen, 0.0f);
    }
    // The canvas's plane distance serves as depth, which puts the result on the plane the icons
    // lie on. With no canvas or camera the screen coordinates are returned unchanged with z = 0.
    return camera->ScreenToWorldPoint(glm::vec3(screen, root.planeDistance));
}

glm::vec3 MergePanel::MergeSpread() const {
    const auto* canvas = GetNode().GetComponentInParent<engine::Canvas>();
    const engine::Node& root = canvas != nullptr ? canvas->RootCanvas().GetNode() : GetNode();
    // The root canvas's scale turns canvas units into world units: 70 units at a scale of 0.01
    // give 0.7 along the root's right axis. The merge adds this vector for one icon and subtracts
    // it for the other.
    return _mergeSpread * root.LossyScale().x * root.Right();
}

void MergePanel::PlayButtonPressed() {
    VibrationController::Button();
    ShowPlayTutorialFinger(false);
    GameSound::Play(SoundIds::ButtonClick);
    // Without a global flow the press still clicks, vibrates and hides the finger, but the screen
    // does not change.
    if (_globalSM != nullptr) {
        _globalSM->Enter<ShootState>(false);
    }
}

}  // namespace Tarnwick
