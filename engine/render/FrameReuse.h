// A frame that only clears the screen and draws 2D quads, and is the same as the last frame drawn,
// is not drawn again: the window still shows it. A software rasteriser spends several
// milliseconds on every full-screen frame, so a splash waiting on its timer or a loading screen
// between two moves of its bar then costs next to nothing. Anything 3D, any billboard, any render
// target or a quad showing a GPU-drawn texture is drawn every frame as before.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Draw2D.h"

#include <cstdint>
#include <vector>

namespace eng {

struct FramePlan;

class FrameReuse {
public:
    /// Longest real time a reused picture stands before it is drawn again anyway (a window that was
    /// covered and shown again, a driver that lost the buffer), seconds.
    static constexpr double kLongestReuse = 0.5;

    /// True when this frame may keep the last drawn picture: it draws nothing but camera clears and
    /// 2D quads, and those equal the remembered frame's, texture contents included.
    bool Matches(const FramePlan& plan, const std::vector<Quad2D>& quads, bool hasBillboards, Vec2 viewport,
                 double now) const;
    /// Takes note of a frame just drawn (only a frame of clears and quads can be matched later).
    void Remember(const FramePlan& plan, const std::vector<Quad2D>& quads, bool hasBillboards, Vec2 viewport,
                  double now);
    /// The next frame is drawn whatever it holds.
    void Forget() { valid_ = false; }

private:
    struct Clear {
        const void* camera;
        int flags;
        Color background;
        Vec4 pixelRect;
        bool operator==(const Clear&) const = default;
    };
    static bool OnlyClearsAndQuads(const FramePlan& plan, const std::vector<Quad2D>& quads, bool hasBillboards);

    bool valid_ = false;
    double drawnAt_ = 0;
    Vec2 viewport_{0};
    std::vector<Clear> clears_;
    std::vector<Quad2D> quads_;           ///< keeps their textures alive, so no new one takes an old address
    std::vector<uint64_t> versions_;      ///< each quad's texture version when drawn
};

}  // namespace eng
