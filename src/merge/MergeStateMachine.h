#pragma once

#include "core/statemachine/UpdateStateMachine.h"

namespace engine {
class Component;
}

namespace Tarnwick {

class IGlobalFlow;
class MergePanel;
class Merger;
struct GameConfigs;

// The board's pointer interaction: idle (dropped icons glide home), drag (an icon follows the
// finger and its drop is resolved) and merging (two icons join into the next type).
class MergeStateMachine : public UpdateStateMachine {
public:
    MergeStateMachine(MergePanel& panel, Merger& merger, engine::Component& game, const GameConfigs& gameConfigs,
                      IGlobalFlow& globalSM);
};

}  // namespace Tarnwick
