// The 2D queue's entry points: quads go to the installed renderer when it draws to a GPU, and
// are dropped otherwise (headless runs lay out and hit-test against ScreenSize() only).
#include "engine/render/Draw2D.h"

#include "engine/render/Renderer.h"

namespace eng {
namespace {
Vec2 g_headlessSize{1920, 1080};
}

void SubmitQuad2D(const Quad2D& quad) {
    Renderer* r = Renderer::Instance();
    if (r && r->hasGpu()) r->QueueQuad(quad);
}

Vec2 ScreenSize() {
    const Renderer* r = Renderer::Instance();
    if (r && r->hasGpu()) return r->viewportSize();
    return g_headlessSize;
}

void SetHeadlessScreenSize(Vec2 size) { g_headlessSize = glm::max(size, Vec2(1, 1)); }

}  // namespace eng
