// SQLite behind the preference store. Opening checks the file hard (journal, quick_check, schema)
// because a store that fails later, in the middle of play, could only lose progress quietly;
// a bad file is renamed aside so a player's data can still be rescued by hand.
#include "engine/prefs/PrefStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <algorithm>
#include <cstring>
#include <ctime>
#include <limits>
#include <system_error>
#include <vector>

namespace eng {
namespace {

// Version 1 of the schema. A store holding anything else is treated as foreign and moved aside.
constexpr int SchemaVersion = 1;
// `value` has no declared type on purpose: no column affinity, so a text that looks like a
// number stays a text and an int stays an int.
constexpr const char* CreateSchema =
    "CREATE TABLE prefs ("
    " key TEXT PRIMARY KEY NOT NULL,"
    " type TEXT NOT NULL CHECK (type IN ('int', 'text')),"
    " value NOT NULL"
    ") WITHOUT ROWID;"
    "PRAGMA user_version = 1;";

constexpr const char* TypeInt = "int";
constexpr const char* TypeText = "text";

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
            return Failure::Unavailable;
        default:
            return Failure::Unusable;
    }
}

// Runs a statement that yields at most one text (a pragma); the text is empty when none.
int QueryText(sqlite3* db, const char* sql, std::string& out) {
    out.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        if (const unsigned char* text = sqlite3_column_text(stmt, 0))
            out.assign(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, 0));
        // Drain the rest so multi-row pragmas finish cleanly.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

std::vector<std::string> QueryColumn(sqlite3* db, const char* sql, int column, int& rc) {
    std::vector<std::string> rows;
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rows;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        const unsigned char* text = sqlite3_column_text(stmt, column);
        rows.emplace_back(text ? reinterpret_cast<const char*>(text) : "");
    }
    sqlite3_finalize(stmt);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    return rows;
}

// quick_check can report thousands of problems; the log line needs the first few.
std::string FirstLines(const std::string& text) {
    std::string head;
    std::size_t start = 0;
    for (int line = 0; line < 3 && start < text.size(); ++line) {
        std::size_t end = std::min(text.find('\n', start), text.size());
        if (!head.empty()) head += ' ';
        head.append(text, start, end - start);
        start = end + 1;
    }
    if (head.size() > 300) head.resize(300);
    return start < text.size() || head.size() == 300 ? head + " ..." : head;
}

int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // An empty string_view may have a null data pointer, which SQLite would bind as NULL.
    return sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(),
                               SQLITE_STATIC, SQLITE_UTF8);
}

// Resets a cached statement on every way out, so the next call starts clean and the bound
// (borrowed) key text is never read after the caller's string is gone.
struct Reset {
    sqlite3_stmt* stmt;
    ~Reset() {
        if (!stmt) return;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// rename() without ever replacing an existing file. Falls back to a check-then-rename where the
// file system does not support RENAME_NOREPLACE.
bool RenameNoReplace(const std::filesystem::path& from, const std::filesystem::path& to, int& error) {
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    error = errno;
    if (error != EINVAL && error != ENOSYS) return false;
    std::error_code ec;
    if (std::filesystem::exists(std::filesystem::symlink_status(to, ec))) {
        error = EEXIST;
        return false;
    }
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = errno;
    return false;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path out = file;
    out += std::string(suffix);
    return out;
}

bool Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

// Moves file and its -wal / -shm companions to file.corrupt-<timestamp>[-n]. On success `aside`
// names the new main file. The companions must go too: left behind, SQLite would replay a
// foreign WAL into the fresh store.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& problem) {
    const std::string stamp = ".corrupt-" + Timestamp();
    for (int attempt = 1; attempt <= 100; ++attempt) {
        std::string suffix = attempt == 1 ? stamp : stamp + "-" + std::to_string(attempt);
        aside = WithSuffix(file, suffix);
        if (Exists(WithSuffix(aside, "-wal")) || Exists(WithSuffix(aside, "-shm"))) continue;
        int error = 0;
        if (!RenameNoReplace(file, aside, error)) {
            if (error == EEXIST) continue;
            problem = std::strerror(error);
            return false;
        }
        for (const char* companion : {"-wal", "-shm"}) {
            std::filesystem::path from = WithSuffix(file, companion);
            if (!Exists(from)) continue;
            if (!RenameNoReplace(from, WithSuffix(aside, companion), error)) {
                problem = std::string("cannot move ") + from.filename().string() + ": " + std::strerror(error);
                return false;
            }
        }
        return true;
    }
    problem = "no free name to move it to";
    return false;
}

}  // namespace

