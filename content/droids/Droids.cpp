/*
 * Puts complete droids together and decides where they stand. DroidGuardSpots lists possible
 * places, PlanDroidPosts picks well-spaced ones and gives each a kind, and PlaceDroids has
 * MakeDroid build them. A droid is a post that stays active and holds the wake-up trigger, with
 * the body as an inactive child. The body's look is built first because motor, weapon and brain
 * are wired to its parts, and the brain sits on a child object of its own. A separate prefab
 * rebuilds the look as a wreck.
 */
#include "content/droids/Droids.h"

#include "content/bodies/BodyKit.h"
#include "content/city/CityLayout.h"
#include "content/droids/DroidEffects.h"
#include "content/sounds/SoundBank.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/Layers.h"
#include "game/enemies/droids/AI.h"
#include "game/enemies/droids/AIActivator.h"
#include "game/enemies/droids/AISight.h"
#include "game/enemies/droids/ComponentHealth.h"
#include "game/enemies/droids/DroidDestroyer.h"
#include "game/enemies/droids/DroidHealth.h"
#include "game/enemies/droids/DroidHitRelay.h"
#include "game/enemies/droids/FreeMovementMotor.h"
#include "game/enemies/droids/HoverAttackMoveController.h"
#include "game/enemies/droids/HoverMovementMotor.h"
#include "game/enemies/droids/MovementMotor.h"
#include "game/enemies/droids/PatrolRoute.h"
#include "game/enemies/droids/ProjectileTargetable.h"
#include "game/enemies/droids/ProjectileWeaponAI.h"
#include "game/enemies/droids/ReturnMoveController.h"
#include "game/enemies/droids/StaticAttackController.h"
#include "game/enemies/droids/StaticReturnController.h"
#include "game/enemies/droids/WheelerAttackMoveController.h"
#include "game/enemies/droids/WheelerMovementMotor.h"

#include <algorithm>
#include <cmath>

