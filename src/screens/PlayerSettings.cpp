#include "screens/PlayerSettings.h"

#include "framework/log/A.h"
#include "persistence/SaveBox.h"
#include "persistence/SaveBoxLoader.h"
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
    if (auto result = SaveBoxLoader::Write(*storage, saveBox); !result.ok) {
        Loom::A::Error(result.error, "[PlayerSettings]");
    }
}

}  // namespace Tarnwick
