#pragma once

#include "combat/CharacterTarget.h"
#include "core/flow/ILevelEnemies.h"
#include "engine/events/Subscription.h"

namespace engine {
class Engine;
}

namespace Tarnwick {

class IGlobalFlow;
class UIRootCanvas;
struct GameConfigs;
struct SaveBox;

// The level set-up's zombie step: every zombie of the loaded scenes is initialised, listed in the
// shared record and hidden until its wave comes. It also shows the zombies and the wave in the
// state dump (sections `enemies` and `wave`).
class LevelEnemies : public ILevelEnemies {
public:
    LevelEnemies(engine::Engine& engine, IGlobalFlow& globalSM, const GameConfigs& gameConfigs,
                 UIRootCanvas* uiRoot, SaveBox& mainSB);

    void SetUp(BetweenStatesData& data) override;

    // The character as the zombies and the fight reach it.
    CharacterTarget& Character() { return _target; }

private:
    void RegisterDump();

    engine::Engine& _engine;
    IGlobalFlow& _globalSM;
    const GameConfigs& _gameConfigs;
    UIRootCanvas* _uiRoot;
    SaveBox& _mainSB;
    CharacterTarget _target;
    engine::Subscription _enemiesDump;
    engine::Subscription _waveDump;
};

}  // namespace Tarnwick
