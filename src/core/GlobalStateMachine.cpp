/*
 * Builds the long-lived objects the states share, adds the states on top of them, and offers
 * operations that move on or end the level in play. Construction fills StatesData and the gaps in
 * the level start pieces; the states later read both through the machine. The operations first
 * check that data and return a refusal text, empty on success, then change the shared data before
 * they switch state. Load failures and set-up failures meet in one place, which uncovers the
 * screen and shows a line.
 */
#include "core/GlobalStateMachine.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "combat/CameraMover.h"
#include "combat/CharacterTarget.h"
#include "combat/EnemyController.h"
#include "combat/LevelCharacter.h"
#include "combat/LevelDesignController.h"
#include "combat/LevelEnemies.h"
#include "combat/LoomCameraShake.h"
#include "combat/PlayerCharacterContainer.h"
#include "combat/ShootState.h"
#include "core/CharacterRunState.h"
#include "core/CoinsBridge.h"
#include "core/Game.h"
#include "core/LoadLevelState.h"
#include "core/LobbyState.h"
#include "core/LoseState.h"
#include "core/MergeState.h"
#include "core/StartGameState.h"
#include "core/WinState.h"
#include "data/CoinsController.h"
#include "data/GameConfigs.h"
#include "data/PrefabsContainer.h"
#include "engine/content/RuntimeContent.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "framework/log/A.h"
#include "merge/MergePanel.h"
#include "merge/Merger.h"
#include "persistence/LevelManager.h"
#include "persistence/SaveBox.h"
#include "persistence/SaveBoxLoader.h"
#include "screens/Curtain.h"
#include "screens/UIRootCanvas.h"

