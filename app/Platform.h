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

/// Settings every layer reads, with their defaults (ad units, links, demo ad behaviour).
void RegisterSettingDefaults();
/// Registers every scene of the game and the tool scenes.
void RegisterScenes();
/// The scene a plain launch opens.
std::string FirstScene();
/// Names of the registered scenes, for error messages.
std::string SceneList();

}  // namespace app
