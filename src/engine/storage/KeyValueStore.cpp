#include "engine/storage/KeyValueStore.h"

#include <sqlite3.h>

#include <array>
#include <ctime>
#include <fstream>
#include <limits>
#include <memory>
#include <system_error>
#include <utility>

#include "engine/platform/DataDirectory.h"

namespace engine {

namespace {

constexpr const char* kCreatePrefs =
    "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value INTEGER NOT NULL)";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO prefs(key, value) VALUES(?1, ?2)";
constexpr const char* kDeleteOne = "DELETE FROM prefs WHERE key = ?1";
constexpr int kBusyTimeoutMilliseconds = 2000;

// A damaged file's journal belongs to it: left next to a fresh save.db, SQLite would replay it there.
constexpr std::array<std::string_view, 3> kCompanionSuffixes = {"-journal", "-wal", "-shm"};

struct StatementFinalizer {
    void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
};
using Statement = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

Statement Prepare(sqlite3* database, const char* sql, int& code) {
    sqlite3_stmt* statement = nullptr;
    code = sqlite3_prepare_v2(database, sql, -1, &statement, nullptr);
    return Statement(statement);
}

std::string Text(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    return text == nullptr ? std::string() : std::string(reinterpret_cast<const char*>(text));
}

bool FitsInt32(sqlite3_int64 value) {
    return value >= std::numeric_limits<std::int32_t>::min() &&
           value <= std::numeric_limits<std::int32_t>::max();
}

std::string UtcStamp(std::chrono::system_clock::time_point now) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm utc{};
    gmtime_r(&seconds, &utc);
    std::array<char, 32> buffer{};
    std::strftime(buffer.data(), buffer.size(), "%Y%m%dT%H%M%SZ", &utc);
    return buffer.data();
}

std::filesystem::path WithSuffix(const std::filesystem::path& path, std::string_view suffix) {
    return std::filesystem::path(path.string() + std::string(suffix));
}

bool AnyExists(const std::filesystem::path& path) {
    std::error_code ignored;
    if (std::filesystem::exists(std::filesystem::symlink_status(path, ignored)))
        return true;
    for (std::string_view suffix : kCompanionSuffixes) {
        if (std::filesystem::exists(std::filesystem::symlink_status(WithSuffix(path, suffix), ignored))) {
            return true;
        }
    }
    return false;
}

// save.db.corrupt-20261223T010203Z, then ...Z-1, ...Z-2 when the same second already has one.
std::filesystem::path FreeCorruptName(const std::filesystem::path& path,
                                      std::chrono::system_clock::time_point now) {
    const std::string base = path.string() + ".corrupt-" + UtcStamp(now);
    std::filesystem::path candidate(base);
    for (int counter = 1; AnyExists(candidate); ++counter) {
        candidate = base + "-" + std::to_string(counter);
    }
    return candidate;
}

// A rename that would replace an existing file is refused, so a move can never cost a file.
std::string MoveWithoutReplacing(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::error_code error;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, error))) {
        return "cannot move " + from.string() + " to " + to.string() + ": the target exists";
    }
    std::filesystem::rename(from, to, error);
    if (error)
        return "cannot move " + from.string() + " to " + to.string() + ": " + error.message();
    return {};
}

std::string MoveAside(const std::filesystem::path& path, const std::filesystem::path& target) {
    if (std::string error = MoveWithoutReplacing(path, target); !error.empty())
        return error;
    for (std::string_view suffix : kCompanionSuffixes) {
        const std::filesystem::path companion = WithSuffix(path, suffix);
        std::error_code ignored;
        if (!std::filesystem::exists(std::filesystem::symlink_status(companion, ignored)))
            continue;
        if (std::string error = MoveWithoutReplacing(companion, WithSuffix(target, suffix)); !error.empty()) {
            return error;
        }
    }
    return {};
}

// Judged before SQLite opens the file: on its first read SQLite would replay, or delete, a journal
// it finds next to the file, changing evidence that belongs to the damaged save. Missing and empty
// files are fresh starts.
bool HasDatabaseHeader(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return true;
    std::array<char, 16> header{};
    file.read(header.data(), header.size());
    if (file.gcount() == 0)
        return true;
    return file.gcount() == static_cast<std::streamsize>(header.size()) &&
           std::string_view(header.data(), header.size()) == std::string_view("SQLite format 3\0", 16);
}

