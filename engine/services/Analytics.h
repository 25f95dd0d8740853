// Game analytics: progression events (a level started, completed, failed), appended as JSON
// lines to analytics.jsonl in the data folder and written to the log.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class ProgressionStatus { Start, Complete, Fail };

/// "start", "complete" or "fail": the word used in the file and the log.
std::string_view ToString(ProgressionStatus status);

/// One event as the game sent it; tests read these back.
struct AnalyticsEvent {
    ProgressionStatus status;
    std::string text;
    /// Same status and text.
    bool operator==(const AnalyticsEvent&) const = default;
};

/// Events are kept in memory as well as written, so tests (and a debug overlay) can read them.
/// Without Open, or when the file cannot be opened, events are still logged and kept.
class Analytics {
public:
    /// File name of the event log inside the data folder.
    static constexpr const char* FileName = "analytics.jsonl";

    /// Appends events to dataDir/analytics.jsonl from now on; one warning if it cannot.
    static void Open(const std::filesystem::path& dataDir);
    /// Stops writing to the file; events are still logged and kept.
    static void Close();
    /// Records one progression event: a JSON line {seq, time, status, text} and an info log line.
    static void ProgressionEvent(ProgressionStatus status, std::string_view text);

    /// Every event since start or ClearCaptured, oldest first.
    static std::vector<AnalyticsEvent> Captured();
    /// Forgets the kept events (the file is not touched).
    static void ClearCaptured();
};

}  // namespace eng
