/*
 * Drags an object towards a point frame by frame, or ends that pull and flings the object with a
 * physics impulse. Update writes the position while a pull flag is set; ApplyKick clears both
 * flags, switches off the AI and navigation components it finds, and schedules Dead by name. The
 * robots' stance code asks AnyPulling before it releases a planted body, so a pull keeps its hold.
 */
#include "game/enemies/TranslateTowardsRobot.h"

#include "engine/core/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/Rigidbody.h"
#include "game/combat/Effects.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "packages/character/AIMelee.h"
#include "packages/character/AIShooter.h"

namespace game {

const eng::OpTable& TranslateTowardsRobot::Ops() const {
    static const eng::OpTable table{
        eng::Op<eng::Vec3>("ApplyKick", &TranslateTowardsRobot::ApplyKick),
        eng::Op("Dead", &TranslateTowardsRobot::Dead),
        eng::Op("FyingPower", &TranslateTowardsRobot::FyingPower),
    };
    return table;
}

bool TranslateTowardsRobot::AnyPulling(const eng::GameObject& go) {
    for (const TranslateTowardsRobot* t : go.GetComponents<TranslateTowardsRobot>())
        if (t->pulling()) return true;
    return false;
}

void TranslateTowardsRobot::Start() {
    // Added and kicked in one frame (a grab thrown at once): the flight must not be frozen here.
    if (kicked_) return;
    // Kinematic during the pull, so gravity and contacts do not fight the positions Update writes.
    if (auto* body = GetComponent<eng::Rigidbody>()) body->SetKinematic(true);
}

void TranslateTowardsRobot::Update() {
    if (!TargetPos || stop) return;
    const eng::Vec3 target = TargetPos->position();
    const eng::Vec3 here = transform().position();
    const float distance = eng::Distance(here, target);
    if (Istranslate) {
        if (distance > kStopDistance) transform().SetPosition(eng::MoveTowards(here, target, kPullSpeed * eng::Time::deltaTime));
        else stop = true;
    }
    if (IstranslateUp) {
        if (distance > 0.0f) {
            // A fixed rate on a shrinking distance: with a frame time of 0.02 s the share is 0.03,
            // so from 10 m away it moves 0.3 m, from 1 m away 0.03 m. The clamp keeps a very long
            // frame from overshooting.
            transform().SetPosition(eng::Lerp(here, target, eng::Mathf::Clamp(eng::Time::deltaTime * kLiftRate, 0.0f, 1.0f)));
        } else {
            // The ease-in pull only ends when it lands exactly on the point.
            eng::Log::Debug("stop");
            stop = true;
        }
    }
}

void TranslateTowardsRobot::ApplyKick(const eng::Vec3& dir) {
    kicked_ = true;
    if (auto* fx = gameObject().GetComponentInChildren<Effects>(true)) fx->SetEnabled(true);
    Istranslate = false;
    IstranslateUp = false;
    // The brains go off before the body is freed, since a running one could plant it again in
    // mid-flight.
    if (auto* brain = GetComponent<RobotEnemyAICustom>()) brain->SetEnabled(false);
    if (auto* brain = GetComponent<RobotEnemyAI>()) brain->SetEnabled(false);
    if (auto* shooter = GetComponent<character::AIShooter>()) shooter->SetEnabled(false);
    if (auto* agent = GetComponent<eng::NavMeshAgent>()) agent->SetEnabled(false);
    if (auto* body = GetComponent<eng::Rigidbody>()) {
        body->SetConstraints(eng::kFreeAll);
        // A kinematic body ignores forces, so this must come before AddForce.
        body->SetKinematic(false);
        // Scaling by mass makes `dir` a change of velocity: a length of 10 gives 10 m/s whatever
        // the weight. A tagged enemy gets an impulse of 300 instead, so a heavier one flies
        // slower.
        const float scale = CompareTag("Enemy") ? kEnemyKickScale : body->mass();
        body->AddForce(dir * scale, eng::ForceMode::Impulse);
    }
    Invoke("Dead", kFinishDelay);
}

void TranslateTowardsRobot::Dead() {
    if (auto* own = GetComponent<DamageManager>(); own && !own->isPlayer) own->ApplyDamage(kFinishDamage);
    // Often the same receiver again: its points are negative by now, so this second blow is dropped.
    if (auto* above = gameObject().GetComponentInParent<DamageManager>(); above && !above->isPlayer)
        above->ApplyDamage(kFinishDamage);
    // The character package's fighters take a record rather than plain points; the object names
    // itself as the sender.
    character::DamageRecord record;
    record.value = static_cast<float>(kFinishDamage);
    record.hitPosition = transform().position();
    record.hitReaction = false;
    record.reactionId = 0;
    record.sender = &transform();
    if (auto* shooter = GetComponent<character::AIShooter>()) shooter->TakeDamage(record);
    if (auto* melee = GetComponent<character::AIMelee>()) melee->TakeDamage(record);
}

}  // namespace game
