/*
 * Builds the particle objects of the powers from one table of looks. A kind name goes through
 * LookOf to a Look, and Emitter turns that into a particle system on the given object. Looping and
 * LandingDust make hidden children that stay in the scene until shown, while each prefab holds a
 * function that makes a new object and schedules its removal. The fire ball and the shock wave
 * also carry a game component with their radius and force, and take their place from the source at
 * the moment they are made.
 */
#include "content/combat/PowerEffects.h"

#include "content/city/Layers.h"
#include "content/combat/HideAfterShow.h"
#include "engine/core/AnimationCurve.h"
#include "engine/particles/ParticleSystem.h"
#include "game/combat/Explosion.h"
#include "game/combat/PowerForceCurves.h"

namespace content::PowerEffects {
namespace {

using eng::Color;

// The rows of LookOf fill these by position, so a new field belongs at the end with a default, as
// gravity has. Looping kinds have a rate and no burst; the others have rate 0 and throw a single
// burst.
struct Look {
    Color a, b;
    float size, speed, lifetime, rate, radius;
    eng::ParticleShape shape;
    bool loop;
    int burst;
    float gravity = 0.0f;
};

Look LookOf(const std::string& kind) {
    if (kind == "Sparks") return {{0.5f, 0.8f, 1, 1}, {1, 1, 1, 1}, 0.18f, 9, 0.25f, 90, 0.6f, eng::ParticleShape::Sphere, true, 0};
    if (kind == "Swirl") return {{0.7f, 0.9f, 1, 0.7f}, {0.3f, 0.5f, 1, 0.5f}, 0.9f, 7, 0.6f, 70, 3.0f, eng::ParticleShape::Hemisphere, true, 0};
    if (kind == "HammerGlow") return {{1, 0.6f, 0.1f, 1}, {1, 0.9f, 0.4f, 1}, 0.6f, 1, 0.4f, 40, 0.4f, eng::ParticleShape::Sphere, true, 0};
    if (kind == "Aura") return {{0.6f, 0.7f, 1, 0.8f}, {1, 1, 1, 0.8f}, 0.25f, 4, 0.3f, 60, 2.2f, eng::ParticleShape::Sphere, true, 0};
    if (kind == "Funnel") return {{0.75f, 0.75f, 0.8f, 0.6f}, {0.5f, 0.5f, 0.55f, 0.4f}, 1.6f, 12, 1.2f, 120, 5.0f, eng::ParticleShape::Cone, true, 0};
    if (kind == "Dust") return {{0.6f, 0.55f, 0.45f, 0.7f}, {0.4f, 0.35f, 0.3f, 0.5f}, 1.4f, 6, 0.9f, 0, 2.0f, eng::ParticleShape::Hemisphere, false, 40, 0.2f};
    if (kind == "HammerImpact") return {{1, 0.7f, 0.2f, 1}, {1, 0.3f, 0.1f, 1}, 1.2f, 22, 0.7f, 0, 2.0f, eng::ParticleShape::Sphere, false, 120, 0.5f};
    if (kind == "Slam") return {{1, 0.9f, 0.6f, 1}, {0.9f, 0.4f, 0.1f, 1}, 0.9f, 16, 0.6f, 0, 1.5f, eng::ParticleShape::Cone, false, 90, 0.4f};
    if (kind == "LiftGlow") return {{0.6f, 0.4f, 1, 0.9f}, {0.9f, 0.7f, 1, 0.9f}, 0.5f, 2, 0.5f, 50, 0.8f, eng::ParticleShape::Sphere, true, 0};
    if (kind == "FireBall") return {{1, 0.5f, 0.1f, 1}, {1, 0.15f, 0.05f, 1}, 1.3f, 14, 0.7f, 0, 1.5f, eng::ParticleShape::Sphere, false, 100, -0.2f};
    if (kind == "Wave") return {{0.5f, 0.9f, 1, 0.9f}, {0.2f, 0.4f, 1, 0.6f}, 1.0f, 30, 0.5f, 0, 0.5f, eng::ParticleShape::Sphere, false, 150};
    // An unknown or misspelt name also ends here and gets the spark look without any report.
    return {{1, 0.9f, 0.5f, 1}, {1, 0.6f, 0.2f, 1}, 0.25f, 8, 0.3f, 0, 0.3f, eng::ParticleShape::Sphere, false, 12, 0.6f};  // "Spark"
}

eng::ParticleSystem& Emitter(eng::GameObject& go, const std::string& kind) {
    const Look l = LookOf(kind);
    auto& ps = go.AddComponent<eng::ParticleSystem>();
    ps.main.duration = l.loop ? 1.0f : 0.6f;
    ps.main.looping = l.loop;
    // The table holds the upper ends: Dust, with lifetime 0.9, speed 6 and size 1.4, gets 0.54 to
    // 0.9 s, 3 to 6 and 0.7 to 1.4.
    ps.main.startLifetime = {l.lifetime * 0.6f, l.lifetime};
    ps.main.startSpeed = {l.speed * 0.5f, l.speed};
    ps.main.startSize = {l.size * 0.5f, l.size};
    ps.main.startColor = {l.a, l.b};
    ps.main.gravityModifier = l.gravity;
    // In world space, particles already out stay behind when the emitter moves on with the robot.
    ps.main.simulationSpace = eng::ParticleSpace::World;
    ps.emission.rateOverTime = l.rate;
    if (l.burst > 0) ps.emission.bursts = {{0.0f, l.burst}};
    ps.shape.shape = l.shape;
    ps.shape.radius = l.radius;
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.end = 0.2f;
    ps.renderer.blend = eng::BillboardBlend::Additive;
    return ps;
}

/// A prefab of a one-shot effect that removes itself after `lifetime` seconds.
eng::Prefab OneShot(const char* name, const char* kind, float lifetime) {
    return {name, [name, kind, lifetime]() -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create(name);
                go.layer = Layers::Effect;
                Emitter(go, kind);
                // The lifetimes passed outlast a burst: Slam's particles live up to 0.6 s, the
                // object 2 s. LiftGlow loops, so this call is what ends it.
                eng::Destroy(go, lifetime);
                return go;
            }};
}

}  // namespace

