/*
 * Places a solid ramp at each given foot, with a trigger box across its high end. The slopes share
 * one mesh and one material, made on the first call and kept for later ones. The collider is
 * filled from the same mesh that is drawn, so a change of shape reaches both.
 */
#include "content/world/StuntSlopes.h"

#include "content/city/CityPalette.h"
#include "content/city/Layers.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace content {
namespace {

constexpr eng::Vec3 kSlopeSize{10.0f, 4.0f, 24.0f};  // width, height, length

}  // namespace

void BuildStuntSlopes(const std::vector<eng::Vec3>& feet) {
    static const eng::MeshPtr mesh = [] {
        eng::MeshBuilder b;
        // Raised by half its height, 2 m, so the base lies at y = 0 and the slope can be placed by
        // its ground point.
        b.Wedge(kSlopeSize, CityPalette::kRampYellow, eng::Pose({0, kSlopeSize.y * 0.5f, 0}));
        for (float x : {-kSlopeSize.x * 0.5f + 0.4f, kSlopeSize.x * 0.5f - 0.4f})
            b.Box({0.3f, 0.3f, kSlopeSize.z}, CityPalette::kRampDark, eng::Pose({x, 0.15f, 0}));
        return b.Build("StuntSlope");
    }();
    static const auto paint = eng::Material::Create(eng::Color::White(), "StuntSlope");
    eng::GameObject& root = eng::GameObject::Create("StuntSlopes");
    for (const eng::Vec3& foot : feet) {
        eng::GameObject& slope = eng::GameObject::Create("StuntSlope", root.transform());
        slope.tag = "Ground";
        slope.layer = Layers::Ground;
        // The foot marks the low end while the mesh is centred on its length, so it moves 12 m
        // along +Z: a foot at z = 0 gives a ramp from 0 to 24.
        slope.transform().SetPosition(foot + eng::Vec3{0, 0, kSlopeSize.z * 0.5f});
        auto& r = slope.AddComponent<eng::MeshRenderer>();
        r.mesh = mesh;
        r.SetSharedMaterial(paint);
        std::vector<int> indices(mesh->indices.begin(), mesh->indices.end());
        slope.AddComponent<eng::MeshCollider>().SetMesh(mesh->positions, indices);
        // Across the top edge: whatever leaves the slope there has made the stunt.
        eng::GameObject& lip = eng::GameObject::Create("SlopeStuntTrigger", slope.transform());
        lip.tag = "SlopeStuntTrigger";
        lip.layer = Layers::Pickup;
        // The box spans 3.5 to 6.5 m in height over the last metre of the ramp. The surface there
        // is already about 3.8 m high, so no gap is left under the trigger.
        lip.transform().SetLocalPosition({0, kSlopeSize.y + 1.0f, kSlopeSize.z * 0.5f - 0.5f});
        auto& box = lip.AddComponent<eng::BoxCollider>();
        box.SetSize({kSlopeSize.x, 3.0f, 1.0f});
        box.SetTrigger(true);
    }
}

}  // namespace content