namespace content {
namespace {

namespace L = game::Layers;

// Shots pass through droids and effects: droids never shoot each other down.
constexpr uint32_t kShotIgnores = L::Mask(L::Enemy) | L::Mask(L::Effect) | L::Mask(L::IgnoreRaycast) | L::Mask(L::Pickup);
constexpr float kHoverHeight = 3.2f;     // where a hovering droid waits, metres above its post
constexpr float kPostSpacing = 70.0f;    // metres between two droid posts
constexpr float kClearRadius = 55.0f;    // no droid wakes at the landing or the tutorial yard
// A droid guards a plaza from off its centre, where a group of enemy robots may stand.
constexpr eng::Vec3 kOffCentre{8.0f, 0.0f, 8.0f};

// The base for other names too: a roller's post is "RollerDroidPost" and its wreck
// "RollerDroidWreck".
const char* NameOf(DroidKind kind) {
    switch (kind) {
        case DroidKind::Wheeled: return "RollerDroid";
        case DroidKind::Hovering: return "WaspDroid";
        case DroidKind::Turret: return "SentinelTurret";
    }
    return "Droid";
}

/// The body's collider, matching the look.
void AddBodyCollider(eng::GameObject& go, DroidKind kind) {
    switch (kind) {
        case DroidKind::Wheeled: {
            auto& box = go.AddComponent<eng::BoxCollider>();
            box.SetSize({2.2f, 1.8f, 1.9f});
            box.SetCenter({0, 1.0f, 0});
            break;
        }
        case DroidKind::Hovering: go.AddComponent<eng::SphereCollider>().SetRadius(0.9f); break;
        case DroidKind::Turret: {
            // The box reaches from the ground to 3.0, which covers the housing in its raised pose:
            // 2.3 plus half its height, 0.45, is 2.75. It does not shrink when the turret powers
            // down.
            auto& box = go.AddComponent<eng::BoxCollider>();
            box.SetSize({2.4f, 3.0f, 2.4f});
            box.SetCenter({0, 1.5f, 0});
            break;
        }
    }
}

// The damage is captured when the prefab is made, so later changes to the tuning do not reach
// bolts from a weapon that already holds it.
eng::Prefab Bolt(int damage) {
    return {"DroidBolt", [damage]() -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create("DroidBolt");
                // The Effect layer is in kShotIgnores, so shots also pass through one another.
                go.layer = L::Effect;
                eng::MeshBuilder b;
                // A capsule stands along y, so it is turned 90 degrees about x to lie along z, the
                // way the shot flies.
                b.Capsule(0.16f, 0.8f, {1, 0.85f, 0.3f}, eng::Pose({0, 0, 0}, {90, 0, 0}), 8, 2);
                auto& r = go.AddComponent<eng::MeshRenderer>();
                r.mesh = b.Build("DroidBolt");
                auto glow = eng::Material::Create({1, 0.8f, 0.3f}, "DroidBoltGlow");
                // Unlit, so the bolt shows its full colour at night or in shadow.
                glow->shader = eng::ShaderKind::Unlit;
                r.SetSharedMaterial(glow);
                auto& shot = go.AddComponent<game::Projectile>();
                shot.speed = 26.0f;
                // Speed and lifetime together set the reach: 26 * 1.1 is 28.6 metres. Change one
                // and the distance changes with it.
                shot.lifeTime = 1.1f;
                shot.damageAmount = damage;
                shot.radius = 0.6f;
                shot.ignoreLayers = kShotIgnores;
                shot.explosionTemplate = DroidEffects::Burst("BoltBurst", {1, 0.7f, 0.2f, 1}, 0.6f);
                // Created inside the factory as the bolt's child, so each bolt has a trail of its
                // own that moves with it.
                shot.particleEffect = DroidEffects::Trail(go.transform(), {1, 0.6f, 0.15f, 1}, 0.35f);
                return go;
            }};
}

// Differs from the other two shots in using ProjectileTargetable, which adds the seeking values
// set below.
eng::Prefab Missile(int damage) {
    return {"DroidMissile", [damage]() -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create("DroidMissile");
                go.layer = L::Effect;
                eng::MeshBuilder b;
                b.Cylinder(0.14f, 0.8f, {0.85f, 0.85f, 0.82f}, eng::Pose({0, 0, 0}, {90, 0, 0}), 8);
                b.Cone(0.14f, 0.3f, {0.85f, 0.1f, 0.08f}, eng::Pose({0, 0, 0.55f}, {90, 0, 0}), 8);
                auto& r = go.AddComponent<eng::MeshRenderer>();
                r.mesh = b.Build("DroidMissile");
                r.SetSharedMaterial(eng::Material::Create(eng::Color::White(), "DroidMissile"));
                auto& shot = go.AddComponent<game::ProjectileTargetable>();
                shot.speed = 16.0f;
                shot.acceleration = 1.6f;
                shot.seekPrecision = 1.3f;
                shot.noise = 1.2f;
                // Even at its starting speed it covers 16 * 5 = 80 metres, well beyond the
                // turret's firing range of 45, which leaves room for a curved path.
                shot.lifeTime = 5.0f;
                shot.damageAmount = damage;
                shot.radius = 0.8f;
                shot.ignoreLayers = kShotIgnores;
                shot.explosionTemplate = DroidEffects::Burst("MissileBurst", {1, 0.45f, 0.1f, 1}, 1.2f);
                shot.particleEffect = DroidEffects::Trail(go.transform(), {0.9f, 0.9f, 0.9f, 0.8f}, 0.5f);
                return go;
            }};
}

