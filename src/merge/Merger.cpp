/*
 * Runs the merge board: a press on a cell starts a drag, purchases and merges put new icons into
 * cells, and a short tutorial teaches both. New icons pass through CreateWeaponInCell, which may
 * raise the best weapon, re-arm the player's figure and save the field. Actions that change
 * several saved values hold a save point over all their writes. Enabled decides whether the
 * tutorial runs and whether icons may be dragged; Update then steps the interaction first, the
 * tutorial next and the press flag last.
 */
#include "merge/Merger.h"

#include <algorithm>
#include <utility>

#include <nlohmann/json.hpp>

#include <glm/gtc/quaternion.hpp>

#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "data/CoinsController.h"
#include "data/GameConfigs.h"
#include "engine/content/RuntimeContent.h"
#include "engine/input/Input.h"
#include "engine/platform/Random.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "framework/core/LoomDelayed.h"
#include "framework/log/A.h"
#include "merge/CellContainer.h"
#include "merge/IWeaponBearer.h"
#include "merge/MergeDragState.h"
#include "merge/MergeFieldSaver.h"
#include "merge/MergeIdleState.h"
#include "merge/MergePanel.h"
#include "merge/MergeStateMachine.h"
#include "merge/NewWeaponPanel.h"
#include "persistence/SaveBox.h"
#include "persistence/SavedNumber.h"
#include "persistence/SaveBoxLoader.h"
#include "screens/VibrationController.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

namespace {
constexpr float kIconPopDuration = 0.3f;
constexpr float kAimPoseDelay = 0.5f;
constexpr int kDeveloperCoinsMin = 50;
constexpr int kDeveloperCoinsEnd = 100;  // exclusive
}  // namespace

Merger::Merger(MergePanel& panel, IGlobalFlow& globalSM, SaveBox& mainSB, const GameConfigs& gameConfigs,
               engine::Component& game)
    : _panel(panel), _globalSM(globalSM), _mainSB(mainSB), _gameConfigs(gameConfigs), _game(game) {
    _mergeSM = std::make_unique<MergeStateMachine>(panel, *this, game, gameConfigs, globalSM);
    // The panel must have collected its cells by now, because the list is copied here and not read
    // again.
    _cells = panel.GetCells();
    for (CellContainer* cell : _cells) {
        cell->Init();
    }
    _subscriptions.push_back(panel.OnBuyButtonPressed.SubscribeScoped([this] { BuyWeapon(); }));
    // Idle is entered before the cells are subscribed, so the first press already finds an active
    // state for IsCanAction to test.
    _mergeSM->Enter<MergeIdleState>(MergeIdleState::Payload{});
    for (CellContainer* cell : _cells) {
        engine::PointerEvents& events = engine::PointerEvents::Of(cell->GetNode());
        _subscriptions.push_back(events.onDown.SubscribeScoped(
            [this, cell](const engine::PointerEventData& data) { CellButtonPointerDownEvent(data, *cell); }));
        _subscriptions.push_back(events.onEnter.SubscribeScoped(
            [this, cell](const engine::PointerEventData& data) { UpdateCurrentCellOverEnter(data, *cell); }));
        _subscriptions.push_back(events.onExit.SubscribeScoped(
            [this](const engine::PointerEventData& data) { UpdateCurrentCellOverExit(data); }));
    }
    _fieldSaver = std::make_unique<MergeFieldSaver>(_cells, *this);
    RegisterDumpSection();
}

