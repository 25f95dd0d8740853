// CPU side of textures; the GPU copy is made and refreshed by the renderer's backend.
#include "engine/render/Texture.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "engine/render/GpuGarbage.h"


namespace eng {

// Builds, copies and releases the CPU image, keeping both sides at least 1 and, unless the texture
// is GPU-only, the pixel buffer at exactly width*height*4 bytes. A copy starts without a GL
// handle, so two textures never release the same one.
Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : pixels_(std::move(rgba)), width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height) {
    // Widened before multiplying, because 30000x30000x4 would overflow an int.
    const size_t want = static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4;
    if (width < 1 || height < 1) Log::Error("Texture of {}x{} pixels: size raised to at least 1x1", width, height);
    if (pixels_.empty()) {
        pixels_.assign(want, 0);
    } else if (pixels_.size() != want) {
        ENG_CHECK(false, "Texture {}x{} given {} bytes instead of {} (rgba must hold width*height*4): padded or cut "
                  "to fit", width_, height_, pixels_.size(), want);
        // A 2x2 image given 12 bytes gains four zeros, making its last pixel transparent black.
        pixels_.resize(want, 0);
    }
}

Texture::Texture(int width, int height, GpuOnly)
    : width_(width < 1 ? 1 : width), height_(height < 1 ? 1 : height) {
    gpuOnly = true;
}

Texture::Texture(const Texture& o)
    : linearFilter(o.linearFilter), mipmaps(o.mipmaps), repeat(o.repeat), gpuOnly(o.gpuOnly), flipY(o.flipY), pixels_(o.pixels_),
      width_(o.width_), height_(o.height_) {}

Texture::~Texture() {
    // The context goes along because a handle has meaning only within its own GL context.
    GpuGarbage::Texture(glContext, glHandle);
}

}  // namespace eng
