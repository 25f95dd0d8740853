// A large outlined text drawn once into a texture of its own. An outline is eight copies of the
// glyphs under the glyphs themselves, so a big title (a splash's, a menu's) costs a software
// rasteriser nine times its area every frame; baked, it costs one quad. The bake is made on the
// CPU from the font atlas as the GPU would blend the same quads, and only for text that stood
// still since the frame before (a counter that changes every frame keeps its plain quads).
#pragma once

#include "engine/render/Draw2D.h"

#include <cstddef>
#include <vector>

namespace eng {

class TextBake {
public:
    /// `quads[first..]` are one text's quads, all from one atlas, outline copies first. When the
    /// same quads (relative to a whole pixel) came last time, they are replaced by one quad of
    /// the baked picture; otherwise they are kept and remembered for the next call.
    void Use(std::vector<Quad2D>& quads, size_t first);
    /// The baked picture; null until a text stood still for two calls.
    const TexturePtr& texture() const { return texture_; }

    /// Paints `quads` (all from the same atlas) into a transparent picture `size` pixels wide
    /// whose top-left corner lies at `origin` on the screen, blending them in order as the 2D
    /// pass does (alpha over, bilinear samples at pixel centres). The colours are stored
    /// unpremultiplied, so drawing the picture with alpha blending gives the same pixels.
    static TexturePtr Paint(const std::vector<Quad2D>& quads, Vec2 origin, int width, int height);

private:
    std::vector<Quad2D> last_;  // the quads of the last call, moved to a whole-pixel origin of 0
    TexturePtr texture_;
    Vec2 size_{0, 0};
};

}  // namespace eng