// What scripts check of the board: each cell's type number (-1 empty), the best weapon, the tutorial,
// whether icons follow the finger, the play button, the popup and the next price.
void Merger::RegisterDumpSection() {
    engine::Engine* engine = _game.GetEngine();
    if (engine == nullptr) {
        return;
    }
    // The section is built afresh on each call of the lambda, from the live board; _boardDump
    // keeps the registration.
    _boardDump = engine->DumpSections().Register("board", [this] {
        nlohmann::ordered_json cells = nlohmann::ordered_json::array();
        for (const CellContainer* cell : _cells) {
            cells.push_back(cell->WeaponType == WeaponType::None ? MergeFieldSaver::kEmptyCell
                                                                 : static_cast<int>(cell->WeaponType));
        }
        return nlohmann::ordered_json{{"cells", std::move(cells)},
                                      {"best", static_cast<int>(_bestCurrentWeapon)},
                                      {"tutorial", _isTutorial},
                                      {"canDrag", _isCanDrag},
                                      {"playButton", _panel.IsPlayButtonShown()},
                                      {"popup", PopupDump()},
                                      {"price", _panel.Price()},
                                      {"binHover", _panel.IsBinLit()},
                                      {"full", IsFieldFull()}};
    });
}

// The weapon the open popup shows, as a script checks it; false while it is closed.
nlohmann::ordered_json Merger::PopupDump() const {
    const NewWeaponPanel* popup = _panel.Popup();
    const WeaponData* shown = popup != nullptr ? popup->Shown() : nullptr;
    if (!_panel.IsPopupOpen() || shown == nullptr) {
        return false;
    }
    return nlohmann::ordered_json{{"name", shown->Name()},
                                  {"damage", shown->Damage},
                                  {"pellets", shown->ShotFractionAmount}};
}

// Defined here, where the state machine and the field saver are complete types, as their
// unique_ptr members need for destruction.
Merger::~Merger() = default;

// Prepares the board for a new showing. The current best weapon counts as already announced, so a
// reveal appears only if a merge left one pending and that weapon is still the best.
void Merger::Enabled() {
    _lastShowedWeaponPanel = _bestCurrentWeapon;
    if (_pendingReveal == _bestCurrentWeapon) {
        ActivateNewWeaponPanel(_bestCurrentWeapon);
    }
    _pendingReveal = WeaponType::None;
    _panel.ShowPlayTutorialFinger(false);
    // Cleared before the tutorial check, because ResumeTutorial may turn the free purchase on
    // again.
    _panel.SetFreePurchase(false);
    if (_gameConfigs.IsShowTutorial && _mainSB.displayLevelIndex == _gameConfigs.LevelOfMergeTutorial &&
        !_mainSB.isPassedTutorial) {
        ResumeTutorial();
        return;
    }
    _isTutorial = false;
    _isCanDrag = true;
    _isCreatedIconsByTutorial = false;
}

// The tutorial goes on from the step the saved board shows, so a game closed halfway (or a save an
// older build left behind) never locks the player out: a merged weapon means it is done, two Glocks
// mean the purchase happened, anything else waits for the purchase.
void Merger::ResumeTutorial() {
    _isTutorial = true;
    _isCreatedIconsByTutorial = false;
    // Only cells that hold an icon are counted, in board order, so the merge step below points at
    // the first two.
    const std::vector<CellContainer*> glocks = CellsHolding(WeaponType::Glock_17);
    const bool merged = std::any_of(_cells.begin(), _cells.end(), [](const CellContainer* cell) {
        return cell->CurrentIcon && cell->WeaponType != WeaponType::Glock_17;
    });
    if (merged) {
        // EndTutorial does not touch this flag, so dragging has to be enabled here.
        _isCanDrag = true;
        EndTutorial();
        return;
    }
    // Stays hidden through both remaining steps, until EndTutorial brings it back.
    _panel.ShowPlayButton(false);
    if (glocks.size() >= 2) {
        StartMergeStep(*glocks[0], *glocks[1]);
        return;
    }
    _panel.ShowMergeTutorialFinger(false);
    _panel.ShowBuyTutorialFinger(true);
    // Nothing can be merged yet; StartMergeStep allows dragging once there are two icons.
    _isCanDrag = false;
    // Keeps the label in line with what BuyWeapon will charge: 0 if the coins fall short of the
    // price, otherwise the real price.
    _panel.SetFreePurchase(IsTutorialPurchaseFree(
        _gameConfigs.UpgradesController->GetUpgradeCost(_mainSB.boughtWeapons)));
}

