// The damage receiver on everything the game counts as killable: enemy robots, traffic cars,
// jets, mummies, the lab boss, highway cars and each of the player's bodies. It holds whole hit
// points, reports each death once to the level (score, coins, completion or failure), spawns the
// death effect and removes the object. On a player body it keeps HP in step with the player's
// health, which lives in MainManager::MaxHealthVal.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/enemies/DamagePack.h"

#include <functional>

namespace weapons {
class PooledObject;
}

namespace game {

class DamageManager : public eng::Cloneable<DamageManager, eng::Behaviour> {
public:
    eng::Prefab Effect;                         ///< death effect template; optional
    int HP = 100;                               ///< current hit points; may go negative, then damage is ignored
    eng::Ref<weapons::PooledObject> objPool;    ///< the pool marker on this object, found when created
    eng::Ref<eng::GameObject> LatestHit;        ///< owner of the last damage pack
    bool isEnemy = false;                       ///< counts as an enemy kill
    bool isTrafficCar = false;                  ///< city car; counts as a car kill
    bool isPlayer = false;                      ///< one of the player's bodies
    bool isHighwayTraffic = false;              ///< car of the highway traffic; pays a bonus on every death
    bool isJet = false;                         ///< enemy jet; dies on any whole-number hit
    bool isMummyEnemy = false;                  ///< counts as a mummy kill
    bool isMummyMission = false;                ///< desert mission mummy, counted by the desert manager
    bool labBoss = false;                       ///< the desert lab boss
    eng::Ref<eng::GameObject> destroyedCar;     ///< wreck shown when the super jump crushes the car
    bool isDead = false;                        ///< the death was reported; never cleared
    eng::Ref<eng::GameObject> fire;             ///< fire shown when a player body dies; optional

    /// Paid on every death of a highway car: the highway game's destroyed-traffic bonus, when one is installed.
    static inline std::function<void()> highwayTrafficBonus;

    void Awake() override;
    void OnEnable() override;
    const eng::OpTable& Ops() const override;

    /// A weapon's hit: takes Damage, remembers Owner; a player body also lowers the player's health.
    virtual void ApplyDamage(const DamagePack& pack);
    /// A power's or projectile's hit. A jet dies on the first one of any size.
    virtual void ApplyDamage(int damage);
    /// Reports the death once, by the first role flag set, spawns the effect and removes the object.
    void Dead();
    /// Copies the player's health into this body and its character controller, and the bar follows.
    void _health();
    /// Sets the player's health to `Amount` and copies it in.
    void Healing(int Amount);
    /// Thrown by a kick or the tornado: flies off free and dies two seconds later.
    void ApplyForce(const eng::Vec3& dir);
    /// Crushed by the super jump: reported as a car kill, the wreck shown, removed after 0.1 s.
    void DestroyCarUsingSuperJump();

private:
    void HandToEnemyBrain(int damage, eng::Transform* sender);
    void Report();
    void SpawnEffect(bool turned, float lifetime, bool keep);
    void Remove();
};

}  // namespace game
