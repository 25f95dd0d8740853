// The 2D queue's entry points: quads go to the installed renderer when it draws to a GPU, and
// are dropped otherwise (headless runs lay out and hit-test against ScreenSize() only).
#include "engine/render/Draw2D.h"

#include "engine/render/Renderer.h"

namespace eng {
namespace {

const Vec2 kDefaultHeadlessSize{1920, 1080};

/// The size a headless engine lays out against; it goes with its engine, so the next engine
/// starts at the default whatever the last one was set to.
struct HeadlessScreen final : EngineSystem {
    static constexpr int kOrder = -100000;  // no hooks; torn down last
    Vec2 size = kDefaultHeadlessSize;
};

}  // namespace

void SubmitQuad2D(const Quad2D& quad) {
    Renderer* r = Renderer::Instance();
    if (r && r->hasGpu()) r->QueueQuad(quad);
}

Vec2 ScreenSize() {
    const Renderer* r = Renderer::Instance();
    if (r && r->hasGpu()) return r->viewportSize();
    const Engine* e = Engine::TryGet();
    const HeadlessScreen* s = e ? e->GetSystem<HeadlessScreen>() : nullptr;
    return s ? s->size : kDefaultHeadlessSize;
}

void SetHeadlessScreenSize(Vec2 size) {
    Engine* e = Engine::TryGet();
    if (!e) return;  // nothing to lay out; the next engine starts at the default
    HeadlessScreen* s = e->GetSystem<HeadlessScreen>();
    if (!s) s = &e->AddSystem(std::make_unique<HeadlessScreen>(), HeadlessScreen::kOrder);
    s->size = glm::max(size, Vec2(1, 1));
}

}  // namespace eng
