/*
 * Checks a store of 32-bit integers kept in an SQLite file: its values, pending changes,
 * transactions and the handling of unusable files. The tests change data through KeyValueStore and
 * read the same file through RawDatabase, a separate connection, so they see what was committed
 * and not what the store holds in memory. Changes wait in memory until a flush, the end of the
 * outermost batch, a close or the store's destruction. A damaged save is moved aside and replaced
 * by a fresh one, while a path that cannot be used or written fails the open and is left as it
 * was.
 */
#include "engine/storage/KeyValueStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/events/Subscription.h"
#include "support/TempDir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// 2026-12-23 01:02:03 UTC, so the names of moved files are known in advance.
const std::chrono::system_clock::time_point kPinnedNow =
    std::chrono::sys_days{std::chrono::year{2026} / 12 / 23} + 1h + 2min + 3s;
// Spells out kPinnedNow, 01:02:03 becoming 010203, so the two must change together.
constexpr const char* kPinnedCorruptName = "save.db.corrupt-20261223T010203Z";

// Reads in binary so that comparisons are byte for byte. A file that cannot be opened gives an
// empty string.
std::string ReadBytes(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held; writing an empty string leaves a file of zero bytes.
void WriteBytes(const fs::path& path, const std::string& bytes) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << bytes;
}

std::vector<std::string> FileNames(const fs::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(directory))
        names.push_back(entry.path().filename());
    // Directory iteration has no defined order, so the names are sorted to compare with fixed
    // lists.
    std::sort(names.begin(), names.end());
    return names;
}

// A second connection of its own, as another program (or the test) would read the file.
class RawDatabase {
public:
    // The create flag lets MakeDatabase build a database where there is no file yet.
    explicit RawDatabase(const fs::path& path) {
        EXPECT_EQ(
            sqlite3_open_v2(path.c_str(), &_database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr),
            SQLITE_OK);
    }
    ~RawDatabase() { sqlite3_close(_database); }
    // A copy would close the same connection twice.
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void Execute(const std::string& sql) {
        char* message = nullptr;
        EXPECT_EQ(sqlite3_exec(_database, sql.c_str(), nullptr, nullptr, &message), SQLITE_OK)
            << (message != nullptr ? message : "") << " in " << sql;
        // SQLite allocates the message and leaves freeing it to the caller. Null, which is what
        // success leaves here, is accepted.
        sqlite3_free(message);
    }

    // Values are read as 64-bit integers, so a row too big for the store still shows its real
    // number. A text value such as 'abc' is converted by SQLite and comes out as 0.
    std::map<std::string, long long> Prefs() {
        std::map<std::string, long long> rows;
        sqlite3_stmt* statement = nullptr;
        EXPECT_EQ(sqlite3_prepare_v2(_database, "SELECT key, value FROM prefs", -1, &statement, nullptr),
                  SQLITE_OK);
        while (sqlite3_step(statement) == SQLITE_ROW) {
            // The text belongs to the statement and is valid only until the next step; using it as
            // a map key copies it.
            rows[reinterpret_cast<const char*>(sqlite3_column_text(statement, 0))] =
                sqlite3_column_int64(statement, 1);
        }
        // sqlite3_close refuses a connection that still has unfinalized statements, so this has to
        // happen before the destructor.
        sqlite3_finalize(statement);
        return rows;
    }

private:
    sqlite3* _database = nullptr;
};

// The connection lives only for this call, so it holds no lock on the file when the store writes
// next.
std::map<std::string, long long> PrefsOnDisk(const fs::path& path) {
    return RawDatabase(path).Prefs();
}

class KeyValueStoreTest : public ::testing::Test {
protected:
    fs::path SavePath() const { return _dir.Path() / "save.db"; }
    fs::path InDir(const std::string& name) const { return _dir.Path() / name; }

    // A save as the game leaves it, made by the store itself.
    void MakeGoodSave(const std::map<std::string, std::int32_t>& values) {
        KeyValueStore store;
        // A failed ASSERT returns from this helper only; the calling test carries on.
        ASSERT_TRUE(store.Open(SavePath()).ok);
        for (const auto& [key, value] : values)
            store.SetInt(key, value);
        // There is no explicit flush: Close has to write the pending values itself.
        ASSERT_TRUE(store.Close().ok);
    }

