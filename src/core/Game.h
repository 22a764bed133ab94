#pragma once

#include <memory>

#include "data/GameConfigs.h"
#include "engine/content/FieldList.h"
#include "engine/content/RecordRef.h"
#include "engine/events/Subscription.h"
#include "engine/scene/Handle.h"
#include "engine/events/SubscriptionToken.h"
#include "framework/inject/InjectDeclaration.h"
#include "framework/inject/LoomAbstractBootstrapper.h"
#include "framework/log/Verbosity.h"
#include "persistence/SaveBox.h"

namespace Tarnwick {

class LevelManager;
class RemoteConfig;
class UpdateStateMachine;

// The one bootstrap component of the program, on the boot scene's first object. It registers the
// shared services when it is created, starts the game on its first frame, and then drives the
// framework loop, the developer time-scale key and the flow state machine every frame and physics
// step. It also hosts the routines of plain objects that must outlive screen changes.
class Game : public Loom::Inject::LoomAbstractBootstrapper {
public:
    // Runs before every other component, so the flow's step comes first in each frame.
    static constexpr int kExecutionOrder = -1000;

    // --- settings (authored on the boot object) ---
    // The game's tuning record, handed to the flow state machine.
    engine::RecordRef<GameConfigs> gameConfigs;
    Loom::Verbosity verbosity = Loom::Verbosity::Verbose;
    bool stripHtmlTags = false;

    // --- run-time state ---
    // The persisted player state, shared by reference with every consumer.
    SaveBox mainSB;

    Game();
    ~Game() override;

    // The flow state machine; null before the start step.
    UpdateStateMachine* GetSM() const { return _globalStateMachine.get(); }

    // Filled by injection at the start step: the level manager on the same object.
    LevelManager* GetLevelManager() const { return _levelManager; }
    void SetLevelManager(LevelManager* levelManager) { _levelManager = levelManager; }

    // The developer key's rule: exactly 1 becomes 3, anything else (3, 0, 0.5) becomes 1.
    static float NextTimeScale(float current);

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
    void LoadSavedLevel();

    void SubscribeToConfigUpdate();

    std::unique_ptr<UpdateStateMachine> _globalStateMachine;
    LevelManager* _levelManager = nullptr;
    engine::Handle<RemoteConfig> _remoteConfig;
    engine::SubscriptionToken _configUpdate;
    engine::Subscription _fpsSection;
};

}  // namespace Tarnwick
