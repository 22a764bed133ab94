#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/content/Color.h"
#include "engine/content/FieldList.h"
#include "engine/events/Event.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "merge/CellContainer.h"
#include "screens/MoneyBar.h"
#include "merge/NewWeaponPanel.h"
#include "screens/UICanvasPanel.h"

namespace Tarnwick {

class WeaponData;

// The merge screen: the board's cells, the coin counter, the buy button with its price, the play
// button, the bin icons are dropped on, the two tutorial fingers, the layer dragged icons ride on
// and the new-weapon popup. The board drives its fingers and play button.
class MergePanel : public UICanvasPanel {
public:
    static constexpr float kOpenRate = 2.0f;
    static constexpr float kPlayPopDuration = 0.4f;
    static constexpr float kDimmedAlpha = 0.4f;
    static constexpr float kBinLitScale = 1.2f;
    static constexpr float kRefusalShakeDuration = 0.4f;
    static constexpr float kRefusalShakeDegrees = 14.0f;
    static constexpr float kRefusalLineDuration = 2.0f;
    static constexpr float kBinLitWhiteShare = 0.45f;
    static constexpr float kShakeTurns = 3.0f;
    static constexpr std::string_view kFullText = "FULL";

    // Raised by the buy button; the board buys.
    engine::Event<> OnBuyButtonPressed;

    // Shows the screen with the balance and price, sliding its halves in.
    void Enable() override;

    void UpdateCostText();
    void UpdateCoins(std::int32_t count);
    void ActivateNewWeaponPanel(const WeaponData& data, float startDelay);
    void ShowPlayButton(bool value);
    void ShowBuyTutorialFinger(bool value);
    void ShowMergeTutorialFinger(bool value);
    // The merge finger between the two icons, never beyond them, whatever the curve says.
    void SetMergeFingerPosition(const engine::Node& firstIcon, const engine::Node& secondIcon, float t);
    void CreateOnMergeEffect(CellContainer& cell);

    engine::Node& GetDragPanel() const;
    const std::vector<CellContainer*>& GetCells() const { return _cells; }
    bool IsPointerOverDestroyIcon() const { return _isPointerOverDestroyButton; }

    // The bin lights while a dragged icon hovers over it.
    void SetBinHover(bool value);
    bool IsBinLit() const { return _isBinLit; }
    // The bin refused the best weapon: the icon shakes on its way home and a line says why.
    void ShowBinRefusal(engine::Node& icon);
    // Every cell holds an icon (two merging icons still count): the buy button says FULL.
    bool IsBoardFull() const;
    void ShowPlayTutorialFinger(bool value);
    // The tutorial's purchase is a gift: the price reads 0 and the button is not greyed.
    void SetFreePurchase(bool value);
    bool IsPlayTutorialFingerShown() const;

    // A screen point on the plane of the screen's canvas, in world space.
    glm::vec3 ScreenToBoardPoint(const glm::vec2& screen) const;
    // How far apart two merging icons spread before they join, as a world-space vector.
    glm::vec3 MergeSpread() const;

    bool IsPlayButtonShown() const;
    // The popup is showing.
    bool IsPopupOpen() const;
    std::int32_t Price() const;
    NewWeaponPanel* Popup() const { return _newWeaponPanel.Get(); }
    MoneyBar* Moneybar() const { return _moneybar.Get(); }
    engine::CanvasGroup* BuyButtonGroup() const { return _buyNewWeaponButton.Get(); }
    engine::Text* CostText() const { return _costText.Get(); }

    static void DeclareFields(engine::FieldList<MergePanel>& fields);

protected:
    void LocalInit() override;

private:
    void PlayButtonPressed();
    engine::Routine OpeningAnimation();
    static void SetLayerOfTree(engine::Node& node, int layer);
    void SetBoardAlpha(float alpha, bool interactable);

    engine::Handle<engine::Node> _dragPanel;
    engine::Handle<engine::CanvasGroup> _top;
    engine::Handle<engine::CanvasGroup> _bottom;
    engine::AnimationCurve _movementCurve;
    engine::AnimationCurve _alphaCurve;
    std::vector<engine::Handle<CellContainer>> _cellsList;
    engine::Handle<engine::Button> _buyButton;
    engine::Handle<engine::Button> _playButton;
    engine::Handle<engine::Node> _destroyButton;
    engine::Handle<MoneyBar> _moneybar;
    engine::Handle<engine::CanvasGroup> _buyNewWeaponButton;
    engine::Handle<engine::Text> _costText;
    engine::Handle<engine::Node> _buyTutorialFinger;
    engine::Handle<engine::Node> _mergeTutorialFinger;
    engine::AnimationCurve _mergeFingerMovementCurve;
    engine::Handle<NewWeaponPanel> _newWeaponPanel;
    // Optional pieces: the cells' plate fading in with the halves, the coin beside the price (hidden
    // with FULL), the line under the bin and the finger that points at the play button.
    engine::Handle<engine::CanvasGroup> _boardGroup;
    engine::Handle<engine::Node> _priceCoin;
    engine::Handle<engine::CanvasGroup> _binRefusalLine;
    engine::Handle<engine::Node> _playTutorialFinger;
    // Canvas units each merging icon moves aside before the two join.
    float _mergeSpread = 70.0f;

    std::vector<CellContainer*> _cells;
    std::vector<engine::Subscription> _subscriptions;
    glm::vec3 _startTopPos{0.0f};
    glm::vec3 _startBottomPos{0.0f};
    bool _isPointerOverDestroyButton = false;
    bool _isBinLit = false;
    bool _isFreePurchase = false;
    engine::TweenHandle _refusalLine;
    engine::Color _binColor;
    engine::RoutineHandle _opening;
    engine::TweenHandle _playPop;
};

}  // namespace Tarnwick
