/*
 * Brings the running game and the stored save into line with the two settings. A setter writes its
 * flag into the SaveBox first, because Apply and Save both read the new value from there.
 */
#include "screens/PlayerSettings.h"

#include "persistence/SaveBox.h"
#include "persistence/SaveBoxLoader.h"
#include "persistence/SavePoint.h"
#include "screens/VibrationController.h"
#include "sound/GameSound.h"

namespace Tarnwick {

void PlayerSettings::Apply(const SaveBox& saveBox) {
    GameSound::SetEnabled(saveBox.enableSounds);
    VibrationController::SetEnabled(saveBox.enableVibro);
}

void PlayerSettings::SetSound(SaveBox& saveBox, bool enabled, engine::KeyValueStore* storage) {
    saveBox.enableSounds = enabled;
    Apply(saveBox);
    Save(saveBox, storage);
}

void PlayerSettings::SetVibration(SaveBox& saveBox, bool enabled, engine::KeyValueStore* storage) {
    saveBox.enableVibro = enabled;
    Apply(saveBox);
    Save(saveBox, storage);
}

void PlayerSettings::Save(const SaveBox& saveBox, engine::KeyValueStore* storage) {
    if (storage == nullptr) {
        return;
    }
    // A named local, so the save point is opened before the write and lasts until the function
    // returns.
    const SavePoint save(storage, SavePoint::Kind::Settings);
    SaveBoxLoader::Write(*storage, saveBox);
}

}  // namespace Tarnwick
