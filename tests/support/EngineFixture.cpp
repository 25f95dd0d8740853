/*
 * Runs an engine frame by frame for tests; RunFor and RunUntil both go through Tick to the
 * overridable StepFrame.
 */
#include "support/EngineFixture.h"

namespace eng::test {

void EngineTest::SetUp() {
    Log::StartCapture();
    dataDir = std::make_unique<TempDir>();
    engine = MakeEngine();
}

std::unique_ptr<Engine> EngineTest::MakeEngine() {
    return std::make_unique<Engine>(EngineConfig{true, 12345, dataDir->path()});
}

void EngineTest::TearDown() {
    // The engine goes first, while its data folder still exists and the log is still captured.
    engine.reset();
    dataDir.reset();
    Log::StopCapture();
}

void EngineTest::Tick(int frames, double step) {
    for (int i = 0; i < frames; ++i) StepFrame(step);
}

void EngineTest::RunFor(double seconds, double step) {
    // Adding 0.5 rounds to the nearest frame, so 149.9999 becomes 150, not 149.
    const int frames = static_cast<int>(seconds / step + 0.5);
    Tick(frames, step);
}

bool EngineTest::RunUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60.0) && !done(); ++i) Tick();
    // Asked once more, since the last frame may have fulfilled it.
    return done();
}

void EngineTest::Restart() {
    engine.reset();
    engine = MakeEngine();
}

}  // namespace eng::test
