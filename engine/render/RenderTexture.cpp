// Render targets: the GL objects are made by the renderer on first use.
#include "engine/render/RenderTexture.h"

#include "engine/render/GL.h"
#include "engine/render/GpuGarbage.h"

#include <algorithm>
#include <cstring>

namespace eng {

RenderTexture::RenderTexture(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)),
      texture_(std::make_shared<Texture>(width_, height_, Texture::GpuOnly{})) {
    texture_->flipY = true;
    texture_->repeat = false;
}

RenderTexture::~RenderTexture() {
    GpuGarbage::Framebuffer(glContext, glFramebuffer);
    GpuGarbage::Renderbuffer(glContext, glDepthBuffer);
    // The colour texture may outlive us (a UI image still holds it); it frees itself with its last holder.
}

bool RenderTexture::ReadPixels(std::vector<uint8_t>& rgba) const {
    if (glFramebuffer == 0 || glContext == 0 || glContext != GpuGarbage::Current()) return false;
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, glFramebuffer);
    std::vector<uint8_t> raw(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, raw.data());
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    rgba.resize(raw.size());
    const size_t row = static_cast<size_t>(width_) * 4;
    for (int y = 0; y < height_; ++y)
        std::memcpy(&rgba[static_cast<size_t>(y) * row], &raw[static_cast<size_t>(height_ - 1 - y) * row], row);
    return true;
}

}  // namespace eng
