#include "core/LoseState.h"

#include "combat/ShootingPanel.h"
#include "core/GlobalStateMachine.h"
#include "core/LosePanel.h"
#include "core/flow/IGameAnalytics.h"
#include "data/CoinsController.h"
#include "data/GameConfigs.h"
#include "framework/core/LoomDelayed.h"
#include "persistence/SaveBox.h"
#include "screens/UIRootCanvas.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

// A death in a fight leaves the fight's screen up until the defeat panel replaces it, so the
// killing blow's flash and the emptied health show; any other screen goes at once.
void LoseState::Enter() {
    const ShootingPanel* fightScreen = _uiRoot.FindPanel<ShootingPanel>();
    if (fightScreen == nullptr || !fightScreen->IsShown()) {
        _uiRoot.DeactivatePanels();
    }
    _mainSB.isLoseOnLastLevel = true;
    GameSound::StopMusic();
    GameSound::Play(SoundIds::DefeatSting);
    {
        const SavePoint save = _globalSM.OpenSavePoint(SavePoint::Kind::Loss);
        _globalSM.SaveProgress();
    }
    if (IGameAnalytics* analytics = _globalSM.Pieces().Analytics) {
        analytics->LevelFailed(_mainSB.displayLevelIndex);
    }
    _globalSM.StopLevelEnemies();
    if (CoinsController* coins = _globalSM.StatesData().CoinsController) {
        coins->GrabAllCoins([this] { ShowPanelLater(); });
    } else {
        ShowPanelLater();
    }
}

// A developer aid may have moved the flow on during the pause.
void LoseState::ShowPanelLater() {
    Loom::LoomDelayed::Call(_gameConfigs.TimeBeforeLosePanel, [this] {
        if (_globalSM.IsActive("LoseState")) {
            _uiRoot.EnablePanel<LosePanel>();
        }
    });
}

}  // namespace Tarnwick
