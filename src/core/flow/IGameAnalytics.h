#pragma once

namespace Tarnwick {

// What the flow reports to analytics: the game's start and every level's start. The analytics
// facade implements it; without one the flow reports nothing.
class IGameAnalytics {
public:
    virtual ~IGameAnalytics() = default;

    virtual void GameStarted() = 0;
    virtual void LevelStarted(int displayLevelIndex) = 0;
};

}  // namespace Tarnwick
