/*
 * Decides where a level's enemies stand and assembles each one from a bare robot body.
 * PlanEnemyGroups works on positions alone; PlaceEnemyRobots walks its groups in order, picks a
 * kind for each running index, has MakeLevelEnemy fit agent, damage receiver, guns and brain, and
 * files the robots into the wave component it adds to the level root. The mode index selects the
 * mix and the beacons, the level number sets the hit points, and both feed the number of groups.
 * Rounds and death blasts are prefabs holding a factory, so nothing of them exists until one is
 * instantiated.
 */
#include "content/combat/EnemyRobots.h"

#include "content/bodies/BodyKit.h"
#include "content/bodies/RobotBody.h"
#include "content/bodies/RobotRig.h"
#include "content/city/Layers.h"
#include "content/combat/PowerClips.h"
#include "content/combat/PowerEffects.h"
#include "content/level/LevelTuning.h"
#include "content/sounds/SoundBank.h"
#include "engine/anim/Animator.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/combat/Effects.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/EnemyWaves.h"
#include "game/enemies/RobotEnemyAI.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "packages/weapons/Bullet.h"
#include "packages/weapons/WeaponController.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

constexpr float kGunnerRange = 20.0f;   // the brains' stopping distance
constexpr float kBrawlerRange = 6.0f;   // close enough for the strike sphere of 8 around attackPos
// Ten robots firing together must leave a player some forty seconds to fight back.
constexpr int kRoundDamage = 2;         // per hand-gun round
constexpr int kStrikeDamage = 40;       // per melee strike

// A speed of 70 over a life of 1.2 s carries a round 84 units, well past kGunnerRange. It sits on
// the Effect layer, which HandGun's hit mask leaves out, so rounds do not strike one another.
eng::Prefab Round() {
    return {"EnemyRound", []() -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create("EnemyRound");
                go.layer = Layers::Effect;
                auto& bullet = go.AddComponent<weapons::Bullet>();
                bullet.speed = 70.0f;
                bullet.lifetime = 1.2f;
                bullet.damage = kRoundDamage;
                bullet.impactEffect = PowerEffects::HitSpark();
                auto& trail = go.AddComponent<eng::ParticleSystem>();
                // The particles have no speed of their own and stay in world space, so the flying
                // round leaves them behind as a streak: 0.12 s at 70 units a second is about 8.4
                // units, drawn by some 14 particles.
                trail.main.startLifetime = 0.12f;
                trail.main.startSpeed = 0.0f;
                trail.main.startSize = 0.35f;
                trail.main.startColor = eng::Color{1.0f, 0.25f, 0.15f, 1.0f};
                trail.main.simulationSpace = eng::ParticleSpace::World;
                trail.emission.rateOverTime = 120.0f;
                trail.shape.enabled = false;
                trail.renderer.blend = eng::BillboardBlend::Additive;
                return go;
            }};
}

/// A hand gun on the rig's attach point; its muzzle sits at chest height in front of the body, so
/// rounds fly level at whatever the robot faces (robots, cars and buses alike).
eng::GameObject& HandGun(eng::GameObject& robot, const char* attach, float side) {
    // If the rig lacks the attach point, the gun hangs on the robot's root, so the caller still
    // gets a gun for the brain's list.
    eng::Transform* point = robot.transform().Find(attach);
    eng::GameObject& gun = eng::GameObject::Create("HandGun", point ? *point : robot.transform());
    // A child of the robot, not of the gun: the arm's animation moves the gun but cannot tilt the
    // line of fire.
    eng::GameObject& muzzle = eng::GameObject::Create("Muzzle", robot.transform());
    muzzle.transform().SetLocalPosition({side, 1.6f, 1.6f});
    auto& controller = gun.AddComponent<weapons::WeaponController>();
    weapons::Weapon w;
    w.name = "HandGun";
    w.fireRate = 3.0f;
    // The same constant as in Round, so the weapon's damage and the bullet's own cannot drift
    // apart.
    w.damage = kRoundDamage;
    w.spread = 1.5f;
    w.bullet = Round();
    w.poolSize = 6;
    w.muzzle = muzzle.transform();
    w.fireSound = SoundBank::Get().Clip(SoundBank::kLaser);
    controller.weapons.push_back(w);
    controller.owner = robot;
    // Rounds pass through the robots of their own side: enemies shooting each other down would
    // hand the player kills, and a level, for standing still.
    controller.hitMask = ~(Layers::Mask(Layers::Effect) | Layers::Mask(Layers::Enemy));
    return gun;
}

// The impact is made as a child of the wrapper, so it moves along when the wrapper is put where
// the robot died.
eng::Prefab DeathBlast() {
    return {"EnemyDeath", []() -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create("EnemyDeath");
                go.layer = Layers::Effect;
                eng::Instantiate(PowerEffects::HammerImpact(), go.transform().position(), eng::Quaternion::identity, &go.transform());
                return go;
            }};
}

