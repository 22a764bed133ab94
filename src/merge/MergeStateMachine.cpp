/*
 * Builds the board's three interaction states and hands the machine itself to drag and merging; it
 * enters none of them, so the owner must do that, as Merger does with idle.
 */
#include "merge/MergeStateMachine.h"

#include <memory>

#include "merge/MergeDragState.h"
#include "merge/MergeIdleState.h"
#include "merge/MergeMergingState.h"

namespace Tarnwick {

MergeStateMachine::MergeStateMachine(MergePanel& panel, Merger& merger, engine::Component& game,
                                     const GameConfigs& gameConfigs, IGlobalFlow& globalSM) {
    AddState(std::make_unique<MergeIdleState>(game));
    AddState(std::make_unique<MergeDragState>(globalSM, merger, *this, panel, gameConfigs, game));
    AddState(std::make_unique<MergeMergingState>(panel, merger, game, *this));
}

}  // namespace Tarnwick
