// The enemy robot's second brain, for gunners, brawlers and animals: chases the robot body over
// the navigation mesh, stops within AttackDistance to shoot or strike, pauses its fire while it
// reloads, and strikes everything of the player inside a sphere around attackPos. It keeps
// chasing the robot body whatever form the player takes. A thrown enemy has it switched off so
// it flies free. Until it engages (see EnemyTargeting) it stands guard where it was placed.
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

class RobotEnemyAICustom : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::GameObject>> handGuns;  ///< 0 the left gun, 1 the right; each with a weapon controller
    eng::Ref<eng::NavMeshAgent> agent;                 ///< taken from this object at start
    eng::Ref<eng::Animator> animator;                  ///< taken from this object at start ("run", "shoot")
    eng::Ref<eng::GameObject> player;                  ///< the robot body; set at start, cleared when disabled
    float AttackDistance = 20.0f;                      ///< closer than this it stops and attacks; default 20
    float reloadDelay = 2.0f;                          ///< seconds one reload pause lasts; default 2
    int damageAmount = 0;                              ///< points one melee Attack deals
    bool realod = false;                               ///< reloading: no shooting
    bool IsAnimal = false;                             ///< animals never change their body's kinematic state
    eng::Ref<eng::Transform> attackPos;                ///< centre of the melee strike
    EnemyTargeting::Engagement engagement;             ///< when it leaves its post; default at once

    /// Radius of the melee strike around attackPos, metres.
    static constexpr float kAttackRadius = 8.0f;

    void Start() override;
    void Update() override;
    /// A planted body gives way to a car or bus driven against it.
    void FixedUpdate() override { stance_.GiveWay(gameObject()); }
    void OnDisable() override;
    const eng::OpTable& Ops() const override;

    /// Chooses between chasing and attacking every `DelayTime` seconds while a player is set.
    eng::Routine checkPlayerPos(float DelayTime);
    /// Every `dealy` seconds while a player is set, a reload pause of reloadDelay seconds.
    eng::Routine reloadWeapon(float dealy);
    /// Ends the reload pause.
    void reloadFalse();
    void ShootHandGunLeft();
    void ShootHandGunRight();
    /// The melee strike: damageAmount to every player collider with a damage receiver within the sphere.
    void Attack();
    /// On guard: agent stopped, neither running nor attacking.
    void StandGuard();
    /// Bound to the death clip; the damage receiver does the dying.
    void death() {}

private:
    RobotEnemyAIStance stance_;
};

}  // namespace game
