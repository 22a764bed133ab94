#include "combat/LevelDesignController.h"

#include <algorithm>

#include <fmt/format.h>

#include "combat/EnemyController.h"
#include "framework/log/A.h"

namespace Tarnwick {

namespace {

constexpr std::string_view kSender = "[LevelDesignController]";

using EnemyList = std::vector<engine::Handle<EnemyController>>;

EnemyList ToHandles(std::span<EnemyController* const> enemies) {
    return EnemyList(enemies.begin(), enemies.end());
}

// Moves the zombies whose world x lies in [from, to] (in either order) out of `working`.
EnemyList TakeBetween(std::vector<EnemyController*>& working, float from, float to) {
    const float low = std::min(from, to);
    const float high = std::max(from, to);
    EnemyList taken;
    std::erase_if(working, [&](EnemyController* enemy) {
        const float x = enemy->GetNode().Position().x;
        if (x < low || x > high) {
            return false;
        }
        taken.emplace_back(enemy);
        return true;
    });
    return taken;
}

// "Stage/Zombies/Walker 1": the names from the top of the tree down to the node.
std::string TreePath(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* parent = node.Parent(); parent != nullptr; parent = parent->Parent()) {
        path = parent->Name() + "/" + path;
    }
    return path;
}

bool IsInAGroup(const std::vector<StageData>& stages, const EnemyController* enemy) {
    return std::any_of(stages.begin(), stages.end(), [enemy](const StageData& stage) {
        const EnemyList& enemies = stage.EnemiesGroup.Enemies;
        return std::any_of(
            enemies.begin(), enemies.end(),
            [enemy](const engine::Handle<EnemyController>& listed) { return listed.Get() == enemy; });
    });
}

}  // namespace

void LevelDesignController::DeclareFields(engine::FieldList<LevelDesignController>& fields) {
    fields.Add("Stages", &LevelDesignController::Stages);
}

void LevelDesignController::Validate(const engine::JsonReader& source) const {
    const engine::JsonReader stages = source.Field("Stages");
    if (Stages.empty()) {
        stages.Error("a level needs at least one stage");
        return;
    }
    ReportZombiesInTwoGroups(stages);
    ReportZombiesInNoGroup(stages);
}

void LevelDesignController::ReportZombiesInNoGroup(const engine::JsonReader& stages) const {
    std::vector<EnemyController*> enemies;
    GetNode().GetComponentsInChildren(enemies, /*includeInactive=*/true);
    for (const EnemyController* enemy : enemies) {
        if (!IsInAGroup(Stages, enemy)) {
            stages.Warning(
                fmt::format("the zombie \"{}\" is in no stage group: it stays hidden and its stage clears "
                            "without it (grab-stage-enemies fills the groups)",
                            TreePath(enemy->GetNode())));
        }
    }
}

void LevelDesignController::ReportZombiesInTwoGroups(const engine::JsonReader& stages) const {
    std::vector<std::pair<const EnemyController*, std::size_t>> seen;
    for (std::size_t stage = 0; stage < Stages.size(); ++stage) {
        const auto& enemies = Stages[stage].EnemiesGroup.Enemies;
        for (std::size_t i = 0; i < enemies.size(); ++i) {
            const EnemyController* enemy = enemies[i].Get();
            if (enemy == nullptr) {
                continue;
            }
            const auto earlier = std::find_if(seen.begin(), seen.end(),
                                              [&](const auto& entry) { return entry.first == enemy; });
            if (earlier != seen.end()) {
                stages.Element(stage).Field("EnemiesGroup").Field("Enemies").Element(i).Error(fmt::format(
                    "zombie \"{}\" is in the group of stage {} already", enemy->GetNode().Name(), earlier->second));
                continue;
            }
            seen.emplace_back(enemy, stage);
        }
    }
}

std::vector<std::size_t> LevelDesignController::GrabAllStageEnemies(
    std::span<EnemyController* const> enemies) {
    if (Stages.size() <= 1) {
        Stages.resize(1);
        Stages[0].EnemiesGroup.Enemies = ToHandles(enemies);
        return {0};
    }
    std::vector<EnemyController*> working(enemies.begin(), enemies.end());
    std::vector<std::size_t> filled;
    for (std::size_t i = 0; i < Stages.size(); ++i) {
        if (!Stages[i].EndRunPoint) {
            Loom::A::Warning(fmt::format("End run point of {0} stage is null!", i), kSender);
            continue;
        }
        const std::size_t next = NextStageWithEndPoint(i);
        filled.push_back(i);
        if (next == Stages.size()) {
            // The stages after this one (if any) have no end point: they are only logged.
            Stages[i].EnemiesGroup.Enemies = ToHandles(working);
            working.clear();
            continue;
        }
        Stages[i].EnemiesGroup.Enemies =
            TakeBetween(working, Stages[i].EndRunPoint->Position().x, Stages[next].EndRunPoint->Position().x);
    }
    return filled;
}

std::size_t LevelDesignController::NextStageWithEndPoint(std::size_t stage) const {
    for (std::size_t next = stage + 1; next < Stages.size(); ++next) {
        if (Stages[next].EndRunPoint) {
            return next;
        }
    }
    return Stages.size();
}

}  // namespace Tarnwick
