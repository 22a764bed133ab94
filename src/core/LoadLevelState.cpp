#include "core/LoadLevelState.h"

#include <fmt/format.h>

#include <glm/glm.hpp>

#include "combat/CameraMover.h"
#include "combat/LevelDesignController.h"
#include "combat/LoomCameraShake.h"
#include "core/GlobalStateMachine.h"
#include "core/LobbyState.h"
#include "core/flow/IGameAnalytics.h"
#include "core/flow/ILevelBoard.h"
#include "core/flow/ILevelCharacter.h"
#include "core/flow/ILevelEnemies.h"
#include "data/GameConfigs.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "persistence/LevelManager.h"
#include "persistence/SaveBox.h"

namespace Tarnwick {

void LoadLevelState::Enter(LevelLoadingType loadingType) {
    RequestLevel(loadingType);
    _levelManager.OnLoaded([this] { SetUpLevel(); });
}

// At start nothing is loaded yet, so only a restart or the next level unloads first. A restart takes
// the level just played even while levels are being picked at random.
void LoadLevelState::RequestLevel(LevelLoadingType loadingType) {
    const bool inList = _mainSB.levelIndex < _levelManager.TotalLevels();
    switch (loadingType) {
        case LevelLoadingType::Restart:
            _levelManager.UnloadCurrentAndLoad(_mainSB.lastLevelID);
            break;
        case LevelLoadingType::LastSaved:
            if (inList) {
                _levelManager.LoadLevel(_mainSB.levelIndex);
            } else {
                _levelManager.LoadRandom();
            }
            break;
        case LevelLoadingType::Next:
            if (inList) {
                _levelManager.UnloadCurrentAndLoad(_mainSB.levelIndex);
            } else {
                _levelManager.UnloadCurrentAndLoadRandom();
            }
            break;
    }
}

void LoadLevelState::SetUpLevel() {
    BetweenStatesData& data = _globalSM.StatesData();
    data.IsLevelEnded = false;
    LevelDesignController* level = FindLevelController();
    data.LevelController = level;
    if (level == nullptr) {
        return;
    }
    level->Init(_gameConfigs, _mainSB, _globalSM);
    // The build lists the boot scene first, then the levels in list order. Saved at the next save point.
    if (const engine::Scene* active = _levelManager.GetEngine()->Scenes().ActiveScene()) {
        _mainSB.lastLevelID = active->BuildIndex() - 1;
    }
    ForceMergeAfterDefeat(*level);
    // The board first: the character is armed with its best weapon and the zombies' health is
    // sized for that weapon, which on the first level after a launch comes from the save.
    RestoreBoard();

    engine::Node* target = PlaceCharacter(*level->Stages.front().EndRunPoint);
    if (data.CameraMover && target != nullptr) {
        data.CameraMover->SetTarget(*target, true);
    }
    if (ILevelEnemies* enemies = _globalSM.Pieces().Enemies) {
        enemies->SetUp(data);
    }
    if (target != nullptr) {
        PlaceCamera(*target);
    }
    _globalSM.Enter<LobbyState>();
    if (ILevelCharacter* character = _globalSM.Pieces().Character) {
        character->TakeShootingPose(data);
    }
    if (IGameAnalytics* analytics = _globalSM.Pieces().Analytics) {
        analytics->LevelStarted(_mainSB.displayLevelIndex);
    }
}

LevelDesignController* LoadLevelState::FindLevelController() const {
    const auto found = _levelManager.GetEngine()->Scenes().FindObjectsOfType<LevelDesignController>();
    const std::string scene = _levelManager.GetEngine()->Scenes().ActiveScene() != nullptr
                                  ? _levelManager.GetEngine()->Scenes().ActiveScene()->Name()
                                  : std::string();
    if (found.empty()) {
        _globalSM.ShowLevelProblem(
            fmt::format("Level `{}` cannot be set up: it has no LevelDesignController.", scene));
        return nullptr;
    }
    LevelDesignController* level = found.front();
    if (level->Stages.empty() || !level->Stages.front().EndRunPoint) {
        _globalSM.ShowLevelProblem(fmt::format(
            "Level `{}` cannot be set up: its first stage is missing or has no EndRunPoint.", scene));
        return nullptr;
    }
    return level;
}

// The player who lost this level gets a merge phase before retrying it.
void LoadLevelState::ForceMergeAfterDefeat(LevelDesignController& level) {
    if (_mainSB.isLoseOnLastLevel) {
        level.Stages.front().HasMergeOnStage = true;
    }
}

engine::Node* LoadLevelState::PlaceCharacter(engine::Node& firstEndPoint) {
    ILevelCharacter* character = _globalSM.Pieces().Character;
    if (character == nullptr) {
        return &firstEndPoint;
    }
    engine::Node* spawned = character->Spawn(firstEndPoint, _globalSM.StatesData());
    return spawned != nullptr ? spawned : &firstEndPoint;
}

// Behind the character's shoulder: the offset's x and z trade places and x turns round, and the rig
// sits a tenth of a unit higher.
void LoadLevelState::PlaceCamera(engine::Node& target) {
    CameraMover* rig = _globalSM.StatesData().CameraMover.Get();
    if (rig == nullptr) {
        return;
    }
    const glm::vec3 offset = _gameConfigs.CameraOffset;
    rig->GetNode().SetPosition(target.Position() + glm::vec3(offset.z, offset.y + 0.1f, -offset.x));
    rig->GetNode().SetForward(target.Forward());
}

// The tutorial's first weapon comes only on the tutorial level, until the tutorial is passed, and
// never over a weapon the board kept.
void LoadLevelState::RestoreBoard() {
    ILevelBoard* board = _globalSM.Pieces().Board;
    if (board == nullptr) {
        return;
    }
    board->RecreateSavedField();
    if (_gameConfigs.IsShowTutorial && _mainSB.displayLevelIndex == _gameConfigs.LevelOfMergeTutorial &&
        !_mainSB.isPassedTutorial && board->IsFirstCellEmpty()) {
        board->AddTutorialWeapon();
    }
}

}  // namespace Tarnwick
