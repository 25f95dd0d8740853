/*
 * Builds the enemy jets out of a shared mesh and materials, a box collider, a hit receiver, one
 * gun and a circling flight. BuildEnemyJets makes a root for every level up to kLevelsPerMode,
 * fills its LevelController with JetsOfLevel jets stacked above the centre, and appends the root
 * to airPlanes. A root's index there is its level as long as the list was empty before, and
 * JetCounter relies on that index and on the length of the wave list.
 */
#include "content/level/EnemyJets.h"

#include "content/bodies/BodyKit.h"
#include "content/city/Layers.h"
#include "content/level/LevelTuning.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "game/GameModes.h"
#include "game/enemies/DamageManager.h"
#include "game/levelflow/LevelController.h"
#include "game/levelflow/MainManager.h"
#include "game/modes/SpaceBattleJet.h"
#include "packages/weapons/WeaponController.h"

#include <algorithm>
#include <string>

namespace content {
namespace {

/// Metres above the city the jets patrol; the first rings are low enough to meet from the ground.
constexpr float kPatrolHeight = 70.0f;

// The three submeshes, split by NewSubMesh, are fuselage with nose, wings with tail, and canopy;
// MakeEnemyJet's material list must keep that order. The mesh is built on the first call and
// shared by every jet afterwards.
eng::MeshPtr JetMesh() {
    static const eng::MeshPtr mesh = [] {
        const eng::Color w = eng::Color::White();
        eng::MeshBuilder b;
        b.Capsule(0.7f, 8.0f, w, eng::Pose({0, 0, 0}, {90, 0, 0}), 12, 4);
        b.Cone(0.7f, 2.2f, w, eng::Pose({0, 0, 5.0f}, {90, 0, 0}), 12);
        b.NewSubMesh();
        b.Wedge({7.0f, 0.15f, 3.2f}, w, eng::Pose({0, -0.1f, -0.6f}, {0, 180, 0}));
        b.Box({0.15f, 1.8f, 1.4f}, w, eng::Pose({0, 1.0f, -3.4f}));
        b.Box({3.2f, 0.12f, 1.2f}, w, eng::Pose({0, 0.2f, -3.6f}));
        b.NewSubMesh();
        b.Sphere(0.45f, w, eng::Pose({0, 0.5f, 1.8f}, {0, 0, 0}, {1.0f, 0.7f, 2.0f}), 10, 6);
        return b.Build("EnemyJet");
    }();
    return mesh;
}

eng::MaterialPtr Paint(const char* name, eng::Color colour, eng::Color glow = {0, 0, 0, 1}) {
    eng::MaterialPtr m = eng::Material::Create(colour, name);
    m->emission = glow;
    return m;
}

}  // namespace

// Level 0 gives 3 and level 7 gives 10, where the clamp holds every later level; a negative number
// gives 3.
int JetsOfLevel(int levelNum) { return std::clamp(3 + levelNum, 3, 10); }

eng::GameObject& MakeEnemyJet(const eng::Vec3& centre, float radius, float startAngle, bool clockwise) {
    static const eng::MaterialPtr hull = Paint("JetHull", {0.32f, 0.34f, 0.38f, 1});
    static const eng::MaterialPtr wings = Paint("JetWings", {0.75f, 0.12f, 0.1f, 1}, {0.25f, 0.02f, 0.0f, 1});
    static const eng::MaterialPtr canopy = Paint("JetCanopy", {0.1f, 0.1f, 0.12f, 1}, {0.9f, 0.5f, 0.1f, 1});
    eng::GameObject& jet = BodyKit::Root("EnemyJet", "Untagged", Layers::Enemy);
    BodyKit::Part("Body", jet.transform(), JetMesh(), {hull, wings, canopy});
    eng::GameObject& muzzle = BodyKit::Point("Gun", jet.transform(), {0, -0.4f, 3.0f});
    auto& box = jet.AddComponent<eng::BoxCollider>();
    box.SetSize({7.0f, 2.0f, 10.0f});
    auto& body = jet.AddComponent<eng::Rigidbody>();
    body.SetKinematic(true);
    body.SetUseGravity(false);

    auto& receiver = jet.AddComponent<game::DamageManager>();
    receiver.isJet = true;
    receiver.HP = 1;

    auto& gun = jet.AddComponent<weapons::WeaponController>();
    weapons::Weapon w;
    w.name = "JetGun";
    w.damage = 8;
    w.fireRate = 0.8f;
    w.range = 220.0f;
    w.spread = 3.0f;
    w.muzzle = &muzzle.transform();
    gun.weapons.push_back(w);
    gun.owner = jet;
    // Inverting the joined masks leaves every layer but these three open to the shots, so jets do
    // not hit each other or their own collider.
    gun.hitMask = ~(Layers::Mask(Layers::Enemy) | Layers::Mask(Layers::IgnoreRaycast) | Layers::Mask(Layers::Effect));

    auto& flight = jet.AddComponent<game::SpaceBattleJet>();
    flight.patrolCentre = centre;
    flight.radius = radius;
    flight.angle = startAngle;
    flight.clockwise = clockwise;
    flight.gun = gun;
    flight.muzzle = &muzzle.transform();
    // Asked for after the flight's centre and radius are set, so the jet stands on its own ring
    // from the start.
    jet.transform().SetPosition(flight.PathPoint(startAngle));
    return jet;
}

void BuildEnemyJets(game::MainManager& mm, const eng::Vec3& centre, int mode, int levelNum) {
    for (int level = 0; level < LevelTuning::kLevelsPerMode; ++level) {
        eng::GameObject& root = eng::GameObject::Create("Jets" + std::to_string(level));
        auto& waves = root.AddComponent<game::LevelController>();
        const int count = JetsOfLevel(level);
        for (int i = 0; i < count; ++i) {
            // Rings one above the other, widening; neighbours fly opposite ways.
            const float radius = 70.0f + 18.0f * static_cast<float>(i % 4);
            // The radius repeats every four jets while the height keeps rising by 14: jet 4 is
            // back at radius 70, and jet 5 gets 70 + 18 = 88 at 70 + 70 = 140 above the centre.
            const eng::Vec3 ring = centre + eng::Vec3{0, kPatrolHeight + 14.0f * static_cast<float>(i), 0};
            eng::GameObject& jet = MakeEnemyJet(ring, radius, 2.4f * static_cast<float>(i), i % 2 == 1);
            jet.transform().SetParent(&root.transform(), true);
            waves.enemyWaves.push_back(jet);
        }
        // Every root is built, but at most one stays active; in another mode, or with levelNum out
        // of range, none does.
        root.SetActive(mode == game::GameModes::SpaceShipWars && level == levelNum);
        mm.airPlanes.push_back(root);
    }
}

}  // namespace content
