// Runs every enabled particle system in step 7 of the frame: simulates it, tells emitters what
// their particles hit, and hands the billboards to the renderer. Also keeps the engine's
// particle collision query (ParticleCollision.h).
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleCollision.h"
#include "engine/render/Billboards.h"

#include <vector>

namespace eng {

class ParticleSystem;

class ParticleRunner final : public EngineSystem {
public:
    static constexpr int kOrder = 500;

    /// The running engine's runner, installed on first use.
    static ParticleRunner& Get();
    /// Same, without installing one; nullptr when there is no engine or no runner yet.
    static ParticleRunner* TryGet();

    void Animate(float dt, float unscaledDt) override;

    void Add(ParticleSystem& s);
    void Remove(ParticleSystem& s);
    /// Systems enabled right now.
    int systemCount() const;
    /// The installed query, or else the ground plane (see ParticleCollision::Cast).
    bool Cast(const Vec3& from, const Vec3& to, float radius, uint32_t layerMask, ParticleHit& hit) const;

    ParticleCollisionQuery query;   ///< installed world query; empty: the ground plane
    float groundHeight = 0.0f;      ///< y of the fallback ground plane
    Ref<GameObject> ground;         ///< reported as hit by the ground plane, when set

private:
    void DispatchHits();
    std::vector<ParticleSystem*> systems_;
    std::vector<Billboard> scratch_;
    bool holes_ = false;
};

}  // namespace eng
