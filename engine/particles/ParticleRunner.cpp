/*
 * Drives the registered particle systems once per frame: Animate simulates them, delivers the hits
 * they gathered, draws them and finally closes the gaps in its list. Systems may come and go
 * during that walk, so a slot can be null until the frame's end. Cast answers a particle's sweep
 * from the installed query or, without one, from the ground plane.
 */
#include "engine/particles/ParticleRunner.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"

#include <algorithm>

namespace eng {

ParticleRunner& ParticleRunner::Get() {
    Engine& engine = Engine::Get();
    if (ParticleRunner* r = engine.GetSystem<ParticleRunner>()) return *r;
    return engine.AddSystem(std::make_unique<ParticleRunner>(), kOrder);
}

ParticleRunner* ParticleRunner::TryGet() {
    Engine* engine = Engine::TryGet();
    return engine ? engine->GetSystem<ParticleRunner>() : nullptr;
}

void ParticleRunner::Add(ParticleSystem& s) {
    if (std::find(systems_.begin(), systems_.end(), &s) == systems_.end()) systems_.push_back(&s);
}

void ParticleRunner::Remove(ParticleSystem& s) {
    // Nulled, not erased: a collision callback may hide an emitter while we walk the list.
    for (ParticleSystem*& p : systems_)
        if (p == &s) {
            p = nullptr;
            holes_ = true;
        }
}

int ParticleRunner::systemCount() const {
    return static_cast<int>(std::count_if(systems_.begin(), systems_.end(), [](auto* p) { return p != nullptr; }));
}

void ParticleRunner::Animate(float dt, float unscaledDt) {
    // The count is taken once, so a system added during this loop is first simulated next frame.
    // Indexing stays valid if the list grows and reallocates.
    const size_t n = systems_.size();
    for (size_t i = 0; i < n; ++i)
        if (ParticleSystem* s = systems_[i]) s->Simulate(s->main.useUnscaledTime ? unscaledDt : dt);
    // Runs before drawing, so an emitter hidden by a callback is not drawn this frame.
    DispatchHits();
    if (!Engine::Get().headless())
        for (ParticleSystem* s : systems_)
            if (s) s->Draw(scratch_);
    if (holes_) {
        systems_.erase(std::remove(systems_.begin(), systems_.end(), nullptr), systems_.end());
        holes_ = false;
    }
}

bool ParticleRunner::Cast(const Vec3& from, const Vec3& to, float radius, uint32_t layerMask, ParticleHit& hit) const {
    if (query) return query(from, to, radius, layerMask, hit);
    // Heights of the particle's lowest point above the plane, before and after the move. With
    // radius 0.1 and the ground at 0, going from y 1.1 to -0.9 gives a = 1 and b = -1, so t is
    // 0.5. Past the test below a - b is positive, so the division is sound.
    const float a = from.y - radius - groundHeight, b = to.y - radius - groundHeight;
    if (a < 0.0f || b >= 0.0f) return false;  // only crossing the plane from above counts
    const float t = a / (a - b);
    hit.point = from + (to - from) * t;
    hit.point.y = groundHeight;
    hit.normal = Vector3::up;
    hit.object = ground.get();
    return true;
}

void ParticleRunner::DispatchHits() {
    for (size_t i = 0; i < systems_.size(); ++i) {
        ParticleSystem* s = systems_[i];
        if (!s) continue;
        // Taken out by value, because a callback may disable the emitter, which clears its own
        // list.
        std::vector<Ref<GameObject>> hits = s->TakeHits();
        if (hits.empty()) continue;
        // The emitter's object learns what its particles hit; the callbacks may change anything.
        std::vector<Ref<Behaviour>> receivers;
        for (Behaviour* b : s->gameObject().GetComponents<Behaviour>()) receivers.emplace_back(b);
        for (const Ref<GameObject>& hit : hits)
            for (const Ref<Behaviour>& r : receivers) {
                // Both references are read again before each call, since an earlier callback may
                // have destroyed either one.
                Behaviour* b = r.get();
                GameObject* other = hit.get();
                if (b && other && b->isActiveAndEnabled()) b->OnParticleCollision(*other);
            }
    }
}

}  // namespace eng
