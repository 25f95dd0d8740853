// An RGBA8 image on the CPU, uploaded to GL lazily by the renderer (never in headless runs).
// Generated textures (grids, stripes, noise), font atlases and UI sprites are all Textures.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {

class Texture {
public:
    /// Marks a texture that lives only on the GPU (a render target's colour); it has no pixels.
    struct GpuOnly {};

    /// Empty `rgba` gives transparent black pixels.
    Texture(int width, int height, std::vector<uint8_t> rgba = {});
    Texture(int width, int height, GpuOnly);
    ~Texture();
    /// A copy has the pixels and settings but no GPU copy of its own yet.
    Texture(const Texture& o);
    Texture& operator=(const Texture&) = delete;
    int width() const { return width_; }
    int height() const { return height_; }
    /// width*height*4 bytes, rows top to bottom.
    const std::vector<uint8_t>& pixels() const { return pixels_; }
    /// Writable pixels; call MarkDirty() after changing them so the GPU copy is refreshed.
    std::vector<uint8_t>& mutablePixels() { return pixels_; }
    void MarkDirty() { ++version_; }
    uint64_t version() const { return version_; }
    bool linearFilter = true;  ///< false: nearest (pixel art, masks)
    /// With linearFilter: false reads the full-size image alone, for a texture only ever drawn
    /// larger than it is (a gradient strip stretched over a panel), which a software GL samples
    /// faster without the per-pixel choice of level.
    bool mipmaps = true;
    bool repeat = true;        ///< false: clamp to edge

    bool gpuOnly = false;      ///< drawn by the GPU (render target); pixels() is empty
    bool flipY = false;        ///< rows are stored bottom to top (render targets); 2D drawing flips v

    /// Renderer-private GPU handle; 0 until uploaded.
    unsigned glHandle = 0;
    uint64_t uploadedVersion = 0;
    unsigned glContext = 0;    ///< renderer-private: the GL context glHandle belongs to
    bool uploadedOpaque = false;  ///< renderer-private: every pixel of the uploaded copy had full alpha

private:
    std::vector<uint8_t> pixels_;
    int width_;
    int height_;
    uint64_t version_ = 1;
};

using TexturePtr = std::shared_ptr<Texture>;

}  // namespace eng
