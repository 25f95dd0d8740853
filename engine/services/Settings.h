// Text settings by key: defaults registered by code, overridden by the data folder's
// settings.ini, overridden again from the command line (`--set key=value`).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace eng {

/// Process-wide settings. A lookup takes the override if there is one, else the file's value,
/// else the default, whatever order they were given in. Main thread only.
class Settings {
public:
    /// File name of the settings file inside the data folder.
    static constexpr const char* FileName = "settings.ini";

    /// Registers the value used when neither the file nor the command line sets key.
    static void SetDefault(std::string_view key, std::string_view value);
    /// Sets key above everything else (the command line's `--set key=value`).
    static void Override(std::string_view key, std::string_view value);
    /// Parses "key=value" and overrides; false (and a warning) when there is no key or '='.
    static bool OverrideFromText(std::string_view assignment);
    /// Reads dataDir/settings.ini, replacing what an earlier file gave; false when it is absent.
    static bool Load(const std::filesystem::path& dataDir);
    /// Reads one settings file (`key = value` lines, `#` comments); bad lines are logged and skipped.
    static bool LoadFile(const std::filesystem::path& file);

    /// The value of key, or nullopt when nothing sets it.
    static std::optional<std::string> Get(std::string_view key);
    /// The value of key, or fallback.
    static std::string GetOr(std::string_view key, std::string_view fallback);
    /// The value as a whole number, or fallback when unset or not a number (logged).
    static int GetInt(std::string_view key, int fallback = 0);
    /// The value as a finite number, or fallback when unset, not a number, NaN or infinite (logged).
    static float GetFloat(std::string_view key, float fallback = 0.0f);
    /// true/false, 1/0, yes/no, on/off in any case; fallback otherwise (logged when set).
    static bool GetBool(std::string_view key, bool fallback = false);

    /// Forgets defaults, file values and overrides (tests).
    static void Reset();
};

}  // namespace eng
