// The game window and its OpenGL ES 3.0 context. Works under SDL_VIDEODRIVER=offscreen (Mesa's
// software rasteriser, no X server), which is how tests and CI take screenshots.
#pragma once

#include "engine/core/Math.h"

#include <functional>
#include <memory>
#include <string>

struct SDL_Window;

namespace eng {

struct DisplayOptions {
    int width = 1280;               ///< window pixels
    int height = 720;
    bool fullscreen = false;        ///< desktop-sized borderless
    std::string title = "Ironshift";
    bool vsync = true;
};

class Display {
public:
    /// Opens the window and its context; nullptr (and a log line saying why) when it cannot.
    static std::unique_ptr<Display> Open(const DisplayOptions& options);
    /// The display open now; nullptr when none. One at a time.
    static Display* Current();
    ~Display();
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    /// Shows the frame drawn since the last Present; after KeepShown, leaves the window as it is.
    void Present();
    /// Waits until everything drawn so far is on the surface. An offscreen surface's swap flushes
    /// nothing, so frames pile up in a software rasteriser and land on whichever later frame first
    /// waits; a benchmark calls this after Present to charge each frame its own drawing.
    void Finish();
    void SetFullscreen(bool on);
    bool fullscreen() const { return fullscreen_; }
    /// Drawable size in pixels (the window's size, or more on high-density screens).
    Vec2 size() const;
    /// Writes what the window shows as a PNG; false with a log line on failure. Works before
    /// or after Present (after it, the last frame is drawn again first).
    bool SaveScreenshot(const std::string& path);
    /// Reads the frame as rgba rows top to bottom (same rules as SaveScreenshot).
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height);

    SDL_Window* window() const { return window_; }
    /// Id of this display's GL context (GpuGarbage).
    unsigned context() const { return context_; }
    /// The renderer's way to draw the last frame again (screenshots after Present).
    void SetRedrawHook(std::function<void()> hook) { redraw_ = std::move(hook); }
    /// The renderer tells the display a new frame is in the back buffer.
    void MarkDrawn() {
        presented_ = false;
        keepShown_ = false;
    }
    /// The renderer tells the display this frame is the picture already shown: the next Present
    /// swaps nothing (a swap would show the back buffer, which holds an older frame or nothing).
    void KeepShown() { keepShown_ = presented_; }

private:
    Display() = default;
    SDL_Window* window_ = nullptr;
    void* glContext_ = nullptr;
    unsigned context_ = 0;
    bool fullscreen_ = false;
    bool presented_ = false;
    bool keepShown_ = false;
    std::function<void()> redraw_;
};

}  // namespace eng
