// Particle weapons' sprays: a stream of hot sparks that flies with the shots and really strikes
// what it meets (the physics world answers the particles' sweeps), so the behaviour on the
// stream learns what each spark hit.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace content {

/// Emits while `shownWith` is shown (a gun's muzzle flash: the gun is firing) and stops
/// emitting when it hides; sparks in flight live out their life either way.
class EmitWhileShown : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> shownWith;
    void LateUpdate() override;
};

/// Lets particle sweeps hit the colliders of the physics world (once per run; idempotent).
void UsePhysicsForParticleHits();

/// A spark stream under `muzzle` along its +Z: `speed` m/s, `reach` metres, colliding with
/// `hits` layers. It plays whenever it is shown (unless `emitWith` is given: then it emits
/// while that object is shown).
eng::GameObject& SparkStream(eng::Transform& muzzle, const eng::Color& color, float speed, float reach, uint32_t hits,
                             eng::GameObject* emitWith = nullptr);

}  // namespace content
