// spdlog behind the engine's small log interface; the capture buffer is what tests read.
#include "engine/core/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>
#include <mutex>
#include <set>

namespace eng::Log {
namespace {

// The mutex guards the capture buffer, the level and the once-only keys; it is not recursive, so
// code holding it must not call Write or another function here that locks.
struct State {
    std::mutex mutex;
    std::shared_ptr<spdlog::logger> logger;
    std::shared_ptr<spdlog::sinks::basic_file_sink_mt> fileSink;
    bool capturing = false;
    std::vector<LogLine> captured;
    LogLevel level = LogLevel::Info;
    std::set<std::string, std::less<>> said;  // keys of the lines said once
};

State& state() {
    static State s;
    return s;
}

spdlog::level::level_enum toSpd(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return spdlog::level::debug;
        case LogLevel::Info: return spdlog::level::info;
        case LogLevel::Warning: return spdlog::level::warn;
        case LogLevel::Error: return spdlog::level::err;
    }
    return spdlog::level::info;
}

// Creates the logger on first use. It takes no lock itself, since SetFile and SetLevel call it
// with the mutex held. The logger passes everything from debug up, which leaves the filtering to
// each sink's own level.
spdlog::logger& logger() {
    State& s = state();
    if (!s.logger) {
        auto console = std::make_shared<spdlog::sinks::stderr_color_sink_mt>();
        s.logger = std::make_shared<spdlog::logger>("ironshift", console);
        s.logger->set_pattern("[%H:%M:%S.%e] [%^%l%$] %v");
        s.logger->set_level(spdlog::level::debug);
        console->set_level(toSpd(s.level));
    }
    return *s.logger;
}

}  // namespace

void Init() { logger(); }

void SetFile(const std::string& path) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    auto& sinks = logger().sinks();
    // The old file sink goes first, so at most one is attached. If the new file cannot be opened,
    // lines still reach the console.
    if (s.fileSink) {
        std::erase(sinks, std::static_pointer_cast<spdlog::sinks::sink>(s.fileSink));
        s.fileSink.reset();
    }
    if (path.empty()) return;
    try {
        // False means append: lines from earlier runs stay in the file.
        s.fileSink = std::make_shared<spdlog::sinks::basic_file_sink_mt>(path, false);
        s.fileSink->set_level(toSpd(s.level));
        sinks.push_back(s.fileSink);
    } catch (const spdlog::spdlog_ex& e) {
        // Goes straight to spdlog, because Write would lock the mutex already held here.
        logger().warn("log file {} cannot be opened: {}", path, e.what());
    }
}

// The level is also stored, so that a file sink added later starts with it.
void SetLevel(LogLevel level) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.level = level;
    for (auto& sink : logger().sinks()) sink->set_level(toSpd(level));
}

// Starting again during a capture discards the lines gathered so far.
void StartCapture() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.capturing = true;
    s.captured.clear();
}

void StopCapture() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    s.capturing = false;
    s.captured.clear();
}

// Returns a copy, so the caller can read it while other threads go on logging.
std::vector<LogLine> Captured() {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.captured;
}

bool CapturedContains(std::string_view fragment, LogLevel atLeast) {
    for (const LogLine& line : Captured())
        if (line.level >= atLeast && line.text.find(fragment) != std::string::npos) return true;
    return false;
}

void Write(LogLevel level, std::string_view text) {
    State& s = state();
    {
        std::lock_guard lock(s.mutex);
        // Capture comes before the level check: at level Info, a Debug line is still captured
        // though it is not printed.
        if (s.capturing) s.captured.push_back({level, std::string(text)});
        if (level < s.level) return;
    }
    logger().log(toSpd(level), "{}", text);
}

// The insert is both test and record under one lock, so of two threads asking about a new key only
// one gets true.
bool FirstTime(std::string_view key) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    return s.said.emplace(key).second;
}

void ResetOnce(std::string_view prefix) {
    State& s = state();
    std::lock_guard lock(s.mutex);
    // Every key starts with the empty prefix, so the default argument clears the whole set.
    std::erase_if(s.said, [&](const std::string& key) { return key.starts_with(prefix); });
}

}  // namespace eng::Log