    zm::test::TempDir _dir;
};

TEST_F(KeyValueStoreTest, ValuesRoundTripThroughTheFileAndAReopen) {
    // The values cover both ends of the 32-bit range. The keys include an empty one, one outside
    // ASCII, and one with a quote and SQL text that would break a statement glued together from
    // strings.
    const std::map<std::string, std::int32_t> values = {
        {"zero", 0},
        {"one", 1},
        {"minusOne", -1},
        {"coins", 500},
        {"min", INT32_MIN},
        {"max", INT32_MAX},
        {"nearMin", INT32_MIN + 1},
        {"", 7},
        {"it's; DROP TABLE prefs; --", 42},
        {"unicode \u00e9\u4e16", -12345},
    };
    MakeGoodSave(values);

    // A new store with nothing in memory, so each value below has to come from the file.
    KeyValueStore store;
    const auto opened = store.Open(SavePath());
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_FALSE(opened.MovedAside());
    EXPECT_TRUE(opened.error.empty());
    for (const auto& [key, value] : values) {
        EXPECT_TRUE(store.HasKey(key)) << key;
        // The fallback 99 is not among the values, so a key that was lost cannot pass by luck.
        EXPECT_EQ(store.GetInt(key, 99), value) << key;
    }
    EXPECT_FALSE(store.HasKey("missing"));
    EXPECT_EQ(store.GetInt("missing", -8), -8);
    EXPECT_EQ(PrefsOnDisk(SavePath()).size(), values.size());
}

TEST_F(KeyValueStoreTest, ChangesReachTheFileOnlyAtFlushButReadsSeeThemAtOnce) {
    MakeGoodSave({{"kept", 1}, {"removed", 2}});
    KeyValueStore store;
    ASSERT_TRUE(store.Open(SavePath()).ok);

    // One change of each kind: an overwrite, an insert and a delete.
    store.SetInt("kept", 10);
    store.SetInt("added", 3);
    store.DeleteKey("removed");
    EXPECT_EQ(store.GetInt("kept"), 10);
    EXPECT_EQ(store.GetInt("added"), 3);
    EXPECT_FALSE(store.HasKey("removed"));
    EXPECT_EQ(PrefsOnDisk(SavePath()), (std::map<std::string, long long>{{"kept", 1}, {"removed", 2}}));

    ASSERT_TRUE(store.Flush().ok);
    EXPECT_EQ(PrefsOnDisk(SavePath()), (std::map<std::string, long long>{{"kept", 10}, {"added", 3}}));

    // What is set after clearing survives the clear, at flush as well as in memory.
    store.DeleteAll();
    store.SetInt("afterClear", 5);
    EXPECT_FALSE(store.HasKey("kept"));
    // The file still holds "kept" and "added" from the last flush, since the clear is pending like
    // the other changes.
    EXPECT_EQ(PrefsOnDisk(SavePath()).size(), 2u);
    ASSERT_TRUE(store.Flush().ok);
    EXPECT_EQ(PrefsOnDisk(SavePath()), (std::map<std::string, long long>{{"afterClear", 5}}));
}

TEST_F(KeyValueStoreTest, DestroyingTheStoreFlushes) {
    {
        // The inner block ends the store's life before the file is read, with neither Flush nor
        // Close called.
        KeyValueStore store;
        ASSERT_TRUE(store.Open(SavePath()).ok);
        store.SetInt("coins", 77);
    }
    EXPECT_EQ(PrefsOnDisk(SavePath()), (std::map<std::string, long long>{{"coins", 77}}));
}

TEST_F(KeyValueStoreTest, WithoutAnOpenFileFlushFails) {
    KeyValueStore store;
    store.SetInt("coins", 1);
    // Without a file the store still works as a map in memory; only writing it out fails.
    EXPECT_EQ(store.GetInt("coins"), 1);
    const auto flushed = store.Flush();
    EXPECT_FALSE(flushed.ok);
    EXPECT_FALSE(flushed.error.empty());
}

