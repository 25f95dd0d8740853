/*
 * Builds a mummy as a root object that carries the physics, damage and walking components, with
 * the visible mesh on a child that is scaled on its own. The mesh and both materials are created
 * on first use and shared by every later mummy, so changing one of them at run time shows on them
 * all. The role picks size, mass, health and reach, and marks the damage receiver. The template
 * runs the same builder, so replacement mummies match the ones placed directly.
 */
#include "content/desert/Mummies.h"

#include "content/bodies/BodyKit.h"
#include "content/city/Layers.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "game/enemies/DamageManager.h"
#include "game/modes/DesertMummyWalker.h"

namespace content {
namespace {

using eng::Color;

constexpr Color kBandage{0.82f, 0.76f, 0.6f};
constexpr Color kDarkBandage{0.6f, 0.54f, 0.4f};

eng::MeshPtr MummyMesh() {
    static const eng::MeshPtr mesh = [] {
        eng::MeshBuilder b;
        b.Capsule(0.55f, 2.0f, kBandage, eng::Pose({0, 2.0f, 0}));                        // torso
        b.Sphere(0.42f, kBandage, eng::Pose({0, 3.3f, 0}));                               // head
        for (float y : {1.5f, 1.9f, 2.3f, 2.7f})                                           // wraps
            b.Torus(0.56f, 0.06f, kDarkBandage, eng::Pose({0, y, 0}, {0, 0, y * 9.0f}), 16, 5);
        for (float x : {-0.7f, 0.7f})                                                      // arms reaching out
            b.Capsule(0.18f, 1.5f, kBandage, eng::Pose({x, 2.55f, 0.6f}, {80, 0, 0}));
        for (float x : {-0.28f, 0.28f}) b.Capsule(0.22f, 1.3f, kDarkBandage, eng::Pose({x, 0.65f, 0}));  // legs
        // The eyes go into a second submesh, which takes the second material in MakeMummy's list;
        // the two orders must agree.
        b.NewSubMesh();
        for (float x : {-0.15f, 0.15f}) b.Sphere(0.07f, Color::White(), eng::Pose({x, 3.38f, 0.36f}), 8, 6);  // eyes
        return b.Build("Mummy");
    }();
    return mesh;
}

}  // namespace

eng::GameObject& MakeMummy(MummyRole role, const eng::Vec3& position, eng::Transform* parent) {
    static const auto cloth = eng::Material::Create(Color::White(), "MummyCloth");
    static const auto eyes = [] {
        auto m = eng::Material::Create({1.0f, 0.35f, 0.1f}, "MummyEyes");
        m->emission = {1.0f, 0.4f, 0.1f, 1};
        return m;
    }();
    const bool boss = role == MummyRole::Boss;
    const float scale = boss ? 2.4f : 1.0f;
    eng::GameObject& root = BodyKit::Root(boss ? "LabBoss" : "Mummy", "Enemy", Layers::Enemy);
    // Parented before it is placed: SetPosition then sets the world position, so the parent's own
    // offset is not added to it.
    if (parent) root.transform().SetParent(parent, false);
    root.transform().SetPosition(position);
    eng::GameObject& model = BodyKit::Part("Model", root.transform(), MummyMesh(), {cloth, eyes});
    // Only the model is scaled, so the collider's sizes below are multiplied by hand. For the
    // boss, 3.7 * 2.4 gives a capsule 8.88 high with its centre at 4.44, which keeps its foot at
    // the root's origin.
    model.transform().SetLocalScale(eng::Vec3(scale));
    auto& capsule = root.AddComponent<eng::CapsuleCollider>();
    capsule.SetRadius(0.7f * scale);
    capsule.SetHeight(3.7f * scale);
    capsule.SetCenter({0, 1.85f * scale, 0});
    auto& body = root.AddComponent<eng::Rigidbody>();
    body.SetMass(boss ? 600.0f : 80.0f);
    // Without this, a push would tip the capsule over.
    body.SetConstraints(eng::kFreezeRotation);
    auto& receiver = root.AddComponent<game::DamageManager>();
    receiver.HP = boss ? 1400 : 300;  // a power's 500 fells a mummy; the boss takes three
    receiver.isMummyMission = role == MummyRole::Mission;
    receiver.isMummyEnemy = role == MummyRole::Plain;
    receiver.labBoss = boss;
    auto& walker = root.AddComponent<game::DesertMummyWalker>();
    walker.model = model.transform();
    walker.sightRange = 35.0f;  // they wake in turn as the robot comes on
    walker.strikeDamage = 6;
    walker.strikeEvery = 2.0f;
    // These replace the common values set above, so the block must stay after them; the boss keeps
    // the shared strikeEvery.
    if (boss) {
        walker.speed = 3.2f;
        walker.strikeRange = 5.5f;
        walker.strikeDamage = 30;
        walker.sightRange = 80.0f;
    }
    return root;
}

// Built at the origin with no parent, so whoever makes a copy has to place it.
eng::Prefab MissionMummyTemplate() {
    return {"MissionMummy", []() -> eng::GameObject& { return MakeMummy(MummyRole::Mission, {0, 0, 0}, nullptr); }};
}

}  // namespace content
