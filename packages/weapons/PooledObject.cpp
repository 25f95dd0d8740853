/*
 * Returns an object to a clean hidden state, through its pool if that still exists, and starts the
 * optional return timer at each showing.
 */
#include "packages/weapons/PooledObject.h"

#include "engine/core/GameObject.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Rigidbody.h"
#include "packages/weapons/ObjectPool.h"

namespace weapons {

void PooledObject::Despawn() {
    if (ObjectPool* p = pool.get()) {
        p->Despawn(gameObject());
        return;
    }
    ResetState();
    gameObject().SetActive(false);
}

void PooledObject::ResetState() {
    // A call left over from an earlier showing would otherwise hide the copy partway through its
    // next one.
    CancelInvoke("Despawn");
    for (eng::Rigidbody* body : gameObject().GetComponentsInChildren<eng::Rigidbody>(true)) {
        if (body->isKinematic()) continue;
        body->SetVelocity(eng::Vector3::zero);
        body->SetAngularVelocity(eng::Vector3::zero);
    }
    for (eng::ParticleSystem* ps : gameObject().GetComponentsInChildren<eng::ParticleSystem>(true)) ps->Clear(false);
}

void PooledObject::OnEnable() {
    // Zero or a negative lifetime schedules nothing, so the object stays until something calls
    // Despawn.
    if (lifetime > 0.0f) Invoke("Despawn", lifetime);
}

const eng::OpTable& PooledObject::Ops() const {
    static const eng::OpTable table{eng::Op("Despawn", &PooledObject::Despawn)};
    return table;
}

}  // namespace weapons