// A trigger refuses one key in the middle of the batch: if the flush were not one transaction, the
// keys before it would reach the file.
TEST_F(KeyValueStoreTest, AFlushIsOneTransactionAndAFailedOneStaysPending) {
    MakeGoodSave({{"old", 1}});
    // A trigger is stored in the database file, so it also fires for the connection the store
    // opens afterwards. RAISE(ABORT) makes the insert fail with the given text, which the flush
    // error must carry.
    RawDatabase(SavePath())
        .Execute(
            "CREATE TRIGGER refuse BEFORE INSERT ON prefs WHEN NEW.key = 'm-poison' "
            "BEGIN SELECT RAISE(ABORT, 'refused'); END");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(SavePath()).ok);
    std::map<std::string, long long> expected = {{"old", 1}};
    for (int i = 0; i < 200; ++i) {
        // The names sort on both sides of "m-poison": 0 to 99 become "a-0" to "a-99", and 100 to
        // 199 become "z-100" to "z-199".
        const std::string key = (i < 100 ? "a-" : "z-") + std::to_string(i);
        store.SetInt(key, i);
        expected[key] = i;
    }
    store.SetInt("m-poison", 1);
    store.DeleteKey("old");

    const auto failed = store.Flush();
    EXPECT_FALSE(failed.ok);
    EXPECT_NE(failed.error.find("refused"), std::string::npos) << failed.error;
    // The row "old" is still there as well, so the pending delete was rolled back along with the
    // inserts.
    EXPECT_EQ(PrefsOnDisk(SavePath()), (std::map<std::string, long long>{{"old", 1}}));

    // Turns the refused insert into a delete, which the insert trigger does not touch. The other
    // 200 keys and the delete of "old" are still pending, so the next flush writes them without
    // their being set again.
    store.DeleteKey("m-poison");
    ASSERT_TRUE(store.Flush().ok);
    expected.erase("old");
    EXPECT_EQ(PrefsOnDisk(SavePath()), expected);
}