// Keeps handles to the two icons the finger moves between. Setting _isCreatedIconsByTutorial has
// two effects: later purchases are no longer free, and the loss of either icon now ends the
// tutorial.
void Merger::StartMergeStep(const CellContainer& first, const CellContainer& second) {
    _panel.ShowBuyTutorialFinger(false);
    _panel.ShowMergeTutorialFinger(true);
    _firstTutorialWeapon = first.CurrentIcon;
    _secondTutorialWeapon = second.CurrentIcon;
    _mergeTutorialTMovement = 0.0f;
    _isCreatedIconsByTutorial = true;
    _isCanDrag = true;
}

std::vector<CellContainer*> Merger::CellsHolding(WeaponType type) const {
    std::vector<CellContainer*> found;
    for (CellContainer* cell : _cells) {
        if (cell->CurrentIcon && cell->WeaponType == type) {
            found.push_back(cell);
        }
    }
    return found;
}

void Merger::Update() {
    // An icon removed in this step is noticed by the tutorial in the same frame if its handle has
    // already emptied.
    _mergeSM->UpdateState();
    if (_isTutorial) {
        UpdateTutorial();
    }
    ApplyDeveloperKey();
    TrackPress();
}

void Merger::UpdateTutorial() {
    if (_firstTutorialWeapon && _secondTutorialWeapon) {
        _mergeTutorialTMovement += _game.GetEngine()->GetTime().DeltaTime();
        // The finger moves from the second icon to the first, one sweep a second, and jumps back
        // to the start when the timer passes 1.
        _panel.SetMergeFingerPosition(*_secondTutorialWeapon, *_firstTutorialWeapon, _mergeTutorialTMovement);
        if (_mergeTutorialTMovement > 1.0f) {
            _mergeTutorialTMovement = 0.0f;
        }
    } else if (_isCreatedIconsByTutorial) {
        // An icon of the pair is gone although the step had begun, for instance one removed
        // without a merge.
        EndTutorial();
    }
}

// Also called from the merge that takes a tutorial icon away, inside that merge's save point: the
// merged board and the passed tutorial reach the file together, or neither does.
void Merger::EndTutorial() {
    // Held to the end of the function, so the flag below and its write fall under it.
    const SavePoint save = OpenSavePoint(SavePoint::Kind::TutorialPassed);
    _isTutorial = false;
    _panel.ShowMergeTutorialFinger(false);
    _panel.ShowBuyTutorialFinger(false);
    _panel.ShowPlayButton(true);
    // What to do next, now that the board has taught its two gestures.
    _panel.ShowPlayTutorialFinger(true);
    // Must be set before SaveState, which writes the box as it stands.
    _mainSB.isPassedTutorial = true;
    SaveState();
}

void Merger::ApplyDeveloperKey() {
    if (!_game.GetEngine()->GetInput().GetDeveloperKeyDown(engine::Key::Alpha1)) {
        return;
    }
    if (CoinsController* coins = _globalSM.StatesData().CoinsController) {
        // Adds 50 to 99 coins, since the upper bound is exclusive.
        coins->AddCoins(engine::Random::Shared().Range(kDeveloperCoinsMin, kDeveloperCoinsEnd), CoinsScreen::Merge);
    }
}

// After the board's own step, so the frame that releases a drag still counts the press as held.
void Merger::TrackPress() {
    const engine::Input& input = _game.GetEngine()->GetInput();
    if (input.GetPointerDown()) {
        _isCurrentlyPressing = true;
    }
    // Tested after the press, so a tap that begins and ends within one frame leaves the flag
    // false.
    if (input.GetPointerUp()) {
        _isCurrentlyPressing = false;
    }
}

