/*
 * Registers a scene assembled by a list of build steps: the static city first, then the falling
 * bodies, the trigger zone and the moving exhibits. The steps pass nothing to one another and
 * share only world coordinates, with the plaza centred on the origin and the ground's top at
 * height 0. Sizes and positions in one step therefore have to agree with those in the others.
 * Colliders placed here also shape the walker's navigation mesh, which is baked after the scene is
 * built.
 */
#include "content/physicsdemo/PhysicsDemo.h"

#include "content/physicsdemo/DemoPieces.h"
#include "content/physicsdemo/PaintZone.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyMaterials.h"

#include <string>

namespace content {

namespace {

using eng::Color;
using eng::GameObject;
using eng::Vec3;

// Layout of the block: buildings on a grid around an open plaza in the middle.
constexpr int kGrid = 7;
// Buildings are 6 wide, so 9 between centres leaves streets 3 wide.
constexpr float kSpacing = 9.0f;
constexpr int kBodies = 30;

// Places a box by its centre, with collider and mesh the same size. It has no rigidbody, so it
// stays put and the navigation bake counts it.
GameObject& Solid(const std::string& name, const Vec3& at, const Vec3& size, const eng::MaterialPtr& m) {
    GameObject& go = GameObject::Create(name);
    go.transform().SetPosition(at);
    go.AddComponent<eng::BoxCollider>().SetSize(size);
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = eng::MeshBuilder().Box(size).Build(name);
    r.SetSharedMaterial(m);
    r.isStatic = true;
    return go;
}

void BuildCity() {
    eng::RenderSettings::ambientLight = {0.40f, 0.43f, 0.50f};
    eng::RenderSettings::skybox = eng::SkyMaterials::DayGradient({0.30f, 0.50f, 0.85f}, {0.78f, 0.86f, 0.95f}, {0.55f, 0.55f, 0.52f});
    GameObject& camera = GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    // High over the front row, looking steeply into the plaza so no building hides it.
    camera.transform().SetPosition({0, 34, -24});
    // Aiming comes after placing, since the direction depends on where the camera stands.
    camera.transform().LookAt(Vec3(0, 0, 1));
    camera.AddComponent<eng::Camera>().farClipPlane = 300.0f;
    GameObject& sun = GameObject::Create("Sun");
    sun.transform().SetEulerAngles({50, 30, 0});
    sun.AddComponent<eng::Light>();

    // The slab is 7 * 9 + 20 = 83 across, reaching 41.5 each way while the outer buildings end at
    // 30. Centred at -0.5 and 1 thick, its top is at height 0. The navigation bake looks for this
    // exact name.
    Solid("Ground", {0, -0.5f, 0}, {kGrid * kSpacing + 20, 1, kGrid * kSpacing + 20},
          eng::Material::Create({0.45f, 0.47f, 0.44f}, "Asphalt"));
    const auto concrete = eng::Material::Create({0.70f, 0.68f, 0.64f}, "Concrete");
    // Shifts the grid to centre on the origin: half is 27, so index 3 lands at 3 * 9 - 27 = 0. An
    // even grid would have no middle building to centre the plaza on.
    const float half = (kGrid - 1) * kSpacing * 0.5f;
    for (int x = 0; x < kGrid; ++x)
        for (int z = 0; z < kGrid; ++z) {
            // Skips indices 2 to 4 both ways, nine of the 49 cells. The nearest building faces
            // then stand 15 from the centre.
            if (std::abs(x - kGrid / 2) <= 1 && std::abs(z - kGrid / 2) <= 1) continue;  // the plaza
            // Varied but the same on every run: the remainder gives heights from 4 to 16 in steps
            // of 3. For x 1, z 0 it is 7 % 5 = 2, so the building is 10 high and its centre goes
            // at 5.
            const float height = 4.0f + static_cast<float>((x * 7 + z * 13) % 5) * 3.0f;
            Solid("Building", {x * kSpacing - half, height * 0.5f, z * kSpacing - half}, {6, height, 6}, concrete);
        }
}

void BuildBodies() {
    const auto crate = eng::Material::Create({0.80f, 0.55f, 0.25f}, "Crate");
    const auto ball = eng::Material::Create({0.30f, 0.50f, 0.85f}, "Ball");
    // One mesh and material per kind serve all the bodies. Painting one swaps the material its own
    // renderer points to, so the others keep their colour.
    const auto crateMesh = eng::MeshBuilder().Box({1, 1, 1}).Build("Crate");
    const auto ballMesh = eng::MeshBuilder().Sphere(0.5f).Build("Ball");
    for (int i = 0; i < kBodies; ++i) {
        // Every third body is a ball, which makes 10 balls and 20 crates.
        const bool isBall = i % 3 == 2;
        GameObject& go = GameObject::Create(isBall ? "Ball" : "Crate");
        // Start heights climb by 1.2, from 6 to 40.8 for the last, so the bodies land one after
        // another instead of all at once.
        go.transform().SetPosition({eng::Random::Range(-4.0f, 4.0f), 6.0f + i * 1.2f, eng::Random::Range(-4.0f, 4.0f)});
        go.transform().SetEulerAngles({eng::Random::Range(0.0f, 90.0f), eng::Random::Range(0.0f, 90.0f), 0});
        if (isBall) go.AddComponent<eng::SphereCollider>();
        else go.AddComponent<eng::BoxCollider>();
        go.AddComponent<eng::Rigidbody>().SetMass(isBall ? 0.5f : 2.0f);
        auto& r = go.AddComponent<eng::MeshRenderer>();
        r.mesh = isBall ? ballMesh : crateMesh;
        r.SetSharedMaterial(isBall ? ball : crate);
    }
}

void BuildZone() {
    // A low slab of the plaza, left of centre: whatever rolls or lands there turns green.
    GameObject& zone = GameObject::Create("PaintZone");
    // The zone covers x -8 to -2, z -6 to 6 and height 0 to 2. Bodies start between x -4 and 4, so
    // some drop straight into it and the walker at x 4 stays clear.
    zone.transform().SetPosition({-5, 1, 0});
    auto& box = zone.AddComponent<eng::BoxCollider>();
    box.SetSize({6, 2, 12});
    // As a trigger it lets bodies pass through and report their entry, and the navigation bake
    // skips it.
    box.SetTrigger(true);
    auto glass = eng::Material::Create({0.3f, 0.9f, 0.4f, 0.25f}, "ZoneGlass");
    auto& r = zone.AddComponent<eng::MeshRenderer>();
    r.mesh = eng::MeshBuilder().Box({6, 2, 12}).Build("PaintZone");
    r.SetSharedMaterial(glass);
    r.castShadows = false;
    zone.AddComponent<PaintZone>().paint = eng::Material::Create({0.25f, 0.85f, 0.35f}, "Painted");
}

}  // namespace

void RegisterPhysicsDemo() {
    eng::SceneManager::RegisterScene("physicsdemo", 101, [](eng::SceneBuild& build) {
        build.Step(BuildCity);
        build.Step(BuildBodies);
        build.Step(BuildZone);
        build.Step(BuildWalker);
        build.Step(BuildWavingRig);
        build.Step(BuildBeacon);
    });
}

}  // namespace content
