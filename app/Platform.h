// The app's side of the engine modules: the window (unless headless), the systems that read
// input, play sound and draw, and the list of scenes.
#pragma once

#include "app/CommandLine.h"

#include <memory>
#include <string>

namespace eng {
class Engine;
}

namespace app {

class Platform {
public:
    Platform();
    ~Platform();
    /// Opens the window (unless headless) and installs the systems. False: a clear log line said why.
    bool Open(eng::Engine& engine, const Options& options);
    void BeforeFrame();
    void AfterFrame();
    bool SaveScreenshot(const std::string& path);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace app
