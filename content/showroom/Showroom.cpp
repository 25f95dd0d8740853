// The showroom scene: a front row with one of each primitive, a back row of material kinds
// (glass, emissive, textured), a robot and a building assembled from parts, sun, fog and sky.
#include "content/showroom/Showroom.h"

#include "content/showroom/SkySwitcher.h"
#include "content/showroom/Spinner.h"
#include "content/showroomui/ShowroomUi.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyMaterials.h"
#include "engine/render/TextureGen.h"

#include <array>

namespace content {
namespace {

using eng::Color;
using eng::MaterialPtr;
using eng::MeshBuilder;
using eng::MeshPtr;
using eng::Vec2;
using eng::Vec3;

const Color kSkyTop{0.22f, 0.45f, 0.85f};
// Used for the sky's horizon and for the fog, so distant ground fades into the sky without a
// visible edge. Change the two together.
const Color kHorizon{0.72f, 0.80f, 0.90f};
const Color kGroundTint{0.30f, 0.32f, 0.30f};

// Places a mesh at a world position without a parent. `materials` holds one entry per mesh slot,
// in slot order, and `spin` is in degrees per second, with a negative value turning the other way.
eng::GameObject& Exhibit(const std::string& name, MeshPtr mesh, std::vector<MaterialPtr> materials, const Vec3& at,
                         float spin = 0.0f) {
    eng::GameObject& go = eng::GameObject::Create(name);
    go.transform().SetPosition(at);
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.SetMaterials(std::move(materials));
    // A spin of zero adds no Spinner, so exhibits meant to stand still carry no extra component.
    if (spin != 0.0f) go.AddComponent<Spinner>().degreesPerSecond = spin;
    return go;
}

// The tint goes into the material beside the texture; callers pass white when the texture's own
// colours should show.
MaterialPtr Textured(eng::TexturePtr tex, const Color& tint, const char* name, Vec2 scale = {1, 1}) {
    auto m = eng::Material::Create(tint, name);
    m->texture = std::move(tex);
    m->textureScale = scale;
    return m;
}

// Merges all parts into one mesh with a single slot and gives each its colour in the builder. The
// limbs therefore cannot move on their own; the figure turns as a whole.
MeshPtr Robot() {
    const Color steel{0.75f, 0.78f, 0.82f}, dark{0.22f, 0.24f, 0.28f}, accent{0.95f, 0.55f, 0.10f};
    MeshBuilder b;
    b.RoundedBox({1.3f, 1.4f, 0.8f}, 0.15f, steel, eng::Pose({0, 2.35f, 0}));                  // chest
    b.Box({1.0f, 0.35f, 0.6f}, dark, eng::Pose({0, 1.5f, 0}));                                  // waist
    b.RoundedBox({0.6f, 0.5f, 0.55f}, 0.12f, steel, eng::Pose({0, 3.35f, 0}));                  // head
    // The visor lies on the -z side, the side that faces the scene's camera at z = -17 before the
    // robot starts to turn.
    b.Box({0.45f, 0.08f, 0.05f}, accent, eng::Pose({0, 3.4f, -0.28f}));                         // visor
    // `side` mirrors the limbs about x = 0. For +1 the arm sits at x = 0.95 and tilts by 8
    // degrees, for -1 at -0.95 by -8 degrees, so both hands point slightly outward.
    for (float side : {-1.0f, 1.0f}) {
        b.Sphere(0.28f, dark, eng::Pose({side * 0.85f, 2.85f, 0}));                             // shoulder
        b.Capsule(0.2f, 1.3f, steel, eng::Pose({side * 0.95f, 2.1f, 0}, {0, 0, side * 8.0f}));  // arm
        b.Capsule(0.24f, 1.5f, steel, eng::Pose({side * 0.32f, 0.75f, 0}));                     // leg
        // 0.2 high and centred at 0.1, so the sole rests on y = 0; the shift of -0.08 moves the
        // toes to the visor's side.
        b.Box({0.4f, 0.2f, 0.6f}, dark, eng::Pose({side * 0.32f, 0.1f, -0.08f}));               // foot
    }
    return b.Build("ShowroomRobot");
}

// Extrudes an L-shaped floor plan 7 m up and closes it with a flat roof in a slot of its own.
// Whoever shows this mesh must supply two materials, walls first.
MeshPtr Building() {
    const std::array<Vec2, 6> outline{Vec2{-2.0f, -1.5f}, {2.0f, -1.5f}, {2.0f, 0.5f}, {0.5f, 0.5f}, {0.5f, 1.5f}, {-2.0f, 1.5f}};
    MeshBuilder b;
    b.Extrude(outline, 7.0f);
    b.NewSubMesh();  // slot 1: the roof
    // Centred at 7.15 and 0.3 thick, the roof starts exactly at the wall tops. Its 4.2 by 3.2 m
    // overhang the 4 by 3 m plan by 0.1 m on each side and also cover the notch of the L.
    b.Box({4.2f, 0.3f, 3.2f}, Color::White(), eng::Pose({0, 7.15f, 0}));
    return b.Build("ShowroomBuilding");
}

// Emits sparks from a narrow upward cone. `at` is a world position, whatever the parent's own
// place.
void AddFountain(eng::Transform& parent, eng::Vec3 at) {
    auto& go = eng::GameObject::Create("Sparks", parent);
    go.transform().SetPosition(at);
    go.transform().SetEulerAngles({-90, 0, 0});  // the cone opens upward
    auto& ps = go.AddComponent<eng::ParticleSystem>();
    ps.main.startLifetime = {1.2f, 1.8f};
    ps.main.startSpeed = {5.0f, 7.0f};
    ps.main.startSize = {0.15f, 0.3f};
    ps.main.startColor = {Color(1.0f, 0.85f, 0.3f), Color(1.0f, 0.45f, 0.1f)};
    ps.main.gravityModifier = 0.6f;
    // Sparks already in flight stay on their path in the world if the emitter is moved.
    ps.main.simulationSpace = eng::ParticleSpace::World;
    // At 60 a second and 1.2 to 1.8 s of life, about 90 sparks are alive at a time.
    ps.emission.rateOverTime = {60.0f};
    ps.shape.shape = eng::ParticleShape::Cone;
    ps.shape.angle = 15.0f;
    ps.shape.radius = 0.2f;
    ps.colorOverLifetime.enabled = true;
    // The end colour has zero alpha, so sparks fade out instead of vanishing at full brightness.
    ps.colorOverLifetime.end = {1, 1, 1, 0};
    ps.renderer.blend = eng::BillboardBlend::Additive;
}

// Works like the fountain but slower, wider and longer-lived: 12 puffs a second living 3 to 4 s
// keep about 42 in the air.
void AddSmoke(eng::Transform& parent, eng::Vec3 at) {
    auto& go = eng::GameObject::Create("Smoke", parent);
    go.transform().SetPosition(at);
    go.transform().SetEulerAngles({-90, 0, 0});
    auto& ps = go.AddComponent<eng::ParticleSystem>();
    ps.main.startLifetime = {3.0f, 4.0f};
    ps.main.startSpeed = {0.8f, 1.5f};
    ps.main.startSize = {0.8f, 1.2f};
    ps.main.startColor = {Color(0.35f, 0.35f, 0.38f, 0.6f)};
    ps.emission.rateOverTime = {12.0f};
    ps.shape.shape = eng::ParticleShape::Cone;
    ps.shape.angle = 20.0f;
    ps.sizeOverLifetime.enabled = true;
    // The puffs grow as they age while their colour fades, so the smoke thins out as it spreads.
    ps.sizeOverLifetime.end = 3.0f;
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.end = {1, 1, 1, 0};
}

// Fills the whole scene in one pass: render settings, camera and sun, then the exhibits row by
// row, and last the widget panel and the particle effects. Shared materials are created just
// before the exhibits that use them.
void BuildShowroom() {
    eng::RenderSettings::ambientLight = {0.38f, 0.42f, 0.50f};
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogColor = kHorizon;
    // The camera is at most about 21 m from the front row's exhibits, so they stay clear of fog,
    // while the ground beyond 110 m is lost in it.
    eng::RenderSettings::fogStartDistance = 25.0f;
    eng::RenderSettings::fogEndDistance = 110.0f;

    eng::GameObject& camera = eng::GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({0.0f, 6.5f, -17.0f});
    camera.transform().LookAt(Vec3(0.0f, 1.6f, 2.0f));
    // The farthest corners of the 200 m ground are about 154 m from the camera, well within this
    // range.
    camera.AddComponent<eng::Camera>().farClipPlane = 400.0f;

    eng::GameObject& sun = eng::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({42.0f, 62.0f, 0.0f});
    auto& light = sun.AddComponent<eng::Light>();
    light.intensity = 1.1f;

    auto& switcher = sun.AddComponent<SkySwitcher>();
    switcher.first = eng::SkyMaterials::DayGradient(kSkyTop, kHorizon, kGroundTint);
    switcher.second = eng::SkyMaterials::Galaxy(7, {0.55f, 0.35f, 0.85f});
    // The scene opens with the switcher's first sky, so the sky on show and the component's
    // `first` start out as the same material.
    eng::RenderSettings::skybox = switcher.first;

    auto grid = eng::TextureGen::Grid(256, 4, {0.42f, 0.45f, 0.42f}, {0.62f, 0.66f, 0.60f}, 3);
    auto& ground = Exhibit("Ground", MeshBuilder().Plane({200, 200}).Build("Ground"), {Textured(grid, Color::White(), "Ground", {50, 50})},
                          {0, 0, 0});
    // A flat ground has nothing beneath it to throw a shadow on, so it is left out of shadow
    // casting.
    ground.GetComponent<eng::MeshRenderer>()->castShadows = false;
    ground.GetComponent<eng::MeshRenderer>()->isStatic = true;

    // Front row: one of each primitive.
    auto red = eng::Material::Create({0.85f, 0.22f, 0.18f}, "Red");
    auto checker = Textured(eng::TextureGen::Checker(128, 8, {0.95f, 0.95f, 0.95f}, {0.15f, 0.15f, 0.2f}), Color::White(), "Checker");
    auto stripes = Textured(eng::TextureGen::Stripes(128, 8, {0.95f, 0.8f, 0.1f}, {0.1f, 0.1f, 0.1f}), Color::White(), "Hazard");
    auto noise = Textured(eng::TextureGen::Noise(128, 3, 4, {0.35f, 0.22f, 0.12f}, {0.7f, 0.55f, 0.35f}), Color::White(), "Rock");
    auto teal = eng::Material::Create({0.15f, 0.65f, 0.62f}, "Teal");
    auto violet = eng::Material::Create({0.55f, 0.35f, 0.8f}, "Violet");
    auto gold = eng::Material::Create({0.9f, 0.7f, 0.25f}, "Gold");
    auto white = eng::Material::Create({0.9f, 0.9f, 0.88f}, "Paint");
    // Pairs each name with its mesh and material. The name is also the key for the special cases
    // in the loop below, so renaming "Torus" or "Extrusion" changes their height or tilt.
    const std::array<std::pair<const char*, std::pair<MeshPtr, MaterialPtr>>, 9> row{{
        {"Box", {MeshBuilder().Box({1.6f, 1.6f, 1.6f}).Build("Box"), checker}},
        {"RoundedBox", {MeshBuilder().RoundedBox({1.6f, 1.6f, 1.6f}, 0.35f).Build("RoundedBox"), red}},
        {"Cylinder", {MeshBuilder().Cylinder(0.8f, 1.8f).Build("Cylinder"), stripes}},
        {"Cone", {MeshBuilder().Cone(0.9f, 1.8f).Build("Cone"), gold}},
        {"Sphere", {MeshBuilder().Sphere(0.9f, Color::White(), eng::Mat4(1), 24, 16).Build("Sphere"), noise}},
        {"Capsule", {MeshBuilder().Capsule(0.6f, 2.0f).Build("Capsule"), teal}},
        {"Torus", {MeshBuilder().Torus(0.7f, 0.25f).Build("Torus"), violet}},
        {"Wedge", {MeshBuilder().Wedge({1.6f, 1.2f, 2.0f}).Build("Wedge"), white}},
        {"Extrusion", {MeshBuilder()
                           .Extrude(std::array<Vec2, 5>{Vec2{0, 0.9f}, {0.85f, 0.28f}, {0.53f, -0.73f}, {-0.53f, -0.73f}, {-0.85f, 0.28f}},
                                    0.8f)
                           .Build("Pentagon"),
                       red}},
    }};
    for (size_t i = 0; i < row.size(); ++i) {
        // Centres nine exhibits on x = 0, 2.6 m apart: index 0 lands at -10.4, index 4 at 0 and
        // index 8 at 10.4. The 4 is the middle index and must follow the array's length.
        const float x = (static_cast<float>(i) - 4.0f) * 2.6f;
        const auto& [name, what] = row[i];
        // An extrusion rises from its base and so starts on the ground, while the box, being
        // centred, needs lifting: 1.6 high at 1.0, it floats 0.2 above the floor. The names are
        // compared as string_view because comparing two `const char*` would compare addresses.
        const float lift = std::string_view(name) == "Torus" ? 1.2f : std::string_view(name) == "Extrusion" ? 0.0f : 1.0f;
        auto& go = Exhibit(name, what.first, {what.second}, {x, lift, 0}, 20.0f);
        // Exhibit sets a position and no rotation, so the tilt is applied afterwards.
        if (std::string_view(name) == "Torus") go.transform().SetEulerAngles({60, 0, 0});
    }

    // Back row: material kinds.
    auto glass = eng::Material::Create({0.55f, 0.8f, 1.0f, 0.35f}, "Glass");
    // The base colours of the glow and neon materials are nearly black, which leaves the emission
    // to decide how they look.
    auto glow = eng::Material::Create({0.1f, 0.1f, 0.1f}, "Glow");
    glow->emission = {1.0f, 0.45f, 0.1f};
    auto neon = eng::Material::Create({0.05f, 0.2f, 0.25f}, "Neon");
    neon->emission = {0.1f, 0.9f, 1.0f};
    auto sign = eng::Material::Create({1.0f, 0.95f, 0.6f}, "Sign");
    // Unlit shading ignores sun and ambient light, so the sign keeps its colour whichever way it
    // faces.
    sign->shader = eng::ShaderKind::Unlit;
    // Pane, glass sphere and emissive cube are each placed at half their height, here 2.6 / 2 =
    // 1.3, so they stand on the ground.
    Exhibit("GlassPane", MeshBuilder().Box({4.0f, 2.6f, 0.12f}).Build("Pane"), {glass}, {-7.5f, 1.3f, 5.0f});
    Exhibit("GlassSphere", MeshBuilder().Sphere(1.0f, Color::White(), eng::Mat4(1), 24, 16).Build("GlassBall"), {glass}, {-3.5f, 1.0f, 5.5f});
    Exhibit("EmissiveCube", MeshBuilder().RoundedBox({1.4f, 1.4f, 1.4f}, 0.2f).Build("GlowCube"), {glow}, {0.0f, 0.7f, 5.5f}, -25.0f);
    Exhibit("NeonRing", MeshBuilder().Torus(1.0f, 0.12f, Color::White(), eng::Mat4(1), 32, 8).Build("NeonRing"), {neon}, {3.0f, 1.3f, 5.5f})
        .transform()
        .SetEulerAngles({90, 0, 0});
    Exhibit("UnlitSign", MeshBuilder().Box({2.0f, 1.0f, 0.1f}).Build("Sign"), {sign}, {6.0f, 2.5f, 6.5f});

    // Assembled models: merged parts in one mesh, one or two material slots.
    auto windows = Textured(eng::TextureGen::BuildingWindows(256, 256, 6, 8, {0.55f, 0.52f, 0.5f}, {1.0f, 0.9f, 0.6f},
                                                             {0.18f, 0.22f, 0.3f}, 11),
                            Color::White(), "Facade", {1.0f / 4.0f, 1.0f / 7.0f});
    auto roof = eng::Material::Create({0.3f, 0.3f, 0.32f}, "Roof");
    // Windows go to slot 0 and the roof to slot 1, as Building lays them out. The facade's texture
    // scale is one over the 4 m width and 7 m height of the front wall, so a resized building
    // needs a new scale.
    Exhibit("Building", Building(), {windows, roof}, {11.0f, 0.0f, 9.0f});
    // A single white material is enough because the part colours are in the mesh. At 15 degrees a
    // second a full turn takes 24 s.
    Exhibit("Robot", Robot(), {eng::Material::Create(Color::White(), "RobotPaint")}, {-12.0f, 0.0f, 7.0f}, 15.0f);

    // A few static crates sharing mesh and material: drawn in one instanced call.
    MeshPtr crate = MeshBuilder().Box({1, 1, 1}).Build("Crate");
    auto wood = Textured(eng::TextureGen::Stripes(64, 6, {0.6f, 0.42f, 0.25f}, {0.5f, 0.34f, 0.2f}, false), Color::White(), "Wood");
    // Six 1 m crates from x = -4 to 4, with gaps of 0.6 m, resting on the ground behind the glass
    // and glowing exhibits.
    for (int i = 0; i < 6; ++i) {
        auto& go = Exhibit("Crate", crate, {wood}, {-4.0f + static_cast<float>(i) * 1.6f, 0.5f, 10.0f});
        go.GetComponent<eng::MeshRenderer>()->isStatic = true;
    }

    // The widget panel and two effects: sparks fountaining (additive) and smoke drifting (alpha).
    auto& uiRoot = eng::GameObject::Create("UIRoot");
    BuildShowroomUi(uiRoot.transform());
    auto& particlesRoot = eng::GameObject::Create("ParticlesRoot");
    AddFountain(particlesRoot.transform(), {6.0f, 0.0f, 4.0f});
    // Half a metre in front of the building, whose front wall lies at z = 9 - 1.5 = 7.5.
    AddSmoke(particlesRoot.transform(), {9.5f, 0.0f, 7.0f});
}

}  // namespace

// Registers the scene without building it; BuildShowroom runs as a single step once the scene
// manager calls the lambda.
void RegisterShowroom() {
    eng::SceneManager::RegisterScene("showroom", 100, [](eng::SceneBuild& build) { build.Step(BuildShowroom); });
}

}  // namespace content
