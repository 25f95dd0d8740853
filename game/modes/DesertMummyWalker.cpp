/*
 * Each physics step measures the distance to the target, turns the body and sets either a walking
 * velocity or a stop with a blow; the frame update only sways the model. They share walking_,
 * cleared before the checks, so an early return also ends the sway.
 */
#include "game/modes/DesertMummyWalker.h"

#include "engine/core/Time.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/AIContoller.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/DamagePack.h"
#include "game/levelflow/MainManager.h"

#include <cmath>

namespace game {

eng::Transform* DesertMummyWalker::Target() {
    // The manager's player comes first; the robot stands in only while active, and null means
    // nobody to walk at.
    if (AIContoller::manager && AIContoller::manager->player) return AIContoller::manager->player.get();
    MainManager* mm = MainManager::instance;
    return mm && mm->Robot && mm->Robot->activeInHierarchy() ? &mm->Robot->transform() : nullptr;
}

void DesertMummyWalker::FixedUpdate() {
    auto* body = GetComponent<eng::Rigidbody>();
    const DamageManager* receiver = GetComponent<DamageManager>();
    eng::Transform* target = Target();
    walking_ = false;
    if (!body || body->isKinematic() || (receiver && receiver->isDead) || !target || !target->gameObject().activeInHierarchy())
        return;
    eng::Vec3 to = target->position() - transform().position();
    // Ranges are horizontal: a target 3 m across and 4 m up counts as 3 m away, not 5.
    to.y = 0;
    const float distance = glm::length(to);
    if (distance > sightRange) return;
    // Within a centimetre the direction is unusable and could divide by zero, so the present
    // facing is kept.
    const eng::Vec3 dir = distance > 0.01f ? to / distance : transform().forward();
    body->MoveRotation(eng::LookRotation(dir, eng::Vector3::up));
    eng::Vec3 v = body->velocity();
    if (distance > strikeRange) {
        walking_ = true;
        // The vertical speed is left as it was, so a fall carries on.
        v.x = dir.x * speed;
        v.z = dir.z * speed;
    } else {
        v.x = v.z = 0;
        // lastStrike_ starts at -100, so the first blow needs no wait.
        if (eng::Time::time - lastStrike_ >= strikeEvery) {
            lastStrike_ = eng::Time::time;
            DamagePack pack;
            pack.Damage = strikeDamage;
            pack.Owner = gameObject();
            target->gameObject().SendMessage("ApplyDamage", pack);
        }
    }
    body->SetVelocity(v);
}

void DesertMummyWalker::Update() {
    if (!model) return;
    // A stiff-legged sway while it walks; still when it stands.
    if (walking_) phase_ += eng::Time::deltaTime * 5.0f;
    const float sway = walking_ ? std::sin(phase_) * 7.0f : 0.0f;
    model->SetLocalEulerAngles({4.0f, 0.0f, sway});
}

}  // namespace game
