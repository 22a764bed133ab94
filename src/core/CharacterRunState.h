#pragma once

#include "core/statemachine/IState.h"
#include "core/statemachine/IUpdateState.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Node.h"
#include "engine/time/Routine.h"

namespace Tarnwick {

class Game;
class GlobalStateMachine;
class PlayerCharacterContainer;
class UIRootCanvas;
struct GameConfigs;

// The run from a cleared stage to the next one's end point: the character turns toward the run,
// runs, turns to face the next fight, and the flow goes on to a merge phase or straight to the
// fight. The camera eases along behind it all the while. The run sequence is hosted by the bootstrap,
// so a screen change never stops it; only its last step leaves this state.
class CharacterRunState : public IState, public IUpdateState {
public:
    static constexpr float kPauseSeconds = 0.2f;
    static constexpr float kFaceFightSeconds = 0.5f;
    // Turning in place ends once the two facings agree this closely (a dot product).
    static constexpr float kFacingDot = 0.999f;

    CharacterRunState(GlobalStateMachine& globalSM, UIRootCanvas& uiRoot, const GameConfigs& gameConfigs, Game& game)
        : _globalSM(globalSM), _uiRoot(uiRoot), _gameConfigs(gameConfigs), _game(game) {}

    void Enter() override;
    void Update() override;
    void Exit() override {}

    const engine::Node* EndPoint() const { return _endPoint.Get(); }

private:
    engine::Routine RunSequence(engine::Handle<PlayerCharacterContainer> character);
    engine::Routine TurnInPlace(engine::Handle<PlayerCharacterContainer> character);
    engine::Routine FaceTheFight(engine::Handle<PlayerCharacterContainer> character);
    void ContinueAfterRun();
    float DeltaTime() const;

    GlobalStateMachine& _globalSM;
    UIRootCanvas& _uiRoot;
    const GameConfigs& _gameConfigs;
    Game& _game;
    engine::Handle<engine::Node> _endPoint;
};

}  // namespace Tarnwick
