// The ranged enemy robot's brain: walks the navigation mesh towards the player's current body,
// stops short to shoot with its two hand guns, and follows the player into whatever form they
// take next. Until it engages (see EnemyTargeting) it stands guard where it was placed.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/nav/NavMeshAgent.h"
#include "game/enemies/EnemyTargeting.h"
#include "game/enemies/RobotEnemyAIStance.h"

#include <vector>

namespace game {

class RobotEnemyAI : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> handGuns;  ///< 0 the left gun, 1 the right; each with a weapon controller
    eng::Ref<eng::NavMeshAgent> agent;                 ///< taken from this object at start
    eng::Ref<eng::Animator> animator;                  ///< taken from this object at start ("run", "shoot")
    eng::Ref<eng::GameObject> player;                  ///< the body chased; set at start
    float stoppingDistance = 20.0f;                    ///< closer than this it stops and shoots; default 20
    EnemyTargeting::Engagement engagement;             ///< when it leaves its post; default at once

    void Start() override;
    void Update() override;
    /// A planted body gives way to a car or bus driven against it.
    void FixedUpdate() override { stance_.GiveWay(gameObject()); }
    const eng::OpTable& Ops() const override;

    /// Chooses between chasing and shooting every `DelayTime` seconds while a player is set.
    eng::Routine checkPlayerPos(float DelayTime);
    /// Animation events of the shoot clip: one shot of the left / right gun.
    void ShootHandGunLeft();
    void ShootHandGunRight();
    /// On guard: agent stopped, neither running nor shooting.
    void StandGuard();

private:
    RobotEnemyAIStance stance_;
    void Retarget();
    bool checking_ = false;
};

/// Fires the weapon in hand of the controller on `gun`; quiet when the gun or controller is missing.
void FireHandGun(const std::vector<eng::Ref<eng::GameObject>>& guns, size_t index);
/// Turns `self` about the vertical axis only, to face `target`.
void FaceFlat(eng::Transform& self, const eng::Vec3& target);

}  // namespace game
