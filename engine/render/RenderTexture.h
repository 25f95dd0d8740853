// An off-screen picture (colour + depth) a camera can draw into, e.g. the minimap. Its colour is
// a Texture, so the UI draws it like any sprite.
#pragma once

#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class RenderTexture {
public:
    RenderTexture(int width, int height);
    ~RenderTexture();
    RenderTexture(const RenderTexture&) = delete;
    RenderTexture& operator=(const RenderTexture&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    /// The colour picture as a texture (GPU only; rows bottom to top, which 2D drawing accounts for).
    const TexturePtr& texture() const { return texture_; }
    /// Copies the picture into `rgba` (rows top to bottom); false without a GPU or before the first draw.
    bool ReadPixels(std::vector<uint8_t>& rgba) const;

    // Renderer-private GPU state.
    unsigned glFramebuffer = 0;
    unsigned glDepthBuffer = 0;
    unsigned glContext = 0;

private:
    int width_;
    int height_;
    TexturePtr texture_;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace eng
