#pragma once

namespace Tarnwick {

class IGameAnalytics;
class ILevelBoard;
class ILevelCharacter;
class ILevelEnemies;

// The parts of the game the start and the level set-up call on besides the screens and the camera.
// Each is filled by the part that implements it; a step whose part is missing is skipped.
struct LevelStartPieces {
    ILevelCharacter* Character = nullptr;
    ILevelEnemies* Enemies = nullptr;
    ILevelBoard* Board = nullptr;
    IGameAnalytics* Analytics = nullptr;
};

}  // namespace Tarnwick
