/*
 * Connects two buttons to the sound and vibration flags of a shared SaveBox. A tap passes the
 * opposite of the current flag to PlayerSettings, which stores, applies and saves it, and Refresh
 * then rewrites the labels from the SaveBox. No second copy of the flags is kept, so several
 * panels can show the same settings, each needing a Refresh after a change made elsewhere.
 */
#include "screens/SettingsToggles.h"

#include <vector>

#include "engine/runtime/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "persistence/SaveBox.h"
#include "screens/PlayerSettings.h"
#include "screens/VibrationController.h"
#include "sound/GameSound.h"
#include "sound/SoundIds.h"

namespace Tarnwick {

SettingsToggles::SettingsToggles(const SettingsToggles& original, engine::TemplateCopy) : Component(original) {
    engine::FieldsOf<SettingsToggles>().Copy(original, *this);
}

void SettingsToggles::DeclareFields(engine::FieldList<SettingsToggles>& fields) {
    fields.Add("_soundToggle", &SettingsToggles::_soundToggle).Required();
    fields.Add("_vibrationToggle", &SettingsToggles::_vibrationToggle).Required();
}

void SettingsToggles::Init(SaveBox& saveBox) {
    // Kept as a plain pointer, so the SaveBox must outlive this component. Until it is set,
    // Refresh and both toggles do nothing.
    _saveBox = &saveBox;
    if (_soundToggle) {
        _soundClick = _soundToggle->onClick.SubscribeScoped([this] { ToggleSound(); });
    }
    if (_vibrationToggle) {
        _vibrationClick = _vibrationToggle->onClick.SubscribeScoped([this] { ToggleVibration(); });
    }
    // Replaces the texts the buttons were built with by the saved values.
    Refresh();
}

void SettingsToggles::Refresh() {
    if (_saveBox == nullptr) {
        return;
    }
    SetLabel(_soundToggle.Get(), _saveBox->enableSounds ? "SOUND: ON" : "SOUND: OFF");
    SetLabel(_vibrationToggle.Get(), _saveBox->enableVibro ? "VIBRATION: ON" : "VIBRATION: OFF");
}

// Every text of the button (the label and its shadow) says the same.
void SettingsToggles::SetLabel(engine::Button* toggle, const char* text) {
    if (toggle == nullptr) {
        return;
    }
    std::vector<engine::Text*> texts;
    toggle->GetNode().GetComponentsInChildren(texts, true);
    for (engine::Text* label : texts) {
        label->text = text;
    }
}

void SettingsToggles::ToggleSound() {
    if (_saveBox == nullptr) {
        return;
    }
    // The flag is flipped from its present value, so true becomes false. Without an engine the
    // storage is null and the change is applied but not saved.
    PlayerSettings::SetSound(*_saveBox, !_saveBox->enableSounds, GetEngine() ? GetEngine()->Storage() : nullptr);
    // Turned on, the click is the first thing heard; turned off, nothing is.
    GameSound::Play(SoundIds::ButtonClick);
    Refresh();
}

void SettingsToggles::ToggleVibration() {
    if (_saveBox == nullptr) {
        return;
    }
    PlayerSettings::SetVibration(*_saveBox, !_saveBox->enableVibro, GetEngine() ? GetEngine()->Storage() : nullptr);
    // This click follows the sound setting, not the one being changed.
    GameSound::Play(SoundIds::ButtonClick);
    // Turned on, the switch buzzes once so the player feels it is back.
    VibrationController::Button();
    Refresh();
}

}  // namespace Tarnwick
