// The shared test fixture: a headless engine in a temporary data folder, with the log captured.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace eng::test {

class EngineTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Runs `frames` frames of `step` real seconds each (1/60 s by default).
    void Tick(int frames = 1, double step = 1.0 / 60.0);
    /// Runs frames until `seconds` of real time have passed.
    void RunFor(double seconds, double step = 1.0 / 60.0);
    /// Runs 1/60 s frames until `done` holds, for at most `seconds`; true when it came.
    bool RunUntil(const std::function<bool()>& done, double seconds);
    /// Recreates the engine on the same data folder (saved progress kept).
    void Restart();
    /// True when any captured log line at error level exists.
    bool HasErrorLog() const { return Log::CapturedContains("", LogLevel::Error); }

    /// Makes the engine for SetUp and Restart: a headless one. A windowed fixture opens its
    /// window here (the previous engine is already gone).
    virtual std::unique_ptr<Engine> MakeEngine();
    /// One frame of `step` seconds; a windowed fixture wraps it in the app's frame.
    virtual void StepFrame(double step) { engine->Tick(step); }

    std::unique_ptr<TempDir> dataDir;
    std::unique_ptr<Engine> engine;
};

}  // namespace eng::test
