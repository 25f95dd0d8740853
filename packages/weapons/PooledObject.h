// Marks an object as a pool's copy. Taking it back resets it (velocities, particles, pending
// calls) and hides it; without a pool it is simply hidden. An optional lifetime returns it by itself.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

namespace weapons {

class ObjectPool;

class PooledObject final : public eng::Cloneable<PooledObject, eng::Behaviour> {
public:
    float lifetime = 0.0f;        ///< seconds shown before it returns by itself; 0 (default): never
    eng::Ref<ObjectPool> pool;    ///< set by the pool that made it; empty for a free object

    /// Resets and hides the object (through its pool when it has one).
    void Despawn();
    /// The reset part alone: stops bodies, clears particles, cancels this object's delayed return.
    void ResetState();

    void OnEnable() override;
    const eng::OpTable& Ops() const override;
};

}  // namespace weapons