eng::Prefab Plasma(int damage) {
    return {"DroidPlasma", [damage]() -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create("DroidPlasma");
                go.layer = L::Effect;
                eng::MeshBuilder b;
                b.Sphere(0.22f, {0.5f, 1, 1}, eng::Pose({0, 0, 0}), 10, 6);
                auto& r = go.AddComponent<eng::MeshRenderer>();
                r.mesh = b.Build("DroidPlasma");
                auto glow = eng::Material::Create({0.5f, 1, 1}, "DroidPlasmaGlow");
                glow->shader = eng::ShaderKind::Unlit;
                r.SetSharedMaterial(glow);
                auto& shot = go.AddComponent<game::Projectile>();
                shot.speed = 20.0f;
                // 20 * 1.4 is 28 metres, the same as the hovering droid's rangeMax, so the three
                // numbers should change together.
                shot.lifeTime = 1.4f;
                shot.damageAmount = damage;
                shot.radius = 0.6f;
                shot.ignoreLayers = kShotIgnores;
                shot.explosionTemplate = DroidEffects::Burst("PlasmaBurst", {0.3f, 0.9f, 1, 1}, 0.6f);
                shot.particleEffect = DroidEffects::Trail(go.transform(), {0.2f, 0.8f, 1, 1}, 0.4f);
                return go;
            }};
}

/// The weapon on the droid's root, aiming along `parts.gunPivot`, firing from its muzzles.
void AddWeapon(eng::GameObject& root, DroidKind kind, const DroidParts& parts) {
    auto& gun = root.AddComponent<game::ProjectileWeaponAI>();
    const int damage = TuningOf(kind).shotDamage;
    gun.weaponTransform = parts.gunPivot;
    // The roller and the turret have two muzzles and the hovering droid one. The pointers belong
    // to the look built under this same root, so BuildDroidLook must have run before.
    for (eng::Transform* m : parts.muzzles) gun.spawnPositions.emplace_back(m);
    gun.fireSound = SoundBank::Get().Clip(SoundBank::kLaser);
    // One flash per weapon, however many muzzles it has, tinted to match the shots: cyan for
    // plasma, orange for the rest.
    gun.muzzle = DroidEffects::MuzzleFlash(root.transform(), kind == DroidKind::Hovering ? eng::Color{0.4f, 1, 1, 1}
                                                                                         : eng::Color{1, 0.7f, 0.2f, 1});
    switch (kind) {
        case DroidKind::Wheeled:
            gun.projectileTemplate = Bolt(damage);
            gun.cooldown = 0.9f;
            gun.fov = 40.0f;
            // Must stay above the 12 to 16 metres at which AddBrain has the roller keep its
            // target, or it would halt out of range.
            gun.rangeMax = 30.0f;
            gun.seek = true;
            gun.seekMaxAngle = 25.0f;
            break;
        case DroidKind::Hovering:
            gun.projectileTemplate = Plasma(damage);
            gun.cooldown = 1.3f;
            gun.fov = 50.0f;
            // Likewise well above the 9 metres this droid is told to keep from its target.
            gun.rangeMax = 28.0f;
            break;
        case DroidKind::Turret:
            gun.projectileTemplate = Missile(damage);
            gun.cooldown = 2.4f;
            gun.projectileDelay = 0.4f;
            gun.fov = 70.0f;
            gun.rangeMax = 45.0f;
            gun.rangeMin = 3.0f;
            break;
    }
    auto& sound = root.AddComponent<eng::AudioSource>();
    // Otherwise the source would start playing by itself when the sleeping body is activated.
    sound.playOnAwake = false;
    // Fully positional, so the shots are heard from where the droid is.
    sound.spatialBlend = 1.0f;
    sound.minDistance = 8.0f;
    sound.volume = 0.6f;
}

