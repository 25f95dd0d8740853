// SDL window + GL ES 3.0 context. SDL's video subsystem is reference-counted, so input and
// audio modules may init and quit their own subsystems independently.
#include "engine/render/Display.h"

#include "engine/core/Log.h"
#include "engine/render/GL.h"
#include "engine/render/GpuGarbage.h"
#include "engine/render/ImageWrite.h"

#include <SDL2/SDL.h>

#include <cstring>

namespace eng {
namespace {
// Starts SDL video, makes a window with an OpenGL ES context, and shows or reads back the frames
// drawn into it. Open publishes the finished object through this pointer, which does not own it:
// the caller holds the unique_ptr, and the destructor clears the pointer so that Open can succeed
// again. Between frames, presented_ and keepShown_ carry the state: a swap sets the first, and
// both Present and ReadPixels act on what the renderer last reported.
Display* g_current = nullptr;
}

Display* Display::Current() { return g_current; }

std::unique_ptr<Display> Display::Open(const DisplayOptions& o) {
    if (g_current) {
        Log::Error("Display::Open: a display is already open; close it first");
        return nullptr;
    }
    // From here on, each failure path must undo the steps already taken, in reverse order, so that
    // this reference to the video subsystem is given back.
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Log::Error("Display: SDL video could not start ({}); run headless or set SDL_VIDEODRIVER=offscreen", SDL_GetError());
        return nullptr;
    }
    // SDL reads these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (o.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    SDL_Window* w = SDL_CreateWindow(o.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                     std::max(o.width, 1), std::max(o.height, 1), flags);
    if (!w) {
        Log::Error("Display: window {}x{} could not be created ({})", o.width, o.height, SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GLContext ctx = SDL_GL_CreateContext(w);
    if (!ctx) {
        Log::Error("Display: no OpenGL ES 3.0 context ({}); is Mesa installed?", SDL_GetError());
        SDL_DestroyWindow(w);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return nullptr;
    }
    SDL_GL_MakeCurrent(w, ctx);
    SDL_GL_SetSwapInterval(o.vsync ? 1 : 0);
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Display> d(new Display());
    d->window_ = w;
    d->glContext_ = ctx;
    d->context_ = GpuGarbage::NewContext();
    d->fullscreen_ = o.fullscreen;
    GpuGarbage::SetCurrent(d->context_);
    g_current = d.get();
    const Vec2 s = d->size();
    Log::Info("display {}x{}: {} ({})", static_cast<int>(s.x), static_cast<int>(s.y),
              reinterpret_cast<const char*>(glGetString(GL_VERSION)), reinterpret_cast<const char*>(glGetString(GL_RENDERER)));
    return d;
}

Display::~Display() {
    GpuGarbage::DropContext(context_);
    if (g_current == this) g_current = nullptr;
    SDL_GL_DeleteContext(static_cast<SDL_GLContext>(glContext_));
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

// A kept frame uses up keepShown_, so only one swap is skipped per KeepShown call. presented_
// stays true on that path because the picture on screen is still the last one swapped.
void Display::Present() {
    if (keepShown_) {
        keepShown_ = false;
        return;
    }
    SDL_GL_SwapWindow(window_);
    presented_ = true;
}

void Display::Finish() { glFinish(); }

void Display::SetFullscreen(bool on) {
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Log::Warn("Display: fullscreen {} refused ({})", on ? "on" : "off", SDL_GetError());
        return;
    }
    // Reached only once SDL has accepted the change, so after a refusal fullscreen() still reports
    // the earlier mode.
    fullscreen_ = on;
}

// Asks SDL on each call instead of caching, so a resize shows up at the next call.
Vec2 Display::size() const {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

bool Display::ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) {
    // A swap leaves the back buffer's contents undefined, so the last frame has to be drawn again
    // before it can be read.
    if (presented_ && redraw_) redraw_();
    const Vec2 s = size();
    width = static_cast<int>(s.x);
    height = static_cast<int>(s.y);
    if (width <= 0 || height <= 0) return false;
    std::vector<uint8_t> raw(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Packs rows with no padding, matching the width * 4 stride used below.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(width) * 4;
    // GL returns the bottom row first, so rows are copied in reverse: at height 720, output row 0
    // comes from raw row 719.
    for (int y = 0; y < height; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * row], &raw[static_cast<size_t>(height - 1 - y) * row], row);
    // The window has no use for alpha; a screenshot should not be see-through.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

bool Display::SaveScreenshot(const std::string& path) {
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    if (!ReadPixels(rgba, w, h)) {
        Log::Error("screenshot \"{}\" not taken: the window has no pixels", path);
        return false;
    }
    if (!WritePng(path, w, h, rgba)) return false;
    Log::Info("screenshot written to {} ({}x{})", path, w, h);
    return true;
}

}  // namespace eng
