#include "game/enemies/droids/DroidHitRelay.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/droids/ComponentHealth.h"
#include "game/enemies/droids/Health.h"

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

IHealth* DroidHitRelay::Taker() const {
    IHealth* health = gameObject().GetComponent<IHealth>();
    auto* body = dynamic_cast<Health*>(health);
    if (!body || !body->componentBased) return health;
    // A droid built of parts takes every hit through them: the first part still whole, else the
    // last one hit (a broken part still hands the damage on to the body).
    ComponentHealth* last = nullptr;
    for (ComponentHealth* part : gameObject().GetComponentsInChildren<ComponentHealth>(true)) {
        if (!part->Dead()) return part;
        last = part;
    }
    return last ? static_cast<IHealth*>(last) : health;
}

void DroidHitRelay::Pass(DamageType type, float amount, eng::GameObject* attacker) {
    IHealth* health = Taker();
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
    if (IHealth* health = Taker()) health->OnDamage(info);
}

}  // namespace game
