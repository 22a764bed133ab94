#include "core/GlobalStateMachine.h"

#include <fmt/format.h>

#include <memory>
#include <utility>

#include "combat/CameraMover.h"
#include "combat/LoomCameraShake.h"
#include "combat/ShootState.h"
#include "core/CharacterRunState.h"
#include "core/Game.h"
#include "core/LoadLevelState.h"
#include "core/LobbyState.h"
#include "core/LoseState.h"
#include "core/MergeState.h"
#include "core/StartGameState.h"
#include "core/WinState.h"
#include "data/GameConfigs.h"
#include "data/PrefabsContainer.h"
#include "engine/content/RuntimeContent.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "framework/log/A.h"
#include "persistence/LevelManager.h"
#include "persistence/SaveBox.h"
#include "screens/Curtain.h"
#include "screens/UIRootCanvas.h"

namespace Tarnwick {

namespace {
constexpr std::string_view kSender = "[GlobalStateMachine]";
}  // namespace

GlobalStateMachine::GlobalStateMachine(LevelManager& levelManager, Game& game,
                                       engine::Handle<CameraMover> cameraMover, UIRootCanvas& uiRoot,
                                       SaveBox& mainSB, const GameConfigs& gameConfigs,
                                       LevelStartPieces pieces)
    : _game(game), _pieces(pieces) {
    uiRoot.Init(*this, gameConfigs, mainSB, cameraMover ? cameraMover->UICamera.Get() : nullptr);
    _statesData.CameraMover = cameraMover;
    // The merge board and the coins join the record when they are built.
    CreateCurtain(gameConfigs, uiRoot);
    if (cameraMover) {
        cameraMover->Init(gameConfigs);
    }
    AddStates(levelManager, uiRoot, mainSB, gameConfigs);
    _loadFailed = levelManager.EventFailLoading.SubscribeScoped(
        [this](const std::string& sceneName, const std::string& reason) {
            ShowLevelProblem(fmt::format("Level `{}` could not be loaded: {}", sceneName, reason));
        });
}

GlobalStateMachine::~GlobalStateMachine() = default;

void GlobalStateMachine::AddStates(LevelManager& levelManager, UIRootCanvas& uiRoot, SaveBox& mainSB,
                                   const GameConfigs& gameConfigs) {
    AddState(std::make_unique<StartGameState>(*this));
    AddState(std::make_unique<LoadLevelState>(levelManager, *this, mainSB, gameConfigs));
    AddState(std::make_unique<LobbyState>(uiRoot, *this, gameConfigs));
    AddState(std::make_unique<ShootState>());
    AddState(std::make_unique<MergeState>());
    AddState(std::make_unique<CharacterRunState>());
    AddState(std::make_unique<WinState>());
    AddState(std::make_unique<LoseState>());
}

// The screen is covered from the first frame, so the level's set-up is never seen half done.
void GlobalStateMachine::CreateCurtain(const GameConfigs& gameConfigs, UIRootCanvas& uiRoot) {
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

bool GlobalStateMachine::IsActive(std::string_view stateName) const {
    const IExitableState* active = GetActiveState();
    return active != nullptr && GetStateNamed(stateName) == active;
}

void GlobalStateMachine::ShowLevelProblem(std::string line) {
    _levelProblem = std::move(line);
    Loom::A::Error(_levelProblem, kSender);
    if (_statesData.Curtain) {
        _statesData.Curtain->HideCurtain(true);
    }
    _game.ShowProblem(_levelProblem);
}

}  // namespace Tarnwick
