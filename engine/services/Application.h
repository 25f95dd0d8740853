// What the game asks of the app around it: quitting, its identifier (for its own store page),
// keeping the screen awake during play, and pausing the app while something covers it.
#pragma once

#include <string>

namespace eng {

class Engine;

class Application {
public:
    /// Keeps the app paused (Engine::PauseApplication) for as long as it lives: what covers the
    /// game holds one, so a cover that goes away by any path (closed, failed, destroyed) lets the
    /// game go on. Move-only; an empty hold holds nothing. Outliving its engine is harmless.
    class PauseHold {
    public:
        PauseHold() = default;
        ~PauseHold() { Release(); }
        PauseHold(PauseHold&& o) noexcept : engine_(o.engine_) { o.engine_ = nullptr; }
        PauseHold& operator=(PauseHold&& o) noexcept;
        PauseHold(const PauseHold&) = delete;
        PauseHold& operator=(const PauseHold&) = delete;
        /// Lets go now (the app resumes at the next frame when this was the last hold).
        void Release();
        bool holding() const { return engine_ != nullptr; }

    private:
        friend class Application;
        Engine* engine_ = nullptr;
    };

    /// Pauses the running app until the returned hold goes; `why` is for the log. Without an
    /// engine the hold is empty.
    static PauseHold HoldPaused(const std::string& why);
    /// True while anything holds the running app paused.
    static bool isPaused();

    /// Asks the app loop to end after the current frame.
    static void Quit();
    /// True once Quit was called; the app loop reads it every frame.
    static bool quitRequested();
    /// The app's identifier, from the setting "app.identifier" (default "com.ironshift.game").
    static std::string identifier();
    /// Keeps the display from blanking (true) or lets it sleep again; applied at once when SDL
    /// video is up, otherwise remembered for ApplyScreenSetting.
    static void SetScreenNeverSleeps(bool neverSleep);
    /// The last value given to SetScreenNeverSleeps (default false).
    static bool screenNeverSleeps();
    /// Applies the remembered screen setting; the app calls it once SDL video is initialised.
    static void ApplyScreenSetting();
    /// Clears the quit request and the screen setting (tests).
    static void Reset();
};

}  // namespace eng
