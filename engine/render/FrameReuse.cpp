/*
 * Decides whether the picture of the last drawn frame can stand for the next one. Remember copies
 * a drawn frame's clears, quads and texture versions, and Matches compares a new plan with that
 * copy, from the cheap checks of age and sizes down to each quad. Both go through
 * OnlyClearsAndQuads, so a frame with other content is neither kept nor matched.
 */
#include "engine/render/FrameReuse.h"

#include "engine/render/Renderer.h"

namespace eng {
namespace {

bool SameQuad(const Quad2D& a, const Quad2D& b) {
    return a.min == b.min && a.max == b.max && a.uvMin == b.uvMin && a.uvMax == b.uvMax && a.color == b.color && a.bottomColor == b.bottomColor &&
           a.texture == b.texture && a.clip == b.clip && a.rotation == b.rotation;
}

// Equal pointers would miss pixels edited in place, so the version is compared as well; a quad
// without a texture counts as 0.
uint64_t VersionOf(const Quad2D& q) { return q.texture ? q.texture->version() : 0; }

}  // namespace

bool FrameReuse::OnlyClearsAndQuads(const FramePlan& plan, const std::vector<Quad2D>& quads, bool hasBillboards) {
    if (hasBillboards || (plan.shadow.enabled && !plan.shadow.items.empty())) return false;
    for (const CameraPass& pass : plan.passes)
        if (!pass.items.empty() || pass.target || pass.sky) return false;
    for (const Quad2D& q : quads)
        if (q.texture && q.texture->gpuOnly) return false;  // drawn by the GPU: its pixels change unseen
    return true;
}

bool FrameReuse::Matches(const FramePlan& plan, const std::vector<Quad2D>& quads, bool hasBillboards, Vec2 viewport,
                         double now) const {
    // Matches leaves drawnAt_ alone, so the age runs from the last real draw: drawn at 10.0, a
    // frame at 10.4 may match, one at 10.5 may not.
    if (!valid_ || now - drawnAt_ >= kLongestReuse || now < drawnAt_) return false;
    if (viewport != viewport_ || quads.size() != quads_.size() || plan.passes.size() != clears_.size()) return false;
    if (!OnlyClearsAndQuads(plan, quads, hasBillboards)) return false;
    for (size_t i = 0; i < clears_.size(); ++i) {
        const CameraPass& p = plan.passes[i];
        if (!(clears_[i] == Clear{p.camera, static_cast<int>(p.clear), p.background, p.pixelRect})) return false;
    }
    for (size_t i = 0; i < quads.size(); ++i)
        if (!SameQuad(quads[i], quads_[i]) || VersionOf(quads[i]) != versions_[i]) return false;
    return true;
}

void FrameReuse::Remember(const FramePlan& plan, const std::vector<Quad2D>& quads, bool hasBillboards, Vec2 viewport,
                          double now) {
    valid_ = OnlyClearsAndQuads(plan, quads, hasBillboards);
    clears_.clear();
    quads_.clear();
    versions_.clear();
    if (!valid_) return;
    drawnAt_ = now;
    viewport_ = viewport;
    for (const CameraPass& p : plan.passes) clears_.push_back({p.camera, static_cast<int>(p.clear), p.background, p.pixelRect});
    quads_ = quads;
    for (const Quad2D& q : quads) versions_.push_back(VersionOf(q));
}

}  // namespace eng
