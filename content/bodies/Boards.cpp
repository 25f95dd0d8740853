/*
 * Makes the two rideable boards, which differ only in mesh, name, tag and materials. Each maker
 * builds its mesh once, picks the character's materials in submesh order and hands both to a
 * shared helper that adds the foot point, trigger box and kinematic body.
 */
#include "content/bodies/Boards.h"

#include "content/bodies/BodyKit.h"
#include "content/city/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshBuilder.h"

namespace content {
namespace {

using eng::Color;
using eng::MeshBuilder;

// Mesh and materials are taken by value and moved on to the part, so the caller's static mesh
// handle stays intact.
eng::GameObject& Board(const char* name, const char* tag, eng::MeshPtr mesh, std::vector<eng::MaterialPtr> materials) {
    eng::GameObject& root = BodyKit::Root(name, tag, Layers::Pickup);
    BodyKit::Part("Deck", root.transform(), std::move(mesh), std::move(materials));
    BodyKit::Point("FootPoint", root.transform(), {0, 0.35f, 0});
    auto& box = root.AddComponent<eng::BoxCollider>();
    // Slightly larger than either deck, and centred at half its height so that it starts at ground
    // level.
    box.SetSize({1.0f, 0.6f, 2.6f});
    box.SetCenter({0, 0.3f, 0});
    box.SetTrigger(true);
    root.AddComponent<eng::Rigidbody>().SetKinematic(true);
    return root;
}

}  // namespace

eng::GameObject& MakeHoverboard(int character) {
    static const eng::MeshPtr mesh = [] {
        MeshBuilder b;
        b.RoundedBox({0.9f, 0.15f, 2.4f}, 0.07f, Color::White(), eng::Pose({0, 0.3f, 0}));
        b.NewSubMesh();
        for (float z : {-0.8f, 0.8f}) b.Cylinder(0.3f, 0.1f, Color::White(), eng::Pose({0, 0.18f, z}), 12);  // lift pads
        return b.Build("Hoverboard");
    }();
    const SkinMaterials& m = SkinMaterialsOf(character);
    return Board("Hoverboard", "Hoverboard", mesh, {m.primary, m.glow});
}

eng::GameObject& MakeSkateboard(int character) {
    static const eng::MeshPtr mesh = [] {
        MeshBuilder b;
        b.RoundedBox({0.8f, 0.08f, 2.2f}, 0.04f, Color::White(), eng::Pose({0, 0.22f, 0}));
        b.NewSubMesh();
        // The wheel centres are one wheel radius (0.08) above zero, so the wheels just touch the
        // ground.
        for (float z : {-0.7f, 0.7f})
            for (float x : {-0.3f, 0.3f}) b.Cylinder(0.08f, 0.08f, Color::White(), eng::Pose({x, 0.08f, z}, {0, 0, 90}), 8);
        return b.Build("Skateboard");
    }();
    const SkinMaterials& m = SkinMaterialsOf(character);
    return Board("Skateboard", "Skateboard", mesh, {m.accent, m.dark});
}

}  // namespace content
