/*
 * Ties a storage batch to the lifetime of an object: the constructor opens the batch, the
 * destructor closes it and logs the outcome. A constant table gives each kind its log name and its
 * keys, and a compile-time check holds the table in the order of the enum.
 */
#include "persistence/SavePoint.h"

#include <fmt/format.h>

#include <array>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "framework/log/A.h"

namespace Tarnwick {

namespace {

constexpr std::string_view kSender = "[SavePoint]";
constexpr std::string_view kProgress = "the ten progress keys";
constexpr std::string_view kBoard = "every <index>CELL_PREF";

// In the order of a player's day; docs/architecture.md lists the same.
constexpr std::array<SavePoint::Description, 12> kSavePoints = {{
    {SavePoint::Kind::Purchase, "purchase", "the ten progress keys (coins, boughtWeapons) and every <index>CELL_PREF"},
    {SavePoint::Kind::Merge, "merge", kBoard},
    {SavePoint::Kind::Destroy, "destroy", kBoard},
    {SavePoint::Kind::Move, "move", kBoard},
    {SavePoint::Kind::TutorialWeapon, "tutorial weapon", kBoard},
    {SavePoint::Kind::TutorialPassed, "tutorial passed", "the ten progress keys (isPassedTutorial)"},
    {SavePoint::Kind::StageCoins, "stage coins", "the ten progress keys (coins)"},
    {SavePoint::Kind::FightLeft, "fight left", kProgress},
    {SavePoint::Kind::Win, "win",
     "the ten progress keys (isLoseOnLastLevel, levelIndex, displayLevelIndex) and WAVES_PASSED_FOR_ALL_TIME"},
    {SavePoint::Kind::Loss, "loss", "the ten progress keys (isLoseOnLastLevel)"},
    {SavePoint::Kind::FirstLaunch, "first launch", "first_launch"},
    {SavePoint::Kind::Settings, "settings", "the ten progress keys (enableSounds, enableVibro)"},
}};

// Swapping the Win and Loss entries, for example, would stop the build. The loop walks the table,
// not the enum, so a kind added at the end of the enum also needs a new entry here and a larger
// array size.
constexpr bool InKindOrder() {
    for (std::size_t i = 0; i < kSavePoints.size(); ++i) {
        if (static_cast<std::size_t>(kSavePoints[i].kind) != i) {
            return false;
        }
    }
    return true;
}
static_assert(InKindOrder(), "Describe looks a save point up by its kind's number");

// "coins 40, boughtWeapons 1, 0CELL_PREF 0": what the commit is about to write, for the log.
std::string PendingText(const engine::KeyValueStore& storage) {
    std::string text;
    for (const std::string& key : storage.PendingKeys()) {
        if (!text.empty()) {
            text += ", ";
        }
        // A pending key that the storage no longer has was removed in this batch, so there is no
        // value to read.
        text += storage.HasKey(key) ? fmt::format("{} {}", key, storage.GetInt(key)) : key + " deleted";
    }
    return text;
}

}  // namespace

std::span<const SavePoint::Description> SavePoint::All() {
    return kSavePoints;
}

const SavePoint::Description& SavePoint::Describe(Kind kind) {
    // No range check: the kind must be one of the named enumerators.
    return kSavePoints[static_cast<std::size_t>(kind)];
}

SavePoint::SavePoint(engine::KeyValueStore* storage, Kind kind) : _storage(storage), _kind(kind) {
    // The pointer is not owned, and the destructor uses it again, so the storage must outlive the
    // save point.
    if (_storage != nullptr) {
        _storage->BeginBatch();
    }
}

SavePoint::~SavePoint() {
    if (_storage == nullptr) {
        return;
    }
    // Read before EndBatch, while the changes still count as pending.
    const std::string pending = PendingText(*_storage);
    const engine::KeyValueStore::FlushResult result = _storage->EndBatch();
    if (!result.ok) {
        Loom::A::Error(fmt::format("The {} could not be saved: {}", Describe(_kind).name, result.error), kSender);
    } else if (!_storage->InBatch() && !pending.empty()) {
        // A nested save point finds the outer batch still open and logs nothing. A tutorial weapon
        // inside a purchase therefore gives one line, under the purchase's name, listing the keys
        // of both.
        Loom::A::Verbose(fmt::format("Saved the {}: {}", Describe(_kind).name, pending), kSender);
    }
}

}  // namespace Tarnwick
