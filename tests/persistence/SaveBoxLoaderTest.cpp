/*
 * Exercises the path between a SaveBox record and the key-value store it is kept in, in both
 * directions. A fixture opens a store on save.db in a temporary directory; the loading tests put
 * single integers into it and compare the record that comes back, starting from the initial values
 * or from a record handed in. The writing tests put a whole record through a SavePoint and read it
 * with a second store opened on the same path, so they judge what reached the file and not what
 * the first store holds in memory.
 */
#include "persistence/SaveBoxLoader.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/platform/CapturingLogSink.h"
#include "framework/log/A.h"
#include "persistence/SavePoint.h"
#include "support/TempDir.h"

namespace Tarnwick {
namespace {

// The keys as saves on players' devices spell them; written out here so that a renamed field shows.
const std::vector<std::string> kKeys = {
    "enableSounds", "enableVibro",   "levelIndex",        "lastLevelID",      "displayLevelIndex",
    "coins",        "boughtWeapons", "isLoseOnLastLevel", "isPassedTutorial", "leadboardPlace"};

class SaveBoxLoaderTest : public ::testing::Test {
protected:
    // A failed assertion here makes googletest skip the test body, so no test runs on a store that
    // did not open.
    void SetUp() override { ASSERT_TRUE(_storage.Open(SavePath()).ok); }
    std::filesystem::path SavePath() const { return _dir.Path() / "save.db"; }

