// The engine's log: one spdlog logger for every layer, with a sink tests can read back.
#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class LogLevel { Debug, Info, Warning, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

namespace Log {

/// Sends lines to stderr; call once per process (the engine does). Safe to call again.
void Init();
/// Also appends every line to this file (the data folder's log). Empty path stops it.
void SetFile(const std::string& path);
/// Lines below this level are dropped everywhere. Default: Info.
void SetLevel(LogLevel level);
/// Keeps a copy of every line in memory until StopCapture (tests read them).
void StartCapture();
void StopCapture();
/// Lines captured since StartCapture, oldest first.
std::vector<LogLine> Captured();
/// True when a captured line at this level or above contains `fragment`.
bool CapturedContains(std::string_view fragment, LogLevel atLeast = LogLevel::Debug);

void Write(LogLevel level, std::string_view text);

/// True the first time `key` is seen since the last ResetOnce, false after: what every "say it
/// once" in the tree asks. Keys are free text; prefix them with the caller ("settings:...").
bool FirstTime(std::string_view key);
/// Forgets the keys that start with `prefix` (all of them by default), so they are said again.
/// The engine forgets all of them when it starts: each engine, each test, hears its warnings.
void ResetOnce(std::string_view prefix = {});

template <class... Args>
void Debug(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warn(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}

/// Says the line the first time `key` is seen (see FirstTime); formats nothing after that.
template <class... Args>
void WarnOnce(std::string_view key, fmt::format_string<Args...> f, Args&&... args) {
    if (FirstTime(key)) Write(LogLevel::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void ErrorOnce(std::string_view key, fmt::format_string<Args...> f, Args&&... args) {
    if (FirstTime(key)) Write(LogLevel::Error, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void DebugOnce(std::string_view key, fmt::format_string<Args...> f, Args&&... args) {
    if (FirstTime(key)) Write(LogLevel::Debug, fmt::format(f, std::forward<Args>(args)...));
}

}  // namespace Log
}  // namespace eng
