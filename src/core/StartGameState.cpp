#include "core/StartGameState.h"

#include "core/GlobalStateMachine.h"
#include "core/LoadLevelState.h"
#include "core/flow/IGameAnalytics.h"
#include "core/flow/LevelLoadingType.h"

namespace Tarnwick {

// The start is reported after the load was asked for; the load itself completes frames later.
void StartGameState::Enter() {
    _globalSM.Enter<LoadLevelState>(LevelLoadingType::LastSaved);
    if (IGameAnalytics* analytics = _globalSM.Pieces().Analytics) {
        analytics->GameStarted();
    }
}

}  // namespace Tarnwick
