// Each event is flushed at once: events are rare (a few per level) and the last ones before a
// crash are the interesting ones.
#include "engine/services/Analytics.h"

#include "engine/core/Log.h"

#include <date/date.h>
#include <nlohmann/json.hpp>

#include <chrono>
#include <fstream>

namespace eng {
namespace {

struct State {
    std::ofstream file;
    std::filesystem::path path;
    // Counts events of this run from 1; a reader tells runs apart by the counter restarting.
    std::uint64_t sequence = 0;
    std::vector<AnalyticsEvent> captured;
    bool writeErrorLogged = false;
};

State& Shared() {
    static State state;
    return state;
}

std::string UtcNow() {
    auto now = std::chrono::floor<std::chrono::milliseconds>(std::chrono::system_clock::now());
    return date::format("%FT%TZ", now);
}

}  // namespace

std::string_view ToString(ProgressionStatus status) {
    switch (status) {
        case ProgressionStatus::Start: return "start";
        case ProgressionStatus::Complete: return "complete";
        case ProgressionStatus::Fail: return "fail";
    }
    return "unknown";
}

void Analytics::Open(const std::filesystem::path& dataDir) {
    State& state = Shared();
    state.file.close();
    state.file.clear();
    state.writeErrorLogged = false;
    state.path = dataDir / FileName;
    std::error_code ec;
    std::filesystem::create_directories(dataDir, ec);
    state.file.open(state.path, std::ios::out | std::ios::app | std::ios::binary);
    if (!state.file) {
        Log::Warn("analytics: cannot open {}; events go to the log only", state.path.string());
        state.path.clear();
    }
}

void Analytics::Close() {
    State& state = Shared();
    state.file.close();
    state.file.clear();
    state.path.clear();
}

void Analytics::ProgressionEvent(ProgressionStatus status, std::string_view text) {
    State& state = Shared();
    state.captured.push_back({status, std::string(text)});
    ++state.sequence;
    Log::Info("analytics: {} {}", ToString(status), text);
    if (!state.file.is_open()) return;

    nlohmann::json line = {
        {"seq", state.sequence},
        {"time", UtcNow()},
        {"status", ToString(status)},
        {"text", text},
    };
    // replace: a text that is not valid UTF-8 is still written, with U+FFFD, instead of throwing.
    state.file << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    state.file.flush();
    if (!state.file && !state.writeErrorLogged) {
        state.writeErrorLogged = true;
        Log::Warn("analytics: writing {} failed; events go to the log only", state.path.string());
    }
}

std::vector<AnalyticsEvent> Analytics::Captured() { return Shared().captured; }

void Analytics::ClearCaptured() { Shared().captured.clear(); }

}  // namespace eng
