/*
 * Lists each body with its tag, physics kind, attach points, builder and width, and can set the
 * whole list out in a row. The table is put together on the first request and then only read. Its
 * entries describe what the builders produce but do not configure them, so a renamed part, changed
 * tag or different physics in a builder must be matched here by hand.
 */
#include "content/bodies/BodyCatalog.h"

#include "content/bodies/AirVehicles.h"
#include "content/bodies/Boards.h"
#include "content/bodies/CharacterSkins.h"
#include "content/bodies/GroundVehicles.h"
#include "content/bodies/Pickups.h"
#include "content/bodies/RobotBody.h"
#include "content/bodies/RobotRig.h"
#include "engine/core/Prefab.h"

namespace content {
namespace {

// Copies the path pointers, not the text, so the entries rely on strings that last for the whole
// program.
std::vector<const char*> RobotPoints() { return std::vector<const char*>(std::begin(RobotRig::kAllPaths), std::end(RobotRig::kAllPaths)); }
std::vector<const char*> Wheels() { return {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}; }
// Takes the first list by value, so the caller's temporary can be extended and returned.
std::vector<const char*> Plus(std::vector<const char*> a, std::initializer_list<const char*> b) {
    a.insert(a.end(), b);
    return a;
}

// Nine entries per character come first, followed by eight that exist once.
std::vector<BodyEntry> MakeCatalog() {
    std::vector<BodyEntry> c;
    using P = BodyPhysics;
    for (int i = 0; i < kCharacterCount; ++i) {
        // The leading space is part of the suffix, so "Car" + who gives a two-word name.
        const std::string who = std::string(" ") + kCharacterSkins[static_cast<size_t>(i)].name;
        // The index is captured by value because the builder runs long after the loop has ended.
        // The written return type matters too: without it the lambda would return a GameObject by
        // value, not a reference to the one built.
        c.push_back({"Robot" + who, "Player", P::Dynamic, false, RobotPoints(), [i]() -> eng::GameObject& { return MakeRobot(i); }, 4});
        c.push_back({"Car" + who, "Player", P::Dynamic, false, Plus(Wheels(), {"NitroExhaust", "MiniGun", "CameraTarget"}),
                     [i]() -> eng::GameObject& { return MakeCar(i); }, 4});
        c.push_back({"Bus" + who, "Player", P::Dynamic, false, Plus(Wheels(), {"NitroExhaust", "MiniGun", "CameraTarget"}),
                     [i]() -> eng::GameObject& { return MakeBus(i); }, 5});
        c.push_back({"Helicopter" + who, "Player", P::Floating, false, {"Rotor", "TailRotor", "GunPoint", "CameraTarget"},
                     [i]() -> eng::GameObject& { return MakeHelicopter(i); }, 11});
        c.push_back({"Spaceship" + who, "Player", P::Floating, false, {"LeftGun", "RightGun", "Thruster", "CameraTarget"},
                     [i]() -> eng::GameObject& { return MakeSpaceship(i); }, 10});
        // Spacing has to cover the widest part: the wings reach 1.0 + 2.4 = 3.4 to each side, 6.8
        // in all, hence 7.
        c.push_back({"FlyingCar" + who, "Player", P::Dynamic, false, Plus(Wheels(), {"LeftWing", "RightWing", "Thruster"}),
                     [i]() -> eng::GameObject& { return MakeFlyingCar(i); }, 7});
        c.push_back({"FlyingBus" + who, "Player", P::Dynamic, false, Plus(Wheels(), {"LeftWing", "RightWing", "FrontRotor", "RearRotor", "Thruster"}),
                     [i]() -> eng::GameObject& { return MakeFlyingBus(i); }, 11});
        c.push_back({"Hoverboard" + who, "Hoverboard", P::Kinematic, true, {"FootPoint"},
                     [i]() -> eng::GameObject& { return MakeHoverboard(i); }, 2});
        c.push_back({"Skateboard" + who, "Skateboard", P::Kinematic, true, {"FootPoint"},
                     [i]() -> eng::GameObject& { return MakeSkateboard(i); }, 2});
    }
    c.push_back({"Aeroplane", "Airplane", P::Kinematic, false, {"PropellerL", "PropellerR", "JumpDoor", "airplaneCamera"}, MakeAeroplane, 32});
    c.push_back({"EnemyRobot", "Enemy", P::Dynamic, false,
                 Plus(RobotPoints(), {"attackPos"}), MakeEnemyRobot, 5});
    // Nested parts are given as slash-separated paths from the root. The lambda fixes the
    // builder's argument at 0, since build takes none.
    c.push_back({"Pedestrian", "Target", P::Dynamic, false, {"Pelvis", "Pelvis/Torso/Head"}, []() -> eng::GameObject& { return MakePedestrian(0); }, 2});
    c.push_back({"Coin", "Coin", P::Kinematic, true, {"Face"}, MakeCoin, 2});
    c.push_back({"Diamond", "Diamond", P::Kinematic, true, {"Gem"}, MakeDiamond, 2});
    c.push_back({"HealthPortal", "Health", P::Kinematic, true, {"Ring", "Swirl"}, MakeHealthPortal, 7});
    c.push_back({"NitroStation", "NosFillingStation", P::Kinematic, true, {"Station"}, MakeNitroStation, 11});
    c.push_back({"TeleportPortal", "TeleportToDesert", P::Kinematic, true, {"Ring", "Swirl"}, MakeTeleportPortal, 7});
    return c;
}

}  // namespace

const std::vector<BodyEntry>& BodyCatalog() {
    // A function-local static is initialised once, even with several threads calling, and the
    // returned reference stays valid until the program exits.
    static const std::vector<BodyEntry> catalog = MakeCatalog();
    return catalog;
}

// Half the spacing is added before a body and half after, so neighbours sit apart by the mean of
// their widths: a car (4) and the bus after it (5) are 4.5 apart.
void LineUpBodies(eng::Transform& parent) {
    float x = 0;
    for (const BodyEntry& e : BodyCatalog()) {
        x += e.spacing * 0.5f;
        // As a template, so each body wakes only once it is whole and in its place.
        const eng::Vec3 at = parent.TransformPoint({x, 0, 0});
        // The half turn is applied inside the parent's rotation, so the row still faces the
        // parent's own -Z when the parent is turned.
        eng::Instantiate(eng::Prefab{e.name, e.build}, at, parent.rotation() * eng::QuatFromEuler({0, 180, 0}), &parent);
        x += e.spacing * 0.5f;
    }
}

}  // namespace content