    // Declared before the store, so it is constructed first and destroyed last: the directory
    // outlives the store that has a file in it.
    zm::test::TempDir _dir;
    engine::KeyValueStore _storage;
};

TEST_F(SaveBoxLoaderTest, TheFieldTableListsEveryKeyOnceInDeclarationOrder) {
    std::vector<std::string> keys;
    for (const SaveBox::Field& field : SaveBox::Fields())
        keys.emplace_back(field.Key());
    // Comparing whole vectors catches a missing, extra, repeated or reordered key at once.
    EXPECT_EQ(keys, kKeys);
}

TEST_F(SaveBoxLoaderTest, AFirstRunGivesTheInitialValues) {
    const SaveBox loaded = SaveBoxLoader::Load(_storage);
    EXPECT_TRUE(loaded.enableSounds);
    EXPECT_TRUE(loaded.enableVibro);
    EXPECT_EQ(loaded.levelIndex, 0);
    EXPECT_EQ(loaded.lastLevelID, 0);
    EXPECT_EQ(loaded.displayLevelIndex, 1);
    EXPECT_EQ(loaded.coins, 0);
    EXPECT_EQ(loaded.boughtWeapons, 0);
    EXPECT_FALSE(loaded.isLoseOnLastLevel);
    EXPECT_FALSE(loaded.isPassedTutorial);
    EXPECT_EQ(loaded.leadboardPlace, 24);
}

TEST_F(SaveBoxLoaderTest, AStoredBooleanIsTrueExactlyWhenAboveZero) {
    // The negative rows matter: a plain "not zero" test would read -1 and INT32_MIN as true.
    const struct {
        std::int32_t stored;
        bool expected;
    } cases[] = {{2, true}, {1, true}, {INT32_MAX, true}, {0, false}, {-1, false}, {INT32_MIN, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        // One key starts out false and the other true, so both a stored true and a stored false
        // are seen to replace an initial value.
        _storage.SetInt("isPassedTutorial", c.stored);
        _storage.SetInt("enableSounds", c.stored);
        const SaveBox loaded = SaveBoxLoader::Load(_storage);
        EXPECT_EQ(loaded.isPassedTutorial, c.expected);
        EXPECT_EQ(loaded.enableSounds, c.expected);
    }
}

TEST_F(SaveBoxLoaderTest, OnlyStoredKeysReplaceFields) {
    _storage.SetInt("coins", 500);
    SaveBox expected;
    expected.coins = 500;
    EXPECT_EQ(SaveBoxLoader::Load(_storage), expected);

    // Over an existing record the missing keys keep the record's values, not the initial ones.
    SaveBox existing;
    existing.levelIndex = 9;
    existing.enableVibro = false;
    existing.leadboardPlace = 3;
    existing.coins = 7;
    // The 500 coins stored above are still there, so coins goes from 7 to 500 and enableVibro from
    // false to true, while levelIndex 9 and leadboardPlace 3 have no stored key and stay.
    _storage.SetInt("enableVibro", 1);
    expected = existing;
    expected.coins = 500;
    expected.enableVibro = true;
    EXPECT_EQ(SaveBoxLoader::Load(_storage, existing), expected);
}

// Values that would strand the player are raised to what the game can use, with a warning; every
// other value, however odd, is kept.
TEST_F(SaveBoxLoaderTest, UnusableValuesAreBroughtIntoRangeWithAWarning) {
    struct Case {
        const char* key;
        std::int32_t stored;
        std::int32_t loaded;
        bool warned;
    };
    // The floor is 1 for displayLevelIndex and 0 for levelIndex, lastLevelID, coins and
    // boughtWeapons; leadboardPlace has none, so -2 passes through silently.
    const Case cases[] = {
        {"levelIndex", -3, 0, true},          {"lastLevelID", INT_MIN, 0, true},
        {"coins", -1, 0, true},               {"levelIndex", 0, 0, false},
        {"coins", INT_MAX, INT_MAX, false},   {"displayLevelIndex", INT_MIN, 1, true},
        {"displayLevelIndex", 1, 1, false},   {"boughtWeapons", -1, 0, true},
        {"leadboardPlace", -2, -2, false},    {"boughtWeapons", 3, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + std::to_string(c.stored));
        engine::CapturingLogSink log;
        Loom::A::SetSink(&log);
        // Emptied for each row, so the key under test is the only one stored.
        _storage.DeleteAll();
        _storage.SetInt(c.key, c.stored);
        const SaveBox loaded = SaveBoxLoader::Load(_storage);
        for (const SaveBox::Field& field : SaveBox::Fields()) {
            if (field.Key() == c.key) {
                EXPECT_EQ(field.GetInt(loaded), c.loaded);
            }
        }
        EXPECT_EQ(log.Contains(std::string("The saved \"") + c.key + "\""), c.warned);
        // The sink is a local of this iteration, so it has to be detached before it goes out of
        // scope.
        Loom::A::SetSink(nullptr);
    }
    Loom::A::ResetSettings();
}

TEST_F(SaveBoxLoaderTest, WriteStoresAllTenKeysAndTheSavePointAroundItCommitsThem) {
    {
        // The inner block ends the save point's life before the file is opened again.
        const SavePoint save(&_storage, SavePoint::Kind::Win);
        SaveBoxLoader::Write(_storage, SaveBox{});
    }
    engine::KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(SavePath()).ok);
    for (const std::string& key : kKeys)
        EXPECT_TRUE(reopened.HasKey(key)) << key;
    // The fallback -5 matches none of the expected values, so a missing key cannot pass for a
    // stored one.
    EXPECT_EQ(reopened.GetInt("enableSounds", -5), 1);
    EXPECT_EQ(reopened.GetInt("isPassedTutorial", -5), 0);
    EXPECT_EQ(reopened.GetInt("leadboardPlace", -5), 24);
}

TEST_F(SaveBoxLoaderTest, AWrittenRecordLoadsBackUnchanged) {
    // All ten fields are set away from their initial values; one lost in writing or loading would
    // come back as its default and break the equality.
    SaveBox written;
    written.enableSounds = false;
    written.enableVibro = false;
    written.levelIndex = 41;
    written.lastLevelID = 6;
    written.displayLevelIndex = 42;
    written.coins = INT32_MAX;
    written.boughtWeapons = 13;
    written.isLoseOnLastLevel = true;
    written.isPassedTutorial = true;
    written.leadboardPlace = -2;
    {
        const SavePoint save(&_storage, SavePoint::Kind::Win);
        SaveBoxLoader::Write(_storage, written);
    }
    _storage.Close();

    engine::KeyValueStore reopened;
    ASSERT_TRUE(reopened.Open(SavePath()).ok);
    EXPECT_EQ(SaveBoxLoader::Load(reopened), written);
}

}  // namespace
}  // namespace Tarnwick
