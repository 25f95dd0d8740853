// What the game asks of the app around it: quitting, its identifier (for its own store page)
// and keeping the screen awake during play.
#pragma once

#include <string>

namespace eng {

class Application {
public:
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
