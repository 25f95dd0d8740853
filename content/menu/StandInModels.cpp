/*
 * Assembles the menu's simple models from primitive shapes and makes the materials that colour
 * them. Each mesh function fills a builder, and NewSubMesh closes slot 0 and sends the shapes
 * after it to slot 1. Models stand near y = 0 and face negative z. A mesh function builds a new
 * mesh on every call, whereas the materials are made once and shared, so altering one alters every
 * model that wears it.
 */
#include "content/menu/StandInModels.h"

#include "content/menu/MenuTuning.h"
#include "engine/render/MeshBuilder.h"

namespace content::StandIn {

using eng::Color;
using eng::MeshBuilder;
using eng::Pose;

namespace {
// White vertices leave the colour to the material, so one mesh can wear any paint.
const Color kWhite = Color::White();
const Color kGlass{0.55f, 0.75f, 0.95f};
}  // namespace

eng::MeshPtr Robot() {
    MeshBuilder b;
    b.RoundedBox({1.4f, 1.5f, 0.85f}, 0.15f, kWhite, Pose({0, 2.4f, 0}));  // chest
    b.RoundedBox({0.62f, 0.52f, 0.58f}, 0.12f, kWhite, Pose({0, 3.45f, 0}));  // head
    for (float s : {-1.0f, 1.0f}) {
        // The factor s mirrors the arm to the other side and also flips its 8 degree lean, keeping
        // the body symmetrical.
        b.Capsule(0.22f, 1.35f, kWhite, Pose({s * 1.0f, 2.15f, 0}, {0, 0, s * 8.0f}));  // arm
        b.Capsule(0.26f, 1.55f, kWhite, Pose({s * 0.34f, 0.8f, 0}));                    // leg
    }
    b.NewSubMesh();
    b.Box({1.05f, 0.36f, 0.62f}, kWhite, Pose({0, 1.55f, 0}));  // waist
    // The head's front face is at z = -0.29 and the visor spans -0.33 to -0.27, so it stands out
    // instead of being buried.
    b.Box({0.48f, 0.09f, 0.06f}, kWhite, Pose({0, 3.5f, -0.3f}));  // visor
    for (float s : {-1.0f, 1.0f}) {
        b.Sphere(0.3f, kWhite, Pose({s * 0.88f, 2.95f, 0}));
        // The foot is 0.22 high and centred at 0.11, so its sole rests on y = 0.
        b.Box({0.42f, 0.22f, 0.64f}, kWhite, Pose({s * 0.34f, 0.11f, -0.08f}));
    }
    return b.Build("StandInRobot");
}

eng::MeshPtr Car() {
    MeshBuilder b;
    b.RoundedBox({1.9f, 0.6f, 4.2f}, 0.18f, kWhite, Pose({0, 0.65f, 0}));
    b.RoundedBox({1.6f, 0.55f, 2.0f}, 0.2f, kWhite, Pose({0, 1.2f, 0.2f}));
    b.NewSubMesh();
    // Each wheel is turned 90 degrees to lay its axis along x, and its centre height equals its
    // radius, so it touches the ground.
    for (float x : {-0.95f, 0.95f})
        for (float z : {-1.35f, 1.35f}) b.Cylinder(0.38f, 0.3f, kWhite, Pose({x, 0.38f, z}, {0, 0, 90}));
    b.Box({1.5f, 0.42f, 0.05f}, kGlass, Pose({0, 1.22f, -0.82f}, {-25, 0, 0}));
    return b.Build("StandInCar");
}

eng::MeshPtr Bus() {
    MeshBuilder b;
    b.RoundedBox({2.4f, 2.4f, 7.5f}, 0.25f, kWhite, Pose({0, 1.75f, 0}));
    b.NewSubMesh();
    for (float x : {-1.2f, 1.2f})
        for (float z : {-2.6f, 2.6f}) b.Cylinder(0.5f, 0.36f, kWhite, Pose({x, 0.5f, z}, {0, 0, 90}));
    // The body's side is at 1.2 and the glass is centred at 1.21, just proud of it, so the two
    // surfaces do not coincide and flicker.
    for (float s : {-1.0f, 1.0f}) b.Box({0.05f, 0.7f, 6.2f}, kGlass, Pose({s * 1.21f, 2.2f, 0}));
    b.Box({2.0f, 0.9f, 0.05f}, kGlass, Pose({0, 2.1f, -3.76f}));
    return b.Build("StandInBus");
}

eng::MeshPtr Heli() {
    // Rotors and skids first (slot 0), the fuselage second (slot 1): the menu paints slot 1 only.
    MeshBuilder b;
    b.Box({0.3f, 0.12f, 6.0f}, kWhite, Pose({0, 2.55f, 0}));
    b.Box({6.0f, 0.12f, 0.3f}, kWhite, Pose({0, 2.55f, 0}));
    for (float s : {-1.0f, 1.0f}) b.Box({0.12f, 0.12f, 2.4f}, kWhite, Pose({s * 0.7f, 0.2f, 0}));
    b.Box({0.1f, 0.9f, 0.5f}, kWhite, Pose({0, 2.0f, 4.2f}));
    b.NewSubMesh();
    b.Sphere(1.1f, kWhite, Pose({0, 1.4f, 0}, {0, 0, 0}, {1.0f, 0.9f, 1.5f}));
    // The boom spans z = 0.9 to 4.3, starting inside the fuselage and ending within the tail fin.
    b.Cylinder(0.22f, 3.4f, kWhite, Pose({0, 1.6f, 2.6f}, {90, 0, 0}));
    return b.Build("StandInHeli");
}

eng::MeshPtr SpaceShip() {
    MeshBuilder b;
    // Tilted by -90 degrees, the cone's tip points to negative z, the front of the ship.
    b.Cone(0.9f, 4.4f, kWhite, Pose({0, 1.5f, 0}, {-90, 0, 0}));
    b.Wedge({4.6f, 0.18f, 2.2f}, kWhite, Pose({0, 1.3f, 0.9f}));
    b.NewSubMesh();
    b.Sphere(0.45f, kGlass, Pose({0, 1.85f, -0.5f}, {0, 0, 0}, {1, 0.7f, 1.6f}));
    for (float s : {-1.0f, 1.0f}) b.Cylinder(0.28f, 1.2f, kWhite, Pose({s * 0.9f, 1.35f, 2.2f}, {90, 0, 0}));
    return b.Build("StandInSpaceShip");
}

eng::MeshPtr HintArrow() {
    MeshBuilder b;
    // Turned over so that the tip points down, with the shaft above it.
    b.Cone(0.45f, 0.8f, kWhite, Pose({0, 0, 0}, {180, 0, 0}));
    b.Cylinder(0.16f, 0.7f, kWhite, Pose({0, 0.7f, 0}));
    return b.Build("HintArrow");
}

const std::vector<eng::MaterialPtr>& PaintMaterials() {
    // Built on the first call and kept for the life of the program. Entry i belongs to
    // MenuTuning::Paints[i], in step with TrimMaterials.
    static const std::vector<eng::MaterialPtr> list = [] {
        std::vector<eng::MaterialPtr> out;
        for (size_t i = 0; i < MenuTuning::Paints.size(); ++i)
            out.push_back(eng::Material::Create(MenuTuning::Paints[i].body, "Paint" + std::to_string(i)));
        return out;
    }();
    return list;
}

const std::vector<eng::MaterialPtr>& TrimMaterials() {
    static const std::vector<eng::MaterialPtr> list = [] {
        std::vector<eng::MaterialPtr> out;
        for (size_t i = 0; i < MenuTuning::Paints.size(); ++i) {
            auto m = eng::Material::Create(MenuTuning::Paints[i].trim, "Trim" + std::to_string(i));
            const Color g = MenuTuning::Paints[i].glow;
            // Only 15 percent of the glow colour is emitted, so a channel of 0.8 becomes 0.12 and
            // the trim shines faintly.
            m->emission = {g.r * 0.15f, g.g * 0.15f, g.b * 0.15f};
            out.push_back(m);
        }
        return out;
    }();
    return list;
}

eng::MaterialPtr DefaultTrim() {
    static const eng::MaterialPtr m = eng::Material::Create({0.22f, 0.23f, 0.26f}, "DefaultTrim");
    return m;
}

}  // namespace content::StandIn
