#include "services/FlowAnalytics.h"

#include "services/StatsWrapper.h"

namespace Tarnwick {

void FlowAnalytics::GameStarted() {
    StatsWrapper::GameStarted();
}

void FlowAnalytics::LevelStarted(int displayLevelIndex) {
    StatsWrapper::LevelStarted(displayLevelIndex);
}

}  // namespace Tarnwick
