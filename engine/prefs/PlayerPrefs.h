// The static face of the preference store that game code calls (`PlayerPrefs::SetInt("CashEarned",
// 10)`); the app opens the file once at start and every layer shares it.
#pragma once

#include "engine/prefs/PrefStore.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace eng {

/// Saved progress for the whole process. Until Open is called (unit tests of game code) it works
/// on a store in memory, so nothing touches the disk and every test starts empty after Close.
class PlayerPrefs {
public:
    /// Opens dataDir/prefs.db as the shared store, closing any store already open.
    static void Open(const std::filesystem::path& dataDir);
    /// Closes the shared store; the next call starts over on an empty in-memory store.
    static void Close();

    /// Writes an int, on disk before returning.
    static void SetInt(std::string_view key, std::int32_t value);
    /// The int under key, or fallback when absent (default 0).
    static std::int32_t GetInt(std::string_view key, std::int32_t fallback = 0);
    /// Writes a text, on disk before returning.
    static void SetString(std::string_view key, std::string_view value);
    /// The text under key, or fallback when absent (default "").
    static std::string GetString(std::string_view key, std::string_view fallback = "");
    /// True when the key was ever written and not deleted.
    static bool HasKey(std::string_view key);
    /// Removes a key (the daily reward reset needs it); absent keys are fine.
    static void DeleteKey(std::string_view key);

    /// Writes what a locked file could not take yet, at most every couple of seconds; the app
    /// calls it once a frame.
    static void RetryHeld();

    /// The store in use, opening the in-memory one when nothing was opened.
    static PrefStore& Store();
};

}  // namespace eng
