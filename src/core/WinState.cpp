#include "core/WinState.h"

#include "combat/LevelDesignController.h"
#include "core/GlobalStateMachine.h"
#include "core/WinPanel.h"
#include "core/flow/IGameAnalytics.h"
#include "data/GameConfigs.h"
#include "framework/core/LoomDelayed.h"
#include "persistence/SaveBox.h"
#include "persistence/SavedNumber.h"
#include "screens/UIRootCanvas.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

// Analytics get the number of the level just won, before it is raised.
void WinState::Enter() {
    _mainSB.isLoseOnLastLevel = false;
    GameSound::StopMusic();
    GameSound::Play(SoundIds::VictorySting);
    if (IGameAnalytics* analytics = _globalSM.Pieces().Analytics) {
        analytics->LevelCompleted(_mainSB.displayLevelIndex);
    }
    _mainSB.levelIndex = SavedNumber::Add(_mainSB.levelIndex, 1, "levelIndex");
    _mainSB.displayLevelIndex = SavedNumber::Add(_mainSB.displayLevelIndex, 1, "displayLevelIndex");
    SaveWin();
    _uiRoot.DeactivatePanels();
    // A developer aid may have moved the flow on during the pause.
    Loom::LoomDelayed::Call(_gameConfigs.TimeBeforeWinPanel, [this] {
        if (_globalSM.IsActive("WinState")) {
            _uiRoot.EnablePanel<WinPanel>();
        }
    });
}

// The progress and the waves counter are one save point.
void WinState::SaveWin() {
    const SavePoint save = _globalSM.OpenSavePoint(SavePoint::Kind::Win);
    _globalSM.SaveProgress();
    if (LevelDesignController* level = _globalSM.StatesData().LevelController.Get()) {
        level->SaveNewWavesAmount();
    }
}

}  // namespace Tarnwick