/// The motor and the body it drives: wheeled on the ground, hovering without gravity, the
/// turret fixed where it stands.
void AddMotor(eng::GameObject& root, DroidKind kind, const DroidParts& parts) {
    auto& body = root.AddComponent<eng::Rigidbody>();
    switch (kind) {
        case DroidKind::Wheeled: {
            body.SetMass(4.0f);
            // Locks tipping forward and sideways but leaves the turn about y free, which the
            // roller needs to steer.
            body.SetConstraints(eng::kFreezeRotationX | eng::kFreezeRotationZ);
            auto& motor = root.AddComponent<game::WheelerMovementMotor>();
            motor.walkingSpeed = 6.5f;
            motor.walkingSnappyness = 8.0f;
            motor.rightWheel = parts.wheelR;
            motor.leftWheel = parts.wheelL;
            // One full turn rolls 2 * pi * 0.55 = 3.46 metres, and 360 / 3.46 is about 104. A
            // different wheel radius in the look needs a new value here.
            motor.wheelMoveSpeed = 104.0f;  // degrees per metre for a 0.55 m wheel
            motor.wheelTurnSpeed = 2.0f;
            break;
        }
        case DroidKind::Hovering: {
            body.SetMass(2.0f);
            // With gravity off, height is left to the motor, and the drag below lets pushes and
            // spins die away.
            body.SetUseGravity(false);
            body.SetAngularDrag(2.0f);
            body.SetDrag(0.3f);
            auto& motor = root.AddComponent<game::HoverMovementMotor>();
            motor.flyingSpeed = 6.0f;
            motor.hoverHeight = 2.0f;
            motor.groundLayers = L::kStandOnMask;
            break;
        }
        case DroidKind::Turret:
            // Kinematic, so collisions and forces cannot shift the turret from its post.
            body.SetKinematic(true);
            // Fixed where it stands: the bare motor holds its brain's wishes and moves nothing.
            root.AddComponent<game::MovementMotor>();
            break;
    }
}

/// The square a hovering droid patrols once it has lost the player, over the open ground on the
/// road side of its post (posts sit on a plaza's or a crossing's +x +z corner).
game::PatrolRoute& AddPatrolRoute(eng::GameObject& post) {
    // Hung on the post and not on the body, so the corners stay put while the droid flies about. A
    // hovering droid's post already stands at flying height, and the corners share it.
    eng::GameObject& route = eng::GameObject::Create("PatrolRoute", post.transform());
    route.layer = L::IgnoreRaycast;
    auto& patrol = route.AddComponent<game::PatrolRoute>();
    constexpr float kSide = 9.0f;
    // The order walks round the edge: each point is 9 metres from the one before, and the last is
    // 9 metres from the first, so no leg cuts across the square.
    const eng::Vec3 corners[] = {{0, 0, 0}, {-kSide, 0, 0}, {-kSide, 0, -kSide}, {0, 0, -kSide}};
    for (const eng::Vec3& c : corners) patrol.patrolPoints.emplace_back(BodyKit::Point("Point", route.transform(), c).transform());
    return patrol;
}

/// The brain's object: the spotting volume, the sight at the eye and the two behaviours.
game::AI& AddBrain(eng::GameObject& root, DroidKind kind, const DroidParts& parts) {
    eng::GameObject& brainObject = BodyKit::Point("AI", root.transform(), {0, 1.0f, 0});
    // The volume is far larger than the droid. On this layer, which kShotIgnores contains, it does
    // not stop the droids' shots, and as a trigger it does not push bodies.
    brainObject.layer = L::IgnoreRaycast;
    auto& volume = brainObject.AddComponent<eng::SphereCollider>();
    volume.SetTrigger(true);
    volume.SetRadius(TuningOf(kind).spotRadius);
    auto& sight = brainObject.AddComponent<game::AISight>();
    sight.sight = parts.eye;
    // Sight reaches 10 metres beyond the spotting volume, so a target at the volume's edge is not
    // lost to range alone, even when the eye faces away from the centre.
    sight.rangeMax = TuningOf(kind).spotRadius + 10.0f;
    auto& brain = brainObject.AddComponent<game::AI>();
    brain.character = root.transform();
    // Base pointers, so the shared code after the switch can treat the three pairs of behaviours
    // alike. Each case must set both, because both are dereferenced there.
    game::AIBehaviour* attack = nullptr;
    game::AIBehaviour* home = nullptr;
    switch (kind) {
        case DroidKind::Wheeled:
            attack = &brainObject.AddComponent<game::WheelerAttackMoveController>();
            static_cast<game::WheelerAttackMoveController*>(attack)->targetDistanceMin = 12.0f;
            static_cast<game::WheelerAttackMoveController*>(attack)->targetDistanceMax = 16.0f;
            home = &brainObject.AddComponent<game::ReturnMoveController>();
            break;
        case DroidKind::Hovering:
            attack = &brainObject.AddComponent<game::HoverAttackMoveController>();
            static_cast<game::HoverAttackMoveController*>(attack)->targetDistanceMin = 9.0f;
            home = &brainObject.AddComponent<game::ReturnMoveController>();
            brain.lostTrackOnLeave = true;
            break;
        case DroidKind::Turret: {
            auto& turn = brainObject.AddComponent<game::StaticAttackController>();
            // Attack and return turn the same head, so running both at once would make them fight
            // over it.
            turn.head = parts.head;
            turn.rotationSpeed = 2.5f;
            attack = &turn;
            auto& back = brainObject.AddComponent<game::StaticReturnController>();
            back.head = parts.head;
            home = &back;
            brain.lostTrackOnLeave = true;
            break;
        }
    }
    // Both start switched off, so a newly woken droid neither attacks nor heads home until one of
    // them is enabled.
    attack->SetEnabled(false);
    home->SetEnabled(false);
    brain.behaviourOnSpotted = attack;
    brain.behaviourOnLostTrack = home;
    return brain;
}

}  // namespace