eng::GameObject& Looping(const char* kind, eng::Transform& parent, const eng::Vec3& local) {
    eng::GameObject& go = eng::GameObject::Create(kind, parent);
    go.layer = Layers::Effect;
    go.transform().SetLocalPosition(local);
    Emitter(go, kind);
    // Callers receive it switched off and have to show it, as EquipRobotPowers does for the
    // funnel.
    go.SetActive(false);
    return go;
}

eng::GameObject& LandingDust(eng::Transform& parent) {
    eng::GameObject& go = eng::GameObject::Create("LandingDust", parent);
    go.layer = Layers::Effect;
    Emitter(go, "Dust");
    // Its default of 1.5 s outlasts the dust, whose particles live at most 0.9 s after the burst
    // at time 0.
    go.AddComponent<HideAfterShow>();
    go.SetActive(false);
    return go;
}

eng::Prefab HammerImpact() { return OneShot("HammerImpact", "HammerImpact", 1.5f); }
eng::Prefab SlamBurst() { return OneShot("SlamBurst", "Slam", 2.0f); }
eng::Prefab HitSpark() { return OneShot("HitSpark", "Spark", 0.8f); }
eng::Prefab LiftGlow() { return OneShot("LiftGlow", "LiftGlow", 3.0f); }

eng::Prefab FireBallBlast(eng::Transform& source) {
    eng::Ref<eng::Transform> from = source;
    return {"FireBallBlast", [from]() -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create("FireBallBlast");
                go.layer = Layers::Effect;
                // Read when the blast is made, not when the prefab is: a source at the origin with
                // forward (0, 0, 1) puts it at (0, 2, 6). If the source is gone, the object stays
                // where it was created.
                if (from) go.transform().SetPosition(from->position() + from->forward() * 6.0f + eng::Vec3{0, 2, 0});
                Emitter(go, "FireBall");
                auto& blast = go.AddComponent<game::Explosion>();
                blast.effectRadius = 12.0f;
                blast.effectDamage = 60.0f;
                blast.effectForce = 40.0f;
                blast.effectLayers = ~Layers::Mask(Layers::Player);  // never the robot that threw it
                eng::Destroy(go, 1.5f);
                return go;
            }};
}

eng::Prefab ShockWave(eng::Transform& source) {
    eng::Ref<eng::Transform> from = source;
    return {"ShockWave", [from]() -> eng::GameObject& {
                eng::GameObject& go = eng::GameObject::Create("ShockWave");
                go.layer = Layers::Effect;
                // Placed once and not parented, so the wave stays put while the source moves on.
                if (from) go.transform().SetPosition(from->position());
                Emitter(go, "Wave");
                auto& field = go.AddComponent<game::PowerForceCurves>();
                field.ForceRadius = 18.0f;
                field.ForceMultiplier = 60.0f;
                // Eases from 1 at time 0 down to 0 at time 1.
                field.ForceCurve = eng::AnimationCurve::EaseInOut(0, 1, 1, 0);
                field.ForceMode = eng::ForceMode::VelocityChange;
                field.GraphTimeMultiplier = 0.6f;
                eng::Destroy(go, 1.5f);
                return go;
            }};
}

}  // namespace content::PowerEffects
