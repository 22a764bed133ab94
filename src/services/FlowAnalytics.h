#pragma once

#include "core/flow/IGameAnalytics.h"

namespace Tarnwick {

// The flow's reports, through the analytics facade: the game's start, and each level's start, win
// and loss with the displayed level number.
class FlowAnalytics final : public IGameAnalytics {
public:
    void GameStarted() override;
    void LevelStarted(int displayLevelIndex) override;
    void LevelCompleted(int displayLevelIndex) override;
    void LevelFailed(int displayLevelIndex) override;
};

}  // namespace Tarnwick
