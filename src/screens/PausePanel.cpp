/*
 * Ties the visibility of the pause screen to the engine's player pause. Show and Hide change both
 * together, and Toggle picks between them by the node's own active flag. Disable is the other way
 * out, taken when the screen root switches panels, and it has to release the pause as well.
 */
#include "screens/PausePanel.h"

#include "engine/runtime/Engine.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "screens/SettingsToggles.h"
#include "screens/VibrationController.h"

namespace Tarnwick {

PausePanel::PausePanel(const PausePanel& original, engine::TemplateCopy) : UICanvasPanel(original) {
    engine::FieldsOf<PausePanel>().Copy(original, *this);
}

void PausePanel::DeclareFields(engine::FieldList<PausePanel>& fields) {
    fields.Add("_resumeButton", &PausePanel::_resumeButton).Required();
    fields.Add("_quitButton", &PausePanel::_quitButton).Required();
    fields.Add("_settings", &PausePanel::_settings);
}

void PausePanel::LocalInit() {
    // Drops the earlier subscriptions, so a second Init does not make one click act twice.
    _clicks.clear();
    if (_settings && _mainSB != nullptr) {
        _settings->Init(*_mainSB);
    }
    if (_resumeButton) {
        _clicks.push_back(_resumeButton->onClick.SubscribeScoped([this] {
            VibrationController::Button();
            Hide();
        }));
    }
    if (_quitButton) {
        _clicks.push_back(_quitButton->onClick.SubscribeScoped([this] {
            if (engine::Engine* engine = GetEngine()) {
                engine->RequestQuit();
            }
        }));
    }
}

void PausePanel::Show() {
    // The switches may have been changed in the lobby since this panel last showed.
    if (_settings) {
        _settings->Refresh();
    }
    GetNode().SetActive(true);
    SetPaused(true);
}

void PausePanel::Hide() {
    GetNode().SetActive(false);
    SetPaused(false);
}

void PausePanel::Toggle() {
    if (IsShown()) {
        Hide();
    } else {
        Show();
    }
}

void PausePanel::Disable() {
    UICanvasPanel::Disable();
    // The root also disables panels that were not showing, so the pause is lifted only if one is
    // in force.
    if (const engine::Engine* engine = GetEngine(); engine != nullptr && engine->PlayerPaused()) {
        SetPaused(false);
    }
}

void PausePanel::SetPaused(bool paused) {
    if (engine::Engine* engine = GetEngine()) {
        engine->SetPlayerPaused(paused);
    }
}

}  // namespace Tarnwick