struct PrefStore::Impl {
    sqlite3* db = nullptr;
    sqlite3_stmt* setStmt = nullptr;
    sqlite3_stmt* getStmt = nullptr;
    sqlite3_stmt* hasStmt = nullptr;
    sqlite3_stmt* deleteStmt = nullptr;
    std::filesystem::path file;
    // Errors after opening are logged once per store: a failing disk would otherwise log on
    // every frame that writes a key.
    bool writeErrorLogged = false;
    bool readErrorLogged = false;

    ~Impl() { Detach(); }

    void Detach() {
        for (sqlite3_stmt** stmt : {&setStmt, &getStmt, &hasStmt, &deleteStmt}) {
            sqlite3_finalize(*stmt);
            *stmt = nullptr;
        }
        if (db) sqlite3_close_v2(db);
        db = nullptr;
    }

    // Opens `where` (a file or ":memory:") and checks it is a usable store.
    OpenError Attach(const std::string& where, bool isFile) {
        OpenError error;
        auto fail = [&](int rc, std::string reason) {
            error.failure = Classify(rc);
            error.reason = std::move(reason);
            Detach();
            return error;
        };
        int rc = sqlite3_open_v2(where.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
        if (rc != SQLITE_OK) return fail(rc, db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
        sqlite3_extended_result_codes(db, 1);
        sqlite3_busy_timeout(db, 1000);

        // Only reads until the file is known to be ours: a foreign or damaged file is moved
        // aside byte for byte as it was found.
        std::string text;
        if (isFile) {
            if ((rc = QueryText(db, "PRAGMA quick_check", text)) != SQLITE_OK)
                return fail(rc, sqlite3_errmsg(db));
            if (text != "ok") return fail(SQLITE_CORRUPT, "quick_check: " + FirstLines(text));
        }

        std::vector<std::string> objects =
            QueryColumn(db, "SELECT name FROM sqlite_schema", 0, rc);
        if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
        if (objects.empty()) {
            if ((rc = sqlite3_exec(db, CreateSchema, nullptr, nullptr, nullptr)) != SQLITE_OK)
                return fail(rc, sqlite3_errmsg(db));
        } else {
            std::vector<std::string> columns = QueryColumn(db, "PRAGMA table_info(prefs)", 1, rc);
            if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
            if ((rc = QueryText(db, "PRAGMA user_version", text)) != SQLITE_OK)
                return fail(rc, sqlite3_errmsg(db));
            if (columns != std::vector<std::string>{"key", "type", "value"} ||
                text != std::to_string(SchemaVersion))
                return fail(SQLITE_NOTADB, "not a preference store (unexpected schema)");
        }

        if (isFile) {
            if ((rc = QueryText(db, "PRAGMA journal_mode = WAL", text)) != SQLITE_OK)
                return fail(rc, sqlite3_errmsg(db));
            // NORMAL under WAL: a commit survives the game crashing; only a power cut can lose
            // the last writes.
            if ((rc = QueryText(db, "PRAGMA synchronous = NORMAL", text)) != SQLITE_OK)
                return fail(rc, sqlite3_errmsg(db));
        }

        const std::pair<sqlite3_stmt**, const char*> statements[] = {
            {&setStmt,
             "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"
             " ON CONFLICT (key) DO UPDATE SET type = excluded.type, value = excluded.value"},
            {&getStmt, "SELECT type, value FROM prefs WHERE key = ?1"},
            {&hasStmt, "SELECT 1 FROM prefs WHERE key = ?1"},
            {&deleteStmt, "DELETE FROM prefs WHERE key = ?1"},
        };
        for (const auto& [stmt, sql] : statements) {
            rc = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, stmt, nullptr);
            if (rc != SQLITE_OK) return fail(rc, sqlite3_errmsg(db));
        }
        if (isFile) file = where;
        return error;
    }

    void AttachMemory() {
        OpenError error = Attach(":memory:", false);
        if (error.failure != Failure::None)
            Log::Error("prefs: even an in-memory store failed ({}); every read gives its fallback",
                       error.reason);
    }

    void WriteFailed(std::string_view key, int rc) {
        if (writeErrorLogged) return;
        writeErrorLogged = true;
        Log::Error("prefs: cannot write \"{}\" to {} ({}); further write errors are not logged", key,
                   file.empty() ? std::string("memory") : file.string(), sqlite3_errmsg(db));
    }

    void ReadFailed(std::string_view key, int rc) {
        if (readErrorLogged) return;
        readErrorLogged = true;
        Log::Error("prefs: cannot read \"{}\" ({}); giving fallbacks, further read errors are not logged",
                   key, sqlite3_errmsg(db));
    }

    // Steps the cached get statement for key; true with a row ready to read.
    bool Find(std::string_view key) {
        if (!getStmt) return false;
        BindText(getStmt, 1, key);
        int rc = sqlite3_step(getStmt);
        if (rc == SQLITE_ROW) return true;
        if (rc != SQLITE_DONE) ReadFailed(key, rc);
        return false;
    }

    bool RowType(const char* type) const {
        const unsigned char* text = sqlite3_column_text(getStmt, 0);
        return text && std::strcmp(reinterpret_cast<const char*>(text), type) == 0;
    }

    void Write(std::string_view key, const char* type, auto bindValue) {
        if (!setStmt) return;
        Reset reset{setStmt};
        BindText(setStmt, 1, key);
        sqlite3_bind_text(setStmt, 2, type, -1, SQLITE_STATIC);
        bindValue(setStmt);
        int rc = sqlite3_step(setStmt);
        if (rc != SQLITE_DONE) WriteFailed(key, rc);
    }
};

PrefStore::PrefStore() : impl(std::make_unique<Impl>()) {}

PrefStore::PrefStore(const std::filesystem::path& dataDir) : PrefStore() {
    const std::filesystem::path file = dataDir / FileName;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);

