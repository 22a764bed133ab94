#pragma once

#include <optional>

#include "engine/storage/KeyValueStore.h"
#include "persistence/SaveBox.h"

namespace Tarnwick {

// Moves a SaveBox between memory and the persistent key-value storage, one entry per field.
class SaveBoxLoader {
public:
    SaveBoxLoader() = delete;

    // Starts from `aSaveBox`, or from a fresh record when none is given, and replaces every field
    // whose key is in storage. Missing keys keep the field's current value; stored values are
    // taken as they are, except those below what the game can use (a negative level or coin count),
    // which are raised to it with a warning.
    static SaveBox Load(const engine::KeyValueStore& storage, std::optional<SaveBox> aSaveBox = {});

    // Stores all ten fields, changed or not. The save point around the call commits them, with
    // whatever else the save point holds.
    static void Write(engine::KeyValueStore& storage, const SaveBox& saveBox);
};

}  // namespace Tarnwick
