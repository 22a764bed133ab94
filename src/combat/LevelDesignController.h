#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "combat/StageData.h"
#include "engine/content/FieldList.h"
#include "engine/scene/Component.h"

namespace Tarnwick {

class EnemyController;

// The level scene's description of its stages, on the level's "Stage" object: one per level scene.
// Levels run along world +X, so stages follow each other in x and every end point faces +X.
class LevelDesignController : public engine::Component {
public:
    // Persistent storage key of the number of stages won over all time.
    static constexpr std::string_view WAVES_PASSED_FOR_ALL_TIME = "WAVES_PASSED_FOR_ALL_TIME";

    std::vector<StageData> Stages;
    std::int32_t CurrentPlayerStage = 0;

    // The authoring command "Grab All Stage Enemies": hands `enemies` (every zombie of the level,
    // inactive ones included, in hierarchy order) to the stages by world x. Stage i takes the
    // zombies from its end point's x to the next stage's, both included; the last stage takes the
    // rest, and with one stage or none stage 0 takes them all (a missing stage 0 is added). A stage
    // without an end point is logged and keeps its group; the stage before it then reaches to the
    // next stage that has one. Returns the indices of the stages whose groups were replaced.
    std::vector<std::size_t> GrabAllStageEnemies(std::span<EnemyController* const> enemies);

    static void DeclareFields(engine::FieldList<LevelDesignController>& fields);
    // A level without stages, or a zombie in two stages' groups (the later stage could never be
    // cleared), is an error. A zombie below the controller's node that no stage lists is a warning:
    // it would stay hidden and its stage would clear without it.
    void Validate(const engine::JsonReader& source) const;

private:
    void ReportZombiesInTwoGroups(const engine::JsonReader& stages) const;
    void ReportZombiesInNoGroup(const engine::JsonReader& stages) const;
    // The first stage after `stage` that has an end point, or Stages.size().
    std::size_t NextStageWithEndPoint(std::size_t stage) const;
};

}  // namespace Tarnwick
