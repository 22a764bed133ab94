#pragma once

namespace Tarnwick {

// What the flow reports to analytics: the game's start and every level's start, win and loss, with
// the displayed level number. The analytics facade implements it; without one the flow reports
// nothing.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void GameStarted() = 0;
    virtual void LevelStarted(int displayLevelIndex) = 0;
    virtual void LevelCompleted(int displayLevelIndex) = 0;
    virtual void LevelFailed(int displayLevelIndex) = 0;
};

}  // namespace Tarnwick
