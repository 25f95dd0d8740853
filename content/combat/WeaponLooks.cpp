/*
 * Builds the visible parts of the weapons from simple meshes, glowing materials and particles.
 * Tracer and Burn return prefabs to be spawned later, while the other builders create live objects
 * under the given transform at once. Flashes and beams start inactive and are shown by whoever
 * holds them. Effect parts are put on the Effect layer, which the shot mask leaves out, so rounds
 * do not strike them.
 */
#include "content/combat/WeaponLooks.h"

#include "content/bodies/BodyKit.h"
#include "content/city/Layers.h"
#include "content/combat/PowerEffects.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshBuilder.h"
#include "packages/weapons/Bullet.h"

namespace content::WeaponLooks {
namespace {

using eng::Color;
using eng::MeshBuilder;

eng::MaterialPtr Glow(const Color& c, const std::string& name) {
    auto m = eng::Material::Create(c, name);
    m->emission = c;
    return m;
}

/// Hits what shots should hit: never effects, pickups' triggers or the player's own bodies.
constexpr uint32_t kShotMask = ~(Layers::Mask(Layers::Effect) | Layers::Mask(Layers::Pickup) |
                                 Layers::Mask(Layers::Player) | Layers::Mask(Layers::IgnoreRaycast));

}  // namespace

// The builder runs when the prefab is spawned, after this call has returned, so it captures copies
// of the arguments and not references.
eng::Prefab Tracer(const std::string& name, const Color& color, float speed, int damage, float size, float lifetime) {
    return {name, [name, color, speed, damage, size, lifetime]() -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create(name);
                go.layer = Layers::Effect;
                auto& bullet = go.AddComponent<weapons::Bullet>();
                bullet.speed = speed;
                bullet.lifetime = lifetime;
                bullet.damage = damage;
                bullet.hitMask = kShotMask;
                bullet.impactEffect = PowerEffects::HitSpark();
                auto& trail = go.AddComponent<eng::ParticleSystem>();
                trail.main.startLifetime = 0.1f;
                // Puffs with no speed in world space stay where they were emitted, and the moving
                // round draws them into a trail. At 110 m/s, a life of 0.1 s gives an 11 m tail of
                // about 16 puffs.
                trail.main.startSpeed = 0.0f;
                trail.main.startSize = size;
                trail.main.startColor = color;
                trail.main.simulationSpace = eng::ParticleSpace::World;
                trail.emission.rateOverTime = 160.0f;
                trail.shape.enabled = false;
                trail.renderer.blend = eng::BillboardBlend::Additive;
                return go;
            }};
}

eng::GameObject& MuzzleFlash(eng::Transform& muzzle, const Color& color, float size) {
    // One white mesh is shared by all flashes; the colour comes from the material and the size
    // from the scale.
    static const eng::MeshPtr star = [] {
        MeshBuilder b;
        b.Sphere(0.5f, Color::White(), eng::Pose({0, 0, 0.2f}), 8, 6);
        b.Cone(0.35f, 1.4f, Color::White(), eng::Pose({0, 0, 0.6f}, {90, 0, 0}), 8);
        return b.Build("MuzzleFlash");
    }();
    eng::GameObject& flash = BodyKit::Part("MuzzleFlash", muzzle, star, {Glow(color, "MuzzleFlash")});
    flash.layer = Layers::Effect;
    flash.transform().SetLocalScale(eng::Vec3(size));
    flash.SetActive(false);
    return flash;
}

eng::GameObject& LaserBeam(eng::Transform& parent, float length) {
    // The unit box is shifted by half its depth to span 0 to 1 along Z, so scaling Z by the length
    // stretches the beam forward from the parent's origin and not backward as well.
    static const eng::MeshPtr core = MeshBuilder().Box({1, 1, 1}, Color::White(), eng::Pose({0, 0, 0.5f})).Build("LaserBeam");
    eng::GameObject& beam = eng::GameObject::Create("LaserBeam", parent);
    beam.layer = Layers::Effect;
    eng::GameObject& inner = BodyKit::Part("Core", beam.transform(), core, {Glow({1.0f, 0.95f, 0.9f}, "LaserCore")});
    inner.transform().SetLocalScale({0.12f, 0.12f, length});
    eng::GameObject& outer = BodyKit::Part("Halo", beam.transform(), core, {Glow({1.0f, 0.15f, 0.1f, 0.55f}, "LaserHalo")});
    outer.transform().SetLocalScale({0.35f, 0.35f, length});
    for (eng::GameObject* g : {&inner, &outer}) g->layer = Layers::Effect;
    beam.SetActive(false);
    return beam;
}

eng::Prefab Burn() { return PowerEffects::HammerImpact(); }

// The barrel spans 0.35 to 0.95 of the length and starts inside the receiver, which ends at 0.475,
// so no gap shows. For a length of 2.0 the barrel ends at 1.9 and the muzzle point sits at 2.0,
// just clear of it.
eng::GameObject& GunBody(const std::string& name, eng::Transform& parent, float length, float bore, const Color& trim) {
    MeshBuilder b;
    const Color steel{0.22f, 0.24f, 0.28f};
    b.RoundedBox({0.5f, 0.55f, length * 0.55f}, 0.08f, steel, eng::Pose({0, 0, length * 0.2f}));
    b.Cylinder(bore, length * 0.6f, trim, eng::Pose({0, 0.05f, length * 0.65f}, {90, 0, 0}), 12);
    b.Box({0.3f, 0.6f, 0.3f}, steel, eng::Pose({0, -0.45f, 0}));
    eng::GameObject& gun = BodyKit::Part(name, parent, b.Build(name), {eng::Material::Create(Color::White(), name)});
    // GunPrefab looks this point up by the name "Muzzle" and dereferences the result, so the name
    // has to match there.
    BodyKit::Point("Muzzle", gun.transform(), {0, 0.05f, length * 0.95f + 0.1f});
    return gun;
}

}  // namespace content::WeaponLooks