/// A tall glowing column over a marked robot, seen across the city above the roofs, with a ring
/// at its foot; it has no collider, so nothing hits or stands on it.
void AddBeacon(eng::GameObject& robot) {
    // Built on the first call and shared by every beacon; editing this mesh or the material below
    // at run time would change them all.
    static const eng::MeshPtr mesh = [] {
        eng::MeshBuilder b;
        // A height of 60 centred at y 36 runs from 6 to 66, so the column starts above the robot
        // and the ring at 6.2 circles its lower end.
        b.Cylinder(0.35f, 60.0f, eng::Color::White(), eng::Pose({0, 36.0f, 0}), 8);
        b.Torus(1.4f, 0.18f, eng::Color::White(), eng::Pose({0, 6.2f, 0}));
        return b.Build("Beacon");
    }();
    static const eng::MaterialPtr glow = [] {
        auto m = eng::Material::Create({1.0f, 0.75f, 0.1f}, "BeaconGlow");
        m->emission = eng::Color{1.0f, 0.7f, 0.05f};
        m->castsShadows = false;
        return m;
    }();
    BodyKit::Part(kBeaconName, robot.transform(), mesh, {glow});
}

}  // namespace

// In C++ the remainder of a negative number is negative, so 3 is added and the remainder taken
// again: index -1 gives 2, a brawler, just as index 2 does.
EnemyKind EnemyKindAt(int index) {
    switch (((index % 3) + 3) % 3) {
        case 0: return EnemyKind::Gunner;
        case 1: return EnemyKind::CustomGunner;
        default: return EnemyKind::Brawler;
    }
}

// A brawler mode still gets a gunner at indices 2, 5, 8 and so on; a gunner mode alternates the
// two gunner brains and has no brawlers. The mixed case leaves the switch and uses the plain cycle
// of three.
EnemyKind EnemyKindFor(int modeIndex, int index) {
    switch (ProfileOf(modeIndex).mix) {
        case EnemyMix::Brawlers: return index % 3 == 2 ? EnemyKind::Gunner : EnemyKind::Brawler;
        case EnemyMix::Gunners: return index % 2 == 0 ? EnemyKind::Gunner : EnemyKind::CustomGunner;
        case EnemyMix::Mixed: break;
    }
    return EnemyKindAt(index);
}

// Level 0 gives 100 and level 4 gives 200; the cap of 450 is reached at level 14 and keeps the
// total below a power's 500. Negative levels count as level 0.
int EnemyHitPoints(int levelNum) { return std::min(100 + 25 * std::max(levelNum, 0), 450); }

// Every kind gets the same body, receiver and hit effect; only speed, guns, animator controller
// and brain depend on `kind`. `parent` may be null, which leaves the robot without one.
eng::GameObject& MakeLevelEnemy(EnemyKind kind, const eng::Vec3& position, eng::Transform* parent, int levelNum) {
    eng::GameObject& robot = MakeEnemyRobot();
    if (parent) robot.transform().SetParent(parent, false);
    // Set after parenting, and in world space, so the parent's own transform cannot shift the
    // robot off its planned spot.
    robot.transform().SetPosition(position);
    auto& agent = robot.AddComponent<eng::NavMeshAgent>();
    agent.speed = kind == EnemyKind::Brawler ? 6.0f : 4.5f;
    agent.radius = 1.2f;
    agent.height = 4.5f;
    agent.stoppingDistance = 2.0f;

    auto& receiver = robot.AddComponent<game::DamageManager>();
    receiver.isEnemy = true;
    receiver.HP = EnemyHitPoints(levelNum);
    receiver.Effect = DeathBlast();
    auto& fx = robot.AddComponent<game::Effects>();
    fx.Effect = PowerEffects::HitSpark();
    fx.col = robot.GetComponent<eng::CapsuleCollider>();
    fx.isHumanoid = true;  // the capsule stays on: powers and rounds must find the robot

    std::vector<eng::Ref<eng::GameObject>> guns;
    // A brawler keeps the list empty, and its brain is handed that empty list below.
    if (kind != EnemyKind::Brawler)
        guns = {HandGun(robot, RobotRig::kLeftGun, -0.9f), HandGun(robot, RobotRig::kRightGun, 0.9f)};
    auto* anim = robot.GetComponent<eng::Animator>();
    switch (kind) {
        case EnemyKind::Gunner: {
            // The controller has to suit the brain: this one shoots without reload pauses, while
            // RobotEnemyAICustom's gunners get the controller that has them.
            if (anim) anim->SetController(PowerClips::SteadyGunnerController());
            auto& brain = robot.AddComponent<game::RobotEnemyAI>();
            brain.handGuns = guns;
            brain.stoppingDistance = kGunnerRange;
            break;
        }
        case EnemyKind::CustomGunner:
        case EnemyKind::Brawler: {
            // Both kinds run the same brain; the controller, the guns and the attack distance of 6
            // or 20 make one a puncher and the other a shooter.
            const bool brawler = kind == EnemyKind::Brawler;
            if (anim) anim->SetController(brawler ? PowerClips::BrawlerController() : PowerClips::GunnerController());
            auto& brain = robot.AddComponent<game::RobotEnemyAICustom>();
            brain.handGuns = guns;
            brain.AttackDistance = brawler ? kBrawlerRange : kGunnerRange;
            brain.damageAmount = kStrikeDamage;
            if (eng::Transform* at = robot.transform().Find("attackPos")) brain.attackPos = *at;
            break;
        }
    }
    return robot;
}

