/*
 * Splits the enemy's behaviour between a decision loop and named events. checkPlayerPos chooses
 * guard, attack or run, and the shots and the melee strike happen in the event methods, not in the
 * loop. realod links the two sides: reloadWeapon raises it, reloadFalse lowers it, and the loop
 * reads it when it attacks. Clearing player ends both routines at their next test, and within this
 * class only Start sets it again.
 */
#include "game/enemies/RobotEnemyAICustom.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/EnemyStep.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/levelflow/MainManager.h"

namespace game {

const eng::OpTable& RobotEnemyAICustom::Ops() const {
    // The table is built on the first call and shared by all instances. The strings are the names
    // used for lookup, as by Invoke in reloadWeapon, so renaming one means changing its users too.
    static const eng::OpTable table{
        eng::Op<float>("checkPlayerPos", &RobotEnemyAICustom::checkPlayerPos),
        eng::Op<float>("reloadWeapon", &RobotEnemyAICustom::reloadWeapon),
        eng::Op("reloadFalse", &RobotEnemyAICustom::reloadFalse),
        eng::Op("ShootHandGunLeft", &RobotEnemyAICustom::ShootHandGunLeft),
        eng::Op("ShootHandGunRight", &RobotEnemyAICustom::ShootHandGunRight),
        eng::Op("Attack", &RobotEnemyAICustom::Attack),
        eng::Op("death", &RobotEnemyAICustom::death),
    };
    return table;
}

void RobotEnemyAICustom::Start() {
    if (MainManager::instance) player = MainManager::instance->Robot;
    agent = GetComponent<eng::NavMeshAgent>();
    animator = GetComponent<eng::Animator>();
    StartCoroutine(checkPlayerPos(1.0f));
}

// ApplyKick in TranslateTowardsRobot disables this brain before it flings the body. With player
// empty, a loop that wakes later ends at once and cannot plant the body in mid-flight.
void RobotEnemyAICustom::OnDisable() { player.reset(); }

eng::Routine RobotEnemyAICustom::checkPlayerPos(float DelayTime) {
    while (player) {
        const eng::Vec3 target = player->transform().position();
        const float distance = eng::Distance(transform().position(), target);
        if (!engagement.Check(distance)) {
            StandGuard();
        } else if (distance < AttackDistance) {
            // The reload flag is read only at a check, so with the one-second delay from Start a
            // pause may take up to a second to show in the attack.
            EnemyStep::Attack(transform(), target, agent.get(), animator.get(), !realod);
            // Skipping Plant also leaves planted_ false, so GiveWay returns early for animals and
            // their body is left alone there too.
            if (!IsAnimal) stance_.Plant(gameObject());
        } else {
            // A free body while it walks: its agent steers it by velocity, so a car can shove it.
            if (!IsAnimal) stance_.Free(gameObject());
            EnemyStep::Run(target, agent.get(), animator.get());
        }
        co_await eng::WaitForSeconds(DelayTime);
    }
}

void RobotEnemyAICustom::StandGuard() { EnemyStep::StandGuard(agent.get(), animator.get()); }

void RobotEnemyAICustom::Update() {
    // The goal follows the player each frame; the loop alone would leave the agent heading for a
    // point up to a second old.
    if (engagement.engaged && player && agent && agent->enabled()) agent->SetDestination(player->transform().position());
}

// Keep dealy longer than reloadDelay. With 5 and 2 the pauses run from 5 to 7 s and from 10 to 12
// s. With 1 and 2 each round would cancel the pending reloadFalse before it fires, and realod
// would stay set.
eng::Routine RobotEnemyAICustom::reloadWeapon(float dealy) {
    while (player) {
        co_await eng::WaitForSeconds(dealy);
        realod = true;
        CancelInvoke();
        Invoke("reloadFalse", reloadDelay);
    }
}

void RobotEnemyAICustom::reloadFalse() { realod = false; }

void RobotEnemyAICustom::ShootHandGunLeft() { FireHandGun(handGuns, 0); }
void RobotEnemyAICustom::ShootHandGunRight() { FireHandGun(handGuns, 1); }

void RobotEnemyAICustom::Attack() {
    if (!attackPos) return;
    // One hit per collider: a body with two colliders in the sphere takes the blow twice.
    for (eng::Collider* c : eng::Physics::OverlapSphere(attackPos->position(), kAttackRadius)) {
        // Both the tag and the receiver are looked up on the collider's own object, so a collider
        // on an untagged child is passed over.
        if (!c->gameObject().CompareTag("Player")) continue;
        if (auto* receiver = c->gameObject().GetComponent<DamageManager>())
            receiver->ApplyDamage(DamagePack{damageAmount, nullptr});
    }
}

}  // namespace game