// The price, the purchase count and the new icon are one save point.
void Merger::BuyWeapon() {
    // Checked before any coins are taken, as AddWeapon does nothing on a full board and the
    // payment would buy no icon.
    if (IsFieldFull()) {
        return;
    }
    const SavePoint save = OpenSavePoint(SavePoint::Kind::Purchase);
    CoinsController* coins = _globalSM.StatesData().CoinsController;
    const std::int32_t price = _gameConfigs.UpgradesController->GetUpgradeCost(_mainSB.boughtWeapons);
    if (IsTutorialPurchaseFree(price)) {
        // A save from a game closed after a paid purchase whose Glock it lost: the tutorial's
        // purchase is a gift then, and the purchases counted stay as they are.
        VibrationController::Button();
    } else {
        // A refused payment leaves the count, the board and the tutorial as they were.
        if (coins == nullptr || !coins->TryRemoveCoins(price, CoinsScreen::Merge)) {
            return;
        }
        VibrationController::Button();
        // Counted only after the payment went through; the next price is computed from this
        // number.
        _mainSB.boughtWeapons = SavedNumber::Add(_mainSB.boughtWeapons, 1, "boughtWeapons");
        SaveState();
    }
    GameSound::Play(SoundIds::Purchase);
    // The gift ends with this purchase, so the label goes back to the real price.
    _panel.SetFreePurchase(false);
    AddWeapon(WeaponType::Glock_17);
    if (_isTutorial && !_isCreatedIconsByTutorial) {
        const std::vector<CellContainer*> glocks = CellsHolding(WeaponType::Glock_17);
        // With a single Glock on the board the buy step goes on and waits for another purchase.
        if (glocks.size() >= 2) {
            StartMergeStep(*glocks[0], *glocks[1]);
        }
    }
}

bool Merger::IsTutorialPurchaseFree(std::int32_t price) const {
    // With a price of 30, a player holding 20 coins gets the weapon free, while one holding 30
    // pays. Once the merge step has begun the answer is false.
    return _isTutorial && !_isCreatedIconsByTutorial && _mainSB.coins < price;
}

// Fills the first cell without an icon in board order, and does nothing when there is none.
void Merger::AddWeapon(WeaponType type) {
    for (CellContainer* cell : _cells) {
        if (!cell->CurrentIcon) {
            CreateWeaponInCell(*cell, type, true);
            return;
        }
    }
}

void Merger::AddTutorialWeapon() {
    const SavePoint save = OpenSavePoint(SavePoint::Kind::TutorialWeapon);
    AddWeapon(WeaponType::Glock_17);
}

void Merger::AddWeaponExactToCell(CellContainer& cell, WeaponType type, bool withSave) {
    CreateWeaponInCell(cell, type, withSave);
}

// If no icon could be made, the cell, the best weapon and the save stay untouched.
void Merger::CreateWeaponInCell(CellContainer& cell, WeaponType type, bool withSave) {
    engine::Node* icon = CreateIcon(type);
    if (icon == nullptr) {
        return;
    }
    cell.PutIcon(*icon, type, true);
    // The icon pops in from nothing with an overshoot; an icon made while the screen is hidden (the
    // level load) has no running tweens and simply sits at full size.
    icon->SetLocalScale(glm::vec3(0.0f));
    engine::TweenHandle pop = _game.GetEngine()->Tweens().Scale(*icon, icon, glm::vec3(1.0f), kIconPopDuration);
    pop.SetEase(engine::Ease::OutBack);
    if (!pop.IsActive()) {
        icon->SetLocalScale(glm::vec3(1.0f));
    }
    // The order of the enum values serves as the rank of the weapons. withSave also decides
    // whether the upgrade effect is shown, so an icon placed without saving re-arms the figure
    // without it.
    if (_bestCurrentWeapon < type) {
        CreateNewWeaponOnPlayer(type, withSave);
    }
    if (withSave) {
        // Comes last, so the field is written with the new icon already in its cell.
        ResaveField();
    }
}

