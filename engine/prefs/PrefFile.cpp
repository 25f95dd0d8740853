// SQLite and file system helpers of the preference store.
#include "engine/prefs/PrefFile.h"

#include <fcntl.h>
#include <stdio.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace eng::prefsfile {
namespace {

// A NULL column comes back as an empty string. The length is asked for after the text, since
// sqlite3_column_text may convert the value first, and passing it on keeps embedded zero bytes.
std::string ColumnText(sqlite3_stmt* stmt, int column) {
    const unsigned char* text = sqlite3_column_text(stmt, column);
    return text ? std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(stmt, column)) : std::string();
}

// One pass over the table in key order (or reversed); stops at the first key already read, so
// the pass from the far end ends where the first one broke off. Returns the final result code.
int ReadPass(sqlite3* db, bool descending, ReadResult& out) {
    // SoundRow becomes a fourth column holding 1 or 0, so unsound entries are still returned and
    // their keys can be listed. The order by key is what lets the two passes meet.
    const std::string sql = std::string("SELECT key, type, value, ") + SoundRow + " FROM prefs ORDER BY key" +
                            (descending ? " DESC" : "");
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        std::string key = ColumnText(stmt, 0);
        // With keys a to f and damage at d, the forward pass stores a, b and c. The reversed pass
        // adds f and e, and if it gets past d it stops at c.
        if (descending && out.rows.contains(key)) break;
        if (sqlite3_column_int(stmt, 3) == 0) {
            out.bad.push_back(std::move(key));
            continue;
        }
        Value value;
        value.isInt = ColumnText(stmt, 1) == "int";
        // SoundRow has already limited the integer to 32 bits, so nothing is cut off here.
        if (value.isInt) value.number = sqlite3_column_int(stmt, 2);
        else value.text = ColumnText(stmt, 2);
        out.rows.insert_or_assign(std::move(key), std::move(value));
    }
    sqlite3_finalize(stmt);
    // Breaking out at a known key leaves SQLITE_ROW in rc, which counts as success just as running
    // out of rows does.
    return rc == SQLITE_DONE || rc == SQLITE_ROW ? SQLITE_OK : rc;
}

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
    // EINVAL and ENOSYS mean the flag or the call is not supported, so only they lead to the
    // fallback. Other errors, EEXIST among them, are final.
    if (error != EINVAL && error != ENOSYS) return false;
    if (Exists(to)) {
        // Reported as renameat2 would, so MoveAside handles a taken name the same way on both
        // paths.
        error = EEXIST;
        return false;
    }
    if (std::rename(from.c_str(), to.c_str()) == 0) return true;
    error = errno;
    return false;
}

}  // namespace

// After a break the result keeps the first pass's error and stays incomplete, even if the reversed
// pass succeeds. Attach refuses such a result, while Salvage still uses its rows.
ReadResult ReadRows(sqlite3* db) {
    ReadResult out;
    out.rc = ReadPass(db, false, out);
    if (out.rc == SQLITE_OK) return out;
    out.complete = false;
    ReadPass(db, true, out);
    return out;
}

int QueryText(sqlite3* db, const char* sql, std::string& out) {
    out.clear();
    sqlite3_stmt* stmt = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
        out = ColumnText(stmt, 0);
        // Drain the rest so multi-row pragmas finish cleanly.
        while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        }
    }
    sqlite3_finalize(stmt);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// On an error the rows read so far are returned, so callers must check rc before relying on them.
std::vector<std::string> QueryColumn(sqlite3* db, const char* sql, int column, int& rc) {
    std::vector<std::string> rows;
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    if (rc != SQLITE_OK) return rows;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) rows.push_back(ColumnText(stmt, column));
    sqlite3_finalize(stmt);
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
    return rows;
}

std::string FirstLines(const std::string& text) {
    std::string head;
    std::size_t start = 0;
    for (int line = 0; line < 3 && start < text.size(); ++line) {
        // The last line may have no newline; min turns npos into the text's size, which puts start
        // past the end and finishes the loop.
        std::size_t end = std::min(text.find('\n', start), text.size());
        if (!head.empty()) head += ' ';
        head.append(text, start, end - start);
        start = end + 1;
    }
    if (head.size() > 300) head.resize(300);
    // For "a\nb\nc\nd" start ends at 6 of 7, giving "a b c ...".
    return start < text.size() || head.size() == 300 ? head + " ..." : head;
}

int BindText(sqlite3_stmt* stmt, int index, std::string_view text) {
    // A null pointer would bind SQL NULL instead of an empty text. SQLITE_STATIC makes no copy, so
    // the caller's text must outlive the step.
    return sqlite3_bind_text64(stmt, index, text.data() ? text.data() : "", text.size(), SQLITE_STATIC, SQLITE_UTF8);
}

bool Exists(const std::filesystem::path& file) {
    std::error_code ec;
    return std::filesystem::exists(std::filesystem::symlink_status(file, ec));
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    std::filesystem::path out = file;
    // Appending with += adds no separator, so the companion stays beside the file.
    out += std::string(suffix);
    return out;
}

bool FreeAsideName(const std::filesystem::path& file, std::string_view kind, std::filesystem::path& aside) {
    const std::string stamp = "." + std::string(kind) + "-" + Timestamp();
    for (int attempt = 1; attempt <= 100; ++attempt) {
        aside = WithSuffix(file, attempt == 1 ? stamp : stamp + "-" + std::to_string(attempt));
        // SQLite finds side files by the main file's name, so a stray one would be taken as
        // belonging to the moved store.
        if (!Exists(aside) && !Exists(WithSuffix(aside, "-wal")) && !Exists(WithSuffix(aside, "-shm"))) return true;
    }
    return false;
}

bool MoveAside(const std::filesystem::path& file, std::filesystem::path& aside, std::string& problem) {
    // The companions must go too: left behind, SQLite would replay a foreign WAL into the fresh store.
    for (int attempt = 0; attempt < 100; ++attempt) {
        if (!FreeAsideName(file, "corrupt", aside)) break;
        int error = 0;
        if (!RenameNoReplace(file, aside, error)) {
            // The next round sees the taken name and picks another.
            if (error == EEXIST) continue;  // taken between the check and the rename
            problem = std::strerror(error);
            return false;
        }
        // The companions take the moved file's new name, so Salvage still finds the WAL with its
        // commits.
        for (const char* companion : {"-wal", "-shm"}) {
            const std::filesystem::path from = WithSuffix(file, companion);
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

}  // namespace eng::prefsfile
