/*
 * Assembles two kinds of enemy for the playground, one that strikes up close and one that carries
 * a blaster. Both start from the same capsule body with physics, health and a navigation agent,
 * then gain their own fighting component and a respawn timer. Each builder returns that component
 * through the common fighter type, so a caller can treat both alike.
 */
#include "content/robotplayground/PlaygroundFighters.h"

#include "content/robotplayground/PlaygroundLayout.h"
#include "content/robotplayground/PlaygroundRespawn.h"
#include "content/robotplayground/PlaygroundRobot.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "packages/character/AIMelee.h"
#include "packages/character/AIShooter.h"
#include "packages/character/Health.h"
#include "packages/character/RayShooter.h"

namespace content {
namespace {

using eng::Color;

// The object's origin is at the feet: mesh and collider are both raised 0.95, half the 1.9 height.
// The position is relative to the parent.
eng::GameObject& Body(const char* name, eng::Transform& parent, const eng::Vec3& feet, const Color& paint) {
    eng::GameObject& go = eng::GameObject::Create(name, parent);
    go.tag = "Enemy";
    go.transform().SetLocalPosition(feet);
    auto& r = go.AddComponent<eng::MeshRenderer>();
    // The yellow bar at z 0.42 marks the front, since a plain capsule looks the same from all
    // sides.
    r.mesh = eng::MeshBuilder()
                 .Capsule(0.45f, 1.9f, paint, eng::Pose({0, 0.95f, 0}))
                 .Box({0.5f, 0.12f, 0.1f}, Color{1.0f, 0.85f, 0.2f}, eng::Pose({0, 1.55f, 0.42f}))
                 .Build(name);
    // The paint is in the mesh's own colours, and a white material leaves them untinted.
    r.SetSharedMaterial(eng::Material::Create(Color::White(), name));
    go.AddComponent<eng::Rigidbody>().SetMass(80.0f);
    auto& capsule = go.AddComponent<eng::CapsuleCollider>();
    // Radius, height and centre repeat the drawn capsule; change them together.
    capsule.SetRadius(0.45f);
    capsule.SetHeight(1.9f);
    capsule.SetCenter({0, 0.95f, 0});
    go.AddComponent<character::Health>().maxHealth = playground::kFighterHealth;
    return go;
}

/// The agent walks slower than the robot and keeps a body's width from others.
void AddAgent(eng::GameObject& go) {
    auto& agent = go.AddComponent<eng::NavMeshAgent>();
    agent.speed = playground::kFighterSpeed;
    // Matches the body's capsule radius, so paths leave room for the collider.
    agent.radius = 0.45f;
}

}  // namespace

character::AIFighter& BuildBrawler(eng::Transform& parent, const eng::Vec3& feet) {
    eng::GameObject& go = Body("Brawler", parent, feet, Color{0.85f, 0.25f, 0.2f});
    AddAgent(go);
    auto& melee = go.AddComponent<character::AIMelee>();
    melee.damage = playground::kBrawlerDamage;
    go.AddComponent<PlaygroundRespawn>().delay = playground::kRespawnSeconds;
    return melee;
}

character::AIFighter& BuildGunner(eng::Transform& parent, const eng::Vec3& feet) {
    eng::GameObject& go = Body("Gunner", parent, feet, Color{0.55f, 0.2f, 0.7f});
    AddAgent(go);
    // Each gunner gets its own blaster instance, and the damage is set on the gun, not on the
    // fighter as with the brawler.
    eng::GameObject& gun = eng::Instantiate(BlasterPrefab(playground::kGunnerDamage, 0.4f));
    // Passing false keeps the gun's local pose instead of its world one, and the offset below then
    // sets it at the body's right, 1.3 above the feet.
    gun.transform().SetParent(&go.transform(), false);
    gun.transform().SetLocalPosition({0.5f, 1.3f, 0.3f});
    auto& shooter = go.AddComponent<character::AIShooter>();
    shooter.attackRange = 12.0f;
    shooter.attackInterval = 0.8f;
    go.AddComponent<PlaygroundRespawn>().delay = playground::kRespawnSeconds;
    return shooter;
}

}  // namespace content
