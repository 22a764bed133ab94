#pragma once

#include <memory>
#include <string>
#include <vector>

#include "data/GameConfigs.h"
#include "engine/content/FieldList.h"
#include "engine/content/RecordRef.h"
#include "engine/content/TemplateRef.h"
#include "engine/events/Subscription.h"
#include "engine/events/SubscriptionToken.h"
#include "engine/scene/Handle.h"
#include "framework/inject/InjectDeclaration.h"
#include "framework/inject/LoomAbstractBootstrapper.h"
#include "framework/log/Verbosity.h"
#include "persistence/SaveBox.h"
#include "services/FlowAnalytics.h"

namespace engine {
class DeveloperActions;
class Text;
}

namespace Tarnwick {

class CameraMover;
class GlobalStateMachine;
class LevelManager;
class RemoteConfig;
class UIRootCanvas;

// The one bootstrap component of the program, on the boot scene's first object. It registers the
// shared services when it is created, starts the game on its first frame, and then drives the
// framework loop, the developer time-scale key and the flow state machine every frame and physics
// step. It also hosts the routines of plain objects that must outlive screen changes.
class Game : public Loom::Inject::LoomAbstractBootstrapper {
public:
    // Runs before every other component, so the flow's step comes first in each frame.
    static constexpr int kExecutionOrder = -1000;

    // --- settings (authored on the boot object) ---
    // The camera rig; its object also carries the camera shake.
    engine::Handle<CameraMover> mainCamera;
    // The game's tuning record, handed to the flow state machine.
    engine::RecordRef<GameConfigs> gameConfigs;
    Loom::Verbosity verbosity = Loom::Verbosity::Verbose;
    bool stripHtmlTags = false;
    // The screen root's template; the start step makes the one instance of it.
    engine::TemplateRef _uiRootCanvas;
    // Where a level that cannot be loaded is said in one line, above every screen.
    engine::Handle<engine::Text> problemLine;

    // --- run-time state ---
    // The persisted player state, shared by reference with every consumer.
    SaveBox mainSB;

    Game();
    ~Game() override;

    // The flow state machine; null before the start step.
    GlobalStateMachine* GetSM() const { return _globalStateMachine.get(); }
    // The screen root's instance; null before the start step.
    UIRootCanvas* GetUIRoot() const;
    // Esc: the pause screen opens over the current screen, or closes again.
    void TogglePauseScreen();

    // Filled by injection at the start step: the level manager on the same object.
    LevelManager* GetLevelManager() const { return _levelManager; }
    void SetLevelManager(LevelManager* levelManager) { _levelManager = levelManager; }

    // The developer key's rule: exactly 1 becomes 3, anything else (3, 0, 0.5) becomes 1.
    static float NextTimeScale(float current);

    // Shows the line on the screen, over every panel, until the next start.
    void ShowProblem(const std::string& line);

    // Runs once, on the first update the remote configuration reports: the interstitial pacing
    // from "InterSetup" (enable/delay, by default 1/20).
    void UpdateConfigHandler();

    int ExecutionOrder() const override { return kExecutionOrder; }

    static void DeclareFields(engine::FieldList<Game>& fields);
    static void DeclareInjection(Loom::Inject::InjectDeclaration<Game>& declaration);

protected:
    void Configure(Loom::Inject::LoomInjectContainer& container) override;
    void Start() override;
    void Update() override;
    void FixedUpdate() override;

private:
    void ApplyTimeScaleKey();
    // A script may wait for a state before the machine exists, so every state's name is a condition
    // from the start, false until that state is active.
    void RegisterStateConditions();
    UIRootCanvas* CreateUIRoot();
    void CreateGlobalStateMachine(UIRootCanvas& uiRoot);

    void SubscribeToConfigUpdate();
    void RegisterDeveloperActions(engine::DeveloperActions& actions);

    // Before the machine, which keeps a pointer to it.
    FlowAnalytics _analytics;
    std::unique_ptr<GlobalStateMachine> _globalStateMachine;
    LevelManager* _levelManager = nullptr;
    engine::Handle<UIRootCanvas> _uiRoot;
    std::vector<engine::Subscription> _stateConditions;
    engine::Handle<RemoteConfig> _remoteConfig;
    engine::SubscriptionToken _configUpdate;
    engine::Subscription _fpsSection;
    std::vector<engine::Subscription> _developerActions;
};

}  // namespace Tarnwick
