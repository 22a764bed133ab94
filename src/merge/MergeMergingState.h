#pragma once

#include <utility>

#include "core/statemachine/IPayloadState.h"
#include "engine/scene/Handle.h"
#include "engine/time/Routine.h"

namespace engine {
class Component;
}

namespace Tarnwick {

class CellContainer;
class MergePanel;
class MergeStateMachine;
class Merger;

// Two icons of one type spread apart, join on the target cell and give way to an icon of the next
// type. The animation runs on the bootstrap, so it completes even when the screen changes meanwhile.
class MergeMergingState
    : public IPayloadState<std::pair<engine::Handle<CellContainer>, engine::Handle<CellContainer>>> {
public:
    // (from, to)
    using Payload = std::pair<engine::Handle<CellContainer>, engine::Handle<CellContainer>>;
    // Each of the two moves takes a tenth of a second.
    static constexpr float kMoveRate = 10.0f;
    static constexpr float kPause = 0.1f;

    MergeMergingState(MergePanel& panel, Merger& merger, engine::Component& game, MergeStateMachine& mergeSM)
        : _uiRoot(panel), _merger(merger), _game(game), _mergeSM(mergeSM) {}

    void Enter(Payload cells) override;
    void Exit() override {}

    engine::Routine MergeEvent(engine::Handle<CellContainer> from, engine::Handle<CellContainer> to);

private:
    MergePanel& _uiRoot;
    Merger& _merger;
    engine::Component& _game;
    MergeStateMachine& _mergeSM;
};

}  // namespace Tarnwick