    OpenError error = impl->Attach(file.string(), true);
    if (error.failure == Failure::None) return;

    if (error.failure == Failure::Unusable && Exists(file)) {
        std::filesystem::path aside;
        std::string problem;
        if (MoveAside(file, aside, problem)) {
            Log::Warn("prefs: {} was unusable ({}); moved it (with any -wal/-shm) to {} and started a fresh store",
                      file.string(), error.reason, aside.string());
            error = impl->Attach(file.string(), true);
            if (error.failure == Failure::None) return;
        } else {
            error.reason += "; could not move it aside: " + problem;
        }
    }
    Log::Error("prefs: cannot open {} ({}); playing with an in-memory store, nothing will be saved",
               file.string(), error.reason);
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

void PrefStore::SetInt(std::string_view key, std::int32_t value) {
    impl->Write(key, TypeInt, [value](sqlite3_stmt* stmt) { sqlite3_bind_int(stmt, 3, value); });
}

std::int32_t PrefStore::GetInt(std::string_view key, std::int32_t fallback) const {
    Reset reset{impl->getStmt};
    if (!impl->Find(key) || !impl->RowType(TypeInt)) return fallback;
    if (sqlite3_column_type(impl->getStmt, 1) != SQLITE_INTEGER) return fallback;
    sqlite3_int64 value = sqlite3_column_int64(impl->getStmt, 1);
    // Only SetInt writes this table, but a hand-edited file could hold anything.
    if (value < std::numeric_limits<std::int32_t>::min() || value > std::numeric_limits<std::int32_t>::max())
        return fallback;
    return static_cast<std::int32_t>(value);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    impl->Write(key, TypeText, [value](sqlite3_stmt* stmt) { BindText(stmt, 3, value); });
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    Reset reset{impl->getStmt};
    if (!impl->Find(key) || !impl->RowType(TypeText)) return std::string(fallback);
    if (sqlite3_column_type(impl->getStmt, 1) != SQLITE_TEXT) return std::string(fallback);
    const unsigned char* text = sqlite3_column_text(impl->getStmt, 1);
    return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(impl->getStmt, 1));
}

bool PrefStore::HasKey(std::string_view key) const {
    sqlite3_stmt* stmt = impl->hasStmt;
    if (!stmt) return false;
    Reset reset{stmt};
    BindText(stmt, 1, key);
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) impl->ReadFailed(key, rc);
    return rc == SQLITE_ROW;
}

void PrefStore::DeleteKey(std::string_view key) {
    sqlite3_stmt* stmt = impl->deleteStmt;
    if (!stmt) return;
    Reset reset{stmt};
    BindText(stmt, 1, key);
    int rc = sqlite3_step(stmt);
    if (rc != SQLITE_DONE) impl->WriteFailed(key, rc);
}

bool PrefStore::isPersistent() const { return !impl->file.empty(); }

const std::filesystem::path& PrefStore::path() const { return impl->file; }

}  // namespace eng