engine::Node* Merger::CreateIcon(WeaponType type) {
    const engine::RuntimeContent* content = _game.GetEngine()->Content();
    if (content == nullptr) {
        return nullptr;
    }
    // The icon starts out under the drag panel, and PutIcon then assigns it to its cell.
    auto icon = content->Instantiate(_gameConfigs.PrefabsContainer->WeaponUIIcon, &_panel.GetDragPanel());
    if (!icon) {
        Loom::A::Error(icon.Error(), "[Merger]");
        return nullptr;
    }
    const WeaponData* weapon = _gameConfigs.WeaponsDataContainer->GetWeaponData(type);
    if (auto* image = icon->GetComponentInChildren<engine::Image>(true); image != nullptr && weapon != nullptr) {
        // Without weapon data or an image the icon keeps the look of its prefab.
        image->sprite = weapon->Sprite;
    }
    return &*icon;
}

// Records the new best weapon and, if there is a bearer, hands it over in the idle pose. A failed
// effect is only logged, because the weapon matters more than the show.
void Merger::CreateNewWeaponOnPlayer(WeaponType type, bool isShowEffect) {
    if (isShowEffect && _weaponBearer != nullptr) {
        const engine::RuntimeContent* content = _game.GetEngine()->Content();
        auto effect = content->Instantiate(_gameConfigs.PrefabsContainer->CharacterUpgradeFX,
                                           _weaponBearer->Position(), glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
        if (!effect) {
            Loom::A::Error(effect.Error(), "[Merger]");
        }
    }
    VibrationController::Shot();
    _bestCurrentWeapon = type;
    if (_weaponBearer != nullptr) {
        _weaponBearer->CreateWeapon(type);
        _weaponBearer->SetIdleState();
    }
    // Half a second later the figure takes aim. The bearer is read again at that moment, so
    // whichever one is set then gets the pose.
    Loom::LoomDelayed::Call(kAimPoseDelay, [this] {
        if (_weaponBearer != nullptr) {
            _weaponBearer->SetShootingState();
        }
    });
}

void Merger::CreateOnCellNewLevelWeapon(CellContainer& cell, WeaponType oldWeaponType) {
    // Opened before the icon is created, so the field save and a tutorial that ends here share one
    // save point.
    const SavePoint save = OpenSavePoint(SavePoint::Kind::Merge);
    const WeaponType newWeapon = _gameConfigs.WeaponsDataContainer->GetNewUpgradeWeaponType(oldWeaponType);
    CreateWeaponInCell(cell, newWeapon, true);
    // Tested right here, since waiting for Update would end the tutorial outside this save point.
    if (_isTutorial && _isCreatedIconsByTutorial && IsTutorialPairBroken()) {
        EndTutorial();
    }
    // Announces a type once: the first merge that reaches a new best shows it, and a second merge
    // to the same type finds it equal to _lastShowedWeaponPanel and stays quiet.
    if (newWeapon == _bestCurrentWeapon && newWeapon != _lastShowedWeaponPanel) {
        _lastShowedWeaponPanel = newWeapon;
        // A merge that ends after FIGHT! was pressed keeps its reveal for the next board rather than
        // holding the fight back.
        if (_panel.IsShown()) {
            ActivateNewWeaponPanel(newWeapon);
        } else {
            _pendingReveal = newWeapon;
        }
    }
}

// The merge destroys its two icons at the end of the frame; until then their handles still hold.
bool Merger::IsTutorialPairBroken() const {
    // An empty handle and an icon already marked for destruction both count as gone.
    const auto gone = [](const engine::Handle<engine::Node>& icon) { return !icon || icon->IsDestroyRequested(); };
    return gone(_firstTutorialWeapon) || gone(_secondTutorialWeapon);
}

void Merger::ResaveField() {
    // Without storage the field is not written, but the label below is still refreshed.
    if (engine::KeyValueStore* storage = Storage()) {
        _fieldSaver->ResaveField(*storage);
    }
    // Every change of the board passes here: the buy button says FULL or the price.
    _panel.UpdateCostText();
}

// Lets a caller name the kind of save point under which the field is written.
void Merger::SaveField(SavePoint::Kind kind) {
    const SavePoint save = OpenSavePoint(kind);
    ResaveField();
}

void Merger::DestroyIcon(CellContainer& cell) {
    VibrationController::DestroyEnemy();
    cell.RemoveIcon(true);
}

// Empties the board before the saved one is put in place. With no storage it stays empty.
void Merger::RecreateSavedField() {
    for (CellContainer* cell : _cells) {
        if (cell->CurrentIcon) {
            DestroyIcon(*cell);
        }
    }
    if (const engine::KeyValueStore* storage = Storage()) {
        _fieldSaver->Recreate(*storage);
    }
    // Needed here because this path does not call ResaveField, and without storage nothing else
    // would refresh the label.
    _panel.UpdateCostText();
}

void Merger::ActivateNewWeaponPanel(WeaponType newWeapon) {
    // A type without data opens no popup.
    if (const WeaponData* weapon = _gameConfigs.WeaponsDataContainer->GetWeaponData(newWeapon)) {
        _panel.ActivateNewWeaponPanel(*weapon, 0.0f);
    }
}

bool Merger::IsCanAction() const {
    // True only in idle, so both a drag and a running merge count as busy.
    return dynamic_cast<MergeIdleState*>(_mergeSM->GetActiveState()) != nullptr;
}

bool Merger::IsFirstCellEmpty() const {
    return _cells.empty() || !_cells[0]->CurrentIcon;
}

// The range is tested before the cast, so a stored number outside the enum never reaches the
// lookup. A number in range still needs weapon data to count as known.
bool Merger::IsKnownWeapon(int storedValue) const {
    if (storedValue < 0 || storedValue >= kWeaponTypeCount) {
        return false;
    }
    return _gameConfigs.WeaponsDataContainer->GetWeaponData(static_cast<WeaponType>(storedValue)) != nullptr;
}

bool Merger::HasMergeablePair() const {
    for (std::size_t i = 0; i < _cells.size(); ++i) {
        const WeaponType type = _cells[i]->WeaponType;
        // The last type has nothing to merge into, so two of it do not count as a pair.
        if (!_cells[i]->CurrentIcon || !_gameConfigs.WeaponsDataContainer->IsNotLastWeaponType(type)) {
            continue;
        }
        // Starting at i + 1 compares each pair once and never a cell with itself: with types A, B,
        // A the match is found at i = 0 and j = 2.
        for (std::size_t j = i + 1; j < _cells.size(); ++j) {
            if (_cells[j]->CurrentIcon && _cells[j]->WeaponType == type) {
                return true;
            }
        }
    }
    return false;
}

// A board with no cells counts as full here, so BuyWeapon takes no coins for it;
// MergePanel::IsBoardFull answers false in that case.
bool Merger::IsFieldFull() const {
    for (const CellContainer* cell : _cells) {
        if (!cell->CurrentIcon) {
            return false;
        }
    }
    return true;
}

void Merger::CellButtonPointerDownEvent(const engine::PointerEventData&, CellContainer& cell) {
    // Presses during a drag or a merge are ignored, so a second drag cannot start over a running
    // one.
    if (cell.CurrentIcon && cell.WeaponType != WeaponType::None && IsCanAction()) {
        _mergeSM->Enter<MergeDragState>(engine::Handle<CellContainer>(&cell));
    }
}

void Merger::UpdateCurrentCellOverEnter(const engine::PointerEventData&, CellContainer& cell) {
    _currentOverCell = &cell;
}

void Merger::UpdateCurrentCellOverExit(const engine::PointerEventData&) {
    // While the pointer is held, the last cell entered is kept even after the pointer leaves it;
    // once released, leaving a cell clears it.
    if (!_isCurrentlyPressing) {
        _currentOverCell = nullptr;
    }
}

engine::KeyValueStore* Merger::Storage() const {
    // Null without an engine, so callers test the result before they read or write.
    return _game.GetEngine() != nullptr ? _game.GetEngine()->Storage() : nullptr;
}

void Merger::SaveState() const {
    if (engine::KeyValueStore* storage = Storage()) {
        SaveBoxLoader::Write(*storage, _mainSB);
    }
}

}  // namespace Tarnwick
