/*
 * Takes hits through two ApplyDamage forms, lowers HP and, at 0 or less, runs Dead, which tells
 * the object's other components, reports the death and removes the object in that order. Role
 * flags choose both the report and the way of removal. For a player body HP is only a copy:
 * _health overwrites it from MainManager, so changes to the player's health have to be made there.
 * isDead is shared by the paths that report a death, so that one does not repeat another's report.
 */
#include "game/enemies/DamageManager.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "engine/services/Analytics.h"
#include "game/behaviours/DistanceCleanup.h"
#include "game/combat/Effects.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "game/levelflow/MainManager.h"
#include "game/modes/DesertGameManager.h"
#include "packages/character/AIShooter.h"
#include "packages/character/Health.h"
#include "packages/character/ThirdPersonController.h"
#include "packages/highway/TrafficCar.h"
#include "packages/traffic/TrafficDriver.h"
#include "packages/weapons/PooledObject.h"

namespace game {

void DamageManager::Awake() { objPool = GetComponent<weapons::PooledObject>(); }

void DamageManager::OnEnable() {
    // A body that is switched on takes over the shared health, so damage taken in another body
    // carries across.
    if (isPlayer) _health();
    if (isHighwayTraffic) HP = 100;  // a pooled highway car comes back at full strength
}

const eng::OpTable& DamageManager::Ops() const {
    // The casts pick one of the two ApplyDamage overloads, which the bare name cannot do. "Dead"
    // is also the string ApplyForce passes to Invoke, so the two must stay the same.
    static const eng::OpTable table{
        eng::Op<DamagePack>("ApplyDamage", static_cast<void (DamageManager::*)(const DamagePack&)>(&DamageManager::ApplyDamage)),
        eng::Op<int>("ApplyDamage", static_cast<void (DamageManager::*)(int)>(&DamageManager::ApplyDamage)),
        eng::Op("Dead", &DamageManager::Dead),
        eng::Op<eng::Vec3>("ApplyForce", &DamageManager::ApplyForce),
        eng::Op<int>("Healing", &DamageManager::Healing),
        eng::Op("DestroyCarUsingSuperJump", &DamageManager::DestroyCarUsingSuperJump),
    };
    return table;
}

void DamageManager::ApplyDamage(const DamagePack& pack) {
    if (HP < 0) return;  // already dead: late hits are dropped quietly
    eng::Log::Debug("apply damage");
    LatestHit = pack.Owner;
    HP -= pack.Damage;
    if (isEnemy) HandToEnemyBrain(pack.Damage, pack.Owner ? &pack.Owner->transform() : nullptr);
    if (isPlayer) {
        eng::Log::Debug("Damage REceived to Player");
        // The shared value is lowered and then copied over HP, so the hit is not counted twice:
        // with both at 80, a hit of 30 leaves both at 50. Without a MainManager the subtraction
        // from HP above stands alone.
        if (MainManager::instance) MainManager::instance->MaxHealthVal -= pack.Damage;
        _health();
    }
    if (HP <= 0) Dead();
}

void DamageManager::ApplyDamage(int damage) {
    if (HP < 0) return;
    eng::Log::Debug("apply damage second");
    HP -= damage;
    if (isEnemy) {
        // This form carries no owner, so the victim's own transform is passed as the sender.
        HandToEnemyBrain(damage, &transform());
    } else if (isJet && !isDead) {
        // The jet goes whatever HP is left: a hit of 5 on 100 destroys it. Setting isDead first
        // keeps Report from counting it again if the same hit also brings HP to 0 and Dead runs
        // below.
        isDead = true;
        if (MainManager::instance) MainManager::instance->JetDestroyed();
        eng::Destroy(gameObject());
    }
    // The whole-number form never lowers the player's health: the body is only brought back in step.
    if (isPlayer) _health();
    if (HP <= 0) Dead();
}

void DamageManager::HandToEnemyBrain(int damage, eng::Transform* sender) {
    auto* shooter = GetComponent<character::AIShooter>();
    if (!shooter) return;
    character::DamageRecord record;
    record.value = static_cast<float>(damage);
    record.hitPosition = transform().position();
    record.sender = sender;
    record.hitReaction = false;
    record.reactionId = 0;
    shooter->TakeDamage(record);
}

void DamageManager::_health() {
    MainManager* mm = MainManager::instance;
    if (!mm) return;
    eng::Log::Debug("Inside MainManager _Health Function");
    HP = mm->MaxHealthVal;
    const float health = static_cast<float>(mm->MaxHealthVal);
    // A body may carry either health component, or both, so each is looked for on its own.
    if (auto* controller = GetComponent<character::ThirdPersonController>()) controller->SetCurrentHealth(health);
    if (auto* standalone = GetComponent<character::Health>()) standalone->SetCurrentHealth(health);
    mm->updatedplayerhealth();
}

void DamageManager::Healing(int Amount) {
    if (MainManager::instance) MainManager::instance->MaxHealthVal = Amount;
    _health();
}

void DamageManager::Dead() {
    // Sent before the report and the removal, so other components learn of the death while the
    // object is still whole. EnemyCar's OnDead uses it to mark itself dead and not report the same
    // kill again.
    gameObject().SendMessage("OnDead");
    Report();
    Remove();
}

void DamageManager::Report() {
    MainManager* mm = MainManager::instance;
    // The first role flag set decides; every report but the highway bonus happens once.
    if (isHighwayTraffic && !isEnemy && !isMummyEnemy && !isMummyMission && !labBoss && !isTrafficCar && !isPlayer) {
        if (highwayTrafficBonus) highwayTrafficBonus();
        SpawnEffect(true, 2.0f, true);
        return;
    }
    // Dead can run more than once, for example when a hit kills an object that ApplyForce has
    // already set to die two seconds later. This test stops the second report, but Dead still goes
    // on to Remove.
    if (isDead) return;
    if (isEnemy) {
        isDead = true;
        if (mm) mm->EnemyKilled();
        SpawnEffect(false, 5.0f, false);
    } else if (isMummyEnemy) {
        isDead = true;
        if (mm) mm->MummyKilled();
        SpawnEffect(false, 5.0f, false);
    } else if (isMummyMission) {
        isDead = true;
        if (DesertGameManager::instance) DesertGameManager::instance->OnEnemyDeath();
        SpawnEffect(false, 5.0f, false);
    } else if (labBoss) {
        isDead = true;
        eng::Analytics::ProgressionEvent(eng::ProgressionStatus::Start, "Lab_Boss_Killed");
        // The routine is started on the manager, not on this component, because Remove destroys
        // the boss right after this and the routine has to outlive it.
        if (DesertGameManager* d = DesertGameManager::instance) d->StartCoroutine(d->OnLabBossDeathCall());
        SpawnEffect(false, 5.0f, false);
    } else if (isTrafficCar) {
        isDead = true;
        if (mm) mm->CarDestroyed();
        SpawnEffect(true, 2.0f, false);
        eng::Destroy(gameObject());
    } else if (isPlayer) {
        isDead = true;
        if (mm) mm->LevelFailed();
    } else if (isJet) {
        isDead = true;
        if (mm) mm->JetDestroyed();
        eng::Destroy(gameObject());
    }
}

// The effect is an object of its own, not a child, so it stays when the body is removed. With
// `keep` set it is never timed out here and `lifetime` is not used.
void DamageManager::SpawnEffect(bool turned, float lifetime, bool keep) {
    if (!Effect) return;
    eng::GameObject& fx = eng::Instantiate(Effect, transform().position() + eng::Vector3::up, eng::Quaternion::identity);
    if (turned) fx.transform().Rotate(eng::Vec3{-90.0f, 0.0f, 0.0f}, eng::Space::Self);
    if (!keep) eng::Destroy(fx, lifetime);
}

void DamageManager::Remove() {
    // The pool comes before every role, since a pooled object has to be handed back rather than
    // destroyed. A player body stays in the scene and only gets its fire. A jet has no branch
    // because its report already destroys it.
    if (objPool) {
        objPool->Despawn();
    } else if (isTrafficCar) {
        eng::Destroy(gameObject(), 0.5f);
    } else if (isPlayer) {
        if (fire) fire->SetActive(true);
    } else if (isEnemy || isMummyEnemy || isMummyMission || labBoss) {
        eng::Destroy(gameObject());
    } else if (isHighwayTraffic) {
        // The highway game reuses its cars: the root goes quiet instead of away.
        eng::GameObject& root = gameObject().transform().root().gameObject();
        if (auto* car = root.GetComponent<highway::TrafficCar>()) car->immobilized = true;
        root.SetActive(false);
    }
}

void DamageManager::ApplyForce(const eng::Vec3& dir) {
    if (auto* fx = gameObject().GetComponentInChildren<Effects>(true)) fx->SetEnabled(true);
    // Whatever steers the object is switched off first, or it would keep pulling the body back
    // while physics throws it.
    if (auto* driver = GetComponent<traffic::TrafficDriver>()) driver->SetEnabled(false);
    if (auto* agent = GetComponent<eng::NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* shooter = GetComponent<character::AIShooter>()) shooter->SetEnabled(false);
    if (auto* cleanup = GetComponent<DistanceCleanup>()) cleanup->SetEnabled(false);
    if (auto* brain = GetComponent<RobotEnemyAICustom>()) brain->SetEnabled(false);
    if (auto* body = GetComponent<eng::Rigidbody>()) {
        // The body is freed before the push, because a kinematic body does not respond to forces.
        body->SetConstraints(0);
        body->SetKinematic(false);
        // An impulse changes speed by impulse over mass. Scaling by the mass therefore gives light
        // and heavy cars the same speed: `dir` of length 10 means 10 m/s at any mass. Enemies get
        // a fixed 30, so a mass of 60 flies off at half of `dir`.
        const float scale = CompareTag("Enemy") ? 30.0f : body->mass();
        body->AddForce(dir * scale, eng::ForceMode::Impulse);
    }
    Invoke("Dead", 2.0f);
}

// Goes round Dead, so no OnDead is sent and no death effect appears. Setting isDead keeps a Dead
// that is still pending from reporting the car a second time.
void DamageManager::DestroyCarUsingSuperJump() {
    if (isDead) return;
    isDead = true;
    if (MainManager::instance) MainManager::instance->CarDestroyed();
    if (destroyedCar) destroyedCar->SetActive(true);
    eng::Destroy(gameObject(), 0.1f);
}

}  // namespace game
