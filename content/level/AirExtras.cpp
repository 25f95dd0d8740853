/*
 * Adds three extras to flying forms that are already built: a boost for the spaceship, a reset for
 * the spaceship and the flying car, and fans on the flying car. The canvases, bodies and cameras
 * are read out of TransformHandler once, at build time, so they must be stored there before the
 * call; a button or fan whose canvas or body is missing is left out. The buttons reach their
 * components through Refs that are tested at each press.
 */
#include "content/level/AirExtras.h"

#include "content/bodies/BodyKit.h"
#include "content/bodies/CharacterSkins.h"
#include "content/level/ButtonHotkey.h"
#include "content/uikit/UiKit.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "game/levelflow/MainManager.h"
#include "game/transform/AeroPlaneResetCustom.h"
#include "game/transform/FlyingCarWingsRotationCustom.h"
#include "game/transform/HoldButton.h"
#include "game/transform/NitroCustomAirPlane.h"
#include "game/transform/TransformHandler.h"
#include "packages/drone/DroneFlight.h"
#include "packages/drone/FlightCamera.h"

namespace content {
namespace {

using game::TransformHandler;
using namespace UiKit;

/// Reset points: open sky over the landing plaza, high above the roofs round it.
constexpr float kResetHeight = 45.0f;
// Offsets from the landing plaza, within 16 units of it on the level. With the plaza at {0, 0, 0}
// the second point lies at {12, 45, 8}.
constexpr eng::Vec3 kResetOffsets[] = {{0, 0, 0}, {12, 0, 8}, {-10, 0, 12}, {8, 0, -12}};

void BuildBoost(TransformHandler& th) {
    if (!th.spaceShipCanvas || !th.spaceShip) return;
    auto& boost = th.spaceShipCanvas->AddComponent<game::NitroCustomAirPlane>();
    boost.aeroPlane = th.spaceShip->GetComponent<drone::DroneFlight>();
    if (th.spaceShipCam) boost.chaseCamera = th.spaceShipCam->GetComponentInChildren<eng::Camera>(true);
    // Beside the spaceship's RESET, pinned from the same corner, so neither lies on the other.
    eng::Image& button = Rounded("Boost", th.spaceShipCanvas->transform(), {0.2f, 0.55f, 1.0f, 0.85f}, {1, 1},
                                 {180, 90}, {-260, -540});
    Caption("Text", button.transform(), "BOOST", 36, eng::Color::White());
    ButtonHotkey::CaptionBelow(button.gameObject(), "SHIFT");
    eng::Ref<game::NitroCustomAirPlane> ref = boost;
    // A boost needs both the press and the release, so it uses HoldButton and not Action, which
    // takes a single click callback.
    auto& hold = button.gameObject().AddComponent<game::HoldButton>();
    hold.onDown = [ref] {
        if (ref) ref->onButtonDown();
    };
    hold.onUp = [ref] {
        if (ref) ref->onButtonUp();
    };
}

void BuildReset(game::MainManager& mm, TransformHandler& th, const eng::Vec3& spawn) {
    eng::GameObject& holder = eng::GameObject::Create("AeroPlaneReset", mm.transform());
    auto& reset = holder.AddComponent<game::AeroPlaneResetCustom>();
    reset.aeroPlane = th.spaceShip;
    reset.flyingCar = th.flyingCar;
    for (const eng::Vec3& offset : kResetOffsets) {
        eng::GameObject& point = eng::GameObject::Create("ResetPoint", holder.transform());
        point.transform().SetPosition(spawn + offset + eng::Vec3{0, kResetHeight, 0});
        reset.resetPoints.push_back(&point.transform());
    }
    eng::Ref<game::AeroPlaneResetCustom> ref = reset;
    // The flight camera would otherwise glide across the city after the body it follows.
    auto snap = [](const eng::Ref<eng::GameObject>& cam) {
        if (cam)
            if (auto* view = cam->GetComponentInChildren<drone::FlightCamera>(true)) view->Snap();
    };
    // Where the car canvas offers FLY; the spaceship's SPACE sits there, so its RESET goes under.
    if (th.FlyingCarCanvas)
        Action("Reset", th.FlyingCarCanvas->transform(), "RESET", kGrey, {1, 1}, {200, 90}, {-40, -430},
               [ref, cam = th.FlyingCamera, snap] {
                   // Body first, camera second: snapped before the move, the view would settle on
                   // the place just left.
                   if (ref) ref->ResetFlyingCar();
                   snap(cam);
               });
    // SPACE sits at -430 and this at -540, so with heights of 90 there are 20 units between them.
    if (th.spaceShipCanvas)
        Action("Reset", th.spaceShipCanvas->transform(), "RESET", kGrey, {1, 1}, {200, 90}, {-40, -540},
               [ref, cam = th.spaceShipCam, snap] {
                   if (ref) ref->ResetPlane();
                   snap(cam);
               });
}

/// A small four-bladed fan under each wing tip of the flying car; they spin once it has unfolded.
void BuildWingFans(TransformHandler& th, int character) {
    if (!th.flyingCar) return;
    // Static, so the mesh is built on the first call and shared by both fans and by later calls.
    // Two crossed strips of 1.1 by 0.16 make the four blades.
    static const eng::MeshPtr fan = [] {
        eng::MeshBuilder b;
        b.Box({1.1f, 0.05f, 0.16f}, eng::Color::White());
        b.Box({0.16f, 0.05f, 1.1f}, eng::Color::White());
        return b.Build("WingFan");
    }();
    const SkinMaterials& m = SkinMaterialsOf(character);
    for (const auto& [wing, x] : {std::pair{"LeftWing", -2.6f}, std::pair{"RightWing", 2.6f}}) {
        // A wing the car does not have gets no fan.
        if (!th.flyingCar->transform().Find(wing)) continue;
        // The fan hangs on the car and not on the wing, so its position is in the car's frame and
        // it does not swing with the wing.
        eng::GameObject& blades = BodyKit::Part(std::string(wing) + "Fan", th.flyingCar->transform(), fan, {m.dark},
                                                {x, 0.75f, -0.3f});
        blades.AddComponent<game::FlyingCarWingsRotationCustom>().rotation = {0, 24, 0};
    }
}

}  // namespace

void BuildAirExtras(game::MainManager& mm, TransformHandler& th, const eng::Vec3& spawn, int character) {
    BuildBoost(th);
    BuildReset(mm, th, spawn);
    BuildWingFans(th, character);
}

}  // namespace content