// A save point made of several writers: only the outermost batch writes, once, and says so; a
// failed write is said too and keeps everything for the next batch.
TEST_F(KeyValueStoreTest, NestedBatchesCommitOnceAtTheOutermostEnd) {
    KeyValueStore store;
    ASSERT_TRUE(store.Open(SavePath()).ok);
    std::vector<int> commits;
    std::vector<std::string> failures;
    // Both subscriptions are kept in variables so that they last through the test. Declared after
    // the store and the lists, they are destroyed first, before anything their callbacks capture.
    const Subscription counting = store.Committed().SubscribeScoped([&](int n) { commits.push_back(n); });
    const Subscription failing =
        store.FlushFailed().SubscribeScoped([&](const std::string& error) { failures.push_back(error); });

    store.BeginBatch();
    store.SetInt("coins", 40);
    store.BeginBatch();
    store.SetInt("boughtWeapons", 1);
    // An inner end reports success although nothing has been written yet, so its result says
    // nothing about the file.
    EXPECT_TRUE(store.EndBatch().ok);
    EXPECT_TRUE(PrefsOnDisk(SavePath()).empty());
    EXPECT_EQ(store.PendingKeys(), (std::set<std::string, std::less<>>{"boughtWeapons", "coins"}));
    EXPECT_TRUE(store.EndBatch().ok);
    EXPECT_FALSE(store.InBatch());
    EXPECT_EQ(PrefsOnDisk(SavePath()), (std::map<std::string, long long>{{"coins", 40}, {"boughtWeapons", 1}}));
    // Two keys were written, yet the callback ran once and was given 1, so its argument is not the
    // number of keys.
    EXPECT_EQ(commits, (std::vector<int>{1}));

    store.BeginBatch();
    EXPECT_TRUE(store.EndBatch().ok) << "nothing changed, nothing to write";
    EXPECT_EQ(commits.size(), 1u);

    // Stands in for a full disk by refusing each insert with that text. "coins" already has a row,
    // so the test also counts on the store writing an update by way of an INSERT.
    RawDatabase(SavePath()).Execute("CREATE TRIGGER full BEFORE INSERT ON prefs "
                                    "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
    store.BeginBatch();
    store.SetInt("coins", 30);
    // The failure arrives twice, as the result of the call and through FlushFailed.
    EXPECT_FALSE(store.EndBatch().ok);
    ASSERT_EQ(failures.size(), 1u);
    EXPECT_NE(failures[0].find("disk is full"), std::string::npos) << failures[0];
    EXPECT_EQ(store.PendingKeys().size(), 1u);
    EXPECT_EQ(commits.size(), 1u);
}

// Rows another writer left that are not 32-bit integers read as missing, and no flush removes them.
TEST_F(KeyValueStoreTest, ForeignRowsReadAsMissingAndStayInTheFile) {
    MakeGoodSave({{"good", 7}});
    // 5000000000 is above the 32-bit maximum of 2147483647, and SQLite keeps 'abc' as text even in
    // a column meant for integers.
    RawDatabase(SavePath()).Execute("INSERT INTO prefs VALUES ('huge', 5000000000), ('text', 'abc')");
    KeyValueStore store;
    ASSERT_TRUE(store.Open(SavePath()).ok);
    EXPECT_EQ(store.GetInt("good"), 7);
    EXPECT_FALSE(store.HasKey("huge"));
    EXPECT_FALSE(store.HasKey("text"));
    // The caller hears which keys were skipped, and why, to say so in its log.
    ASSERT_EQ(store.SkippedRows().size(), 2u);
    // Collected by key so that the checks do not depend on the order of the rows.
    std::map<std::string, std::string> skipped;
    for (const KeyValueStore::SkippedRow& row : store.SkippedRows())
        skipped[row.key] = row.reason;
    EXPECT_EQ(skipped["huge"], "does not fit 32 bits");
    EXPECT_EQ(skipped["text"], "not an integer");
    store.SetInt("good", 8);
    ASSERT_TRUE(store.Flush().ok);
    EXPECT_EQ(PrefsOnDisk(SavePath()).at("huge"), 5000000000LL);
}

// Nothing but a regular file can be a save: a FIFO would block the start forever, and neither is
// moved aside, since neither is a damaged save.
TEST_F(KeyValueStoreTest, SomethingOtherThanAFileFailsTheOpenAtOnceAndStaysWhereItIs) {
    ASSERT_EQ(mkfifo(SavePath().c_str(), 0600), 0);
    KeyValueStore store;
    KeyValueStore::OpenResult opened = store.Open(SavePath());
    EXPECT_FALSE(opened.ok);
    EXPECT_NE(opened.error.find(SavePath().string() + ": it is not a regular file"), std::string::npos)
        << opened.error;
    EXPECT_TRUE(std::filesystem::is_fifo(SavePath()));

    // The FIFO has to go before a directory can take the same path.
    std::filesystem::remove(SavePath());
    std::filesystem::create_directory(SavePath());
    // The same store object is used again: a failed open must not stop a later one from giving its
    // own answer.
    opened = store.Open(SavePath());
    EXPECT_FALSE(opened.ok);
    EXPECT_NE(opened.error.find(SavePath().string() + ": it is a directory"), std::string::npos) << opened.error;
    EXPECT_FALSE(opened.MovedAside());
}

TEST_F(KeyValueStoreTest, AnEmptyFileIsAFreshStartAndIsNotMovedAside) {
    // SQLite takes a file of zero bytes as a valid empty database.
    WriteBytes(SavePath(), "");
    KeyValueStore store;
    const auto opened = store.Open(SavePath());
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_FALSE(opened.MovedAside());
    store.SetInt("coins", 3);
    ASSERT_TRUE(store.Flush().ok);
    // Checked with the store still open, so the flush must not leave a journal beside the file
    // either.
    EXPECT_EQ(FileNames(_dir.Path()), std::vector<std::string>{"save.db"});
}

struct DamageCase {
    // Becomes the end of the test's name, where GoogleTest wants only letters, digits and
    // underscores.
    const char* name;
    // Puts the unusable file at the given path, where nothing exists yet.
    std::function<void(const fs::path&)> damage;
};

void MakeDatabase(const fs::path& path, const std::string& sql) {
    RawDatabase(path).Execute(sql);
}

// A real save with enough rows to span many pages, cut in half.
void MakeTruncatedSave(const fs::path& path) {
    {
        // The block destroys the store, which writes all rows and lets go of the file before it is
        // cut.
        KeyValueStore store;
        ASSERT_TRUE(store.Open(path).ok);
        for (int i = 0; i < 3000; ++i)
            store.SetInt("key-number-" + std::to_string(i), i);
    }
    // The header at the start survives, so the file still begins like a database while its later
    // pages are gone.
    fs::resize_file(path, fs::file_size(path) / 2);
}

// The first three are broken as files. The rest are healthy SQLite databases whose "prefs" is
// absent or has a shape the store cannot use, so a check of the file's integrity alone would let
// them through.
const DamageCase kDamageCases[] = {
    {"Garbage", [](const fs::path& path) { WriteBytes(path, std::string(3000, '\x5a') + "not sqlite"); }},
    {"ShortGarbage", [](const fs::path& path) { WriteBytes(path, "SQLite"); }},
    {"Truncated", MakeTruncatedSave},
    {"NoPrefsTable",
     [](const fs::path& path) {
         MakeDatabase(path, "CREATE TABLE scores(name TEXT); INSERT INTO scores VALUES('x')");
     }},
    {"PrefsWithTextValues",
     [](const fs::path& path) {
         MakeDatabase(path, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value TEXT)");
     }},
    {"PrefsWithOtherColumns",
     [](const fs::path& path) {
         MakeDatabase(path, "CREATE TABLE prefs(name TEXT, amount INTEGER, extra BLOB)");
     }},
    {"PrefsWithAColumnASaveCannotFill",
     [](const fs::path& path) {
         // Key and value are as expected, but an insert that fills only those two would break the
         // NOT NULL rule on "owner".
         MakeDatabase(path, "CREATE TABLE prefs(key TEXT PRIMARY KEY, value INTEGER, owner TEXT NOT NULL)");
     }},
    {"PrefsAsAView",
     [](const fs::path& path) { MakeDatabase(path, "CREATE VIEW prefs AS SELECT 'a' AS key, 1 AS value"); }},
};

class DamagedSaveTest : public KeyValueStoreTest, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(DamagedSaveTest, IsMovedAsideWholeAndTheStoreStartsEmpty) {
    GetParam().damage(SavePath());
    // Has to be read before Open, which moves the file away.
    const std::string original = ReadBytes(SavePath());

    KeyValueStore store;
    const auto opened = store.Open(SavePath(), kPinnedNow);
    ASSERT_TRUE(opened.ok) << opened.error;
    EXPECT_EQ(opened.movedAsideTo, InDir(kPinnedCorruptName));
    // The open succeeded, so here the error text tells why the old save was set aside, not that
    // the call failed.
    EXPECT_FALSE(opened.error.empty());
    EXPECT_EQ(ReadBytes(opened.movedAsideTo), original);
    // The truncated save once held this key; nothing is salvaged from a damaged file.
    EXPECT_FALSE(store.HasKey("key-number-1"));

    // The fresh file is a working save, not merely an empty one.
    store.SetInt("coins", 5);
    ASSERT_TRUE(store.Flush().ok);
    EXPECT_EQ(PrefsOnDisk(SavePath()), (std::map<std::string, long long>{{"coins", 5}}));
    EXPECT_EQ(FileNames(_dir.Path()), (std::vector<std::string>{"save.db", kPinnedCorruptName}));
}

INSTANTIATE_TEST_SUITE_P(KeyValueStore, DamagedSaveTest, ::testing::ValuesIn(kDamageCases),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

// SQLite replays or deletes a journal it finds next to a file, which would rewrite the evidence or
// leave a stranger's journal beside the fresh save.
TEST_F(KeyValueStoreTest, AMovedSaveTakesItsCompanionsAlongAndNeverReplacesAnEarlierOne) {
    // Takes the name the store would choose first, which forces it on to the "-1" suffix.
    WriteBytes(InDir(kPinnedCorruptName), "an earlier damaged save");
    WriteBytes(SavePath(), "garbage");
    WriteBytes(InDir("save.db-journal"), "journal bytes");
    WriteBytes(InDir("save.db-wal"), "wal bytes");

    KeyValueStore store;
    const auto opened = store.Open(SavePath(), kPinnedNow);
    ASSERT_TRUE(opened.ok) << opened.error;
    const std::string moved = std::string(kPinnedCorruptName) + "-1";
    EXPECT_EQ(opened.movedAsideTo, InDir(moved));
    EXPECT_EQ(ReadBytes(InDir(kPinnedCorruptName)), "an earlier damaged save");
    EXPECT_EQ(ReadBytes(InDir(moved)), "garbage");
    // The suffix follows the new name, as in "save.db.corrupt-20261223T010203Z-1-journal", so the
    // moved save and its journal still belong together by SQLite's naming.
    EXPECT_EQ(ReadBytes(InDir(moved + "-journal")), "journal bytes");
    EXPECT_EQ(ReadBytes(InDir(moved + "-wal")), "wal bytes");
    EXPECT_FALSE(fs::exists(InDir("save.db-journal")));
    EXPECT_FALSE(fs::exists(InDir("save.db-wal")));
}

// Root ignores permission bits, so these cases cannot fail for root.
struct LockedOutCase {
    const char* name;
    bool garbage;
    fs::perms directoryPermissions;
    fs::perms filePermissions;
};

TEST_F(KeyValueStoreTest, AStartThatCannotWriteFailsAndTouchesNothing) {
    if (geteuid() == 0)
        GTEST_SKIP() << "root bypasses file permissions";
    const fs::perms readOnly = fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read;
    // Execute permission lets the directory be entered and its files opened, while the lack of
    // write permission stops files from being created, renamed or removed in it.
    const fs::perms readOnlyDirectory = readOnly | fs::perms::owner_exec;
    const fs::perms readWrite = readOnly | fs::perms::owner_write;
    // The second case needs a rename that the directory forbids, so the damaged save cannot be
    // moved aside. The third leaves the directory writable and locks only the file.
    const LockedOutCase cases[] = {
        {"good save, read-only directory", false, readOnlyDirectory, readWrite},
        {"damaged save, read-only directory", true, readOnlyDirectory, readWrite},
        {"good save, read-only file", false, fs::perms::owner_all, readOnly},
    };
    for (const LockedOutCase& locked : cases) {
        SCOPED_TRACE(locked.name);
        // A fresh directory for each case, so that no permissions or files carry over.
        const zm::test::TempDir dir;
        const fs::path path = dir.Path() / "save.db";
        if (locked.garbage) {
            WriteBytes(path, "garbage");
        } else {
            // This store is destroyed at the end of the block, which writes the save while the
            // permissions still allow it.
            KeyValueStore store;
            ASSERT_TRUE(store.Open(path).ok);
            store.SetInt("coins", 900);
        }
        const std::string original = ReadBytes(path);
        fs::permissions(path, locked.filePermissions);
        fs::permissions(dir.Path(), locked.directoryPermissions);

        KeyValueStore store;
        const auto opened = store.Open(path, kPinnedNow);
        const std::string afterwards = ReadBytes(path);
        // Restored before the directory object goes out of scope, because files cannot be removed
        // from a directory without write permission.
        fs::permissions(dir.Path(), fs::perms::owner_all);
        fs::permissions(path, readWrite);

        EXPECT_FALSE(opened.ok);
        EXPECT_FALSE(opened.MovedAside());
        EXPECT_NE(opened.error.find(dir.Path().string()), std::string::npos) << opened.error;
        EXPECT_EQ(afterwards, original);
        // Neither a journal nor a moved copy may have appeared.
        EXPECT_EQ(FileNames(dir.Path()), std::vector<std::string>{"save.db"});
    }
}

}  // namespace
}  // namespace engine
