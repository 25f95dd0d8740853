// The advertising blimp over the city: it drifts forward while it turns, a little of each every
// frame, so it circles the landing plaza high above the roofs; its running lights come on as it
// wakes, and a while into the level it drops a cloud of leaflets that stays where it was let go.
#include "content/bodies/BodyKit.h"
#include "content/level/SceneBehaviours.h"
#include "content/world/CityShow.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshBuilder.h"
#include "game/Layers.h"
#include "game/behaviours/EnableAfterDelay.h"
#include "game/behaviours/EnableMe.h"
#include "game/behaviours/HideAfterDelay.h"
#include "game/behaviours/RemoveParentCustom.h"
#include "game/behaviours/Spinners.h"

namespace content {
namespace {

using eng::Color;
using eng::MeshBuilder;
using eng::Vec3;

// Per frame: 0.1 m ahead and 0.05 degrees round, a circle of about 115 m taking two minutes at
// 60 frames a second (both follow the frame rate, so the circle keeps its size).
constexpr Vec3 kDrift{0, 0, 0.05f};     // twice this a frame
constexpr Vec3 kTurn{0, 0.01f, 0};      // five times this a frame
constexpr float kLeafletsAfter = 25.0f; // real seconds into the level
constexpr float kLeafletsShown = 12.0f; // real seconds the cloud lasts

eng::GameObject& Leaflets(eng::Transform& blimp) {
    eng::GameObject& go = BodyKit::Point("Leaflets", blimp, {0, -6.0f, 0});
    auto& ps = go.AddComponent<eng::ParticleSystem>();
    ps.main.duration = 4.0f;
    ps.main.looping = false;
    ps.main.startLifetime = {8.0f, 11.0f};
    ps.main.startSpeed = {1.0f, 4.0f};
    ps.main.startSize = {0.35f, 0.6f};
    ps.main.startColor = {Color{1.0f, 0.85f, 0.2f, 1}, Color{0.95f, 0.95f, 1.0f, 1}};
    ps.main.gravityModifier = 0.08f;  // paper flutters down
    ps.main.simulationSpace = eng::ParticleSpace::World;
    ps.emission.rateOverTime = 40.0f;
    ps.emission.bursts = {{0.0f, 120}};
    ps.shape.shape = eng::ParticleShape::Sphere;
    ps.shape.radius = 4.0f;
    // Let go of the blimp as it is shown, so the cloud stays where it was dropped.
    go.AddComponent<game::DestroyParent>();
    go.AddComponent<game::HideAfterDelay>().time = kLeafletsShown;
    go.SetActive(false);
    return go;
}

}  // namespace

void BuildBlimp(const DressingPlan& plan) {
    static const eng::MeshPtr hull = [] {
        MeshBuilder b;
        b.Sphere(1.0f, Color{0.92f, 0.92f, 0.95f}, eng::Pose({0, 0, 0}, Vec3(0), {7.0f, 7.0f, 22.0f}), 24, 14);
        for (int i = 0; i < 4; ++i)
            b.Box({0.3f, 6.0f, 5.0f}, Color{0.85f, 0.2f, 0.15f}, eng::Pose({0, 0, -19.0f}, {0, 0, 45.0f + 90.0f * static_cast<float>(i)}) *
                                                                eng::Pose({0, 4.5f, 0}));
        b.RoundedBox({2.4f, 1.8f, 6.0f}, 0.4f, Color{0.3f, 0.3f, 0.35f}, eng::Pose({0, -7.4f, 2.0f}));  // the gondola
        for (float side : {-1.0f, 1.0f})  // the banner along each flank
            b.Box({0.1f, 3.0f, 20.0f}, Color{0.1f, 0.45f, 0.95f}, eng::Pose({side * 6.6f, 0.5f, 0}));
        return b.Build("Blimp");
    }();
    static const eng::MeshPtr lamp = MeshBuilder().Sphere(0.5f, Color::White(), eng::Mat4(1), 8, 6).Build("BlimpLamp");

    eng::GameObject& blimp = BodyKit::Root("Blimp", "Untagged", game::Layers::Effect);
    blimp.transform().SetPosition(plan.blimpCircle + Vec3{115.0f, 0, 0});
    blimp.transform().SetEulerAngles({0, 180, 0});
    BodyKit::Part("Hull", blimp.transform(), hull, {eng::Material::Create(Color::White(), "BlimpHull")});
    auto& drift = blimp.AddComponent<game::MoveObjectCustom>();
    drift.moveDirection = kDrift;
    drift.delay = 0.5f;
    blimp.AddComponent<game::RotationScript>().rotation = kTurn;
    GiveBlimpItsLift(blimp);

    // The running lights are kept off in the scene until the blimp itself is up.
    eng::GameObject& lights = BodyKit::Point("RunningLights", blimp.transform(), {0, 0, 0});
    auto red = eng::Material::Create({1, 0.15f, 0.1f, 1}, "BlimpLampRed");
    red->shader = eng::ShaderKind::Unlit;
    auto green = eng::Material::Create({0.2f, 1, 0.3f, 1}, "BlimpLampGreen");
    green->shader = eng::ShaderKind::Unlit;
    BodyKit::Part("Port", lights.transform(), lamp, {red}, {-7.1f, 0, 0});
    BodyKit::Part("Starboard", lights.transform(), lamp, {green}, {7.1f, 0, 0});
    BodyKit::Part("Tail", lights.transform(), lamp, {red}, {0, 7.2f, -19.0f});
    lights.SetActive(false);
    blimp.AddComponent<game::EnableMe>().game = lights;

    auto& drop = blimp.AddComponent<game::EnableAfterDelay>();
    drop.objToEnable = Leaflets(blimp.transform());
    drop.time = kLeafletsAfter;
}

}  // namespace content