// The prefs table as another program, or another build of this one, may have declared it: what a
// save needs is a text key that is the table's key and an integer value, and rows that can be
// written with those two columns alone. How the columns are spelled (INT or INTEGER, NOT NULL or
// not), an extra column that may stay empty, WITHOUT ROWID and STRICT change none of that.
class PrefsShape {
public:
    struct Column {
        std::string name;
        std::string type;  // upper case
        bool notNull = false;
        bool hasDefault = false;
        int primaryKeyPosition = 0;  // 0: not part of the primary key
    };

    void Add(Column column) { _columns.push_back(std::move(column)); }

    // Empty when rows can be read and written; else what is wrong, for the log.
    std::string Problem() const {
        const Column* key = Find("key");
        const Column* value = Find("value");
        if (key == nullptr || value == nullptr)
            return "has no key or no value column";
        if (!HasTextAffinity(key->type) || key->primaryKeyPosition != 1)
            return "has no text key that is its primary key";
        if (value->type.find("INT") == std::string::npos)
            return "has no integer value column";
        for (const Column& column : _columns) {
            if (&column == key || &column == value)
                continue;
            if (column.primaryKeyPosition != 0)
                return "has a primary key of more than the key";
            if (column.notNull && !column.hasDefault)
                return "has a column " + column.name + " that a save cannot fill";
        }
        return {};
    }

private:
    // SQLite's rule for a column's affinity: a declared type naming CHAR, CLOB or TEXT holds text.
    static bool HasTextAffinity(const std::string& type) {
        return type.find("INT") == std::string::npos &&
               (type.find("CHAR") != std::string::npos || type.find("CLOB") != std::string::npos ||
                type.find("TEXT") != std::string::npos);
    }

    const Column* Find(std::string_view name) const {
        for (const Column& column : _columns) {
            if (column.name == name)
                return &column;
        }
        return nullptr;
    }

    std::vector<Column> _columns;
};

KeyValueStore::OpenResult Failed(std::string error, std::filesystem::path movedAsideTo = {}) {
    return {false, std::move(error), std::move(movedAsideTo)};
}

}  // namespace

KeyValueStore::~KeyValueStore() {
    Close();
}

KeyValueStore::OpenResult KeyValueStore::Open(const std::filesystem::path& path,
                                              std::chrono::system_clock::time_point now) {
    Close();
    // Checked before SQLite sees the file: a start that cannot write must not move or change anything.
    const std::filesystem::path directory = path.has_parent_path() ? path.parent_path() : ".";
    if (std::string error = DataDirectory::CheckWritable(directory); !error.empty())
        return Failed(error);
    if (std::string error = DataDirectory::CheckRegularFile(path); !error.empty())
        return Failed(error);
    if (!HasDatabaseHeader(path))
        return StartOver(path, now, "not a database file");
    if (std::string error = Connect(path); !error.empty())
        return Failed(error);

    const Inspection inspection = InspectAndLoad();
    if (inspection.verdict == Verdict::Good)
        return {true, {}, {}};
    Disconnect();
    if (inspection.verdict == Verdict::Damaged)
        return StartOver(path, now, inspection.detail);
    return Failed("cannot open " + path.string() + ": " + inspection.detail);
}

std::string KeyValueStore::Connect(const std::filesystem::path& path) {
    sqlite3* database = nullptr;
    const int code =
        sqlite3_open_v2(path.c_str(), &database, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code != SQLITE_OK) {
        std::string error = "cannot open " + path.string() + ": " +
                            (database != nullptr ? sqlite3_errmsg(database) : sqlite3_errstr(code));
        sqlite3_close(database);
        return error;
    }
    // SQLite quietly falls back to reading when the file is write-protected; saves would then fail
    // at the first save point instead of at the start.
    if (sqlite3_db_readonly(database, "main") == 1) {
        sqlite3_close(database);
        return "cannot open " + path.string() + ": the file is read-only";
    }
    sqlite3_busy_timeout(database, kBusyTimeoutMilliseconds);
    _database = database;
    _path = path;
    return {};
}

void KeyValueStore::Disconnect() {
    sqlite3_close(_database);
    _database = nullptr;
    _path.clear();
    _values.clear();
    _skippedRows.clear();
    _changedKeys.clear();
    _clearPending = false;
}

KeyValueStore::Inspection KeyValueStore::InspectAndLoad() {
    if (Inspection integrity = CheckIntegrity(); integrity.verdict != Verdict::Good)
        return integrity;
    if (Inspection table = CheckPrefsTable(); table.verdict != Verdict::Good)
        return table;
    return LoadRows();
}

