/*
 * Copies the progress record to and from key-value storage, walking SaveBox::Fields() both ways so
 * that reading and writing share the same keys.
 */
#include "persistence/SaveBoxLoader.h"

#include <fmt/format.h>

#include "framework/log/A.h"

namespace Tarnwick {
namespace {
constexpr std::string_view kSender = "[SaveBoxLoader]";
}  // namespace

SaveBox SaveBoxLoader::Load(const engine::KeyValueStore& storage, std::optional<SaveBox> aSaveBox) {
    SaveBox saveBox = aSaveBox.value_or(SaveBox{});
    for (const SaveBox::Field& field : SaveBox::Fields()) {
        if (!storage.HasKey(field.Key()))
            continue;
        const std::int32_t stored = storage.GetInt(field.Key());
        // A stored coins value of -5 becomes 0 in memory only; storage keeps -5 until the next
        // write, so a further load would warn again.
        const std::int32_t usable = field.Usable(stored);
        if (usable != stored) {
            Loom::A::Warning(fmt::format("The saved \"{}\" of {} is out of range; the game uses {}.", field.Key(),
                                         stored, usable),
                             kSender);
        }
        field.SetStored(saveBox, usable);
    }
    return saveBox;
}

void SaveBoxLoader::Write(engine::KeyValueStore& storage, const SaveBox& saveBox) {
    // Only a warning: the values are still handed to the storage below.
    if (!storage.InBatch()) {
        Loom::A::Warning("The progress was written outside a save point; it waits for the next one.", kSender);
    }
    for (const SaveBox::Field& field : SaveBox::Fields()) {
        storage.SetInt(field.Key(), field.GetInt(saveBox));
    }
}

}  // namespace Tarnwick