// The numbers fill DroidTuning by position, so moving or inserting a field there changes what they
// mean. The builders here read health, radii and shot damage through this function, which keeps
// each kind's balance in one place.
DroidTuning TuningOf(DroidKind kind) {
    switch (kind) {
        case DroidKind::Wheeled: return {120.0f, 80.0f, 26.0f, 4};
        case DroidKind::Hovering: return {90.0f, 80.0f, 24.0f, 3};
        case DroidKind::Turret: return {200.0f, 70.0f, 34.0f, 8};
    }
    // Reached only by a value outside the enum.
    return {100.0f, 50.0f, 25.0f, 3};
}

// Returns the post, not the droid: the body is its child and starts inactive. The position is in
// world space, also when a parent is given.
eng::GameObject& MakeDroid(DroidKind kind, const eng::Vec3& position, eng::Transform* parent) {
    const DroidTuning tuning = TuningOf(kind);
    // The post itself is raised for a hovering droid, so the wake-up sphere, the body and the
    // patrol corners all sit 3.2 metres above the given spot.
    const eng::Vec3 at = kind == DroidKind::Hovering ? position + eng::Vec3{0, kHoverHeight, 0} : position;

    // The post: the wake-up sphere the body sleeps under.
    eng::GameObject& post = parent ? eng::GameObject::Create(std::string(NameOf(kind)) + "Post", *parent)
                                   : eng::GameObject::Create(std::string(NameOf(kind)) + "Post");
    post.layer = L::IgnoreRaycast;
    post.transform().SetPosition(at);
    // The sphere belongs on the post because the post stays active; on the sleeping body it could
    // not notice anyone.
    auto& wake = post.AddComponent<eng::SphereCollider>();
    wake.SetTrigger(true);
    wake.SetRadius(tuning.wakeRadius);
    auto& activator = post.AddComponent<game::AIActivator>();

    eng::GameObject& root = BodyKit::Root(NameOf(kind), "Enemy", L::Enemy);
    root.transform().SetParent(&post.transform(), false);
    // The body starts at the post's centre. From then on it moves by itself while the post stays
    // behind as the fixed place to come back to.
    root.transform().SetLocalPosition(eng::Vector3::zero);
    // First of the body's steps: the motor needs the wheels, the weapon the pivot and muzzles, the
    // brain the eye and head.
    const DroidParts parts = BuildDroidLook(kind, root);
    AddBodyCollider(root, kind);
    AddMotor(root, kind, parts);
    // The clips move a node called "Lift", which the look has just placed directly under this
    // root.
    root.AddComponent<eng::Animator>().SetController(DroidController(kind));
    AddWeapon(root, kind, parts);
    // The turret's missile pods are its armour: each takes the hits and breaks on its own, and
    // passes the damage on to the turret, whose flash shows it. (Added before the turret's
    // health: that looks for them when it is created.)
    if (kind == DroidKind::Turret)
        for (eng::GameObject* pod : parts.guns) {
            auto& part = pod->AddComponent<game::ComponentHealth>();
            // Half the turret's health each, so the two pods together can take as much as the
            // turret itself.
            part.maxHealth = part.health = tuning.health * 0.5f;
        }
    auto& health = root.AddComponent<game::DroidHealth>();
    health.maxHealth = health.health = tuning.health;
    health.regenerateSpeed = 2.0f;
    health.useMaterial = true;
    // A prefab, built from the same kind so that the wreck's parts carry the same names as the
    // droid's.
    health.debris = DroidWreck(kind);
    root.AddComponent<game::DroidHitRelay>();
    game::AI& brain = AddBrain(root, kind, parts);
    // The brain learns of the activator here, and the activator of the body below, so post and
    // brain can reach each other.
    brain.activator = activator;
    // The behaviour is held as its base type, so the cast finds the one class that has a route.
    // The roller uses that class too but gets no route.
    if (kind == DroidKind::Hovering)
        if (auto* home = dynamic_cast<game::ReturnMoveController*>(brain.behaviourOnLostTrack.get()))
            home->patrolRoute = AddPatrolRoute(post);
    activator.targetCharacter = root;
    root.SetActive(false);  // asleep until the player comes near
    // By now the body is fully wired. The post goes back to the caller still active, ready to wake
    // it.
    return post;
}

