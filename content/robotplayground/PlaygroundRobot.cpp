/*
 * Assembles the player's robot from jointed mesh parts and adds the components that move, animate,
 * damage and arm it. The clips address parts by their path below the robot, such as "Torso/ArmL",
 * so names and nesting in BuildPlaygroundRobot must match the keys in RobotController. Climbing
 * events set the "climb" parameter through listeners, and the controller is handed the Animator
 * directly. The blaster goes to the inventory as a prefab, with a mount under the torso as its
 * equip point.
 */
#include "content/robotplayground/PlaygroundRobot.h"

#include "content/robotplayground/PlaygroundLayout.h"
#include "content/robotplayground/PlaygroundRespawn.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/Climbing.h"
#include "packages/character/Health.h"
#include "packages/character/Inventory.h"
#include "packages/character/RayShooter.h"

namespace content {
namespace {

using eng::Color;
using eng::Vec3;

const Color kSteel{0.72f, 0.76f, 0.82f}, kDark{0.2f, 0.22f, 0.26f}, kAccent{0.15f, 0.55f, 0.95f};

/// A named part at `at` (its joint) showing `mesh`.
eng::GameObject& Part(const char* name, eng::Transform& parent, const Vec3& at, eng::MeshPtr mesh) {
    eng::GameObject& go = eng::GameObject::Create(name, parent);
    go.transform().SetLocalPosition(at);
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = std::move(mesh);
    // The colours are given to the mesh builder, so the material's own tint stays white.
    r.SetSharedMaterial(eng::Material::Create(Color::White(), "PlaygroundRobot"));
    return go;
}

// The capsule's centre sits half a length below the joint: a 0.9 leg is centred 0.45 under the
// hip.
eng::MeshPtr Limb(float radius, float length, const Color& c, const char* name) {
    // Hangs down from its joint, so turning the part swings it.
    return eng::MeshBuilder().Capsule(radius, length, c, eng::Pose({0, -length * 0.5f, 0})).Build(name);
}

// Builds the clips first, then the parameters and states, and last the transitions that refer to
// them by name.
std::shared_ptr<eng::AnimatorController> RobotController() {
    // The torso bobs by 3 cm around the height it is built at. These keys are absolute local
    // positions, so moving the torso part means changing 1.35 here too.
    auto idle = eng::ClipBuilder("Idle")
                    .Key("Torso", 0, {0, 1.35f, 0}).Key("Torso", 1, {0, 1.32f, 0}).Key("Torso", 2, {0, 1.35f, 0})
                    .Loop().Build();
    // The legs swing in opposite phase and the left arm runs against the left leg. The keys at 0
    // and 0.8 s are equal, so the loop closes without a jerk.
    auto walk = eng::ClipBuilder("Walk")
                    .KeyEuler("LegL", 0, {30, 0, 0}).KeyEuler("LegL", 0.4f, {-30, 0, 0}).KeyEuler("LegL", 0.8f, {30, 0, 0})
                    .KeyEuler("LegR", 0, {-30, 0, 0}).KeyEuler("LegR", 0.4f, {30, 0, 0}).KeyEuler("LegR", 0.8f, {-30, 0, 0})
                    .KeyEuler("Torso/ArmL", 0, {-25, 0, 0}).KeyEuler("Torso/ArmL", 0.4f, {25, 0, 0})
                    .KeyEuler("Torso/ArmL", 0.8f, {-25, 0, 0})
                    .Loop().Build();
    // A held pose: the keys all lie at time 0, so the length has to be given explicitly.
    auto jump = eng::ClipBuilder("Jump")
                    .KeyEuler("LegL", 0, {-35, 0, 0}).KeyEuler("LegR", 0, {-10, 0, 0})
                    .KeyEuler("Torso/ArmL", 0, {-60, 0, -20}).Length(0.3f).Build();
    // The left arm reaches overhead and pulls down while the legs step half a cycle apart; the
    // first and last keys match for the loop.
    auto climb = eng::ClipBuilder("Climb")
                     .KeyEuler("Torso/ArmL", 0, {-170, 0, 0}).KeyEuler("Torso/ArmL", 0.5f, {-130, 0, 0})
                     .KeyEuler("Torso/ArmL", 1, {-170, 0, 0})
                     .KeyEuler("LegL", 0, {-30, 0, 0}).KeyEuler("LegL", 0.5f, {0, 0, 0}).KeyEuler("LegL", 1, {-30, 0, 0})
                     .KeyEuler("LegR", 0, {0, 0, 0}).KeyEuler("LegR", 0.5f, {-30, 0, 0}).KeyEuler("LegR", 1, {0, 0, 0})
                     .Loop().Build();
    auto c = std::make_shared<eng::AnimatorController>();
    c->name = "PlaygroundRobot";
    c->AddFloat("speed");
    // Starts true, because a false value would send Idle straight into Jump before the first
    // ground check.
    c->AddBool("grounded", true);
    c->AddBool("run");
    c->AddBool("climb");
    c->AddTrigger("jump");
    c->AddState("Idle", idle);
    c->AddState("Walk", walk);
    c->AddState("Jump", jump);
    c->AddState("Climb", climb);
    auto& toClimb = c->AddAnyStateTransition("Climb").If("climb").Duration(0.15f);
    // "climb" stays true for the whole climb, so without this the any-state transition could keep
    // restarting the Climb state.
    toClimb.canTransitionToSelf = false;
    c->AddTransition("Climb", "Idle").IfNot("climb").Duration(0.15f);
    c->AddAnyStateTransition("Jump").If("jump").Duration(0.1f);
    // These two cover walking off an edge, where no "jump" trigger is fired but the robot is in
    // the air all the same.
    c->AddTransition("Idle", "Jump").IfNot("grounded").Duration(0.1f);
    c->AddTransition("Walk", "Jump").IfNot("grounded").Duration(0.1f);
    c->AddTransition("Jump", "Idle").If("grounded").Duration(0.15f);
    // Both speed tests use 0.3, one above and one below, so a robot at exactly 0.3 keeps the state
    // it is in.
    c->AddTransition("Idle", "Walk").Greater("speed", 0.3f).Duration(0.15f);
    c->AddTransition("Walk", "Idle").Less("speed", 0.3f).Duration(0.15f);
    return c;
}

}  // namespace

// Damage and interval are captured by value, so the template can be built long after this call has
// returned, and each build makes a separate gun.
eng::Prefab BlasterPrefab(float damage, float fireInterval) {
    return {"Blaster", [damage, fireInterval]() -> eng::GameObject& {
                eng::GameObject& gun = eng::GameObject::Create("Blaster");
                auto& r = gun.AddComponent<eng::MeshRenderer>();
                // The barrel is turned 90 degrees about x to lie along z. Centred at 0.55 and 0.25
                // long, it reaches from 0.425 to 0.675, past the body's front at 0.2 + 0.3 = 0.5.
                r.mesh = eng::MeshBuilder()
                             .Box({0.14f, 0.16f, 0.6f}, kDark, eng::Pose({0, 0, 0.2f}))
                             .Cylinder(0.05f, 0.25f, kAccent, eng::Pose({0, 0, 0.55f}, {90, 0, 0}))
                             .Build("Blaster");
                r.SetSharedMaterial(eng::Material::Create(Color::White(), "Blaster"));
                auto& shooter = gun.AddComponent<character::RayShooter>();
                shooter.damage = damage;
                shooter.fireInterval = fireInterval;
                return gun;
            }};
}

character::ThirdPersonController& BuildPlaygroundRobot(eng::Transform& parent, const Vec3& feet) {
    using namespace playground;
    eng::GameObject& robot = eng::GameObject::Create("Robot", parent);
    robot.tag = "Player";
    robot.transform().SetLocalPosition(feet);

    eng::GameObject& torso = Part("Torso", robot.transform(), {0, 1.35f, 0},
                                  eng::MeshBuilder()
                                      .RoundedBox({0.9f, 0.8f, 0.5f}, 0.1f, kSteel)
                                      .Box({0.7f, 0.25f, 0.4f}, kDark, eng::Pose({0, -0.5f, 0}))
                                      .Build("RobotTorso"));
    Part("Head", torso.transform(), {0, 0.65f, 0},
         eng::MeshBuilder()
             .RoundedBox({0.42f, 0.38f, 0.4f}, 0.08f, kSteel)
             .Box({0.32f, 0.07f, 0.04f}, kAccent, eng::Pose({0, 0.03f, 0.21f}))
             .Build("RobotHead"));
    // The arms hang from the torso and follow its bob, while the legs hang from the robot itself
    // and stay put.
    Part("ArmL", torso.transform(), {-0.58f, 0.3f, 0}, Limb(0.13f, 0.85f, kSteel, "RobotArm"));
    Part("ArmR", torso.transform(), {0.58f, 0.3f, 0}, Limb(0.13f, 0.85f, kSteel, "RobotArm"));
    Part("LegL", robot.transform(), {-0.22f, 0.85f, 0}, Limb(0.16f, 0.9f, kDark, "RobotLeg"));
    Part("LegR", robot.transform(), {0.22f, 0.85f, 0}, Limb(0.16f, 0.9f, kDark, "RobotLeg"));
    // The blaster is held out in front of the right shoulder and fires where the robot faces.
    eng::GameObject& mount = eng::GameObject::Create("GunMount", torso.transform());
    mount.transform().SetLocalPosition({0.58f, -0.1f, 0.35f});

    auto& capsule = robot.AddComponent<eng::CapsuleCollider>();
    capsule.SetRadius(0.45f);
    capsule.SetHeight(2.1f);
    // Half of the 2.1 height, which puts the capsule's bottom at the robot's origin, between its
    // feet.
    capsule.SetCenter({0, 1.05f, 0});
    auto& health = robot.AddComponent<character::Health>();
    health.maxHealth = kRobotHealth;
    health.regenerationRate = kRobotRegeneration;
    auto& anim = robot.AddComponent<eng::Animator>();
    anim.SetController(RobotController());
    auto& controller = robot.AddComponent<character::ThirdPersonController>();
    controller.animator = &anim;
    robot.AddComponent<character::CharacterInput>();
    auto& climbing = robot.AddComponent<character::Climbing>();
    // The listeners hold a Ref and test it, so a climb event that arrives after the Animator is
    // gone is ignored.
    eng::Ref<eng::Animator> animRef(&anim);
    climbing.onEnterClimb.AddListener([animRef] {
        if (animRef) animRef->SetBool("climb", true);
    });
    climbing.onExitClimb.AddListener([animRef] {
        if (animRef) animRef->SetBool("climb", false);
    });
    auto& inventory = robot.AddComponent<character::Inventory>();
    // The item's id ties this entry to the AddItem call below. At 20 damage a hit, a target or
    // fighter with 60 health is down after three.
    inventory.itemList = {{kBlasterItem, "Blaster", BlasterPrefab(kBlasterDamage, 0.15f)}};
    inventory.equipPoint = &mount.transform();
    inventory.AddItem({kBlasterItem, 1, true});
    // `hideWhileDead` keeps its default of false, so the fallen robot stays in view until it
    // returns.
    robot.AddComponent<PlaygroundRespawn>().delay = kRespawnSeconds;
    return controller;
}

}  // namespace content
