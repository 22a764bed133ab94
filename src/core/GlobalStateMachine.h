#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "core/flow/LevelStartPieces.h"
#include "core/statemachine/UpdateStateMachine.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Handle.h"
#include "persistence/SavePoint.h"

namespace Tarnwick {

class CameraMover;
class CharacterTarget;
class CoinsBridge;
class CoinsController;
class Game;
class LevelEnemies;
class LevelManager;
class LevelCharacter;
class Merger;
class UIRootCanvas;
struct GameConfigs;
struct SaveBox;

// The game's top-level flow: start, level loading, lobby, merge phases, fights, runs between stages,
// victory and defeat. Built once by the bootstrap and driven by it every frame; its constructor also
// builds the long-lived objects the states share and keeps them in StatesData.
class GlobalStateMachine : public UpdateStateMachine, public IGlobalFlow {
public:
    using IGlobalFlow::Enter;

    // The names of the eight states, as scripts wait for them; registered under these names.
    static constexpr std::array<std::string_view, 8> kStateNames = {
        "StartGameState", "LoadLevelState",    "LobbyState", "ShootState",
        "MergeState",     "CharacterRunState", "WinState",   "LoseState"};

    GlobalStateMachine(LevelManager& levelManager, Game& game, engine::Handle<CameraMover> cameraMover,
                       UIRootCanvas& uiRoot, SaveBox& mainSB, const GameConfigs& gameConfigs,
                       LevelStartPieces pieces = {});
    ~GlobalStateMachine() override;

    BetweenStatesData& StatesData() override { return _statesData; }
    const BetweenStatesData& StatesData() const { return _statesData; }

    // The active state's type name; empty before the first entry.
    std::string_view ActiveStateName() const;
    bool IsActive(std::string_view stateName) const;

    const LevelStartPieces& Pieces() const { return _pieces; }
    // For parts that exist only after the machine; the next level set-up uses them.
    void SetPieces(LevelStartPieces pieces) { _pieces = pieces; }
    // A level that cannot be loaded or set up leaves the player on the boot scene: the problem is
    // logged, the curtain goes, and the screen says what happened in one line instead of staying
    // covered. The game keeps running.
    void ShowLevelProblem(std::string line);
    // The last such problem; empty while there has been none.
    const std::string& LevelProblem() const { return _levelProblem; }
    // What a cleared stage does, as a developer aid: the stage number rises and the character runs
    // to the next end point. Returns why it cannot (no level, the last stage, a run under way), or
    // an empty text.
    std::string RunToNextStage();
    // What clearing the last stage does, as a developer aid: the zombies still standing stop and
    // the level is won. Returns why it cannot (no level, the level over already), or an empty text.
    std::string WinLevel();
    // What the character's death does, as a developer aid: the character takes a killing blow.
    // Returns why it cannot (no character, the level over already, a character that cannot die).
    std::string LoseLevel();
    // The level is over: no zombie joins the wave any more and those standing stop where they are.
    void StopLevelEnemies();
    // Stores the saved state whole, for the save point open around the call.
    void SaveProgress();
    // A save point on the game's storage (none without one): what the call's scope writes is one
    // transaction.
    SavePoint OpenSavePoint(SavePoint::Kind kind) const;

protected:
    IExitableState* FlowState(std::string_view typeName) const override { return GetStateNamed(typeName); }
    IExitableState* ActiveFlowState() const override { return GetActiveState(); }
    IExitableState* SwitchTo(std::string_view typeName) override { return ChangeStateNamed(typeName); }

private:
    void AddStates(LevelManager& levelManager, UIRootCanvas& uiRoot, SaveBox& mainSB,
                   const GameConfigs& gameConfigs);
    void CreateCurtain(const GameConfigs& gameConfigs, UIRootCanvas& uiRoot);
    void CreateMerger(UIRootCanvas& uiRoot, SaveBox& mainSB, const GameConfigs& gameConfigs);
    void CreateCoins(UIRootCanvas& uiRoot, SaveBox& mainSB, const GameConfigs& gameConfigs);
    void AddShootState(UIRootCanvas& uiRoot, SaveBox& mainSB, const GameConfigs& gameConfigs);
    void CreateEnemies(UIRootCanvas& uiRoot, SaveBox& mainSB, const GameConfigs& gameConfigs);
    void CreateLevelCharacter(UIRootCanvas& uiRoot, SaveBox& mainSB, const GameConfigs& gameConfigs);

    // Why the level cannot end now, or an empty text.
    std::string LevelEndRefusal() const;

    Game& _game;
    SaveBox& _mainSB;
    LevelStartPieces _pieces;
    BetweenStatesData _statesData;
    std::unique_ptr<Merger> _merger;
    // After the board, which hands its best weapon to it.
    std::unique_ptr<LevelCharacter> _levelCharacter;
    std::unique_ptr<CoinsBridge> _coinsBridge;
    std::unique_ptr<CoinsController> _coins;
    std::unique_ptr<LevelEnemies> _enemies;
    std::unique_ptr<CharacterTarget> _fallbackShooter;
    std::string _levelProblem;
    engine::Subscription _loadFailed;
};

}  // namespace Tarnwick
