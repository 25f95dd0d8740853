// Flags read by the app loop; SDL is touched only when its video subsystem is up, so headless
// runs and unit tests never need a display.
#include "engine/services/Application.h"

#include "engine/core/Engine.h"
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

Application::PauseHold& Application::PauseHold::operator=(PauseHold&& o) noexcept {
    if (this != &o) {
        Release();
        engine_ = o.engine_;
        o.engine_ = nullptr;
    }
    return *this;
}

void Application::PauseHold::Release() {
    Engine* held = engine_;
    engine_ = nullptr;
    // The engine that took the hold may be gone (a test's network outliving it): nothing to undo.
    if (held && Engine::TryGet() == held) held->ResumeApplication();
}

Application::PauseHold Application::HoldPaused(const std::string& why) {
    PauseHold hold;
    Engine* engine = Engine::TryGet();
    if (!engine) return hold;
    Log::Debug("app: paused by {}", why);
    engine->PauseApplication();
    hold.engine_ = engine;
    return hold;
}

bool Application::isPaused() {
    const Engine* engine = Engine::TryGet();
    return engine && engine->applicationPaused();
}

}  // namespace eng
