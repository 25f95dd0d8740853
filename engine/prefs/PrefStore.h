// The preference store: the flat key -> int32 / text map that holds all saved progress, kept in
// one SQLite file (prefs.db in the data folder) and written through on every call.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace eng {

/// One key-value store. A key holds either an int or a text; writing either kind replaces the
/// other (last write wins). Reading a key as the other kind gives the caller's fallback, as if it
/// were absent, but HasKey is still true for it. Main thread only.
///
/// Every entry is read at open, so reads never touch the disk. Writes go to the file at once; when
/// it cannot take them (locked by another program) they are held in memory, retried later and
/// written at close at the latest; no write waits for a lock for more than a few milliseconds.
///
/// Opening never fails: a file that cannot be used is moved aside (kept, never deleted) and a
/// fresh one started with the entries that could still be read from it; single entries that
/// cannot be read as saved go to a file beside the store (prefs.db.badrows-<time>). If no file
/// can be made at all the store lives in memory for this run.
class PrefStore {
public:
    /// File name of the store inside the data folder.
    static constexpr const char* FileName = "prefs.db";

    /// Opens dataDir/prefs.db, creating the folder and file when missing; never throws.
    explicit PrefStore(const std::filesystem::path& dataDir);
    /// A store in memory only: nothing is saved (unit tests, or the last resort).
    static PrefStore InMemory();

    /// Stores move (the moved-from one must not be used) but do not copy.
    PrefStore(PrefStore&&) noexcept;
    PrefStore& operator=(PrefStore&&) noexcept;
    /// Closes the file; everything written is already on disk.
    ~PrefStore();

    /// Writes an int; committed to disk before returning unless the file is read-only or locked.
    void SetInt(std::string_view key, std::int32_t value);
    /// The int under key, or fallback when absent or holding a text. Default fallback 0.
    std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0) const;
    /// Writes a text; committed to disk before returning unless the file is read-only or locked.
    void SetString(std::string_view key, std::string_view value);
    /// The text under key, or fallback when absent or holding an int. Default fallback "".
    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    /// True when the key was written (as either kind) and not deleted since.
    bool HasKey(std::string_view key) const;
    /// Removes the key; absent keys are fine.
    void DeleteKey(std::string_view key);

    /// Tries now to write the changes held in memory (see below); true when none are held.
    bool Flush();
    /// The same, but at most once every couple of seconds; cheap to call every frame.
    void RetryHeld();

    /// False when new values do not survive the run: a store in memory, or a read-only file.
    bool isPersistent() const;
    /// True when the file could be read but not written (its mode, an immutable flag, a
    /// read-only folder); changes then live in memory for this run.
    bool isReadOnly() const;
    /// The database file, empty for a memory store.
    const std::filesystem::path& path() const;

private:
    PrefStore();
    struct Impl;
    std::unique_ptr<Impl> impl;
};

}  // namespace eng
