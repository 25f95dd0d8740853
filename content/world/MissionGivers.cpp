/*
 * Builds, for each planned spot, a trigger box carrying the mission, a glowing beacon over it and
 * a disc on the minimap. The spot's form decides the mission's flags, the shape of the sign and
 * the colour that beacon and disc share. Givers and discs hang under two separate roots, linked by
 * the icon list on the givers' root, and that root goes to the manager once it is filled.
 */
#include "content/world/MissionGivers.h"

#include "content/bodies/BodyKit.h"
#include "content/bodies/Spin.h"
#include "content/city/Layers.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/MeshBuilder.h"
#include "game/levelflow/HandleMapIcons.h"
#include "game/levelflow/MainManager.h"
#include "game/levelflow/MissionAssign.h"
#include "packages/minimap/MapPlan.h"
#include "packages/minimap/MinimapMarker.h"

#include <string>

namespace content {
namespace {

using eng::Color;

// Robot leaves the switch for the orange at the end, so a value outside the enum gets that colour
// too and every path returns one.
Color FormColour(MissionForm f) {
    switch (f) {
        case MissionForm::Car: return {0.25f, 0.6f, 1.0f, 1};
        case MissionForm::Bus: return {0.75f, 0.4f, 1.0f, 1};
        case MissionForm::Robot: break;
    }
    return {1.0f, 0.62f, 0.15f, 1};
}

/// A glowing ring on the ground, a light column and the form's sign floating over it.
eng::GameObject& Beacon(MissionForm form, eng::Transform& parent) {
    const Color c = FormColour(form);
    eng::MeshBuilder ring;
    ring.Torus(2.6f, 0.18f, Color::White(), eng::Pose({0, 0.2f, 0}), 32, 8);
    // Centred at 2.7 with a height of 5, the column runs from 0.2, the ring's own height, up to
    // 5.2; the sign is centred above it at 6.2.
    ring.Cylinder(0.5f, 5.0f, Color::White(), eng::Pose({0, 2.7f, 0}), 12);
    eng::MeshBuilder sign;
    switch (form) {
        case MissionForm::Robot:  // a fist: the fight on foot
            sign.RoundedBox({1.2f, 1.2f, 1.0f}, 0.25f, Color::White());
            sign.Box({0.5f, 0.8f, 0.6f}, Color::White(), eng::Pose({0, -0.9f, 0}));
            break;
        case MissionForm::Car:  // a car's profile
            sign.RoundedBox({2.0f, 0.6f, 0.8f}, 0.2f, Color::White());
            sign.RoundedBox({1.1f, 0.5f, 0.7f}, 0.15f, Color::White(), eng::Pose({0, 0.5f, 0}));
            break;
        case MissionForm::Bus:  // a ship's arrowhead
            sign.Cone(0.7f, 2.0f, Color::White(), eng::Pose({0, 0, 0}, {90, 0, 0}));
            break;
    }
    eng::GameObject& root = eng::GameObject::Create("Beacon", parent);
    // The meshes are plain white, so the colour comes from this material, which ring and sign
    // share. It emits 80% of its colour: the robot's {1, 0.62, 0.15} glows at about {0.8, 0.5,
    // 0.12}.
    auto glow = eng::Material::Create(c, "GiverGlow");
    glow->emission = {c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1};
    BodyKit::Part("Ring", root.transform(), ring.Build("GiverRing"), {glow});
    eng::GameObject& s = BodyKit::Part("Sign", root.transform(), sign.Build("GiverSign"), {glow}, {0, 6.2f, 0});
    // The sign is a part of its own so that it can turn while the ring and column stay still.
    s.AddComponent<Spin>();
    return root;
}

}  // namespace

void BuildMissionGivers(game::MainManager& mm, const std::vector<GiverSpot>& spots) {
    eng::GameObject& root = eng::GameObject::Create("Missions");
    auto& icons = root.AddComponent<game::HandleMapIcons>();
    eng::GameObject& markers = eng::GameObject::Create("MissionMarkers");
    int n = 0;
    for (const GiverSpot& spot : spots) {
        eng::GameObject& giver = BodyKit::Root("MissionGiver" + std::to_string(n++), "Mission", Layers::Pickup);
        giver.transform().SetParent(&root.transform(), false);
        giver.transform().SetPosition(spot.position);
        auto& box = giver.AddComponent<eng::BoxCollider>();
        // Six metres across reaches 3 m from the centre, just past the ring's outer edge at 2.6 +
        // 0.18 = 2.78. The centre at half the height rests the box on the ground.
        box.SetSize({6, 5, 6});
        box.SetCenter({0, 2.5f, 0});
        box.SetTrigger(true);
        auto& m = giver.AddComponent<game::MissionAssign>();
        m.isRobot = spot.form == MissionForm::Robot;
        m.isCar = spot.form == MissionForm::Car;
        m.isBus = spot.form == MissionForm::Bus;
        m.score = spot.score;
        m.missionStatement = spot.statement;
        Beacon(spot.form, giver.transform());

        auto& marker = minimap::MinimapMarker::Create("GiverMarker", minimap::MarkerShape::Disc, 14.0f,
                                                      FormColour(spot.form), Layers::Minimap, minimap::kMapPlaneY + 1.0f,
                                                      &markers.transform());
        // Keeps the giver's x and z but moves to the map plane. At 1 above it the disc stays below
        // the player's arrow, which is at 3.
        marker.transform().SetPosition({spot.position.x, minimap::kMapPlaneY + 1.0f, spot.position.z});
        // The discs are not children of the givers' root, so hiding that root does not hide them
        // by itself; this list is how its component reaches them.
        icons.icon.push_back(marker.gameObject());
    }
    mm.missionsObj = root;
}

}  // namespace content
