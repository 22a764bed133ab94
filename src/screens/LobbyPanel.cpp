/*
 * Fills in the lobby from the saved state and turns its buttons into screen changes. LocalInit
 * connects the clicks once the base class has stored the flow and the save; Enable then rewrites
 * the texts on each showing, and the start button asks the flow for the next state. The settings
 * panel is a node of its own, opened and closed here, while its switches are run by
 * SettingsToggles on the same save.
 */
#include "screens/LobbyPanel.h"

#include <fmt/format.h>

#include "combat/LevelDesignController.h"
#include "core/flow/BetweenStatesData.h"
#include "core/flow/IGlobalFlow.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/log/A.h"
#include "persistence/SaveBox.h"
#include "screens/SettingsToggles.h"
#include "screens/VibrationController.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

// Named here only as template arguments to Enter.
class MergeState;
class ShootState;

LobbyPanel::LobbyPanel(const LobbyPanel& original, engine::TemplateCopy) : UICanvasPanel(original) {
    engine::FieldsOf<LobbyPanel>().Copy(original, *this);
}

void LobbyPanel::DeclareFields(engine::FieldList<LobbyPanel>& fields) {
    fields.Add("_startButton", &LobbyPanel::_startButton).Required();
    fields.Add("_levelText", &LobbyPanel::_levelText);
    fields.Add("_moneyBar", &LobbyPanel::_moneyBar);
    fields.Add("_settingsButton", &LobbyPanel::_settingsButton);
    fields.Add("_settingsPanel", &LobbyPanel::_settingsPanel);
    fields.Add("_settingsCloseButton", &LobbyPanel::_settingsCloseButton);
    fields.Add("_settings", &LobbyPanel::_settings);
}

void LobbyPanel::LocalInit() {
    if (_startButton) {
        _startClick = _startButton->onClick.SubscribeScoped([this] { ButtonsStartPressed(); });
    }
    if (_settingsButton) {
        _settingsClick = _settingsButton->onClick.SubscribeScoped([this] { OpenSettings(); });
    }
    if (_settingsCloseButton) {
        _settingsCloseClick = _settingsCloseButton->onClick.SubscribeScoped([this] { CloseSettings(); });
    }
    // The switches get the same SaveBox object as this panel, not a copy, so a change made there
    // is seen here.
    if (_settings && _mainSB != nullptr) {
        _settings->Init(*_mainSB);
    }
}

void LobbyPanel::OpenSettings() {
    if (!_settingsPanel) {
        return;
    }
    VibrationController::Button();
    GameSound::Play(SoundIds::ButtonClick);
    // The pause screen may have flipped a setting since the last opening, so the labels are
    // rewritten before they show.
    if (_settings) {
        _settings->Refresh();
    }
    _settingsPanel->SetActive(true);
}

void LobbyPanel::CloseSettings() {
    // Closing what is already closed returns here, before the click sound.
    if (!_settingsPanel || !_settingsPanel->ActiveSelf()) {
        return;
    }
    GameSound::Play(SoundIds::ButtonClick);
    _settingsPanel->SetActive(false);
}

bool LobbyPanel::IsSettingsOpen() const {
    // Asks for the whole hierarchy, so settings left open under a hidden lobby count as closed,
    // although their own flag is still set.
    return _settingsPanel && _settingsPanel->ActiveInHierarchy();
}

void LobbyPanel::Enable() {
    UICanvasPanel::Enable();
    // The lobby comes up with its settings closed, even if they were open when it was hidden.
    if (_settingsPanel) {
        _settingsPanel->SetActive(false);
    }
    if (_levelText && _mainSB != nullptr) {
        _levelText->text = fmt::format("Level {}", _mainSB->displayLevelIndex);
    }
    if (_moneyBar && _mainSB != nullptr) {
        _moneyBar->UpdateText(_mainSB->coins);
    }
}

void LobbyPanel::ButtonsStartPressed() {
    VibrationController::Button();
    GameSound::Play(SoundIds::ButtonClick);
    const LevelDesignController* level = _globalSM->StatesData().LevelController.Get();
    // Stages must hold at least one entry before front() is called below; on an empty list that
    // call is undefined.
    if (level == nullptr || level->Stages.empty()) {
        Loom::A::Error("The start button was pressed with no level set up", "[LobbyPanel]");
        return;
    }
    // Only the first stage decides: with stages {no merge, merge} the fight starts at once.
    if (level->Stages.front().HasMergeOnStage) {
        _globalSM->Enter<MergeState>();
    } else {
        _globalSM->Enter<ShootState>(false);
    }
}

}  // namespace Tarnwick
