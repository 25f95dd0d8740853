/*
 * Builds the row of targets and the score sign behind them, and wires each target to the sign. The
 * sign is made first because the targets keep a reference to it. Sharing follows what changes at
 * run time: meshes and the face texture are shared, while each lamp and target gets its own
 * material.
 */
#include "content/garage/ShootingRange.h"

#include "content/garage/GarageLayout.h"
#include "content/garage/RangeSign.h"
#include "content/garage/RangeTarget.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/TextureGen.h"
#include "engine/ui/Text.h"

namespace content::garage {
namespace {

using eng::Color;
using eng::MeshBuilder;
using eng::Pose;

}  // namespace

// The label may be null; the sign then shows hits on its lamps alone. Positions below are relative
// to the range, which lies in line with the car's start.
RangeSign& BuildShootingRange(eng::Text* label) {
    eng::GameObject& range = eng::GameObject::Create("ShootingRange");
    range.transform().SetPosition({kStraightX, 0, kRangeZ});

    // The sign: a board on two posts with ten lamps.
    eng::GameObject& board = eng::GameObject::Create("RangeSign", range.transform());
    board.transform().SetLocalPosition({0, 0, 8});
    auto& br = board.AddComponent<eng::MeshRenderer>();
    br.mesh = MeshBuilder()
                  .Box({14, 2.2f, 0.3f}, {0.15f, 0.16f, 0.2f}, Pose({0, 5.0f, 0}))
                  .Box({0.3f, 4.0f, 0.3f}, {0.4f, 0.4f, 0.42f}, Pose({-6.5f, 2.0f, 0}))
                  .Box({0.3f, 4.0f, 0.3f}, {0.4f, 0.4f, 0.42f}, Pose({6.5f, 2.0f, 0}))
                  .Build("SignBoard");
    br.SetSharedMaterial(eng::Material::Create(Color::White(), "SignBoard"));
    auto& sign = board.AddComponent<RangeSign>();
    sign.label = label;
    const eng::MeshPtr lampMesh = MeshBuilder().Sphere(0.4f, Color::White(), eng::Mat4(1), 12, 8).Build("Lamp");
    for (int i = 0; i < 10; ++i) {
        eng::GameObject& lamp = eng::GameObject::Create("Lamp", board.transform());
        // Ten lamps 1.2 apart run from -5.4 to 5.4, centred on the board. They are set towards -z,
        // the side the car comes from.
        lamp.transform().SetLocalPosition({-5.4f + 1.2f * static_cast<float>(i), 5.0f, -0.2f});
        auto& lr = lamp.AddComponent<eng::MeshRenderer>();
        lr.mesh = lampMesh;
        auto m = eng::Material::Create({0.2f, 0.3f, 0.22f}, "Lamp");
        lr.SetSharedMaterial(m);
        // The sign keeps the same material the lamp is drawn with, so changing its emission lights
        // the lamp. The order added is the order lit.
        sign.lamps.push_back(m);
    }

    // Targets: round boards on a post, each with its own paint so it can flash alone.
    auto face = eng::TextureGen::Checker(64, 4, {0.95f, 0.95f, 0.95f}, {0.85f, 0.1f, 0.1f});
    const eng::MeshPtr mesh = MeshBuilder()
                                  .Cylinder(0.9f, 0.12f, Color::White(), Pose({0, 1.6f, 0}, {90, 0, 0}), 20)
                                  .Box({0.15f, 1.2f, 0.15f}, {0.3f, 0.3f, 0.3f}, Pose({0, 0.6f, 0.1f}))
                                  .Build("Target");
    for (int i = 0; i < kTargetCount; ++i) {
        // Centres the row for any count: five targets at spacing 5 stand at -10, -5, 0, 5 and 10.
        const float x = (static_cast<float>(i) - (kTargetCount - 1) * 0.5f) * kTargetSpacing;
        eng::GameObject& t = eng::GameObject::Create("Target", range.transform());
        t.transform().SetLocalPosition({x, 0, 0});
        auto& r = t.AddComponent<eng::MeshRenderer>();
        r.mesh = mesh;
        auto paint = eng::Material::Create(Color::White(), "TargetPaint");
        paint->texture = face;
        r.SetSharedMaterial(paint);
        auto& box = t.AddComponent<eng::BoxCollider>();
        // Covers post and board together: the disc is centred at 1.6 with radius 0.9, so its top
        // is at 2.5, the box's height. A shot beside the post but inside the box also counts.
        box.SetSize({1.8f, 2.5f, 0.3f});
        box.SetCenter({0, 1.25f, 0});
        auto& target = t.AddComponent<RangeTarget>();
        target.maxHealth = kTargetHealth;
        target.sign = &sign;
        // The same material the renderer uses, so the flash shows on this target only.
        target.paint = paint;
    }
    return sign;
}

}  // namespace content::garage
