#include "merge/MergePanel.h"

#include <algorithm>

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
#include "engine/ui/PointerEvents.h"
#include "engine/ui/Text.h"
#include "framework/log/A.h"
#include "merge/CellContainer.h"
#include "merge/MoneyBar.h"
#include "merge/NewWeaponPanel.h"
#include "persistence/SaveBox.h"
#include "screens/HalvesSlide.h"
#include "screens/VibrationController.h"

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
}

void MergePanel::LocalInit() {
    _startTopPos = _top ? _top->GetNode().LocalPosition() : glm::vec3(0.0f);
    _startBottomPos = _bottom ? _bottom->GetNode().LocalPosition() : glm::vec3(0.0f);
    _cells.clear();
    for (const auto& cell : _cellsList) {
        if (cell) {
            _cells.push_back(cell.Get());
        }
    }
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
}

void MergePanel::Enable() {
    UICanvasPanel::Enable();
    if (_moneybar && _mainSB != nullptr) {
        _moneybar->UpdateText(_mainSB->coins);
    }
    UpdateCostText();
    _opening.Stop();
    _opening = StartRoutine(OpeningAnimation());
}

engine::Routine MergePanel::OpeningAnimation() {
    const HalvesSlide slide(_top, _bottom, GetNode());
    const engine::Time& time = GetEngine()->GetTime();
    for (float t = 0.0f; t <= 1.0f;) {
        t += kOpenRate * time.DeltaTime();
        slide.Apply(_alphaCurve.Evaluate(t), std::clamp(_movementCurve.Evaluate(t), 0.0f, 1.0f), _startTopPos,
                    _startBottomPos);
        co_await engine::WaitFrame{};
    }
    slide.SetAlpha(1.0f);
    slide.SetInteractable(true);
}

std::int32_t MergePanel::Price() const {
    if (_gameConfigs == nullptr || _mainSB == nullptr || !_gameConfigs->UpgradesController) {
        return 0;
    }
    return _gameConfigs->UpgradesController->GetUpgradeCost(_mainSB->boughtWeapons);
}

void MergePanel::UpdateCostText() {
    if (_mainSB == nullptr) {
        return;
    }
    const std::int32_t price = Price();
    if (_costText) {
        _costText->text = IntExtension::Round(price);
    }
    if (_buyNewWeaponButton) {
        _buyNewWeaponButton->alpha = _mainSB->coins < price ? kDimmedAlpha : 1.0f;
    }
}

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
    _playPop.Cancel();
    button.SetLocalScale(glm::vec3(0.0f));
    _playPop = GetEngine()->Tweens().Scale(button, &button, glm::vec3(1.0f), kPlayPopDuration);
    _playPop.SetEase(engine::Ease::OutBack);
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
    const float share = std::clamp(_mergeFingerMovementCurve.Evaluate(t), 0.0f, 1.0f);
    _mergeTutorialFinger->SetPosition(glm::mix(firstIcon.Position(), secondIcon.Position(), share));
}

void MergePanel::CreateOnMergeEffect(CellContainer& cell) {
    const engine::RuntimeContent* content = GetEngine()->Content();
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

void MergePanel::SetLayerOfTree(engine::Node& node, int layer) {
    node.SetLayer(layer);
    for (const auto& child : node.Children()) {
        SetLayerOfTree(*child, layer);
    }
}

engine::Node& MergePanel::GetDragPanel() const {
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
    return camera->ScreenToWorldPoint(glm::vec3(screen, root.planeDistance));
}

glm::vec3 MergePanel::MergeSpread() const {
    const auto* canvas = GetNode().GetComponentInParent<engine::Canvas>();
    const engine::Node& root = canvas != nullptr ? canvas->RootCanvas().GetNode() : GetNode();
    return _mergeSpread * root.LossyScale().x * root.Right();
}

void MergePanel::PlayButtonPressed() {
    VibrationController::Button();
    if (_globalSM != nullptr) {
        _globalSM->Enter<ShootState>(false);
    }
}

}  // namespace Tarnwick
