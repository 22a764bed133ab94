#pragma once

#include <vector>

#include "engine/scene/Handle.h"

namespace Tarnwick {

class CameraMover;
class CoinsController;
class Curtain;
class EnemyController;
class LevelDesignController;
class Merger;
class PlayerCharacterContainer;

// The objects the flow's states hand to each other; one record for the whole process. Its members are
// only declared here, so every game folder may hold the record without including the folders its
// members live in. Scene objects are held by handle (the level's die with the level scene); the merge
// board and the coins are plain objects the flow owns for the whole process.
struct BetweenStatesData {
    // Set when the flow is built.
    engine::Handle<Tarnwick::CameraMover> CameraMover;
    engine::Handle<Tarnwick::Curtain> Curtain;
    Tarnwick::Merger* Merger = nullptr;
    Tarnwick::CoinsController* CoinsController = nullptr;

    // Replaced at every level start.
    engine::Handle<Tarnwick::PlayerCharacterContainer> PlayerCharacter;
    std::vector<engine::Handle<Tarnwick::EnemyController>> EnemiesOnScene;
    engine::Handle<Tarnwick::LevelDesignController> LevelController;
    // False at each level start; set by the victory or the player's death, so a level ends once.
    bool IsLevelEnded = false;
};

}  // namespace Tarnwick
