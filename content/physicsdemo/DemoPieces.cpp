/*
 * Builds three independent exhibits: a patrolling walker, a keyframed rig and a tweened beacon.
 * The walker's navigation mesh is not baked while the scene is built; a helper object gathers the
 * colliders when its Start runs and hands them to the mesh builder. From then on the patrol polls
 * its agent each frame and swaps goals on arrival. The rig and the beacon need no per-frame code
 * here, since the animator and the tweens drive them.
 */
#include "content/physicsdemo/DemoPieces.h"

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshSources.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "packages/tween/Tween.h"

#include <string>

namespace content {
namespace {

using eng::GameObject;
using eng::Vec3;

// The walker crosses the plaza's right half; the crate sits on its straight line.
constexpr Vec3 kWalkA{4.0f, 0.0f, -7.0f};
constexpr Vec3 kWalkB{4.0f, 0.0f, 7.0f};
// With its 5 by 2 by 2 box the crate covers x 1.5 to 6.5 and z -1 to 1, across the walk at x 4;
// centre height 1 rests it on the ground.
constexpr Vec3 kCrate{4.0f, 1.0f, 0.0f};

// Position is relative to the parent. Parts get no collider, so the navigation bake does not see
// the rig.
GameObject& Part(const std::string& name, eng::Transform& parent, const Vec3& at, const Vec3& size,
                 const eng::MaterialPtr& m) {
    GameObject& go = GameObject::Create(name, parent);
    go.transform().SetLocalPosition(at);
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = eng::MeshBuilder().Box(size).Build(name);
    r.SetSharedMaterial(m);
    return go;
}

}  // namespace

// Heads for b first, in step with towardB_ starting true; the walker is placed at a.
void Patrol::Start() {
    if (auto* agent = gameObject().GetComponent<eng::NavMeshAgent>()) agent->SetDestination(b);
}

void Patrol::Update() {
    auto* agent = gameObject().GetComponent<eng::NavMeshAgent>();
    // While a path is still being worked out, the arrival test waits for a later frame.
    if (!agent || agent->pathPending()) return;
    const Vec3 goal = towardB_ ? b : a;
    // Height is left out of the distance, so a walker riding above its goal still counts as
    // arrived. At z 6.5 on the way to z 7 the gap is 0.5, and the leg ends.
    if (glm::length(eng::Vec3(transform().position().x - goal.x, 0, transform().position().z - goal.z)) > 0.6f) return;
    // The flag flips before the new goal is chosen: after reaching b it is false, so the next
    // destination is a.
    towardB_ = !towardB_;
    ++legs;
    agent->SetDestination(towardB_ ? b : a);
}

void NavBake::Start() {
    eng::NavMeshSources sources;
    for (eng::Collider* c : eng::FindObjectsOfType<eng::Collider>()) {
        // Triggers block nobody, and rigidbodies move, so a box baked from where they start would
        // soon be wrong. This leaves out the paint zone and the falling crates and balls.
        if (c->isTrigger() || c->attachedRigidbody()) continue;
        const eng::Bounds b = c->bounds();
        // The name alone decides what can be walked on: rename the ground and it bakes as an
        // obstacle, like the buildings and the crate.
        const bool ground = c->gameObject().name == "Ground";
        // Bounds are axis-aligned, hence the identity rotation; a turned collider would bake as
        // its larger enclosing box.
        sources.AddBox(b.center, b.extents, eng::Quaternion::identity, ground ? eng::NavArea::Walkable : eng::NavArea::NotWalkable);
    }
    eng::NavMeshBuilder::Bake(sources, eng::NavMeshBuildSettings::People());
}

void BuildWalker() {
    GameObject::Create("NavMesh").AddComponent<NavBake>();
    const auto crateMat = eng::Material::Create({0.55f, 0.35f, 0.2f}, "Obstacle");
    GameObject& crate = GameObject::Create("Obstacle");
    crate.transform().SetPosition(kCrate);
    // The bake reads colliders, not meshes, so this size is what the path bends around; keep it
    // equal to the drawn box below.
    crate.AddComponent<eng::BoxCollider>().SetSize({5, 2, 2});
    auto& cr = crate.AddComponent<eng::MeshRenderer>();
    cr.mesh = eng::MeshBuilder().Box({5, 2, 2}).Build("Obstacle");
    cr.SetSharedMaterial(crateMat);

    GameObject& walker = GameObject::Create("Walker");
    walker.transform().SetPosition(kWalkA);
    auto& body = walker.AddComponent<eng::MeshRenderer>();
    body.mesh = eng::MeshBuilder().Capsule(0.45f, 1.8f).Build("Walker");
    body.SetSharedMaterial(eng::Material::Create({0.95f, 0.8f, 0.2f}, "WalkerPaint"));
    auto& agent = walker.AddComponent<eng::NavMeshAgent>();
    agent.speed = 3.0f;
    // Half the 1.8 capsule height, because the mesh is centred on its origin and would otherwise
    // sink to the waist.
    agent.baseOffset = 0.9f;
    auto& patrol = walker.AddComponent<Patrol>();
    // Both ends must be set before Patrol's Start runs, as it reads b at once.
    patrol.a = kWalkA;
    patrol.b = kWalkB;
}

void BuildWavingRig() {
    const auto steel = eng::Material::Create({0.62f, 0.66f, 0.74f}, "RigSteel");
    const auto accent = eng::Material::Create({0.85f, 0.2f, 0.2f}, "RigAccent");
    GameObject& rig = GameObject::Create("WavingRig");
    rig.transform().SetPosition({-3.0f, 0.0f, -6.0f});
    // Half a turn points the rig's front toward negative z, where the demo's camera stands.
    rig.transform().SetEulerAngles({0, 180, 0});
    Part("Legs", rig.transform(), {0, 1.0f, 0}, {1.2f, 2.0f, 0.6f}, steel);
    Part("Torso", rig.transform(), {0, 2.8f, 0}, {1.8f, 1.6f, 0.9f}, accent);
    Part("Head", rig.transform(), {0, 4.0f, 0}, {0.8f, 0.7f, 0.7f}, steel);
    for (const char* side : {"ArmL", "ArmR"}) {
        const float x = std::string(side) == "ArmL" ? -1.2f : 1.2f;
        GameObject& shoulder = GameObject::Create(side, rig.transform());
        shoulder.transform().SetLocalPosition({x, 3.4f, 0});
        // Hung 0.8 down, half its length, the forearm has its top at the shoulder pivot, so
        // turning the shoulder swings it from that end.
        Part("Forearm", shoulder.transform(), {0, -0.8f, 0}, {0.45f, 1.6f, 0.45f}, steel);
    }
    auto wave = eng::ClipBuilder("Wave").Length(1.6f).Loop();
    for (float t : {0.0f, 0.8f, 1.6f}) {
        // Lift is 0, 1, 0 over the three keys. The left arm goes -10, -160, -10 degrees, the right
        // 160, 10, 160, and the head -25, 25, -25. Equal first and last keys let the loop close
        // without a jump.
        const float lift = t == 0.8f ? 1.0f : 0.0f;
        // The names keyed here must match the child objects created above.
        wave.KeyEuler("ArmL", t, {0, 0, -150.0f * lift - 10.0f}, eng::Ease::EaseInOut)
            .KeyEuler("ArmR", t, {0, 0, 150.0f * (1.0f - lift) + 10.0f}, eng::Ease::EaseInOut)
            .KeyEuler("Head", t, {0, 25.0f * (lift * 2.0f - 1.0f), 0}, eng::Ease::EaseInOut);
    }
    auto controller = std::make_shared<eng::AnimatorController>();
    controller->AddState("Wave", wave.Build());
    rig.AddComponent<eng::Animator>().SetController(controller);
}

void BuildBeacon() {
    GameObject& beacon = GameObject::Create("Beacon");
    beacon.transform().SetPosition({-4.0f, 6.0f, 8.0f});
    auto& r = beacon.AddComponent<eng::MeshRenderer>();
    r.mesh = eng::MeshBuilder().Sphere(0.9f).Build("Beacon");
    auto glow = eng::Material::Create({0.2f, 0.8f, 1.0f}, "BeaconGlow");
    glow->SetColor("_EmissionColor", {0.1f, 0.6f, 0.9f});
    r.SetSharedMaterial(glow);
    r.castShadows = false;
    tween::TweenOptions bob;
    bob.time = 1.5f;
    bob.ease = tween::Ease::InOutSine;
    bob.loop = tween::LoopType::PingPong;
    // Only the height differs from the start position, so the beacon travels straight between 6
    // and 9, 1.5 seconds each way.
    tween::Tween::MoveTo(beacon, {-4.0f, 9.0f, 8.0f}, bob);
    tween::TweenOptions spin;
    spin.time = 3.0f;
    spin.loop = tween::LoopType::Loop;
    tween::Tween::RotateBy(beacon, {0, 1, 0}, spin);
}

}  // namespace content
