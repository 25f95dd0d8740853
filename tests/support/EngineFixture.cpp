#include "support/EngineFixture.h"

#include <random>
#include <string>

namespace eng::test {

TempDir::TempDir() {
    std::random_device rd;
    const auto base = std::filesystem::temp_directory_path();
    for (;;) {
        path_ = base / ("ironshift-test-" + std::to_string(rd()));
        if (std::filesystem::create_directory(path_)) break;
    }
}

TempDir::~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
}

void EngineTest::SetUp() {
    Log::StartCapture();
    dataDir = std::make_unique<TempDir>();
    engine = MakeEngine();
}

std::unique_ptr<Engine> EngineTest::MakeEngine() {
    return std::make_unique<Engine>(EngineConfig{true, 12345, dataDir->path()});
}

void EngineTest::TearDown() {
    engine.reset();
    dataDir.reset();
    Log::StopCapture();
}

void EngineTest::Tick(int frames, double step) {
    for (int i = 0; i < frames; ++i) StepFrame(step);
}

void EngineTest::RunFor(double seconds, double step) {
    const int frames = static_cast<int>(seconds / step + 0.5);
    Tick(frames, step);
}

void EngineTest::Restart() {
    engine.reset();
    engine = MakeEngine();
}

}  // namespace eng::test