// Garbage shows at the first read of the schema; a truncated or overwritten file often only when
// its pages are walked, which a quick check does for a file this small.
KeyValueStore::Inspection KeyValueStore::CheckIntegrity() {
    int code = SQLITE_OK;
    Statement check = Prepare(_database, "PRAGMA quick_check", code);
    if (code != SQLITE_OK)
        return FromSqliteError(code);
    code = sqlite3_step(check.get());
    if (code != SQLITE_ROW)
        return FromSqliteError(code);
    const std::string verdict = Text(check.get(), 0);
    if (verdict != "ok")
        return {Verdict::Damaged, "damaged pages: " + verdict};
    return {};
}

// A table that cannot hold this store's rows is some other program's file or another format, and is
// kept whole for whoever wants to look at it; one that can is read and written as it is declared.
KeyValueStore::Inspection KeyValueStore::CheckPrefsTable() {
    int code = SQLITE_OK;
    Statement objects = Prepare(_database,
                                "SELECT count(*), count(CASE WHEN type = 'table' AND name = 'prefs' "
                                "THEN 1 END) FROM sqlite_master",
                                code);
    if (code != SQLITE_OK)
        return FromSqliteError(code);
    code = sqlite3_step(objects.get());
    if (code != SQLITE_ROW)
        return FromSqliteError(code);
    const int objectCount = sqlite3_column_int(objects.get(), 0);
    const bool hasPrefs = sqlite3_column_int(objects.get(), 1) == 1;
    // A database without a single table holds nothing to lose: a first run that stopped before the
    // table was made, or an empty file.
    if (objectCount == 0) {
        std::string error = CreatePrefsTable();
        return error.empty() ? Inspection{} : Inspection{Verdict::Unusable, error};
    }
    if (!hasPrefs)
        return {Verdict::Damaged, "no prefs table"};

    Statement columns = Prepare(
        _database, "SELECT name, upper(type), \"notnull\", dflt_value IS NOT NULL, pk FROM pragma_table_info('prefs')",
        code);
    if (code != SQLITE_OK)
        return FromSqliteError(code);
    PrefsShape shape;
    while ((code = sqlite3_step(columns.get())) == SQLITE_ROW) {
        shape.Add({Text(columns.get(), 0), Text(columns.get(), 1), sqlite3_column_int(columns.get(), 2) != 0,
                   sqlite3_column_int(columns.get(), 3) != 0, sqlite3_column_int(columns.get(), 4)});
    }
    if (code != SQLITE_DONE)
        return FromSqliteError(code);
    if (std::string problem = shape.Problem(); !problem.empty())
        return {Verdict::Damaged, "the prefs table " + problem};
    return {};
}

