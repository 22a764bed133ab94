#include "core/Game.h"

#include <array>
#include <fmt/format.h>

#include "core/GameTemplate.h"
#include "core/statemachine/UpdateStateMachine.h"
#include "engine/input/Input.h"
#include "engine/runtime/Engine.h"
#include "framework/core/LoomEngine.h"
#include "framework/inject/LoomInject.h"
#include "framework/log/A.h"
#include "persistence/LevelLoader.h"
#include "persistence/LevelManager.h"
#include "persistence/SaveBoxLoader.h"
#include "services/AdWrapper.h"
#include "services/ConfigId.h"
#include "services/FpsMonitor.h"
#include "services/RemoteConfig.h"
#include "services/ResizeScreenHandler.h"
#include "services/StatsWrapper.h"

namespace Tarnwick {

namespace {
constexpr int kTargetFrameRate = 60;
}  // namespace

Game::Game() = default;
Game::~Game() = default;

void Game::DeclareFields(engine::FieldList<Game>& fields) {
    fields.Add("gameConfigs", &Game::gameConfigs).Required();
    fields.Add("verbosity", &Game::verbosity);
    fields.Add("stripHtmlTags", &Game::stripHtmlTags);
}

void Game::DeclareInjection(Loom::Inject::InjectDeclaration<Game>& declaration) {
    declaration.Property(&Game::SetLevelManager);
}

float Game::NextTimeScale(float current) {
    return current == 1.0f ? 3.0f : 1.0f;
}

void Game::Configure(Loom::Inject::LoomInjectContainer& container) {
    // The widget-kit root and camera serve only screens this game never creates, so they are not
    // registered; the camera shake and resize handler join as they are built.
    container.RegisterSingleton<Game>(*this);
    if (auto* levelManager = GetNode().GetComponent<LevelManager>()) {
        container.RegisterSingleton<LevelManager>(*levelManager);
    }
    if (auto* levelLoader = GetNode().GetComponent<LevelLoader>()) {
        levelLoader->SetHeavyWorkMonitor(&FpsMonitor::HeavyWorkMonitor());
    }
    if (auto* resizeHandler = GetNode().GetComponent<ResizeScreenHandler>()) {
        container.RegisterSingleton<ResizeScreenHandler>(*resizeHandler);
    }
}

void Game::Start() {
    Loom::Inject::LoomInject::InjectMono(*this);
    Loom::A::verbosity = verbosity;
    Loom::A::stripHtmlTags = stripHtmlTags;
    Loom::A::Verbose(fmt::format("<b>{}</b> v{}", GameTemplate::Name, GameTemplate::Version));

    engine::Engine& engine = *GetEngine();
    engine.GetTime().SetTargetFrameRate(kTargetFrameRate);
    SubscribeToConfigUpdate();
    _fpsSection = FpsMonitor::RegisterDumpSection(engine.DumpSections());
    if (engine::KeyValueStore* storage = engine.Storage()) {
        mainSB = SaveBoxLoader::Load(*storage);
    }
    LoadSavedLevel();
}

void Game::Update() {
    Loom::Core::LoomEngine::Execute();
    FpsMonitor::Execute();
    ApplyTimeScaleKey();
    if (_globalStateMachine) {
        _globalStateMachine->UpdateState();
    }
}

void Game::FixedUpdate() {
    Loom::Core::LoomEngine::ExecuteFixed();
    if (_globalStateMachine) {
        _globalStateMachine->FixedUpdateState();
    }
}

// Until the flow state machine takes over, the start step loads the saved level itself, by the rule
// the flow's level loading follows: past the end of the list, levels come at random.
void Game::LoadSavedLevel() {
    if (_levelManager == nullptr) {
        return;
    }
    if (mainSB.levelIndex < _levelManager->TotalLevels()) {
        _levelManager->LoadLevel(mainSB.levelIndex);
    } else {
        _levelManager->LoadRandom();
    }
    // The flow's start and level set-up report these once they exist.
    StatsWrapper::GameStarted();
    _levelManager->OnLoaded([this] { StatsWrapper::LevelStarted(mainSB.displayLevelIndex); });
}

void Game::SubscribeToConfigUpdate() {
    if (RemoteConfig* remoteConfig = RemoteConfig::Current()) {
        _remoteConfig = remoteConfig;
        _configUpdate = remoteConfig->EventConfigUpdate.Subscribe([this] { UpdateConfigHandler(); });
    }
}

void Game::UpdateConfigHandler() {
    if (_remoteConfig) {
        _remoteConfig->EventConfigUpdate.Unsubscribe(_configUpdate);
    }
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
    if (engine.GetInput().GetKeyDown(engine::Key::Space)) {
        engine::Time& time = engine.GetTime();
        time.SetTimeScale(NextTimeScale(time.TimeScale()));
    }
}

}  // namespace Tarnwick