// Builds a fresh look instead of reusing the droid's objects, and adds no motor, weapon or brain.
eng::Prefab DroidWreck(DroidKind kind) {
    return {std::string(NameOf(kind)) + "Wreck", [kind]() -> eng::GameObject& {
                // Neither tagged nor layered as an enemy. Default is not one of the layers
                // kShotIgnores names, unlike the one a live droid is on.
                eng::GameObject& root = BodyKit::Root(std::string(NameOf(kind)) + "Wreck", "Untagged", L::Default);
                const DroidParts parts = BuildDroidLook(kind, root);
                AddBodyCollider(root, kind);
                // No constraints and gravity left on, so a wrecked hovering droid falls and a
                // roller can tumble, which their live bodies do not allow.
                auto& body = root.AddComponent<eng::Rigidbody>();
                body.SetMass(4.0f);
                body.SetAngularDrag(1.0f);
                eng::GameObject& zone = BodyKit::Point("WreckZone", root.transform(), {0, 1, 0});
                zone.layer = L::IgnoreRaycast;
                // A trigger, so the 40 metre sphere overlaps the surroundings without pushing
                // anything.
                auto& trigger = zone.AddComponent<eng::SphereCollider>();
                trigger.SetTrigger(true);
                trigger.SetRadius(40.0f);
                auto& wreck = root.AddComponent<game::DroidDestroyer>();
                // Flames and smoke are both created inactive, so a new wreck shows neither until
                // they are switched on.
                wreck.effect = DroidEffects::Flames(root.transform());
                wreck.burnEffects.emplace_back(DroidEffects::Smoke(root.transform()));
                // These are the guns of the wreck's own look, not those of the droid it replaces.
                for (eng::GameObject* gun : parts.guns) wreck.partsToDestroy.emplace_back(gun);
                wreck.destructionSpeed = 0.45f;
                // The turret stands on a heavy base, so it alone is left without a spin.
                wreck.addTorque = kind != DroidKind::Turret;
                wreck.torqueScale = 3.0f;
                // A velocity change ignores mass, so the spin stays the same if the mass above is
                // altered.
                wreck.mode = eng::ForceMode::VelocityChange;
                auto burnt = eng::Material::Create({0.12f, 0.11f, 0.1f}, "DroidBurnt");
                burnt->SetFloat("_BurnLevel", 1.0f);
                wreck.burnMaterial = burnt;
                return root;
            }};
}