// Filters the posts, sorts them by distance from the landing, then picks greedily. When too few
// posts are clear and well spaced it returns fewer groups than the level asks for, and none for an
// empty `posts`.
std::vector<std::vector<eng::Vec3>> PlanEnemyGroups(const std::vector<eng::Vec3>& posts, const eng::Vec3& landing,
                                                    const std::vector<eng::Vec3>& keepClear, int levelNum,
                                                    int modeIndex) {
    namespace T = LevelTuning;
    // Distance on the ground plane only: a post on higher ground counts as just as near as one
    // level with the landing.
    auto flat = [](const eng::Vec3& a, const eng::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); };
    std::vector<eng::Vec3> open;
    for (const eng::Vec3& post : posts) {
        // The whole group, not just its post, keeps out of the clear radius.
        bool clear = flat(post, landing) >= T::kLandingClearRadius + T::kGroupRadius;
        for (const eng::Vec3& p : keepClear) clear = clear && flat(post, p) >= T::kLandingClearRadius + T::kGroupRadius;
        if (clear) open.push_back(post);
    }
    // Posts at equal distance keep their input order, so the same posts give the same plan each
    // time.
    std::stable_sort(open.begin(), open.end(),
                     [&](const eng::Vec3& a, const eng::Vec3& b) { return flat(a, landing) < flat(b, landing); });
    std::vector<eng::Vec3> chosen;
    const size_t wanted = static_cast<size_t>(T::EnemyGroups(levelNum, modeIndex));
    // Nearest first, each post is kept only if it lies a full spacing from all those already kept.
    // With a spacing of 50 and posts in a line at 60, 80 and 115, the one at 80 is dropped and the
    // one at 115 kept.
    for (const eng::Vec3& post : open) {
        if (chosen.size() == wanted) break;
        bool spaced = true;
        for (const eng::Vec3& c : chosen) spaced = spaced && flat(post, c) >= T::kGroupSpacing;
        if (spaced) chosen.push_back(post);
    }
    std::vector<std::vector<eng::Vec3>> groups;
    for (const eng::Vec3& post : chosen) {
        std::vector<eng::Vec3> spots;
        const int size = T::EnemyGroupSize(levelNum);
        for (int i = 0; i < size; ++i) {
            // Spreads the robots evenly over a full circle: a group of four stands at 0, 90, 180
            // and 270 degrees. Every spot takes the post's height, so the ground around a post
            // should be level.
            const float angle = 6.2831853f * static_cast<float>(i) / static_cast<float>(size);
            spots.push_back(post + eng::Vec3{std::cos(angle), 0, std::sin(angle)} * T::kGroupRadius);
        }
        groups.push_back(std::move(spots));
    }
    return groups;
}

// The order of `groups` becomes the order of the waves, so PlanEnemyGroups' nearest-first sorting
// must be kept up to here.
void PlaceEnemyRobots(eng::Transform& levelRoot, const std::vector<std::vector<eng::Vec3>>& groups, int modeIndex,
                      int levelNum) {
    // The level sets their strength, the mode their mix.
    const bool marked = ProfileOf(modeIndex).beacons;
    auto& waves = levelRoot.gameObject().AddComponent<game::EnemyWaves>();
    int index = 0;
    for (const auto& spots : groups) {
        game::EnemyWaves::Group group;
        for (const eng::Vec3& at : spots) {
            // The index runs on across groups, so the mix does not restart with each wave: after a
            // group of four, the next begins at index 4, a custom gunner in the mixed mode.
            eng::GameObject& robot = MakeLevelEnemy(EnemyKindFor(modeIndex, index++), at, &levelRoot, levelNum);
            if (marked) AddBeacon(robot);
            // MakeLevelEnemy adds one brain or the other depending on the kind, so both types are
            // looked up and the same engage distance goes to whichever is there.
            if (auto* a = robot.GetComponent<game::RobotEnemyAI>()) a->engagement.engageDistance = LevelTuning::kEngageDistance;
            if (auto* c = robot.GetComponent<game::RobotEnemyAICustom>())
                c->engagement.engageDistance = LevelTuning::kEngageDistance;
            group.push_back(robot);
        }
        waves.waves.push_back(std::move(group));
    }
}

}  // namespace content
