// The file side of the preference store: SQLite helpers, moving a bad file aside without ever
// overwriting an earlier copy, and reading the sound entries of a store (even a damaged one).
// Used by PrefStore only.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace eng::prefsfile {

/// One entry as the game sees it: an int or a text.
struct Value {
    bool isInt = true;
    std::int32_t number = 0;
    std::string text;
};
using Rows = std::map<std::string, Value, std::less<>>;

/// The SQL test of a sound entry, true for rows the game can read back as they were written:
/// a text key, and an int within 32 bits or a text. Shared by reading and by moving bad rows aside.
inline constexpr const char* SoundRow =
    "(typeof(key) = 'text' AND ((type = 'int' AND typeof(value) = 'integer' AND value BETWEEN -2147483648 AND "
    "2147483647) OR (type = 'text' AND typeof(value) = 'text')))";

/// What reading the rows of a store found.
struct ReadResult {
    Rows rows;                       ///< the sound entries
    std::vector<std::string> bad;    ///< keys (as far as they read) of entries that are not sound
    bool complete = true;            ///< false when part of the table could not be read at all
    int rc = SQLITE_OK;              ///< the error that stopped the reading, if any
};

/// Reads every row of `prefs`. A read that breaks off (a damaged page) is retried from the other
/// end, so only the entries on the damaged part are missing.
ReadResult ReadRows(sqlite3* db);

/// Runs a statement that yields at most one text (a pragma); the text is empty when none.
int QueryText(sqlite3* db, const char* sql, std::string& out);
/// The given column of every row of a query, as texts.
std::vector<std::string> QueryColumn(sqlite3* db, const char* sql, int column, int& rc);
/// The first three lines of a long report (quick_check can list thousands of problems).
std::string FirstLines(const std::string& text);
/// Binds a text that may be empty (an empty string_view may have a null data pointer).
int BindText(sqlite3_stmt* stmt, int index, std::string_view text);

/// Resets a cached statement on every way out, so the next call starts clean and a bound
/// (borrowed) text is never read after the caller's string is gone.
struct Reset {
    sqlite3_stmt* stmt;
    ~Reset() {
        if (!stmt) return;
        sqlite3_reset(stmt);
        sqlite3_clear_bindings(stmt);
    }
};

/// True when the path exists (a dangling link counts).
bool Exists(const std::filesystem::path& file);
/// file + suffix.
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix);
/// A name beside `file` that is free, file.<kind>-<timestamp>[-n], with no -wal / -shm either.
bool FreeAsideName(const std::filesystem::path& file, std::string_view kind, std::filesystem::path& aside);
/// Moves file and its -wal / -shm companions to file.corrupt-<timestamp>[-n]; on success `aside`
/// names the moved main file. Never replaces an existing file.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& problem);

}  // namespace eng::prefsfile