// Plazas come first and crossings after. The order matters slightly: PlanDroidPosts sorts stably,
// so at equal distance a plaza wins over a crossing.
std::vector<eng::Vec3> DroidGuardSpots(const CityLayout& layout) {
    std::vector<eng::Vec3> spots;
    // The flat y is the world's z. The extra 0.1 starts the droid just above the surface and not
    // sunk into it.
    auto at = [&](eng::Vec2 xz) { return eng::Vec3{xz.x, layout.SurfaceHeight(xz) + 0.1f, xz.y}; };
    for (int i : layout.BlocksOf(BlockKind::Plaza))
        spots.push_back(at(layout.blocks[static_cast<size_t>(i)].inner.center() + eng::Vec2{kOffCentre.x, kOffCentre.z}));
    const CityTuning& t = layout.tuning;
    // Half the road plus half the sidewalk is the middle of the sidewalk: a 12 metre road with a 4
    // metre sidewalk would give 6 + 2 = 8 from the road's centre line, along both axes.
    const float corner = t.roadWidth() * 0.5f + t.sidewalkWidth * 0.5f;
    // One spot for each pair of road lines, so 4 blocks per side give 16 spots.
    for (int i = 0; i < t.blocksPerSide; ++i)
        for (int j = 0; j < t.blocksPerSide; ++j) spots.push_back(at({t.RoadLine(i) + corner, t.RoadLine(j) + corner}));
    return spots;
}

// Keeps the spots far enough from the landing and the clear places, then takes them greedily from
// the nearest outward. The result depends only on the arguments, with no randomness, and is empty
// when no spot qualifies.
std::vector<DroidPost> PlanDroidPosts(const std::vector<eng::Vec3>& open, const eng::Vec3& landing,
                                      const std::vector<eng::Vec3>& keepClear, int modeIndex, int levelNum) {
    // Distance on the ground plan only, so a raised plaza does not count as further away.
    auto flat = [](const eng::Vec3& a, const eng::Vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); };
    std::vector<eng::Vec3> candidates;
    for (const eng::Vec3& p : open) {
        bool clear = flat(p, landing) >= kClearRadius;
        // Once false it stays false: one place that is too near rules the spot out.
        for (const eng::Vec3& k : keepClear) clear = clear && flat(p, k) >= kClearRadius;
        if (clear) candidates.push_back(p);
    }
    // Nearest to the landing first, so the droids nearest the start are settled before the wanted
    // number runs out.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [&](const eng::Vec3& a, const eng::Vec3& b) { return flat(a, landing) < flat(b, landing); });
    // Level 0 asks for 3 droids, level 4 for 7, and level 6 or higher for 9; a negative level
    // still gives 3.
    const size_t wanted = static_cast<size_t>(std::clamp(3 + levelNum, 3, 9));
    std::vector<DroidPost> posts;
    // This can run out of candidates before reaching the wanted number, so callers may get fewer
    // posts.
    for (const eng::Vec3& p : candidates) {
        if (posts.size() == wanted) break;
        bool spaced = true;
        // Measured against the posts already chosen, not against skipped spots, so a rejected spot
        // blocks nothing near it.
        for (const DroidPost& q : posts) spaced = spaced && flat(p, q.position) >= kPostSpacing;
        if (!spaced) continue;
        // Each mode opens with a different family; the others follow in turn.
        const int kind = (static_cast<int>(posts.size()) + std::max(modeIndex, 0)) % 3;
        // The kind follows from the number of posts taken so far, so skipped spots do not disturb
        // the rotation. Mode 1 gives Hovering, Turret, Wheeled and round again, and a negative
        // mode counts as 0. The 3 and the cast rely on DroidKind having three values in this
        // order.
        posts.push_back({static_cast<DroidKind>(kind), p});
    }
    return posts;
}

// Gathers the posts under one object, so the whole set can be switched off or removed together. An
// empty plan still returns that object, without children.
eng::GameObject& PlaceDroids(const std::vector<DroidPost>& posts) {
    eng::GameObject& droids = eng::GameObject::Create("Droids");
    for (const DroidPost& post : posts) MakeDroid(post.kind, post.position, &droids.transform());
    return droids;
}

}  // namespace content
