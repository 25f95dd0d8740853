// SQLite behind the preference store. Opening checks the file hard (journal, quick_check, schema,
// every entry) because a store that fails later, in the middle of play, could only lose progress
// quietly. Every entry is read into memory at open, so reads never wait on the disk; writes go
// through at once, and when the file cannot take them (read-only, locked by another program)
// they are held in memory so play loses nothing.
#include "engine/prefs/PrefStore.h"

#include "engine/core/Log.h"
#include "engine/prefs/PrefFile.h"

#include <unistd.h>

#include <chrono>
#include <optional>
#include <system_error>
#include <vector>

namespace eng {
namespace {

using namespace prefsfile;
using Clock = std::chrono::steady_clock;

// Version 1 of the schema. A store holding anything else is treated as foreign and moved aside.
constexpr int SchemaVersion = 1;
// `value` has no declared type on purpose: no column affinity, so a text that looks like a
// number stays a text and an int stays an int.
constexpr const char* CreateTable =
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'text')),"
    " value NOT NULL"
    ") WITHOUT ROWID";

constexpr const char* TypeInt = "int";
constexpr const char* TypeText = "text";

// How long a call may wait for another program's lock, in ms. Opening comes before the first
// frame and may wait a little; in play a write must never hold a frame up for more than a few ms.
constexpr int OpenBusyMs = 200;
constexpr int PlayBusyMs = 4;
constexpr int CloseBusyMs = 250;
// Seconds between attempts to write the values held while the file was locked.
constexpr double RetrySeconds = 2.0;

// Why a file could not be used: Unusable files are moved aside and replaced; Unavailable means
// the file may be fine but cannot be used now (locked by another process, disk error), so it is
// left alone and this run plays from memory.
enum class Failure { None, Unusable, Unavailable };

struct OpenError {
    Failure failure = Failure::None;
    std::string reason;
};

Failure Classify(int rc) {
    switch (rc & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_IOERR:
        case SQLITE_FULL:
        case SQLITE_NOMEM:
        case SQLITE_READONLY:
        case SQLITE_CANTOPEN:
        case SQLITE_PERM:
            return Failure::Unavailable;
        default:
            return Failure::Unusable;
    }
}

bool IsLock(int rc) { return (rc & 0xff) == SQLITE_BUSY || (rc & 0xff) == SQLITE_LOCKED; }

// "file:" URI of a path, for opening it with the immutable flag.
std::string ImmutableUri(const std::string& path) {
    std::string uri = "file:";
    for (char c : path) {
        if (c == '%' || c == '?' || c == '#') uri += fmt::format("%{:02X}", static_cast<unsigned char>(c));
        else uri += c;
    }
    return uri + "?immutable=1";
}

std::string KeyList(const std::vector<std::string>& keys) {
    std::string out;
    for (std::size_t i = 0; i < keys.size() && i < 5; ++i) out += (i ? ", \"" : "\"") + keys[i] + "\"";
    if (keys.size() > 5) out += fmt::format(" and {} more", keys.size() - 5);
    return out;
}

// Reads what can still be read from a store that was moved aside.
ReadResult Salvage(const std::filesystem::path& aside) {
    sqlite3* db = nullptr;
    ReadResult found;
    if (sqlite3_open_v2(aside.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) found = ReadRows(db);
    sqlite3_close_v2(db);
    return found;
}

}  // namespace

