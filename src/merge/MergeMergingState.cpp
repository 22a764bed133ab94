/*
 * Plays the joining of two icons as a routine that runs on the bootstrap component. Both icons
 * glide to opposite sides of the target cell, wait, and close onto its centre. They are then
 * removed, Merger creates the next weapon in that cell, and the panel adds its effect.
 */
#include "merge/MergeMergingState.h"

#include <cmath>

#include <algorithm>

#include <glm/glm.hpp>

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "merge/CellContainer.h"
#include "merge/MergeIdleState.h"
#include "merge/MergePanel.h"
#include "merge/MergeStateMachine.h"
#include "merge/Merger.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

void MergeMergingState::Enter(Payload cells) {
    _game.StartRoutine(MergeEvent(cells.first, cells.second));
}

engine::Routine MergeMergingState::MergeEvent(engine::Handle<CellContainer> from, engine::Handle<CellContainer> to) {
    const engine::Time& time = _game.GetEngine()->GetTime();
    const glm::vec3 side = _uiRoot.MergeSpread();
    engine::Handle<engine::Node> fromIcon = from ? from->CurrentIcon : nullptr;
    engine::Handle<engine::Node> toIcon = to ? to->CurrentIcon : nullptr;
    // The level load may rebuild the board under a running merge: then there is nothing to join.
    const auto stillThere = [&] { return from && to && fromIcon && toIcon; };
    const glm::vec3 startFrom = fromIcon ? fromIcon->Position() : glm::vec3(0.0f);
    const glm::vec3 startTo = toIcon ? toIcon->Position() : glm::vec3(0.0f);
    // The loop ends on the first step past 1, and the clamp makes that step land exactly on the
    // goal: with frames of 0.016 s, t grows by 0.16, and the seventh step gives 1.12, used as 1.
    for (float t = 0.0f; t <= 1.0f && stillThere();) {
        t += kMoveRate * time.DeltaTime();
        const float share = std::clamp(t, 0.0f, 1.0f);
        // Read anew each frame, so the icons keep to the cell if it moves.
        const glm::vec3 toCell = to->GetNode().Position();
        fromIcon->SetPosition(glm::mix(startFrom, toCell + side, share));
        toIcon->SetPosition(glm::mix(startTo, toCell - side, share));
        co_await engine::WaitFrame{};
    }
    co_await engine::WaitSeconds{kPause};
    for (float t = 0.0f; t <= 1.0f && stillThere();) {
        t += kMoveRate * time.DeltaTime();
        const float share = std::clamp(t, 0.0f, 1.0f);
        const glm::vec3 toCell = to->GetNode().Position();
        fromIcon->SetPosition(glm::mix(toCell + side, toCell, share));
        toIcon->SetPosition(glm::mix(toCell - side, toCell, share));
        co_await engine::WaitFrame{};
    }
    if (stillThere()) {
        // Copied before the removals, so the new weapon does not depend on what the cell holds
        // after them.
        const WeaponType oldType = to->WeaponType;
        // The tone rises a semitone with every tier the merge reaches.
        GameSound::PlayPitched(SoundIds::IconMerge, std::exp2(static_cast<float>(oldType) / 12.0f));
        from->RemoveIcon(true);
        to->RemoveIcon(true);
        _merger.CreateOnCellNewLevelWeapon(*to, oldType);
        _uiRoot.CreateOnMergeEffect(*to);
    }
    // Reached even when the pair was lost; otherwise the machine would stay in this state and
    // Merger::IsCanAction would refuse further presses.
    _mergeSM.Enter<MergeIdleState>(MergeIdleState::Payload{});
}

}  // namespace Tarnwick
