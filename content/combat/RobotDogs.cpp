/*
 * Builds the robot dog and turns a gunner into the changeling that becomes one. MakeChangeling
 * swaps the robot's animator controller and adds the component holding the two templates; the
 * controller plays the gunner's states until enough shooting leads into the turn, whose clip
 * events call for the burst and the dog by name. The dog template then runs MakeRobotDog, which
 * assembles body, physics, receiver and brain and gives it DogController. Brain, clips and body
 * parts are tied together by strings, such as "shoot", "Head" and "Attack", so a rename must be
 * made on every side.
 */
#include "content/combat/RobotDogs.h"

#include "content/bodies/BodyKit.h"
#include "content/city/Layers.h"
#include "content/combat/EnemyRobots.h"
#include "content/combat/PowerClips.h"
#include "content/combat/PowerEffects.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "game/combat/Effects.h"
#include "game/enemies/DamageManager.h"
#include "game/enemies/RobotEnemyAICustom.h"
#include "game/enemies/TransformEnemyToDog.h"
#include "game/enemies/TranslateTowardsRobot.h"

namespace content {
namespace {

using eng::Color;
using eng::Vec3;

constexpr float kTurnSeconds = 0.9f;    // the crouch before the burst
constexpr float kShootLoops = 3.0f;     // volleys before it turns
constexpr float kBiteRange = 4.0f;      // the dog stops and bites this close
constexpr int kBiteDamage = 25;
// This order is relied on twice: DogClip pairs indices 0 and 3 as one diagonal, and MakeRobotDog's
// `hips` lists the positions in the same order.
const char* const kLegs[] = {"LegFL", "LegFR", "LegRL", "LegRR"};

// Any name other than "Run" or "Shoot" gets the idle clip. The names are compared as std::string
// because comparing the pointers would not compare the text.
eng::ClipPtr DogClip(const char* name) {
    eng::ClipBuilder b(name);
    if (std::string(name) == "Run") {
        // Diagonal pairs swing together, a trot.
        for (int i = 0; i < 4; ++i) {
            const float s = (i == 0 || i == 3) ? 1.0f : -1.0f;
            // The last key repeats the first, so the loop closes without a jump; a full stride
            // takes 0.4 s.
            b.KeyEuler(kLegs[i], 0.0f, {35 * s, 0, 0}).KeyEuler(kLegs[i], 0.2f, {-35 * s, 0, 0}).KeyEuler(kLegs[i], 0.4f, {35 * s, 0, 0});
        }
        return b.Loop().Length(0.4f).Build();
    }
    if (std::string(name) == "Shoot") {
        // The bite: the head lunges and the jaw's blow lands halfway.
        b.Key("Head", 0.0f, {0, 1.25f, 1.15f}).Key("Head", 0.3f, {0, 1.0f, 1.75f}, eng::Ease::EaseOut).Key("Head", 0.7f, {0, 1.25f, 1.15f});
        // Timed to the key where the head is furthest forward, z 1.75. As the clip loops every 0.7
        // s, a dog that keeps biting strikes once in each 0.7 s.
        b.Event(0.3f, "Attack");
        return b.Loop().Length(0.7f).Build();
    }
    // Idle lifts the head by 0.07 and lowers it again. All the head keys start from the position
    // MakeRobotDog gives the part; if that moves, these must follow or the head will jump.
    b.Key("Head", 0.0f, {0, 1.25f, 1.15f}).Key("Head", 0.8f, {0, 1.32f, 1.15f}).Key("Head", 1.6f, {0, 1.25f, 1.15f});
    return b.Loop().Length(1.6f).Build();
}

// One controller, built on first use, serves all dogs.
std::shared_ptr<eng::AnimatorController> DogController() {
    static const auto controller = [] {
        auto c = std::make_shared<eng::AnimatorController>();
        c->name = "RobotDog";
        c->AddBool("run");
        c->AddBool("shoot");
        for (const char* s : {"Idle", "Run", "Shoot"}) c->AddState(s, DogClip(s));
        c->entryState = "Idle";
        // Reachable from any state, but not from itself: otherwise a "shoot" that stays on would
        // keep restarting the clip before its "Attack" event at 0.3 s.
        c->AddAnyStateTransition("Shoot").If("shoot").Duration(0.1f).canTransitionToSelf = false;
        // Leaving the bite needs "shoot" off; "run" then decides between running and idling, so
        // exactly one of these two exits applies.
        c->AddTransition("Shoot", "Run").IfNot("shoot").If("run").Duration(0.1f);
        c->AddTransition("Shoot", "Idle").IfNot("shoot").IfNot("run").Duration(0.1f);
        c->AddTransition("Idle", "Run").If("run").Duration(0.1f);
        c->AddTransition("Run", "Idle").IfNot("run").Duration(0.1f);
        return c;
    }();
    return controller;
}

// Meshes and paint are static and shared; objects and components are new for every dog.
eng::GameObject& MakeRobotDog(int levelNum) {
    static const eng::MeshPtr body = [] {
        eng::MeshBuilder b;
        b.RoundedBox({1.2f, 0.9f, 2.4f}, 0.25f, Color{0.32f, 0.33f, 0.36f}, eng::Pose({0, 1.1f, 0}));
        b.Box({0.9f, 0.12f, 2.0f}, Color{0.8f, 0.1f, 0.1f}, eng::Pose({0, 1.6f, 0}));
        b.Cylinder(0.08f, 0.9f, Color{0.25f, 0.25f, 0.28f}, eng::Pose({0, 1.5f, -1.5f}, {-50, 0, 0}), 6);  // tail
        return b.Build("RobotDogBody");
    }();
    static const eng::MeshPtr head = [] {
        eng::MeshBuilder b;
        b.RoundedBox({0.8f, 0.7f, 0.9f}, 0.15f, Color{0.36f, 0.37f, 0.4f});
        b.Box({0.6f, 0.12f, 0.1f}, Color{1.0f, 0.2f, 0.1f}, eng::Pose({0, 0.12f, 0.46f}));  // eyes
        b.Box({0.5f, 0.2f, 0.5f}, Color{0.2f, 0.2f, 0.22f}, eng::Pose({0, -0.3f, 0.3f}));    // jaw
        return b.Build("RobotDogHead");
    }();
    // The box hangs 0.9 below its own origin, so a leg turns about the hip, not its middle. With
    // the hips at height 0.9 the feet just reach the ground.
    static const eng::MeshPtr leg =
        eng::MeshBuilder().Box({0.28f, 0.9f, 0.28f}, Color{0.22f, 0.22f, 0.25f}, eng::Pose({0, -0.45f, 0})).Build("RobotDogLeg");
    static const auto paint = eng::Material::Create(Color::White(), "RobotDog");

    eng::GameObject& dog = BodyKit::Root("RobotDog", "Enemy", Layers::Enemy);
    BodyKit::Part("Body", dog.transform(), body, {paint});
    BodyKit::Part("Head", dog.transform(), head, {paint}, {0, 1.25f, 1.15f});
    const Vec3 hips[] = {{-0.45f, 0.9f, 0.85f}, {0.45f, 0.9f, 0.85f}, {-0.45f, 0.9f, -0.85f}, {0.45f, 0.9f, -0.85f}};
    for (int i = 0; i < 4; ++i) BodyKit::Part(kLegs[i], dog.transform(), leg, {paint}, hips[i]);
    // The centre of the bite, 2 units ahead of the dog's origin and so in front of the head; the
    // brain gets it as attackPos below.
    eng::GameObject& bite = BodyKit::Point("attackPos", dog.transform(), {0, 1.0f, 2.0f});

    auto& box = dog.AddComponent<eng::BoxCollider>();
    // Centred at 0.95, a height of 1.8 spans 0.05 to 1.85, so the underside stays just clear of
    // the ground.
    box.SetSize({1.3f, 1.8f, 3.0f});
    box.SetCenter({0, 0.95f, 0.1f});
    auto& rb = dog.AddComponent<eng::Rigidbody>();
    rb.SetMass(300.0f);
    // The dog can still turn about the vertical axis but cannot be tipped over.
    rb.SetConstraints(eng::kFreezeRotationX | eng::kFreezeRotationZ);
    auto& agent = dog.AddComponent<eng::NavMeshAgent>();
    agent.speed = 8.0f;
    agent.radius = 1.0f;
    agent.height = 1.8f;
    agent.stoppingDistance = 2.0f;

    auto& receiver = dog.AddComponent<game::DamageManager>();
    receiver.isEnemy = true;
    // The same formula as for the level's robots, so turning neither weakens nor toughens the
    // enemy: a dog in level 2 starts with 150.
    receiver.HP = EnemyHitPoints(levelNum);
    receiver.Effect = PowerEffects::HammerImpact();
    auto& fx = dog.AddComponent<game::Effects>();
    fx.Effect = PowerEffects::HitSpark();
    fx.col = box;
    fx.isHumanoid = true;
    dog.AddComponent<game::TranslateTowardsRobot>();
    dog.AddComponent<eng::Animator>().SetController(DogController());
    auto& brain = dog.AddComponent<game::RobotEnemyAICustom>();
    brain.IsAnimal = true;
    brain.AttackDistance = kBiteRange;
    brain.damageAmount = kBiteDamage;
    brain.attackPos = bite.transform();
    return dog;
}

}  // namespace

eng::Prefab RobotDogTemplate(int levelNum) {
    // The level number is captured by value, because the factory runs long after this call has
    // returned.
    return {"RobotDog", [levelNum]() -> eng::GameObject& { return MakeRobotDog(levelNum); }};
}

std::shared_ptr<eng::AnimatorController> ChangelingController() {
    static const auto controller = [] {
        const auto& gunner = *PowerClips::GunnerController();
        auto c = std::make_shared<eng::AnimatorController>();
        c->name = "EnemyChangeling";
        c->AddBool("run");
        c->AddBool("shoot");
        // The gunner's states come over with their clips and speeds, so the events bound in those
        // clips fire here too.
        for (const auto& s : gunner.states()) c->AddState(s.name, s.clip, s.speed);
        c->entryState = gunner.entryState;
        eng::ClipBuilder turn("TurnToDog");
        // Shrinks the pelvis, and with it the limbs below it, to 0.45 of its size as the crouch.
        turn.KeyScale("Pelvis", 0.0f, Vec3(1.0f)).KeyScale("Pelvis", kTurnSeconds, Vec3(0.45f), eng::Ease::EaseIn);
        // Both events come at 0.9 s and the clip lasts 1.0 s, so they do not depend on its very
        // last instant being reached.
        turn.Event(kTurnSeconds, "SpawnTransformation").Event(kTurnSeconds, "SpawnDogTemplate");
        c->AddState("TurnToDog", turn.Length(kTurnSeconds + 0.1f).Build());
        // As the gunner's, but the shooting state is entered from each state by name: a turn
        // once begun is not cut short by the brain's "shoot".
        c->AddTransition("Shoot", "TurnToDog").ExitTime(kShootLoops);
        // None of the transitions written here leaves "TurnToDog", so once entered it plays
        // through to its events.
        for (const char* from : {"Idle", "Run"}) c->AddTransition(from, "Shoot").If("shoot").Duration(0.1f);
        c->AddTransition("Shoot", "Run").IfNot("shoot").If("run").Duration(0.15f);
        c->AddTransition("Shoot", "Idle").IfNot("shoot").IfNot("run").Duration(0.15f);
        c->AddTransition("Idle", "Run").If("run").Duration(0.15f);
        c->AddTransition("Run", "Idle").IfNot("run").Duration(0.15f);
        // Copies the exits of the gunner's remaining states with their conditions and timing.
        // Transitions with an empty source, those from any state, are left out, since they could
        // pull the robot out of its turn; those of the three named states are replaced by the ones
        // above.
        for (const auto& t : gunner.transitions())
            if (!t.from.empty() && t.from != "Idle" && t.from != "Run" && t.from != "Shoot") c->AddTransition(t.from, t.to) = t;
        return c;
    }();
    return controller;
}

// Call it after MakeLevelEnemy, which sets a controller of its own that this one replaces. The
// turn is triggered from the controller's clip, so a robot without an Animator would carry the
// component but never change.
void MakeChangeling(eng::GameObject& robot, int levelNum) {
    robot.name = "ChangelingRobot";
    if (auto* anim = robot.GetComponent<eng::Animator>()) anim->SetController(ChangelingController());
    auto& turn = robot.AddComponent<game::TransformEnemyToDog>();
    turn.dogTemplate = RobotDogTemplate(levelNum);
    turn.transformationTemplate = PowerEffects::SlamBurst();
}

}  // namespace content
