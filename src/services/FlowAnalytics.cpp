/*
 * Forwards the flow's four reports straight to the static StatsWrapper calls; the object keeps no
 * state, and the displayed level number passes through unchanged.
 */
#include "services/FlowAnalytics.h"

#include "services/StatsWrapper.h"

namespace Tarnwick {

void FlowAnalytics::GameStarted() {
    StatsWrapper::GameStarted();
}

void FlowAnalytics::LevelStarted(int displayLevelIndex) {
    StatsWrapper::LevelStarted(displayLevelIndex);
}

void FlowAnalytics::LevelCompleted(int displayLevelIndex) {
    StatsWrapper::LevelCompleted(displayLevelIndex);
}

void FlowAnalytics::LevelFailed(int displayLevelIndex) {
    StatsWrapper::LevelFailed(displayLevelIndex);
}

}  // namespace Tarnwick
