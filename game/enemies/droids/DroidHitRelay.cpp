#include "game/enemies/droids/DroidHitRelay.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"

namespace game {
namespace {
// A kick arrives scaled for a heavy robot (x75); a droid is thrown a fraction of that.
constexpr float kThrowToVelocity = 0.08f;
}

const eng::OpTable& DroidHitRelay::Ops() const {
    static const eng::OpTable table{
        eng::Op<DamagePack>("ApplyDamage", static_cast<void (DamageManager::*)(const DamagePack&)>(&DamageManager::ApplyDamage)),
        eng::Op<int>("ApplyDamage", static_cast<void (DamageManager::*)(int)>(&DamageManager::ApplyDamage)),
        eng::Op<eng::Vec3>("ApplyForce", &DroidHitRelay::Thrown),
    };
    return table;
}

void DroidHitRelay::Pass(DamageType type, float amount, eng::GameObject* attacker) {
    IHealth* health = gameObject().GetComponent<IHealth>();
    if (!health) return;
    eng::Vec3 from = eng::Vector3::down;
    if (attacker) from = eng::Normalized(transform().position() - attacker->transform().position());
    DamageInfo info(type, amount, from);
    info.point = transform().position();
    info.instigator = attacker;
    health->OnDamage(info);
}

void DroidHitRelay::ApplyDamage(const DamagePack& pack) {
    LatestHit = pack.Owner;
    Pass(DamageType::Bullet, static_cast<float>(pack.Damage), pack.Owner.get());
}

void DroidHitRelay::ApplyDamage(int damage) { Pass(DamageType::Melee, static_cast<float>(damage), nullptr); }

void DroidHitRelay::Thrown(const eng::Vec3& dir) {
    if (auto* body = GetComponent<eng::Rigidbody>(); body && !body->isKinematic())
        body->AddForce(dir * kThrowToVelocity, eng::ForceMode::VelocityChange);
    DamageInfo info(DamageType::Melee, throwDamage, eng::Normalized(dir));
    if (IHealth* health = gameObject().GetComponent<IHealth>()) health->OnDamage(info);
}

}  // namespace game
