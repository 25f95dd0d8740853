// What turns on the roofs round the landing plaza: radar dishes sweeping at a steady rate and
// wind turbines that spool up a moment after the level opens. Look only: no colliders.
#include "content/bodies/BodyKit.h"
#include "content/level/SceneBehaviours.h"
#include "engine/render/MeshBuilder.h"
#include "game/Layers.h"
#include "game/behaviours/Spinners.h"

namespace content {
namespace {

using eng::Color;
using eng::MeshBuilder;
using eng::Vec3;

const eng::MaterialPtr& Steel() {
    static const auto m = eng::Material::Create({0.72f, 0.74f, 0.78f, 1}, "RoofSteel");
    return m;
}

void Radar(eng::Transform& parent, const Vec3& foot, int k) {
    static const eng::MeshPtr mast = MeshBuilder()
                                         .Cylinder(0.25f, 3.0f, Color{0.4f, 0.42f, 0.45f}, eng::Pose({0, 1.5f, 0}), 10)
                                         .Box({1.4f, 0.4f, 1.4f}, Color{0.3f, 0.3f, 0.32f}, eng::Pose({0, 0.2f, 0}))
                                         .Build("RadarMast");
    static const eng::MeshPtr dish = [] {
        MeshBuilder b;
        b.Cone(1.8f, 0.8f, Color::White(), eng::Pose({0, 0, 0.6f}, {-90, 0, 0}), 16);  // the bowl faces out
        b.Box({0.3f, 0.3f, 1.2f}, Color{0.8f, 0.2f, 0.15f}, eng::Pose({0, 0, 0.9f}));   // the feed horn
        return b.Build("RadarDish");
    }();
    eng::GameObject& root = BodyKit::Part("RoofRadar" + std::to_string(k), parent, mast, {Steel()}, foot);
    eng::GameObject& pivot = BodyKit::Point("Sweep", root.transform(), {0, 3.2f, 0}, {15, 0, 0});
    BodyKit::Part("Dish", pivot.transform(), dish, {Steel()});
    // A per-frame turn: 1.5 degrees a frame about its own vertical, a sweep every four seconds at 60 frames.
    pivot.AddComponent<game::RotationScript>().rotation = {0, 0.3f, 0};
}

void Turbine(eng::Transform& parent, const Vec3& foot, int k) {
    static const eng::MeshPtr tower = MeshBuilder()
                                          .Cylinder(0.35f, 9.0f, Color::White(), eng::Pose({0, 4.5f, 0}), 12)
                                          .RoundedBox({1.0f, 1.0f, 2.2f}, 0.2f, Color{0.85f, 0.86f, 0.9f}, eng::Pose({0, 9.2f, -0.3f}))
                                          .Build("TurbineTower");
    static const eng::MeshPtr rotor = [] {
        MeshBuilder b;
        b.Sphere(0.45f, Color{0.9f, 0.3f, 0.2f}, eng::Mat4(1), 12, 8);
        for (int i = 0; i < 3; ++i)
            b.Box({0.5f, 4.2f, 0.12f}, Color::White(), eng::Pose({0, 0, 0}, {0, 0, 120.0f * static_cast<float>(i)}) *
                                                            eng::Pose({0, 2.3f, 0}));
        return b.Build("TurbineRotor");
    }();
    eng::GameObject& root = BodyKit::Part("RoofTurbine" + std::to_string(k), parent, tower, {Steel()}, foot);
    eng::GameObject& hub = BodyKit::Part("Rotor", root.transform(), rotor, {Steel()}, {0, 9.2f, 0.9f});
    // Still at first, then eases up to 3 degrees a frame about its own forward axis; each turbine
    // a little later than the one before, so they do not turn in step.
    auto& spin = hub.AddComponent<game::RotateObject>();
    spin.m_delay = 1.0f + 0.7f * static_cast<float>(k);
    spin.RotateOffset = {0, 0, 3.0f};
}

}  // namespace

void BuildRoofProps(const DressingPlan& plan) {
    eng::GameObject& root = eng::GameObject::Create("RoofProps");
    root.layer = game::Layers::Effect;
    int k = 0;
    for (const Vec3& p : plan.radars) Radar(root.transform(), p, k++);
    k = 0;
    for (const Vec3& p : plan.turbines) Turbine(root.transform(), p, k++);
}

}  // namespace content
