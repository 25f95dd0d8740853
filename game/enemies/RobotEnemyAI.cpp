/*
 * Runs the robot as a slow decision loop beside a per-frame update. Start launches checkPlayerPos,
 * which measures the distance to player once a second, picks guard, shoot or run, and has stance_
 * hold or release the body to match. Update refreshes the agent's goal between those decisions and
 * calls Retarget when the chased body is missing or inactive. Both depend on player: the loop ends
 * once it is empty, and checking_ tells Retarget whether a new loop is needed.
 */
#include "game/enemies/RobotEnemyAI.h"

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/enemies/EnemyStep.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/PlayerSelection.h"
#include "game/transform/TransformHandler.h"
#include "packages/weapons/WeaponController.h"

namespace game {

void FireHandGun(const std::vector<eng::Ref<eng::GameObject>>& guns, size_t index) {
    if (index >= guns.size() || !guns[index]) return;
    if (auto* controller = guns[index]->GetComponent<weapons::WeaponController>()) controller->FireCurrentWeapon();
}

void FaceFlat(eng::Transform& self, const eng::Vec3& target) {
    // Only the heading turns: looking straight at a flying body would tip the robot over.
    eng::Vec3 to = target - self.position();
    to.y = 0.0f;
    // A target straight overhead, say at an offset of (0, 12, 0), has no length left once y is
    // zeroed; the robot then keeps its heading, as a zero vector gives no direction.
    if (glm::length(to) > 1e-4f) self.SetForward(to);
}

const eng::OpTable& RobotEnemyAI::Ops() const {
    static const eng::OpTable table{
        eng::Op<float>("checkPlayerPos", &RobotEnemyAI::checkPlayerPos),
        eng::Op("ShootHandGunLeft", &RobotEnemyAI::ShootHandGunLeft),
        eng::Op("ShootHandGunRight", &RobotEnemyAI::ShootHandGunRight),
    };
    return table;
}

void RobotEnemyAI::Start() {
    agent = GetComponent<eng::NavMeshAgent>();
    animator = GetComponent<eng::Animator>();
    // Without a level manager player stays as it was. If that is empty, the loop below ends at its
    // first test and Retarget starts it again when it finds a body.
    if (MainManager::instance) player = MainManager::instance->Robot;
    StartCoroutine(checkPlayerPos(1.0f));
}

eng::Routine RobotEnemyAI::checkPlayerPos(float DelayTime) {
    checking_ = true;
    while (player) {
        const eng::Vec3 target = player->transform().position();
        const float distance = eng::Distance(transform().position(), target);
        // The distance includes height: a flying body 15 m up and 15 m away counts as about 21.2
        // m, so with the default 20 the robot keeps running instead of shooting.
        if (!engagement.Check(distance)) {
            StandGuard();
        } else if (distance < stoppingDistance) {
            // A disabled agent is passed as null. The closing true always permits shooting, since
            // this brain has no reload pause; RobotEnemyAICustom passes !realod there.
            EnemyStep::Attack(transform(), target, agent && agent->enabled() ? agent.get() : nullptr, animator.get(), true);
            stance_.Plant(gameObject());
        } else {
            // A free body while it walks: its agent steers it by velocity, so a car can shove it.
            stance_.Free(gameObject());
            eng::Log::Debug("setDestination");
            EnemyStep::Run(target, agent.get(), animator.get());
        }
        co_await eng::WaitForSeconds(DelayTime);
    }
    // Reached only when player is empty at a test. Clearing the flag lets Retarget start a new
    // loop, while one still waiting in its delay is not doubled.
    checking_ = false;
}

void RobotEnemyAI::StandGuard() { EnemyStep::StandGuard(agent.get(), animator.get()); }

void RobotEnemyAI::Update() {
    // The engaged test matters: without it a robot on guard would be given a destination between
    // two checks.
    if (engagement.engaged && player && agent && agent->enabled()) agent->SetDestination(player->transform().position());
    if (!player || !player->activeInHierarchy()) Retarget();
}

void RobotEnemyAI::Retarget() {
    TransformHandler* th = TransformHandler::instance;
    if (!th) return;
    // Starting from the current player means that a case which assigns nothing, such as flyingBus
    // or a bus index outside the list, keeps the present target.
    eng::Ref<eng::GameObject> next = player;
    switch (th->currentState) {
        case playerstate::robot: next = th->Robot; break;
        case playerstate::bus:
            if (MainManager* mm = MainManager::instance) {
                const int i = PlayerSelection::selectedPlayerIndex;
                if (i >= 0 && i < static_cast<int>(mm->Bus.size())) next = mm->Bus[i];
            }
            break;
        case playerstate::car: next = th->Car; break;
        case playerstate::heli: next = th->heliCopter; break;
        case playerstate::spaceShip: next = th->spaceShip; break;
        case playerstate::flyingcar: next = th->flyingCar; break;
        case playerstate::flyingBus: break;
    }
    player = next;
    // A form without a body in this level leaves the robot idle; the first body found again
    // wakes its checks, which would otherwise have ended for good.
    if (player && !checking_) StartCoroutine(checkPlayerPos(1.0f));
}

void RobotEnemyAI::ShootHandGunLeft() { FireHandGun(handGuns, 0); }
void RobotEnemyAI::ShootHandGunRight() { FireHandGun(handGuns, 1); }

}  // namespace game