namespace Tarnwick {

namespace {
constexpr std::string_view kSender = "[GlobalStateMachine]";
}  // namespace

// The order of the calls matters: the board comes before the character that takes its best weapon,
// and the enemies come before the states. Pieces passed in by the caller are kept; only null ones
// are filled with the objects made here.
GlobalStateMachine::GlobalStateMachine(LevelManager& levelManager, Game& game,
                                       engine::Handle<CameraMover> cameraMover, UIRootCanvas& uiRoot,
                                       SaveBox& mainSB, const GameConfigs& gameConfigs,
                                       LevelStartPieces pieces)
    : _game(game), _mainSB(mainSB), _pieces(pieces) {
    // Without a camera rig the screens get a null camera, as the handle must not be followed when
    // empty.
    uiRoot.Init(*this, gameConfigs, mainSB, cameraMover ? cameraMover->UICamera.Get() : nullptr);
    _statesData.CameraMover = cameraMover;
    CreateMerger(uiRoot, mainSB, gameConfigs);
    CreateLevelCharacter(uiRoot, mainSB, gameConfigs);
    CreateCurtain(gameConfigs, uiRoot);
    CreateCoins(uiRoot, mainSB, gameConfigs);
    CreateEnemies(uiRoot, mainSB, gameConfigs);
    if (cameraMover) {
        cameraMover->Init(gameConfigs);
    }
    // Comes after CreateEnemies because AddShootState looks at _enemies; run earlier, it would
    // find null and give the fight the fallback shooter.
    AddStates(levelManager, uiRoot, mainSB, gameConfigs);
    // The callback captures this and uses _levelProblem and _statesData. The subscription is the
    // last member declared, so it is destroyed before them.
    _loadFailed = levelManager.EventFailLoading.SubscribeScoped(
        [this](const std::string& sceneName, const std::string& reason) {
            ShowLevelProblem(fmt::format("Level `{}` could not be loaded: {}", sceneName, reason));
        });
}

// Defined here because the unique_ptr members need complete types to delete, and the header only
// declares those classes.
GlobalStateMachine::~GlobalStateMachine() = default;

// A state added here also needs its name in kStateNames; otherwise ActiveStateName returns an
// empty text while that state is active.
void GlobalStateMachine::AddStates(LevelManager& levelManager, UIRootCanvas& uiRoot, SaveBox& mainSB,
                                   const GameConfigs& gameConfigs) {
    AddState(std::make_unique<StartGameState>(*this));
    AddState(std::make_unique<LoadLevelState>(levelManager, *this, mainSB, gameConfigs));
    AddState(std::make_unique<LobbyState>(uiRoot, *this, gameConfigs));
    AddShootState(uiRoot, mainSB, gameConfigs);
    AddState(std::make_unique<MergeState>(*this, gameConfigs, uiRoot));
    AddState(std::make_unique<CharacterRunState>(*this, uiRoot, gameConfigs, _game));
    AddState(std::make_unique<WinState>(*this, uiRoot, gameConfigs, mainSB));
    AddState(std::make_unique<LoseState>(*this, uiRoot, gameConfigs, mainSB));
}

// The fight turns and fires the character through the combat's view of it; a screen root outside an
// engine (a test's) has none, and its fight does nothing.
void GlobalStateMachine::AddShootState(UIRootCanvas& uiRoot, SaveBox& mainSB,
                                       const GameConfigs& gameConfigs) {
    // The fallback is a member because the shooter is handed over by reference and must outlive
    // this call.
    if (_enemies == nullptr) {
        _fallbackShooter = std::make_unique<CharacterTarget>(_statesData);
    }
    // Both branches are cast to IShooter because the conditional operator needs one common type
    // for two different classes.
    IShooter& shooter = _enemies != nullptr ? static_cast<IShooter&>(_enemies->Character())
                                            : static_cast<IShooter&>(*_fallbackShooter);
    AddState(std::make_unique<ShootState>(*this, gameConfigs, uiRoot, mainSB, shooter));
}

// The board lives on the merge screen; a screen root without one (a test's) has no board.
void GlobalStateMachine::CreateMerger(UIRootCanvas& uiRoot, SaveBox& mainSB, const GameConfigs& gameConfigs) {
    if (auto* panel = uiRoot.FindPanel<MergePanel>()) {
        _merger = std::make_unique<Merger>(*panel, *this, mainSB, gameConfigs, _game);
    }
    // This is always the machine's own merger, or null without a merge screen, even when the
    // caller supplied another board for the level set-up.
    _statesData.Merger = _merger.get();
    if (_pieces.Board == nullptr) {
        _pieces.Board = _merger.get();
    }
}

// Without an engine the character piece stays as the caller left it. If it is null, LoadLevelState
// frames the first end point instead.
void GlobalStateMachine::CreateLevelCharacter(UIRootCanvas& uiRoot, SaveBox& mainSB,
                                              const GameConfigs& gameConfigs) {
    engine::Engine* engine = uiRoot.GetEngine();
    if (engine == nullptr) {
        return;
    }
    _levelCharacter = std::make_unique<LevelCharacter>(*engine, *this, gameConfigs, mainSB);
    if (_pieces.Character == nullptr) {
        _pieces.Character = _levelCharacter.get();
    }
}

// All the checks come before the first change, so a refusal leaves the level as it was. With three
// stages, a call at stage 0 runs to stage 1, while at stage 2 the next index is 3, which is not
// below 3, and the call is refused.
std::string GlobalStateMachine::RunToNextStage() {
    LevelDesignController* level = _statesData.LevelController.Get();
    if (level == nullptr || !_statesData.PlayerCharacter) {
        return "no level with a character is loaded";
    }
    // A second call during a run would otherwise raise the stage number again.
    if (IsActive("CharacterRunState")) {
        return "the character is running to a stage already";
    }
    const auto next = static_cast<std::size_t>(level->CurrentPlayerStage) + 1;
    if (next >= level->Stages.size()) {
        return fmt::format("stage {} is the last stage of the level", level->CurrentPlayerStage);
    }
    if (!level->Stages[next].EndRunPoint) {
        return fmt::format("stage {} has no end point to run to", next);
    }
    // Raised before the switch, so the run state already finds the new stage number when it is
    // entered.
    level->CurrentPlayerStage = static_cast<std::int32_t>(next);
    Enter<CharacterRunState>();
    return {};
}

// Shared by WinLevel and LoseLevel, so a level ends once. LoadLevelState clears IsLevelEnded when
// it sets up the next level.
std::string GlobalStateMachine::LevelEndRefusal() const {
    if (!_statesData.LevelController || !_statesData.PlayerCharacter) {
        return "no level with a character is loaded";
    }
    if (_statesData.IsLevelEnded) {
        return fmt::format("the level is over already ({})", ActiveStateName());
    }
    return {};
}

std::string GlobalStateMachine::WinLevel() {
    if (std::string refusal = LevelEndRefusal(); !refusal.empty()) {
        return refusal;
    }
    StopLevelEnemies();
    // Set before the switch, so the victory state is entered with the level already marked as over
    // and a further call is refused.
    _statesData.IsLevelEnded = true;
    Enter<WinState>();
    return {};
}

std::string GlobalStateMachine::LoseLevel() {
    if (std::string refusal = LevelEndRefusal(); !refusal.empty()) {
        return refusal;
    }
    // The dereference relies on LevelEndRefusal having found a character.
    PlayerCharacterContainer& character = *_statesData.PlayerCharacter;
    // The blow equals the remaining health: a character with 40 left takes 40. This method neither
    // sets the flag nor enters a state itself; that is left to what the death sets off.
    character.TakeDamage(character.Health().CurrentHealth(), false);
    // The flag was false when the refusal check passed, so if it is still false the blow did not
    // end the level.
    if (!_statesData.IsLevelEnded) {
        return "the character cannot die (IsCanPlayerDead is off)";
    }
    return {};
}

// The zombies already destroyed with their scene are skipped.
void GlobalStateMachine::StopLevelEnemies() {
    if (LevelDesignController* level = _statesData.LevelController.Get()) {
        // Spawning stops before the loop, so no zombie arrives after the others were deactivated.
        level->StopSpawn();
    }
    for (const auto& enemy : _statesData.EnemiesOnScene) {
        if (EnemyController* zombie = enemy.Get()) {
            zombie->Deactivate();
        }
    }
}

void GlobalStateMachine::SaveProgress() {
    engine::Engine* engine = _game.GetEngine();
    // With no engine or no storage nothing is written and nothing is reported.
    if (engine == nullptr || engine->Storage() == nullptr) {
        return;
    }
    SaveBoxLoader::Write(*engine->Storage(), _mainSB);
}

// Unlike SaveProgress, missing storage is passed on as null, so the caller still gets a SavePoint
// object to hold for its scope.
SavePoint GlobalStateMachine::OpenSavePoint(SavePoint::Kind kind) const {
    engine::Engine* engine = _game.GetEngine();
    return SavePoint(engine != nullptr ? engine->Storage() : nullptr, kind);
}

void GlobalStateMachine::CreateCoins(UIRootCanvas& uiRoot, SaveBox& mainSB, const GameConfigs& gameConfigs) {
    // Made first and declared before _coins, so the bridge outlives the controller that receives
    // it by reference, in two roles.
    _coinsBridge = std::make_unique<CoinsBridge>(uiRoot, _statesData);
    _coins = std::make_unique<CoinsController>(mainSB, gameConfigs, *_coinsBridge, _game, *_coinsBridge);
    _statesData.CoinsController = _coins.get();
}

void GlobalStateMachine::CreateEnemies(UIRootCanvas& uiRoot, SaveBox& mainSB,
                                       const GameConfigs& gameConfigs) {
    if (uiRoot.GetEngine() == nullptr) {
        return;
    }
    _enemies = std::make_unique<LevelEnemies>(*uiRoot.GetEngine(), *this, gameConfigs, &uiRoot, mainSB);
    // AddShootState tests _enemies and not this piece, so the fight's shooter comes from the
    // machine's own enemies even when the caller supplied others.
    if (_pieces.Enemies == nullptr) {
        _pieces.Enemies = _enemies.get();
    }
}

// The screen is covered from the first frame, so the level's set-up is never seen half done.
void GlobalStateMachine::CreateCurtain(const GameConfigs& gameConfigs, UIRootCanvas& uiRoot) {
    // On each logged failure below, the shared curtain handle stays empty, which is why its users
    // test it first.
    const PrefabsContainer* prefabs = gameConfigs.PrefabsContainer.Get();
    engine::Engine* engine = uiRoot.GetEngine();
    if (prefabs == nullptr || engine == nullptr || engine->Content() == nullptr) {
        Loom::A::Error("The curtain cannot be made: no curtain template is at hand.", kSender);
        return;
    }
    auto curtain = engine->Content()->Instantiate(prefabs->CurtainPrefab);
    if (!curtain) {
        Loom::A::Error(fmt::format("The curtain cannot be made: {}", curtain.Error()), kSender);
        return;
    }
    _statesData.Curtain = curtain->GetComponent<Tarnwick::Curtain>();
    if (_statesData.Curtain) {
        // LobbyState hides it once the level is set up, or ShowLevelProblem does when that fails.
        _statesData.Curtain->ShowCurtain(true);
    }
}

std::string_view GlobalStateMachine::ActiveStateName() const {
    for (std::string_view name : kStateNames) {
        if (IsActive(name)) {
            return name;
        }
    }
    return {};
}

// Compares the instance registered under the name with the active one. Without the null test, a
// name that finds no state could count as active before the first entry.
bool GlobalStateMachine::IsActive(std::string_view stateName) const {
    const IExitableState* active = GetActiveState();
    return active != nullptr && GetStateNamed(stateName) == active;
}

void GlobalStateMachine::ShowLevelProblem(std::string line) {
    // The text is moved into the member, so the lines below must read _levelProblem and not the
    // parameter.
    _levelProblem = std::move(line);
    Loom::A::Error(_levelProblem, kSender);
    if (_statesData.Curtain) {
        _statesData.Curtain->HideCurtain(true);
    }
    _game.ShowProblem(_levelProblem);
}

}  // namespace Tarnwick
