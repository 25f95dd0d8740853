// Flags read by the app loop; SDL is touched only when its video subsystem is up, so headless
// runs and unit tests never need a display.
#include "engine/services/Application.h"

#include "engine/core/Log.h"
#include "engine/services/Settings.h"

#include <SDL.h>

namespace eng {
namespace {

struct State {
    bool quitRequested = false;
    bool screenNeverSleeps = false;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void Application::Quit() {
    if (!Shared().quitRequested) Log::Info("app: quit requested");
    Shared().quitRequested = true;
}

bool Application::quitRequested() { return Shared().quitRequested; }

std::string Application::identifier() { return Settings::GetOr("app.identifier", "com.ironshift.game"); }

void Application::SetScreenNeverSleeps(bool neverSleep) {
    Shared().screenNeverSleeps = neverSleep;
    ApplyScreenSetting();
}

bool Application::screenNeverSleeps() { return Shared().screenNeverSleeps; }

void Application::ApplyScreenSetting() {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
    if (Shared().screenNeverSleeps)
        SDL_DisableScreenSaver();
    else
        SDL_EnableScreenSaver();
}

void Application::Reset() { Shared() = State{}; }

}  // namespace eng
