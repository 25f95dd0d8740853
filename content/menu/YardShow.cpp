// The life around the yard's showpieces, all in the played character's colours: a ring of its
// colour at the robot's feet, its car crossing the street behind the ring, its flying car taking
// one of three flights overhead, its flying bus cruising far off and its aeroplane passing high
// over the city. None of them takes taps; they are scenery that says "this is your team".
#include "content/bodies/AirVehicles.h"
#include "content/bodies/BodyKit.h"
#include "content/bodies/GroundVehicles.h"
#include "content/menu/MenuBodies.h"
#include "content/menu/MenuParts.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/core/Check.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "game/menu/FlyingCarStoreHandler.h"
#include "game/menu/JetAnimStoreHandler.h"
#include "game/menu/PlayerSelection.h"
#include "game/menu/PlayerStoreHandler.h"
#include "game/menu/StoreBusHandler.h"
#include "game/menu/StoreCarHandler.h"
#include "game/menu/StoreFlyingCarHandler.h"

#include <memory>

namespace content {
namespace {

using eng::Vec3;

/// Where the scenery moves (metres; the camera stands at z = -15 looking at +Z). The street runs
/// across the yard behind the display ring, wider than the view at that depth, so the car enters
/// and leaves off screen; the flights stay above the showpieces and below the top row of buttons.
namespace Scenery {
constexpr float streetZ = 34.0f, streetHalfLength = 75.0f, crossingSeconds = 7.0f;
constexpr Vec3 flightCentre{0.0f, 11.0f, 26.0f};
constexpr Vec3 busCruiseFrom{-32.0f, 13.0f, 48.0f}, busCruiseTo{32.0f, 13.0f, 48.0f};
constexpr float busCruiseSeconds = 24.0f;
constexpr float planeHeight = 32.0f, planeZ = 75.0f, planeHalfRun = 130.0f, planeRunSeconds = 9.0f,
                planeRestSeconds = 7.0f;
constexpr float ringRadius = 1.35f;
}  // namespace Scenery

eng::MeshRenderer* MeshOf(eng::GameObject& body, const char* part) {
    eng::Transform* t = body.transform().Find(part);
    eng::MeshRenderer* r = t ? t->gameObject().GetComponent<eng::MeshRenderer>() : nullptr;
    ENG_CHECK(r, "a yard vehicle needs a renderer named as its prefab names it; rebuild it with the bodies' Make* functions");
    return r;
}

/// An animator on `go` playing `clip` in a loop from the start.
void Loop(eng::GameObject& go, eng::ClipPtr clip) {
    auto ctrl = std::make_shared<eng::AnimatorController>();
    ctrl->AddState(clip->name, clip);
    go.AddComponent<eng::Animator>().SetController(ctrl);
}

/// The robot stands in a ring of its character's colour (the ring takes its paint when the menu starts).
void FeetRing(MenuParts& parts, const Vec3& robotAt) {
    static const eng::MeshPtr ring =
        eng::MeshBuilder().Torus(Scenery::ringRadius, 0.09f, eng::Color::White(), eng::Mat4(1), 36, 6).Build("PlayerRing");
    eng::GameObject& go = eng::GameObject::Create("PlayerRing");
    go.transform().SetPosition(robotAt + Vec3(0, 0.04f, 0));
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = ring;
    r.SetMaterials({NeutralMaterials().primary});
    r.castShadows = false;
    auto& skin = go.AddComponent<game::PlayerStoreHandler>();
    skin.body = r;
    skin.mats = MenuBodies::PerCharacter(&SkinMaterials::primary);
    parts.yardSkins.emplace_back(skin);
}

/// The played character's car crossing the street behind the ring, again and again.
void StreetCar(MenuParts& parts, int who) {
    eng::GameObject& holder = eng::GameObject::Create("StreetCar");
    eng::GameObject& car = MenuBodies::Place(MakeCar(who), holder.transform(), "Model", Vec3(0), {0, 90, 0});
    // The shell in the character's colour, its trim in the street's plain grey: the animated model's rule.
    auto& skin = car.AddComponent<game::StoreCarHandler>();
    skin.body = MeshOf(car, "Body");
    skin.carMaterials = MenuBodies::PerCharacter(&SkinMaterials::primary);
    skin.defaultMaterial = NeutralMaterials().secondary;
    skin.isAnimation = true;
    skin.isMainMenu = true;
    parts.yardSkins.emplace_back(skin);
    const float x = Scenery::streetHalfLength, z = Scenery::streetZ;
    Loop(holder, eng::ClipBuilder("Cross")
                     .Key("", 0, {-x, 0, z})
                     .Key("", Scenery::crossingSeconds, {x, 0, z})
                     .Loop()
                     .Build());
}

/// The flying car: wings out, three flights to choose from, one drawn each time it is shown.
void FlyingCar(MenuParts& parts, int who) {
    eng::GameObject& holder = eng::GameObject::Create("FlyingCarShow");
    holder.transform().SetPosition(Scenery::flightCentre);
    eng::GameObject& car = MenuBodies::Place(MakeFlyingCar(who), holder.transform(), "Model", Vec3(0), Vec3(0), 0.8f);
    for (const char* wing : {"LeftWing", "RightWing"})
        if (eng::Transform* w = car.transform().Find(wing)) w->SetLocalEulerAngles({0, 0, 0});
    const Vec3 c = Scenery::flightCentre;
    // Hovering like a helicopter and turning on the spot.
    eng::ClipPtr heliCar = eng::ClipBuilder("HeliCar")
                               .Key("", 0, c)
                               .Key("", 1.5f, c + Vec3(0, 1.2f, 0), eng::Ease::EaseInOut)
                               .Key("", 3.0f, c, eng::Ease::EaseInOut)
                               .KeyEuler("", 0, {0, 0, 0})
                               .KeyEuler("", 3.0f, {0, 180, 0})
                               .KeyEuler("", 6.0f, {0, 359, 0})
                               .Length(6.0f)
                               .Loop()
                               .Build();
    // A wide circuit over the yard, banking into the turns.
    eng::ClipBuilder circuit("CarAir");
    for (int k = 0; k <= 8; ++k) {
        const float a = glm::radians(45.0f * static_cast<float>(k));
        circuit.Key("", k * 1.0f, c + Vec3(std::sin(a) * 14.0f, 0, std::cos(a) * 6.0f));
        circuit.KeyEuler("", k * 1.0f, {0, 90.0f + 45.0f * static_cast<float>(k), -20});
    }
    // A figure of eight, climbing on one loop and diving on the other.
    eng::ClipBuilder eight("CarAir02");
    for (int k = 0; k <= 8; ++k) {
        const float a = glm::radians(45.0f * static_cast<float>(k));
        eight.Key("", k * 1.2f, c + Vec3(std::sin(a) * 12.0f, std::sin(a) * 2.0f, std::sin(2 * a) * 4.0f));
        eight.KeyEuler("", k * 1.2f, {0, 90.0f + 30.0f * std::cos(a), 0});
    }
    auto ctrl = std::make_shared<eng::AnimatorController>();
    ctrl->AddState("HeliCar", heliCar);
    ctrl->AddState("CarAir", circuit.Loop().Build());
    ctrl->AddState("CarAir02", eight.Loop().Build());
    auto& anim = holder.AddComponent<eng::Animator>();
    anim.SetController(ctrl);
    // Added after its animator, so the flight it draws on show is the one that plays.
    auto& skin = holder.AddComponent<game::FlyingCarStoreHandler>();
    skin.anim = anim;
    skin.body = {MeshOf(car, "Body"), MeshOf(car, "LeftWing"), MeshOf(car, "RightWing")};
    skin.carMaterials = MenuBodies::PerCharacter(&SkinMaterials::primary);
    skin.isAnimation = true;
    parts.yardSkins.emplace_back(skin);
}

/// The flying bus cruising far off, its wings in the character's colour and its shell painted as the bus's.
void FlyingBus(MenuParts& parts, int who) {
    eng::GameObject& holder = eng::GameObject::Create("FlyingBusShow");
    eng::GameObject& bus = MenuBodies::Place(MakeFlyingBus(who), holder.transform(), "Model", Vec3(0), {0, 90, 0}, 0.6f);
    auto& wings = bus.AddComponent<game::StoreFlyingCarHandler>();
    wings.body = {MeshOf(bus, "LeftWing"), MeshOf(bus, "RightWing")};
    wings.heliMaterials = MenuBodies::PerCharacter(&SkinMaterials::primary);
    wings.isMainMenu = true;
    parts.yardSkins.emplace_back(wings);
    parts.yardSkins.emplace_back(MenuBodies::SkinBus(bus, false));
    Loop(holder, eng::ClipBuilder("Cruise")
                     .Key("", 0, Scenery::busCruiseFrom)
                     .Key("", Scenery::busCruiseSeconds * 0.5f, Scenery::busCruiseTo, eng::Ease::EaseInOut)
                     .Key("", Scenery::busCruiseSeconds, Scenery::busCruiseFrom, eng::Ease::EaseInOut)
                     .KeyEuler("", 0, {0, 0, 0})
                     .KeyEuler("", Scenery::busCruiseSeconds * 0.49f, {0, 0, 0})
                     .KeyEuler("", Scenery::busCruiseSeconds * 0.51f, {0, 180, 0})
                     .KeyEuler("", Scenery::busCruiseSeconds * 0.99f, {0, 180, 0})
                     .KeyEuler("", Scenery::busCruiseSeconds, {0, 0, 0})
                     .Loop()
                     .Build());
}

/// The team's aeroplane passes high over the city, rests out of sight, and passes again.
void Aeroplane(MenuParts& parts) {
    eng::GameObject& holder = eng::GameObject::Create("AeroplaneShow");
    eng::GameObject& plane = MenuBodies::Place(MakeAeroplane(), holder.transform(), "Model", Vec3(0), {0, -90, 0});
    auto& skin = plane.AddComponent<game::JetAnimStoreHandler>();
    skin.body = {MeshOf(plane, "Body")};
    skin.mats = MenuBodies::PerCharacter(&SkinMaterials::primary);
    parts.yardSkins.emplace_back(skin);
    const float h = Scenery::planeHeight, z = Scenery::planeZ, x = Scenery::planeHalfRun;
    Loop(holder, eng::ClipBuilder("Pass")
                     .Key("", 0, {x, h, z})
                     .Key("", Scenery::planeRunSeconds, {-x, h, z})
                     .Key("", Scenery::planeRunSeconds + Scenery::planeRestSeconds, {-x, h, z})
                     .Loop()
                     .Build());
}

}  // namespace

void BuildYardShow(MenuParts& parts) {
    const int who = game::PlayerSelection::selectedPlayerIndex;
    ENG_CHECK(parts.robotShowpiece, "BuildYardShow runs after BuildMenuWorld, which stands the robot showpiece in the yard");
    if (parts.robotShowpiece) FeetRing(parts, parts.robotShowpiece->transform().position());
    StreetCar(parts, who);
    FlyingCar(parts, who);
    FlyingBus(parts, who);
    Aeroplane(parts);
}

}  // namespace content
