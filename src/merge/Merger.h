#pragma once

#include <cstdint>
#include <memory>

#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "core/flow/ILevelBoard.h"
#include "data/WeaponType.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Handle.h"
#include "persistence/SavePoint.h"

namespace engine {
class Component;
class Node;
class KeyValueStore;
struct PointerEventData;
}  // namespace engine

namespace Tarnwick {

class CellContainer;
class IGlobalFlow;
class IWeaponBearer;
class MergeFieldSaver;
class MergePanel;
class MergeStateMachine;
struct GameConfigs;
struct SaveBox;

// The merge board: the cells of the merge screen and their weapon icons. Coins buy a Glock_17 in
// the first empty cell, dragging an icon onto one of the same type merges them into the next type,
// and the best type that has appeared on the board is the weapon the player carries. The board is
// saved after every change and rebuilt from the store at every level load; on one level a two-step
// tutorial teaches buying and merging. One board lives for the whole run.
class Merger : public ILevelBoard {
public:
    // `game` hosts the merge animation, so a merge completes even when the screen changes.
    Merger(MergePanel& panel, IGlobalFlow& globalSM, SaveBox& mainSB, const GameConfigs& gameConfigs,
           engine::Component& game);
    ~Merger() override;
    Merger(const Merger&) = delete;
    Merger& operator=(const Merger&) = delete;

    // The character the board equips; the fight sets it with each level's character and clears it
    // when the character goes. Until then the board keeps only its best weapon.
    void SetWeaponBearer(IWeaponBearer* bearer) { _weaponBearer = bearer; }

    // Every time the merge screen opens: starts the tutorial when it is due.
    void Enabled();
    // The board's interaction, the tutorial finger, the developer key and the press tracking.
    void Update();

    // A new icon in the first empty cell, saved; nothing when the board is full.
    void AddWeapon(WeaponType type);
    void AddWeaponExactToCell(CellContainer& cell, WeaponType type, bool withSave);
    void CreateNewWeaponOnPlayer(WeaponType type, bool isShowEffect);
    // The end of a merge: the next type's icon in `cell`, and the reveal when it is a new best.
    void CreateOnCellNewLevelWeapon(CellContainer& cell, WeaponType oldWeaponType);
    // Stores the board's cells; the save point open around the call commits them.
    void ResaveField();
    // A drop that moved, swapped or destroyed icons: the board in a save point of its own.
    void SaveField(SavePoint::Kind kind);
    // A save point on the game's storage (none without one), for a moment made of several writes.
    SavePoint OpenSavePoint(SavePoint::Kind kind) const { return SavePoint(Storage(), kind); }
    void DestroyIcon(CellContainer& cell);
    // Destroys every icon and rebuilds the board from the store: the level load.
    void RecreateSavedField() override;
    // The level load on the tutorial level: a Glock_17 for the purchase to pair with.
    void AddTutorialWeapon() override;
    void ActivateNewWeaponPanel(WeaponType newWeapon);

    CellContainer* GetCellOverPointer() const { return _currentOverCell.Get(); }
    WeaponType GetMaxWeaponType() const { return _bestCurrentWeapon; }
    // The best weapon's icons stay: the board always keeps one of the best type.
    bool IsCanDestroyWeapon(WeaponType type) const { return type != _bestCurrentWeapon; }
    // The board is idle: no drag, no merge.
    bool IsCanAction() const;
    bool IsFirstCellEmpty() const override;
    bool IsFull() const { return IsFieldFull(); }
    // Two icons of one type that is not the last: a merge the player can make.
    bool HasMergeablePair() const;
    bool IsCanDrag() const { return _isCanDrag; }
    bool IsTutorial() const { return _isTutorial; }
    // A stored cell value the weapon list has an entry for.
    bool IsKnownWeapon(int storedValue) const;

    const std::vector<CellContainer*>& Cells() const { return _cells; }
    MergeStateMachine& StateMachine() { return *_mergeSM; }

private:
    void BuyWeapon();
    void CreateWeaponInCell(CellContainer& cell, WeaponType type, bool withSave);
    engine::Node* CreateIcon(WeaponType type);
    bool IsFieldFull() const;
    void CellButtonPointerDownEvent(const engine::PointerEventData& data, CellContainer& cell);
    void UpdateCurrentCellOverEnter(const engine::PointerEventData& data, CellContainer& cell);
    void UpdateCurrentCellOverExit(const engine::PointerEventData& data);
    void UpdateTutorial();
    void ApplyDeveloperKey();
    void TrackPress();
    void EndTutorial();
    void ResumeTutorial();
    void StartMergeStep(const CellContainer& first, const CellContainer& second);
    std::vector<CellContainer*> CellsHolding(WeaponType type) const;
    // The tutorial's purchase never waits for coins the player cannot have.
    bool IsTutorialPurchaseFree(std::int32_t price) const;
    bool IsTutorialPairBroken() const;
    engine::KeyValueStore* Storage() const;
    void RegisterDumpSection();
    nlohmann::ordered_json PopupDump() const;
    void SaveState() const;

    MergePanel& _panel;
    IGlobalFlow& _globalSM;
    SaveBox& _mainSB;
    const GameConfigs& _gameConfigs;
    engine::Component& _game;
    IWeaponBearer* _weaponBearer = nullptr;
    std::unique_ptr<MergeStateMachine> _mergeSM;
    std::vector<CellContainer*> _cells;
    std::unique_ptr<MergeFieldSaver> _fieldSaver;
    std::vector<engine::Subscription> _subscriptions;
    engine::Subscription _boardDump;
    engine::Handle<CellContainer> _currentOverCell;
    engine::Handle<engine::Node> _firstTutorialWeapon;
    engine::Handle<engine::Node> _secondTutorialWeapon;
    WeaponType _bestCurrentWeapon = WeaponType::Glock_17;
    WeaponType _lastShowedWeaponPanel = WeaponType::Glock_17;
    // A new best weapon merged while the board was already gone: revealed when it opens again.
    WeaponType _pendingReveal = WeaponType::None;
    bool _isCanDrag = false;
    bool _isTutorial = false;
    bool _isCurrentlyPressing = false;
    bool _isCreatedIconsByTutorial = false;
    float _mergeTutorialTMovement = 0.0f;
};

}  // namespace Tarnwick
