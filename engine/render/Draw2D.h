// Screen-space drawing for canvases: textured, tinted quads in window pixels (y down), drawn
// in submission order after every camera, in step 9. The UI module is the main caller.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <optional>

namespace eng {

struct Quad2D {
    Vec2 min{0, 0};          ///< top-left corner, window pixels
    Vec2 max{0, 0};          ///< bottom-right corner
    Vec2 uvMin{0, 0};        ///< texture coordinates of the top-left corner
    Vec2 uvMax{1, 1};
    Color color;             ///< multiplies the texture (white texture when none)
    /// Set: the colour of the bottom edge, blended from `color` at the top edge (a backdrop's
    /// gradient drawn without a texture, which a software rasteriser fills several times faster).
    std::optional<Color> bottomColor;
    TexturePtr texture;      ///< nullptr: plain colour
    Vec4 clip{0, 0, 0, 0};   ///< clip rect (x, y, w, h) in pixels; w==0 means none
    float rotation = 0.0f;   ///< degrees, about the quad's centre (radial widgets, spinners)
};

/// Queues a quad for this frame; a no-op in headless runs.
void SubmitQuad2D(const Quad2D& quad);
/// Window size in pixels the UI lays out against (1920x1080 in headless runs unless set).
Vec2 ScreenSize();
/// Sets the size used when there is no window (tests of layout and hit testing), for the running
/// engine only: the next engine starts at 1920x1080 again. A no-op without an engine.
void SetHeadlessScreenSize(Vec2 size);

}  // namespace eng
