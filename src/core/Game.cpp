/*
 * Boots the game and drives it frame by frame. Configure registers the services found on this node
 * and the camera; Start injects dependencies, creates the screen root, loads the save and builds
 * the state machine, which enters StartGameState. Update and FixedUpdate then step that machine.
 * When a required piece is missing the machine stays null, so the later entry points test it
 * before use.
 */
#include "core/Game.h"

#include <array>
#include <fmt/format.h>

#include "combat/CameraMover.h"
#include "combat/LoomCameraShake.h"
#include "core/GameTemplate.h"
#include "core/GlobalStateMachine.h"
#include "core/StartGameState.h"
#include "data/CoinsController.h"
#include "engine/content/RuntimeContent.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "framework/core/LoomEngine.h"
#include "framework/inject/LoomInject.h"
#include "framework/log/A.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelManager.h"
#include "persistence/SaveBoxLoader.h"
#include "screens/Curtain.h"
#include "screens/PausePanel.h"
#include "screens/UIRootCanvas.h"
#include "services/AdWrapper.h"
#include "services/ConfigId.h"
#include "services/FpsMonitor.h"
#include "services/RemoteConfig.h"
#include "services/ResizeScreenHandler.h"

namespace Tarnwick {

namespace {
constexpr int kTargetFrameRate = 60;
constexpr std::string_view kSender = "[Game]";
}  // namespace

Game::Game() = default;
Game::~Game() = default;

void Game::DeclareFields(engine::FieldList<Game>& fields) {
    fields.Add("mainCamera", &Game::mainCamera).Required();
    fields.Add("gameConfigs", &Game::gameConfigs).Required();
    fields.Add("verbosity", &Game::verbosity);
    fields.Add("stripHtmlTags", &Game::stripHtmlTags);
    fields.Add("_uiRootCanvas", &Game::_uiRootCanvas).Required();
    fields.Add("problemLine", &Game::problemLine);
}

void Game::DeclareInjection(Loom::Inject::InjectDeclaration<Game>& declaration) {
    // SetLevelManager receives the manager during injection; while _levelManager is null,
    // CreateGlobalStateMachine refuses to build the machine.
    declaration.Property(&Game::SetLevelManager);
}

// Switches between normal and triple speed: 1 gives 3, 3 gives 1, and any other scale, such as
// 0.5, returns to 1.
float Game::NextTimeScale(float current) {
    return current == 1.0f ? 3.0f : 1.0f;
}

void Game::Configure(Loom::Inject::LoomInjectContainer& container) {
    // The widget-kit root and camera serve only screens this game never creates, so they are not
    // registered.
    container.RegisterSingleton<Game>(*this);
    // Each optional component is registered only when present, so a boot object without one still
    // gets through the set-up.
    if (auto* levelManager = GetNode().GetComponent<LevelManager>()) {
        container.RegisterSingleton<LevelManager>(*levelManager);
    }
    if (mainCamera) {
        // The shake component is looked up on the camera's node, not on this one.
        if (auto* shake = mainCamera->GetNode().GetComponent<LoomCameraShake>()) {
            container.RegisterSingleton<LoomCameraShake>(*shake);
        }
    }
    RegisterStateConditions();
    if (auto* levelLoader = GetNode().GetComponent<LevelLoader>()) {
        levelLoader->SetHeavyWorkMonitor(&FpsMonitor::HeavyWorkMonitor());
    }
    if (auto* resizeHandler = GetNode().GetComponent<ResizeScreenHandler>()) {
        container.RegisterSingleton<ResizeScreenHandler>(*resizeHandler);
    }
}

void Game::Start() {
    // Injection has to come before CreateGlobalStateMachine below, which needs the injected level
    // manager.
    Loom::Inject::LoomInject::InjectMono(*this);
    Loom::A::verbosity = verbosity;
    Loom::A::stripHtmlTags = stripHtmlTags;
    Loom::A::Verbose(fmt::format("<b>{}</b> v{}", GameTemplate::Name, GameTemplate::Version));

    engine::Engine& engine = *GetEngine();
    engine.GetTime().SetTargetFrameRate(kTargetFrameRate);
    SubscribeToConfigUpdate();
    _fpsSection = FpsMonitor::RegisterDumpSection(engine.DumpSections());
    UIRootCanvas* uiRoot = CreateUIRoot();
    // The screen root's height is the one the resize handler converts the screen by.
    if (auto* resizeHandler = GetNode().GetComponent<ResizeScreenHandler>(); resizeHandler && uiRoot) {
        resizeHandler->SetUiRoot(uiRoot->GetNode().GetComponent<engine::Canvas>());
    }
    // The save is loaded before the machine is built, because the machine takes mainSB in its
    // constructor. Without storage mainSB keeps the value it had.
    if (engine::KeyValueStore* storage = engine.Storage()) {
        mainSB = SaveBoxLoader::Load(*storage);
    }
    if (uiRoot != nullptr) {
        CreateGlobalStateMachine(*uiRoot);
    }
    // Registered even when the start failed; the commands then answer with a message instead of
    // acting.
    RegisterDeveloperActions(engine.Actions());
}

// Script commands that skip what a finger would take long to do: the run to the next stage, and a
// level's end won or lost on the spot.
void Game::RegisterDeveloperActions(engine::DeveloperActions& actions) {
    // Wraps a GlobalStateMachine method as a command. The machine is looked up when the command
    // runs, not when it is registered, and the inner lambda copies the method pointer because the
    // parameter is gone by then.
    auto onMachine = [this](std::string (GlobalStateMachine::*step)()) {
        return [this, step] {
            return _globalStateMachine != nullptr ? ((*_globalStateMachine).*step)()
                                                  : std::string("the game has not started");
        };
    };
    // Emptied first so that a repeated call does not pile up entries.
    _developerActions.clear();
    _developerActions.push_back(actions.Register("next-stage", onMachine(&GlobalStateMachine::RunToNextStage)));
    _developerActions.push_back(actions.Register("win-level", onMachine(&GlobalStateMachine::WinLevel)));
    _developerActions.push_back(actions.Register("lose-level", onMachine(&GlobalStateMachine::LoseLevel)));
}

void Game::RegisterStateConditions() {
    engine::Engine* engine = GetEngine();
    // A filled list means the names are registered already, so a second call adds nothing.
    if (engine == nullptr || !_stateConditions.empty()) {
        return;
    }
    for (std::string_view name : GlobalStateMachine::kStateNames) {
        // Each condition answers false until the machine exists. The name is captured as a view,
        // so the text behind kStateNames must outlive the conditions.
        _stateConditions.push_back(engine->Conditions().Register(std::string(name), [this, name] {
            return _globalStateMachine != nullptr && _globalStateMachine->IsActive(name);
        }));
    }
}

// The game cannot start without its screens; the problem is said and the program keeps running.
UIRootCanvas* Game::CreateUIRoot() {
    const engine::RuntimeContent* content = GetEngine()->Content();
    if (content == nullptr || _uiRootCanvas.IsEmpty()) {
        Loom::A::Error("The game cannot start: the boot object names no screen root template.", kSender);
        return nullptr;
    }
    auto instance = content->Instantiate(_uiRootCanvas);
    if (!instance) {
        Loom::A::Error(fmt::format("The game cannot start: {}", instance.Error()), kSender);
        return nullptr;
    }
    _uiRoot = instance->GetComponent<UIRootCanvas>();
    if (!_uiRoot) {
        Loom::A::Error(fmt::format("The game cannot start: `{}` has no UIRootCanvas.", _uiRootCanvas.Path),
                       kSender);
        // An instance without the component is of no use as a screen root, so it is removed;
        // _uiRoot is empty here and the caller gets null.
        instance->Destroy();
    }
    return _uiRoot.Get();
}

void Game::CreateGlobalStateMachine(UIRootCanvas& uiRoot) {
    const GameConfigs* configs = gameConfigs.Get();
    if (_levelManager == nullptr || configs == nullptr) {
        Loom::A::Error("The game cannot start: the boot object has no LevelManager or GameConfigs.", kSender);
        return;
    }
    LevelStartPieces pieces;
    // This points at a member of the game, so the game must outlive whatever the machine does with
    // it.
    pieces.Analytics = &_analytics;
    _globalStateMachine = std::make_unique<GlobalStateMachine>(*_levelManager, *this, mainCamera, uiRoot, mainSB,
                                                               *configs, pieces);
    // Entered only after _globalStateMachine is assigned, so a state that calls back into the game
    // while entering finds the machine in place.
    _globalStateMachine->Enter<StartGameState>();
}

UIRootCanvas* Game::GetUIRoot() const {
    return _uiRoot.Get();
}

void Game::TogglePauseScreen() {
    UIRootCanvas* root = _uiRoot.Get();
    if (root == nullptr || _globalStateMachine == nullptr) {
        return;
    }
    // The curtain is drawn over every screen: while it covers one (a level loading, a restart) a
    // pause screen beneath it would hold the game behind a blank screen.
    const Curtain* curtain = _globalStateMachine->StatesData().Curtain.Get();
    // The first PausePanel found settles the call, whether or not it is toggled.
    for (const UIRootCanvas::PanelData& data : root->Panels()) {
        if (auto* pause = dynamic_cast<PausePanel*>(data.Panel.Get())) {
            // A pause screen already shown can be closed at any time; the curtain only prevents
            // opening one. With the panel hidden and the curtain taking presses, nothing happens.
            if (pause->IsShown() || curtain == nullptr || !curtain->TakesPresses()) {
                pause->Toggle();
            }
            return;
        }
    }
}

void Game::ShowProblem(const std::string& line) {
    if (engine::Text* text = problemLine.Get()) {
        // The line is set before the node is activated, so an old text does not appear first.
        // Without an authored problemLine the message is dropped.
        text->text = line;
        text->GetNode().SetActive(true);
    }
}

void Game::Update() {
    Loom::Core::LoomEngine::Execute();
    FpsMonitor::Execute();
    ApplyTimeScaleKey();
    if (_globalStateMachine) {
        _globalStateMachine->UpdateState();
        // Read after the state's own update, so a controller set or cleared during that step is
        // already taken into account.
        if (CoinsController* coins = _globalStateMachine->StatesData().CoinsController) {
            coins->Update(GetEngine()->GetTime().DeltaTime());
        }
    }
}

void Game::FixedUpdate() {
    Loom::Core::LoomEngine::ExecuteFixed();
    if (_globalStateMachine) {
        _globalStateMachine->FixedUpdateState();
    }
}

void Game::SubscribeToConfigUpdate() {
    // With no current RemoteConfig nothing is subscribed, and this class leaves the AdWrapper
    // settings as they are.
    if (RemoteConfig* remoteConfig = RemoteConfig::Current()) {
        _remoteConfig = remoteConfig;
        _configUpdate = remoteConfig->EventConfigUpdate.Subscribe([this] { UpdateConfigHandler(); });
    }
}

void Game::UpdateConfigHandler() {
    // The handler works once: it gives up its subscription on the first update, so later ones do
    // not change the settings again.
    if (_remoteConfig) {
        _remoteConfig->EventConfigUpdate.Unsubscribe(_configUpdate);
    }
    // The first slot is the switch and the second the delay in seconds. The starting pair means a
    // delay is in use and lasts 20 seconds; a first value of 0 or less turns it off.
    std::array<int, 2> values{1, 20};
    RemoteConfig::GetConfigAsInt(ConfigId::InterSetup, '/', values);
    AdWrapper::IsUseDelayBetweenInterstitials = values[0] > 0;
    AdWrapper::DelayBetweenInterstitials = static_cast<float>(values[1]);
    Loom::A::Verbose(fmt::format("IsUseDelay: {}, Delay: {} sec.", AdWrapper::IsUseDelayBetweenInterstitials ? "True" : "False",
                                 AdWrapper::DelayBetweenInterstitials),
                     "[InterstitialSettings]");
}

void Game::ApplyTimeScaleKey() {
    engine::Engine& engine = *GetEngine();
    if (engine.GetInput().GetDeveloperKeyDown(engine::Key::Space)) {
        engine::Time& time = engine.GetTime();
        // The scale is read back from the engine rather than remembered here, so a value set
        // elsewhere decides what the next press does.
        time.SetTimeScale(NextTimeScale(time.TimeScale()));
    }
}

}  // namespace Tarnwick
