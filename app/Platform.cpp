#include "app/Platform.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/services/Application.h"

#include <SDL.h>
#include <GLES3/gl3.h>

namespace app {

struct Platform::State {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool headless = true;
};

Platform::Platform() : state_(std::make_unique<State>()) {}

Platform::~Platform() {
    if (state_->context) SDL_GL_DeleteContext(state_->context);
    if (state_->window) SDL_DestroyWindow(state_->window);
    if (!state_->headless) SDL_Quit();
}

bool Platform::Open(eng::Engine& engine, const Options& o) {
    state_->headless = o.headless;
    if (o.headless) return true;
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        eng::Log::Error("cannot start the display: {} (try --headless)", SDL_GetError());
        return false;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    state_->window = SDL_CreateWindow("Ironshift", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, o.width, o.height, flags);
    if (!state_->window) {
        eng::Log::Error("cannot open a window: {} (try --headless)", SDL_GetError());
        return false;
    }
    state_->context = SDL_GL_CreateContext(state_->window);
    if (!state_->context) {
        eng::Log::Error("cannot create an OpenGL ES 3 context: {}", SDL_GetError());
        return false;
    }
    SDL_GL_SetSwapInterval(1);
    eng::Application::ApplyScreenSetting();
    eng::Log::Info("window {}x{}, {}", o.width, o.height, reinterpret_cast<const char*>(glGetString(GL_VERSION)));
    return true;
}

void Platform::BeforeFrame() {
    if (state_->headless) return;
    SDL_Event e;
    while (SDL_PollEvent(&e))
        if (e.type == SDL_QUIT) eng::Application::Quit();
}

void Platform::AfterFrame() {
    if (state_->headless) return;
    glClearColor(0.45f, 0.62f, 0.85f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    SDL_GL_SwapWindow(state_->window);
}

bool Platform::SaveScreenshot(const std::string& path) {
    eng::Log::Error("screenshots need the renderer, which this build does not have yet ({})", path);
    return false;
}

void RegisterSettingDefaults() {}

void RegisterScenes() {
    eng::SceneManager::RegisterScene("empty", 0, [](eng::SceneBuild&) {});
}

std::string FirstScene() { return "empty"; }

std::string SceneList() { return "empty"; }

}  // namespace app