struct PrefStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* setStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    std::filesystem::path file;
    Rows rows;  // every entry, read at open and kept up to date
    // Changes the file has not taken yet, in key order; nullopt is a deletion.
    std::map<std::string, std::optional<Value>, std::less<>> held;
    bool readOnly = false;
    bool locked = false;
    Clock::time_point nextTry{};
    // Said once per store: a locked or failing file would otherwise log on every frame that writes.
    bool lockTold = false;
    bool writeErrorLogged = false;

    ~Impl() {
        if (!held.empty() && setStmt) {
            sqlite3_busy_timeout(db, CloseBusyMs);
            if (!Save(true))
                Log::Warn("prefs: {} change(s) could not be saved to {} before closing", held.size(), file.string());
        }
        Detach();
    }

    void Detach() {
        for (sqlite3_stmt** stmt : {&setStmt, &deleteStmt}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
        rows.clear();
        readOnly = false;
    }

    int Exec(const char* sql) { return sqlite3_exec(db, sql, nullptr, nullptr, nullptr); }

    // The table and its version in one transaction: a game killed in its first moments leaves
    // either an empty file or a whole store, never a table without its version.
    int CreateSchema() {
        const std::string sql = fmt::format("BEGIN IMMEDIATE; {}; PRAGMA user_version = {}; COMMIT;", CreateTable,
                                            SchemaVersion);
        int rc = Exec(sql.c_str());
        if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) Exec("ROLLBACK");
        return rc;
    }

    // Opens `where` (a file or ":memory:") and checks it is a usable store. `immutable` opens a
    // file that cannot be written even for SQLite's own side files, for reading only.
    OpenError Attach(const std::string& where, bool isFile, bool immutable = false) {
        OpenError error;
        auto fail = [&](int rc, std::string reason) {
            error.failure = Classify(rc);
            error.reason = std::move(reason);
            Detach();
            return error;
        };
        const std::string target = immutable ? ImmutableUri(where) : where;
        const int flags = immutable ? SQLITE_OPEN_READONLY | SQLITE_OPEN_URI : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
        int rc = sqlite3_open_v2(target.c_str(), &db, flags, nullptr);
        if (rc != SQLITE_OK) return fail(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, OpenBusyMs);
        // SQLite falls back to reading when the file may not be written (its mode, an immutable flag).
        readOnly = isFile && sqlite3_db_readonly(db, "main") == 1;

        // Only reads until the file is known to be ours: a foreign or damaged file is moved
        // aside byte for byte as it was found.
        std::string text;
        if (isFile) {
            if ((rc = QueryText(db, "PRAGMA quick_check", text)) != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
            if (text != "ok") return fail(SQLITE_CORRUPT, "quick_check: " + FirstLines(text));
        }

        std::vector<std::string> objects = QueryColumn(db, "SELECT name FROM sqlite_schema", 0, rc);
        if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
        if (objects.empty()) {
            // A read-only empty file: nothing was saved, and nothing can be.
            if (!readOnly && (rc = CreateSchema()) != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
        } else {
            std::vector<std::string> columns = QueryColumn(db, "PRAGMA table_info(prefs)", 1, rc);
            if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
            if ((rc = QueryText(db, "PRAGMA user_version", text)) != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
            const bool ourTable = columns == std::vector<std::string>{"key", "type", "value"} && objects.size() == 1;
            // Version 0 with exactly our table is a first launch that an older build did not finish.
            const bool unfinished = ourTable && text == "0";
            if (!ourTable || (text != std::to_string(SchemaVersion) && !unfinished))
                return fail(SQLITE_NOTADB, "not a preference store (unexpected schema)");
            if (unfinished && !readOnly) {
                const std::string stamp = fmt::format("PRAGMA user_version = {}", SchemaVersion);
                if ((rc = Exec(stamp.c_str())) != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
            }
        }

        if (isFile && !readOnly) {
            if ((rc = QueryText(db, "PRAGMA journal_mode = WAL", text)) != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
            // NORMAL under WAL: a commit survives the game crashing; only a power cut can lose
            // the last writes.
            if ((rc = QueryText(db, "PRAGMA synchronous = NORMAL", text)) != SQLITE_OK)
                return fail(rc, sqlite3_errmsg(db));
        }

        if (!objects.empty()) {
            ReadResult found = ReadRows(db);
            if (!found.complete) return fail(found.rc, std::string("cannot read every entry: ") + sqlite3_errstr(found.rc));
            rows = std::move(found.rows);
            if (!found.bad.empty()) PutBadRowsAside(where, found.bad);
        }

        if (!readOnly) {
            const std::pair<sqlite3_stmt**, const char*> statements[] = {
                {&setStmt,
                 "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
                 " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
                {&deleteStmt, "DELETE FROM prefs WHERE key = ?1"},
            };
            for (const auto& [stmt, sql] : statements) {
                rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
                if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
            }
        }
        sqlite3_busy_timeout(db, PlayBusyMs);
        if (isFile) file = where;
        return error;
    }

    // Entries the game could not read back as written (a hand edit, a stray tool) are moved to a
    // file of their own beside the store, so the rest of the progress stays and nothing is thrown away.
    void PutBadRowsAside(const std::string& where, const std::vector<std::string>& keys) {
        std::filesystem::path aside;
        if (readOnly || where == ":memory:" || !FreeAsideName(where, "badrows", aside)) {
            Log::Warn("prefs: {} entr{} of {} cannot be read as saved ({}); they read as absent", keys.size(),
                      keys.size() == 1 ? "y" : "ies", where, KeyList(keys));
            return;
        }
        sqlite3_stmt* attach = nullptr;
        int rc = sqlite3_prepare_v2(db, "ATTACH DATABASE ?1 AS aside", -1, &attach, nullptr);
        if (rc == SQLITE_OK) {
            const std::string asideName = aside.string();  // bound without a copy: must outlive the step
            BindText(attach, 1, asideName);
            rc = sqlite3_step(attach) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
        }
        std::string problem = rc == SQLITE_OK ? "" : sqlite3_errmsg(db);
        sqlite3_finalize(attach);
        if (rc == SQLITE_OK) {
            const std::string sql = fmt::format(
                "BEGIN IMMEDIATE; CREATE TABLE aside.prefs (key, type, value);"
                " INSERT INTO aside.prefs SELECT key, type, value FROM main.prefs WHERE NOT {0};"
                " DELETE FROM main.prefs WHERE NOT {0}; COMMIT;",
                SoundRow);
            rc = Exec(sql.c_str());
            if (rc != SQLITE_OK) problem = sqlite3_errmsg(db);
            if (rc != SQLITE_OK && !sqlite3_get_autocommit(db)) Exec("ROLLBACK");
        }
        Exec("DETACH DATABASE aside");
        if (rc == SQLITE_OK)
            Log::Warn("prefs: {} entr{} of {} could not be read as saved ({}); moved to {}, the other {} kept", keys.size(),
                      keys.size() == 1 ? "y" : "ies", where, KeyList(keys), aside.string(), rows.size());
        else
            Log::Warn("prefs: {} entr{} of {} cannot be read as saved ({}) nor moved aside ({}); they read as absent",
                      keys.size(), keys.size() == 1 ? "y" : "ies", where, KeyList(keys), problem);
    }

    void AttachMemory() {
        OpenError error = Attach(":memory:", false);
        if (error.failure != Failure::None)
            Log::Error("prefs: even an in-memory store failed ({}); every read gives its fallback", error.reason);
    }

    int Put(std::string_view key, const std::optional<Value>& value) {
        sqlite3_stmt* stmt = value ? setStmt : deleteStmt;
        Reset reset{stmt};
        BindText(stmt, 1, key);
        if (value) {
            sqlite3_bind_text(stmt, 2, value->isInt ? TypeInt : TypeText, -1, SQLITE_STATIC);
            if (value->isInt) sqlite3_bind_int(stmt, 3, value->number);
            else BindText(stmt, 3, value->text);
        }
        const int rc = sqlite3_step(stmt);
        return rc == SQLITE_DONE ? SQLITE_OK : rc;
    }

    // Writes every held change, in one transaction when there are several. Without `force` it
    // waits RetrySeconds after a failed attempt. True when nothing is held any more.
    bool Save(bool force) {
        if (held.empty()) return true;
        if (!setStmt) return false;
        const Clock::time_point now = Clock::now();
        if (!force && now < nextTry) return false;
        const bool batch = held.size() > 1;
        int rc = batch ? Exec("BEGIN IMMEDIATE") : SQLITE_OK;
        std::string key = held.begin()->first;
        for (auto it = held.begin(); rc == SQLITE_OK && it != held.end(); ++it) {
            key = it->first;
            rc = Put(it->first, it->second);
        }
        if (rc == SQLITE_OK && batch) rc = Exec("COMMIT");
        if (rc == SQLITE_OK) {
            held.clear();
            nextTry = {};
            if (locked) Log::Info("prefs: {} can be written again; the progress held in memory is saved", file.string());
            locked = false;
            return true;
        }
        const std::string message = sqlite3_errmsg(db);
        if (!sqlite3_get_autocommit(db)) Exec("ROLLBACK");
        nextTry = now + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(RetrySeconds));
        if (IsLock(rc)) {
            locked = true;
            if (!lockTold)
                Log::Warn("prefs: {} is locked by another program, so progress cannot be saved right now; it is held "
                          "in memory and saved once the lock goes",
                          file.empty() ? std::string("memory") : file.string());
            lockTold = true;
        } else if (!writeErrorLogged) {
            writeErrorLogged = true;
            Log::Error("prefs: cannot write \"{}\" to {} ({}); it is held in memory, further write errors are not logged",
                       key, file.empty() ? std::string("memory") : file.string(), message);
        }
        return false;
    }

    void Change(std::string_view key, std::optional<Value> value) {
        if (value) rows.insert_or_assign(std::string(key), *value);
        else if (auto it = rows.find(key); it != rows.end()) rows.erase(it);
        if (!setStmt) return;  // read-only: the change lives in memory for this run
        held.insert_or_assign(std::string(key), std::move(value));
        Save(false);
    }

    const Value* Find(std::string_view key) const {
        auto it = rows.find(key);
        return it == rows.end() ? nullptr : &it->second;
    }

    void Restore(const Rows& rescued) {
        for (const auto& [key, value] : rescued) {
            rows.insert_or_assign(key, value);
            held.insert_or_assign(key, value);
        }
        sqlite3_busy_timeout(db, CloseBusyMs);
        Save(true);
        sqlite3_busy_timeout(db, PlayBusyMs);
    }
};

PrefStore::PrefStore() : impl(std::make_unique<Impl>()) {}

PrefStore::PrefStore(const std::filesystem::path& dataDir) : PrefStore() {
    const std::filesystem::path file = dataDir / FileName;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);

    OpenError error = impl->Attach(file.string(), true);
    // A file we may not write, in a folder we may not write either, cannot even get SQLite's side
    // files; read it as it stands.
    if (error.failure != Failure::None && Exists(file) &&
        (access(file.c_str(), W_OK) != 0 || access(dataDir.c_str(), W_OK) != 0)) {
        OpenError readOnly = impl->Attach(file.string(), true, true);
        if (readOnly.failure == Failure::None) error = readOnly;
    }
    if (error.failure == Failure::None) {
        if (impl->readOnly)
            Log::Warn("prefs: {} is read-only; saved progress is read from it, but nothing new can be saved this run",
                      file.string());
        return;
    }

    if (error.failure == Failure::Unusable && Exists(file)) {
        std::filesystem::path aside;
        std::string problem;
        if (MoveAside(file, aside, problem)) {
            const std::string why = error.reason;
            const ReadResult rescued = Salvage(aside);
            error = impl->Attach(file.string(), true);
            if (error.failure == Failure::None) {
                impl->Restore(rescued.rows);
                std::string kept;
                if (!rescued.rows.empty()) kept = fmt::format(" holding the {} entries that could be read", rescued.rows.size());
                if (!rescued.bad.empty()) kept += fmt::format(" (unreadable: {})", KeyList(rescued.bad));
                Log::Warn("prefs: {} was unusable ({}); moved it (with any -wal/-shm) to {} and started a fresh store{}",
                          file.string(), why, aside.string(), kept);
                return;
            }
        } else {
            error.reason += "; could not move it aside: " + problem;
        }
    }
    Log::Error("prefs: cannot open {} ({}); playing with an in-memory store, nothing will be saved", file.string(),
               error.reason);
    impl->AttachMemory();
}

PrefStore PrefStore::InMemory() {
    PrefStore store;
    store.impl->AttachMemory();
    return store;
}

PrefStore::PrefStore(PrefStore&&) noexcept = default;
PrefStore& PrefStore::operator=(PrefStore&&) noexcept = default;
PrefStore::~PrefStore() = default;

void PrefStore::SetInt(std::string_view key, std::int32_t value) { impl->Change(key, Value{true, value, {}}); }

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t fallback) const {
    const Value* value = impl->Find(key);
    return value && value->isInt ? value->number : fallback;
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    impl->Change(key, Value{false, 0, std::string(value)});
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    const Value* value = impl->Find(key);
    return value && !value->isInt ? value->text : std::string(fallback);
}

bool PrefStore::HasKey(std::string_view key) const { return impl->Find(key) != nullptr; }

void PrefStore::DeleteKey(std::string_view key) { impl->Change(key, std::nullopt); }

bool PrefStore::Flush() { return impl->Save(true); }

void PrefStore::RetryHeld() { impl->Save(false); }

bool PrefStore::isPersistent() const { return !impl->file.empty() && !impl->readOnly; }

bool PrefStore::isReadOnly() const { return impl->readOnly; }

const std::filesystem::path& PrefStore::path() const { return impl->file; }

}  // namespace eng
