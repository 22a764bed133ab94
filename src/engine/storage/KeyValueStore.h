#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/events/Event.h"

struct sqlite3;

namespace engine {

// Thirty-two-bit integers by text key, kept in one SQLite file (table prefs). Every row is read at
// Open and served from memory; changes wait in memory until Flush writes all of them in one
// transaction, so the file always holds the state of some save point, never half of one.
//
// A player's progress matters more than a clean start: a file that is not a database, or a database
// without the expected prefs table, is moved aside under a timestamped name and the store starts
// empty; a problem that says nothing about the file itself (an unwritable directory, a read-only
// file, a lock held by another program) fails the open and leaves every file as it was. The store
// never deletes a file.
//
// Journal: SQLite's default rollback journal with full synchronous writes. Saves are rare (a handful
// per level), so durability costs nothing that would pay for a write-ahead log and its companions.
// Not thread-safe: the game's frame loop is its only user.
class KeyValueStore {
public:
    static constexpr std::string_view kFileName = "save.db";

    struct OpenResult {
        bool ok = false;
        // Why the open failed, naming the file; after a successful open that had to move a damaged
        // file aside, what was wrong with that file ("no prefs table"), for the caller to log as an
        // error. Empty for a clean open.
        std::string error;
        // Where the damaged file went; empty when nothing was moved.
        std::filesystem::path movedAsideTo;

        bool MovedAside() const { return !movedAsideTo.empty(); }
    };

    struct FlushResult {
        bool ok = true;
        std::string error;
    };

    KeyValueStore() = default;
    // Flushes, so that the changes of a clean shutdown reach the file.
    ~KeyValueStore();
    KeyValueStore(const KeyValueStore&) = delete;
    KeyValueStore& operator=(const KeyValueStore&) = delete;

    // Closes whatever was open (flushing it), then opens or creates `path` and reads every row.
    // `now` stamps the name of a damaged file moved aside; tests pin it.
    OpenResult Open(const std::filesystem::path& path,
                    std::chrono::system_clock::time_point now = std::chrono::system_clock::now());
    bool IsOpen() const { return _database != nullptr; }
    const std::filesystem::path& Path() const { return _path; }

    // Reads see every change, flushed or not. Without an open file the store still works in memory,
    // but a Flush with something to write fails.
    bool HasKey(std::string_view key) const;
    // Rows of the last Open that hold no 32-bit integer (text, a real, a larger number): they are not
    // read, so their keys give the default. The caller says so in its log.
    struct SkippedRow {
        std::string key;
        std::string reason;
    };
    const std::vector<SkippedRow>& SkippedRows() const { return _skippedRows; }
    std::int32_t GetInt(std::string_view key, std::int32_t defaultValue = 0) const;
    void SetInt(std::string_view key, std::int32_t value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every change since the last successful flush in one transaction. When it fails, none of
    // them reaches the file and all of them stay pending for the next attempt. Nothing pending,
    // nothing written: no transaction, no Committed.
    FlushResult Flush();

    // Batches nest: a change made while one is open waits for the outermost EndBatch, which flushes
    // (an inner one returns success and writes nothing). This is how a save point made of several
    // writers reaches the file in one transaction.
    void BeginBatch() { ++_openBatches; }
    FlushResult EndBatch();
    bool InBatch() const { return _openBatches > 0; }
    // The keys changed or deleted since the last successful flush, in key order.
    const std::set<std::string, std::less<>>& PendingKeys() const { return _changedKeys; }

    // Raised after every transaction that reached the file, with how many have since this store was
    // made (1 for the first).
    Event<int>& Committed() { return _committed; }
    // Raised when a flush with something to write fails, with the error Flush returns.
    Event<const std::string&>& FlushFailed() { return _flushFailed; }
    // Flushes, then releases the file and forgets the values.
    FlushResult Close();

private:
    enum class Verdict { Good, Damaged, Unusable };
    struct Inspection {
        Verdict verdict = Verdict::Good;
        std::string detail;
    };

    std::string Connect(const std::filesystem::path& path);
    void Disconnect();
    Inspection InspectAndLoad();
    Inspection CheckIntegrity();
    Inspection CheckPrefsTable();
    Inspection LoadRows();
    Inspection FromSqliteError(int code) const;
    OpenResult StartOver(const std::filesystem::path& path, std::chrono::system_clock::time_point now,
                         const std::string& damage);
    std::string CreatePrefsTable();
    std::string WriteChanges();
    std::string WriteChangedKeys();
    std::string Execute(const char* sql);
    std::string LastError() const;

    sqlite3* _database = nullptr;
    std::filesystem::path _path;
    std::map<std::string, std::int32_t, std::less<>> _values;
    std::set<std::string, std::less<>> _changedKeys;
    std::vector<SkippedRow> _skippedRows;
    bool _clearPending = false;
    int _openBatches = 0;
    int _commits = 0;
    Event<int> _committed;
    Event<const std::string&> _flushFailed;
};

}  // namespace engine
