#include "merge/MergeDragState.h"

#include "data/GameConfigs.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/PointerEventSystem.h"
#include "merge/CellContainer.h"
#include "merge/MergeIdleState.h"
#include "merge/MergeMergingState.h"
#include "merge/MergePanel.h"
#include "merge/MergeStateMachine.h"
#include "merge/Merger.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

MergeDragState::MergeDragState(IGlobalFlow& globalSM, Merger& merger, MergeStateMachine& mergeSM,
                               MergePanel& panel, const GameConfigs& gameConfigs, engine::Component& game)
    : _globalSM(globalSM), _merger(merger), _mergeSM(mergeSM), _uiRoot(panel), _gameConfigs(gameConfigs), _game(game) {}

void MergeDragState::Enter(engine::Handle<CellContainer> cell) {
    _cell = cell;
    _isDestroyingExit = false;
    _currentDragginIcon = cell->CurrentIcon;
    GameSound::Play(SoundIds::IconPickUp);
    engine::Node& icon = *_currentDragginIcon;
    icon.SetParent(&_uiRoot.GetDragPanel(), true);
    // An icon grabbed while it still pops in would otherwise settle at 1 under the finger.
    _game.GetEngine()->Tweens().StopAll(icon);
    _game.GetEngine()->Tweens().Scale(icon, &icon, glm::vec3(kDraggedScale), kScaleDuration);
    _dragOffset = icon.Position() - PointerWorld();
    SetSortingOrder(icon, kDraggedSortingOrder);
    // The cells beneath the icon keep getting the finger's enter and exit.
    _game.GetEngine()->UiEvents().SetDraggedElement(&icon);
}

void MergeDragState::Update() {
    const engine::Input& input = _game.GetEngine()->GetInput();
    engine::Node* icon = _currentDragginIcon.Get();
    if (icon != nullptr && input.GetPointer() && _merger.IsCanDrag()) {
        icon->SetPosition(PointerWorld() + _dragOffset);
    }
    UpdateBinHover(icon);
    // A finger lifted while the game was paused (its frames hold this state) drops on the next frame.
    if (input.GetPointerUp() || !input.GetPointer()) {
        Drop();
    }
}

// The bin wins over the last cell entered: it sits under the board, so a straight drag to it from
// most cells crosses another cell on the way. While dragging is off (the tutorial before its
// purchase) the icon never left its cell, and a release changes nothing.
void MergeDragState::Drop() {
    CellContainer* cell = _cell.Get();
    engine::Node* icon = _currentDragginIcon.Get();
    if (cell == nullptr || icon == nullptr) {
        _mergeSM.Enter<MergeIdleState>(MergeIdleState::Payload{});
        return;
    }
    if (!_merger.IsCanDrag()) {
        ReturnHome(*cell, *icon);
        return;
    }
    // A drop that starts a merge changes no cell yet: the merge saves when it ends.
    SavePoint::Kind kind = SavePoint::Kind::Move;
    CellContainer* target = _merger.GetCellOverPointer();
    if (_uiRoot.IsPointerOverDestroyIcon()) {
        if (!_merger.IsCanDestroyWeapon(cell->WeaponType)) {
            _uiRoot.ShowBinRefusal(*icon);
            ReturnHome(*cell, *icon);
        } else {
            _isDestroyingExit = true;
            kind = SavePoint::Kind::Destroy;
            GameSound::Play(SoundIds::Bin);
            _merger.DestroyIcon(*cell);
            _mergeSM.Enter<MergeIdleState>(MergeIdleState::Payload{});
        }
    } else if (target != nullptr && target != cell) {
        DropOnCell(*cell, *target, *icon);
    } else {
        ReturnHome(*cell, *icon);
    }
    _merger.SaveField(kind);
}

void MergeDragState::DropOnCell(CellContainer& cell, CellContainer& target, engine::Node& icon) {
    if (target.CurrentIcon) {
        if (target.WeaponType == cell.WeaponType &&
            _gameConfigs.WeaponsDataContainer->IsNotLastWeaponType(cell.WeaponType)) {
            _mergeSM.Enter<MergeMergingState>(MergeMergingState::Payload{&cell, &target});
            return;
        }
        cell.PutIcon(icon, cell.WeaponType, false);
        GameSound::Play(SoundIds::IconSwap);
        SwapIcons(cell, target);
        return;
    }
    GameSound::Play(SoundIds::IconDrop);
    target.PutIcon(icon, cell.WeaponType, false);
    cell.RemoveIcon(false);
    _mergeSM.Enter<MergeIdleState>(MergeIdleState::Payload{&target, nullptr});
}

void MergeDragState::ReturnHome(CellContainer& cell, engine::Node& icon) {
    GameSound::Play(SoundIds::IconDrop);
    icon.SetParent(&cell.GetNode(), true);
    _mergeSM.Enter<MergeIdleState>(MergeIdleState::Payload{&cell, nullptr});
}

void MergeDragState::SwapIcons(CellContainer& cell0, CellContainer& cell1) {
    engine::Node* icon0 = cell0.CurrentIcon.Get();
    engine::Node* icon1 = cell1.CurrentIcon.Get();
    if (icon1 != nullptr) {
        icon1->SetParent(&cell0.GetNode(), true);
    }
    if (icon0 != nullptr) {
        icon0->SetParent(&cell1.GetNode(), true);
    }
    std::swap(cell0.CurrentIcon, cell1.CurrentIcon);
    std::swap(cell0.WeaponType, cell1.WeaponType);
    _mergeSM.Enter<MergeIdleState>(MergeIdleState::Payload{&cell0, &cell1});
}

void MergeDragState::UpdateBinHover(engine::Node* icon) {
    const bool over = _merger.IsCanDrag() && _uiRoot.IsPointerOverDestroyIcon();
    if (over == _uiRoot.IsBinLit()) {
        return;
    }
    _uiRoot.SetBinHover(over);
    if (icon != nullptr) {
        _game.GetEngine()->Tweens().StopAll(*icon);
        _game.GetEngine()->Tweens().Scale(*icon, icon, glm::vec3(over ? kOverBinScale : kDraggedScale), kScaleDuration);
    }
}

void MergeDragState::Exit() {
    _game.GetEngine()->UiEvents().SetDraggedElement(nullptr);
    _uiRoot.SetBinHover(false);
    engine::Node* icon = _currentDragginIcon.Get();
    if (_isDestroyingExit || icon == nullptr) {
        return;
    }
    SetSortingOrder(*icon, kRestingSortingOrder);
    _game.GetEngine()->Tweens().Scale(*icon, icon, glm::vec3(1.0f), kScaleDuration);
}

void MergeDragState::SetSortingOrder(engine::Node& icon, int order) {
    if (auto* canvas = icon.GetComponent<engine::Canvas>()) {
        canvas->overrideSorting = true;
        canvas->sortingOrder = order;
    }
}

glm::vec3 MergeDragState::PointerWorld() const {
    return _uiRoot.ScreenToBoardPoint(_game.GetEngine()->GetInput().PointerPosition());
}

}  // namespace Tarnwick
