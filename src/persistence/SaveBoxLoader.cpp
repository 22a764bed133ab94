/*
 * Walks SaveBox::Fields in both directions, so loading and saving share the same keys and a field
 * added to that table is persisted without a change here.
 */
#include "persistence/SaveBoxLoader.h"

namespace Tarnwick {

SaveBox SaveBoxLoader::Load(const engine::KeyValueStore& storage, std::optional<SaveBox> aSaveBox) {
    SaveBox saveBox = aSaveBox.value_or(SaveBox{});
    for (const SaveBox::Field& field : SaveBox::Fields()) {
        if (!storage.HasKey(field.Key()))
            continue;
        field.SetStored(saveBox, storage.GetInt(field.Key()));
    }
    return saveBox;
}

engine::KeyValueStore::FlushResult SaveBoxLoader::Write(engine::KeyValueStore& storage,
                                                        const SaveBox& saveBox) {
    for (const SaveBox::Field& field : SaveBox::Fields()) {
        storage.SetInt(field.Key(), field.GetInt(saveBox));
    }
    // Flushed after the loop, so one result covers the whole record.
    return storage.Flush();
}

}  // namespace Tarnwick
