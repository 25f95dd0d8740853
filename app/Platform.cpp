/*
 * Ties the engine to a window, or to none in a headless run. Open must succeed first: it fills
 * State with the display and the renderer that the other methods use. The frame hooks then go
 * around the engine's frame, BeforeFrame passing on a quit request and AfterFrame handling full
 * screen, resizes and presenting. After Open, a null display is what marks a run as headless.
 */
#include "app/Platform.h"

#include "app/SceneList.h"
#include "engine/anim/AnimationSystem.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/particles/ParticleRunner.h"
#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/services/Application.h"
#include "engine/ui/UiSystem.h"

namespace app {

struct Platform::State {
    std::unique_ptr<eng::Display> display;
    // Not owned. AfterFrame uses it unchecked, relying on Open having returned true whenever there
    // is a display.
    eng::Renderer* renderer = nullptr;
};

Platform::Platform() : state_(std::make_unique<State>()) {}

// Defined here because deleting State through the unique_ptr needs the complete type, which the
// header only declares.
Platform::~Platform() = default;

bool Platform::Open(eng::Engine& engine, const Options& o) {
    if (!o.headless) {
        state_->display = eng::Display::Open({o.width, o.height, o.fullscreen, "Ironshift", true});
        // Failing here returns before this method has installed any system.
        if (!state_->display) {
            eng::Log::Error("no window could be opened; run with --headless to play without one");
            return false;
        }
    }
    // Installed up front in frame order, rather than lazily from inside some other hook.
    eng::InputSystem& input = eng::InputSystem::Get();
    if (state_->display) input.AttachWindow(state_->display->window());
    eng::UiSystem::Get();
    eng::AnimationSystem::Get();
    eng::ParticleRunner::Get();
    eng::AudioSystem::Install(engine, eng::AudioSystem::DefaultBackend(o.headless));
    state_->renderer = &eng::InstallRenderer(engine, state_->display.get());
    // Nothing reads a headless run's draw lists: planning them would cost half of every frame.
    state_->renderer->planWhenHeadless = !o.headless;
    if (state_->display) {
        // Taken from the opened window, not from the options, since a full-screen window may
        // differ from the requested size.
        const eng::Vec2 size = state_->display->size();
        state_->renderer->SetViewportSize(static_cast<int>(size.x), static_cast<int>(size.y));
        eng::Application::ApplyScreenSetting();
    }
    return true;
}

void Platform::BeforeFrame() {
    eng::InputSystem* input = eng::InputSystem::TryGet();
    // Without an input system there is no quit request to read.
    if (!input) return;
    if (input->quitRequested()) eng::Application::Quit();
}

void Platform::AfterFrame() {
    if (!state_->display) return;
    eng::InputSystem* input = eng::InputSystem::TryGet();
    // F11 (or Alt+Enter) toggles full screen; the size change reaches the viewport next frame.
    const bool alt = eng::Input::GetKey("left alt") || eng::Input::GetKey("right alt");
    if (eng::Input::GetKeyDown("f11") || (alt && eng::Input::GetKeyDown("return")))
        state_->display->SetFullscreen(!state_->display->fullscreen());
    // Covers every size change, whether from the toggle above or from the window itself.
    if (input && input->windowSizeChanged()) {
        const eng::Vec2 size = state_->display->size();
        state_->renderer->SetViewportSize(static_cast<int>(size.x), static_cast<int>(size.y));
    }
    state_->display->Present();
}

bool Platform::SaveScreenshot(const std::string& path) {
    if (!state_->display) {
        eng::Log::Error("--screenshot {} needs a window (drop --headless; SDL_VIDEODRIVER=offscreen works)", path);
        return false;
    }
    return state_->display->SaveScreenshot(path);
}

}  // namespace app
