/*
 * Turns the "OnDead" message into a fixed sequence on this object, with the game's callback last
 * so that it sees parts and colliders already switched off.
 */
#include "packages/weapons/EnemyDeath.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

namespace weapons {

void EnemyDeath::OnDead() {
    ++deaths_;
    const eng::Vec3 at = transform().position();
    if (deathEffect) {
        eng::GameObject& fx = eng::Instantiate(deathEffect, at, eng::Quaternion::identity, nullptr);
        if (deathSound) {
            // The source sits on the spawned effect, so hiding parts of the dead object cannot cut
            // the sound off.
            auto& source = fx.AddComponent<eng::AudioSource>();
            source.playOnAwake = false;
            source.PlayOneShot(deathSound);
        }
        eng::Destroy(fx, effectLifetime);
    } else if (deathSound) {
        // With no effect to carry it, the sound needs an AudioSource already on this object;
        // otherwise it is skipped.
        if (auto* source = GetComponent<eng::AudioSource>()) source->PlayOneShot(deathSound);
    }
    for (const auto& part : hideOnDeath)
        if (eng::GameObject* p = part.get()) p->SetActive(false);
    if (disableColliders)
        for (eng::Collider* c : gameObject().GetComponentsInChildren<eng::Collider>()) c->SetEnabled(false);
    if (onDead) onDead(gameObject());
}

const eng::OpTable& EnemyDeath::Ops() const {
    static const eng::OpTable table{eng::Op("OnDead", &EnemyDeath::OnDead)};
    return table;
}

}  // namespace weapons
