/*
 * Ties a beam object and a firing flag together behind two named operations, and casts one ray per
 * Update while the flag is up. Damage goes out as a message, and its answer decides whether an
 * effect is placed. A miss or an unanswered message ends that frame's work early.
 */
#include "game/combat/LaserScript.h"

#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "game/behaviours/Show.h"

namespace game {

const eng::OpTable& LaserScript::Ops() const {
    static const eng::OpTable table{
        eng::Op("fire", &LaserScript::fire),
        eng::Op("NoFire", &LaserScript::NoFire),
    };
    return table;
}

void LaserScript::fire() {
    Show(laser, true);
    gofire = true;
}

void LaserScript::NoFire() {
    Show(laser, false);
    gofire = false;
}

void LaserScript::Update() {
    // The key changes visibility only; gofire stays as it is, so a beam shown this way burns
    // nothing.
    if (eng::Input::GetKey("u")) Show(laser, true);
    else if (eng::Input::GetKeyUp("u")) Show(laser, false);
    if (gofire) Burn();
}

void LaserScript::Burn() {
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(transform().position() + eng::Vec3{0, kHeight, 0}, transform().forward(), hit, kRange))
        return;
    if (!hit.collider) return;
    eng::GameObject& target = hit.collider->gameObject();
    // Only an enemy car answers its health handler; anything else the beam rests on is untouched.
    if (!target.SendMessage("EnemyCarHealthHandler", kBurn)) return;
    if (!effect) return;
    // Parented to the target, so the effect travels with a moving car until it is destroyed.
    eng::GameObject& fx = eng::Instantiate(effect, hit.point, eng::Quaternion::identity, &target.transform());
    eng::Destroy(fx, kEffectLifetime);
}

}  // namespace game