// Rows this store could not have written (a null key, a value that is not a 32-bit integer) are
// left alone in the file and read as missing, which is what a missing key means to every caller.
KeyValueStore::Inspection KeyValueStore::LoadRows() {
    int code = SQLITE_OK;
    Statement rows = Prepare(_database, "SELECT key, value FROM prefs", code);
    if (code != SQLITE_OK)
        return FromSqliteError(code);
    while ((code = sqlite3_step(rows.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(rows.get(), 0) == SQLITE_NULL)
            continue;
        if (sqlite3_column_type(rows.get(), 1) != SQLITE_INTEGER) {
            _skippedRows.push_back({Text(rows.get(), 0), "not an integer"});
            continue;
        }
        const sqlite3_int64 value = sqlite3_column_int64(rows.get(), 1);
        if (!FitsInt32(value)) {
            _skippedRows.push_back({Text(rows.get(), 0), "does not fit 32 bits"});
            continue;
        }
        _values.insert_or_assign(Text(rows.get(), 0), static_cast<std::int32_t>(value));
    }
    if (code != SQLITE_DONE) {
        _values.clear();
        _skippedRows.clear();
        return FromSqliteError(code);
    }
    return {};
}

// Only the codes that speak about the file's content justify moving it; a lock, an I/O error or
// a full disk say nothing about it.
KeyValueStore::Inspection KeyValueStore::FromSqliteError(int code) const {
    const int primary = code & 0xff;
    const Verdict verdict =
        primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Verdict::Damaged : Verdict::Unusable;
    return {verdict, LastError()};
}

KeyValueStore::OpenResult KeyValueStore::StartOver(const std::filesystem::path& path,
                                                   std::chrono::system_clock::time_point now,
                                                   const std::string& damage) {
    const std::filesystem::path target = FreeCorruptName(path, now);
    if (std::string error = MoveAside(path, target); !error.empty()) {
        const bool moved = !std::filesystem::exists(path);
        return Failed(path.string() + " is damaged (" + damage + ") and " + error,
                      moved ? target : std::filesystem::path());
    }
    const std::string moved = path.string() + " was damaged (" + damage + ") and moved to " + target.string();
    if (std::string error = Connect(path); !error.empty())
        return Failed(moved + ", but " + error, target);
    if (std::string error = CreatePrefsTable(); !error.empty()) {
        Disconnect();
        return Failed(moved + ", but a fresh save cannot be made: " + error, target);
    }
    return {true, damage, target};
}

std::string KeyValueStore::CreatePrefsTable() {
    return Execute(kCreatePrefs);
}

bool KeyValueStore::HasKey(std::string_view key) const {
    return _values.find(key) != _values.end();
}

std::int32_t KeyValueStore::GetInt(std::string_view key, std::int32_t defaultValue) const {
    const auto found = _values.find(key);
    return found == _values.end() ? defaultValue : found->second;
}

void KeyValueStore::SetInt(std::string_view key, std::int32_t value) {
    const auto found = _values.find(key);
    if (found != _values.end() && found->second == value)
        return;
    _values.insert_or_assign(std::string(key), value);
    _changedKeys.emplace(key);
}

void KeyValueStore::DeleteKey(std::string_view key) {
    const auto found = _values.find(key);
    if (found == _values.end())
        return;
    _values.erase(found);
    _changedKeys.emplace(key);
}

void KeyValueStore::DeleteAll() {
    _values.clear();
    _changedKeys.clear();
    _clearPending = true;
}

KeyValueStore::FlushResult KeyValueStore::Flush() {
    if (!_clearPending && _changedKeys.empty())
        return {};
    if (!IsOpen()) {
        FlushResult failed{false, "cannot save: the storage is not open"};
        _flushFailed.Raise(failed.error);
        return failed;
    }
    if (std::string error = WriteChanges(); !error.empty()) {
        FlushResult failed{false, "cannot save to " + _path.string() + ": " + error};
        _flushFailed.Raise(failed.error);
        return failed;
    }
    _clearPending = false;
    _changedKeys.clear();
    _committed.Raise(++_commits);
    return {};
}

KeyValueStore::FlushResult KeyValueStore::EndBatch() {
    if (_openBatches > 0)
        --_openBatches;
    return _openBatches > 0 ? FlushResult{} : Flush();
}

std::string KeyValueStore::WriteChanges() {
    // Immediate: the write lock is taken before anything is written, so two writers cannot deadlock
    // halfway; a reader only delays the commit, within the busy timeout.
    if (std::string error = Execute("BEGIN IMMEDIATE"); !error.empty())
        return error;
    std::string error = _clearPending ? Execute("DELETE FROM prefs") : std::string();
    if (error.empty())
        error = WriteChangedKeys();
    if (error.empty())
        error = Execute("COMMIT");
    if (!error.empty())
        Execute("ROLLBACK");
    return error;
}

std::string KeyValueStore::WriteChangedKeys() {
    int code = SQLITE_OK;
    Statement upsert = Prepare(_database, kUpsert, code);
    if (code != SQLITE_OK)
        return LastError();
    Statement remove = Prepare(_database, kDeleteOne, code);
    if (code != SQLITE_OK)
        return LastError();
    for (const std::string& key : _changedKeys) {
        const auto found = _values.find(key);
        sqlite3_stmt* statement = found != _values.end() ? upsert.get() : remove.get();
        sqlite3_reset(statement);
        // The key outlives the step, so SQLite need not copy it (a null destructor).
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), nullptr);
        if (found != _values.end())
            sqlite3_bind_int(statement, 2, found->second);
        if (sqlite3_step(statement) != SQLITE_DONE)
            return LastError();
    }
    return {};
}

KeyValueStore::FlushResult KeyValueStore::Close() {
    if (!IsOpen()) {
        Disconnect();
        return {};
    }
    FlushResult result = Flush();
    Disconnect();
    return result;
}

std::string KeyValueStore::Execute(const char* sql) {
    char* message = nullptr;
    if (sqlite3_exec(_database, sql, nullptr, nullptr, &message) == SQLITE_OK)
        return {};
    std::string error = message != nullptr ? message : LastError();
    sqlite3_free(message);
    return error;
}

std::string KeyValueStore::LastError() const {
    return sqlite3_errmsg(_database);
}

}  // namespace engine
