// The garage scene: sky and sun, the track, the range, the car under the vehicle camera with its
// on-screen controls and a fire button, a hit counter, and room for the robot's playground.
#include "content/garage/Garage.h"

#include "content/garage/GarageBoost.h"
#include "content/garage/GarageCar.h"
#include "content/garage/GarageLayout.h"
#include "content/garage/GarageSwitch.h"
#include "content/garage/GarageTrack.h"
#include "content/garage/HoldToFire.h"
#include "content/garage/ShootingRange.h"
#include "content/robotplayground/RobotPlayground.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyMaterials.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/MobileControls.h"
#include "packages/vehicle/VehicleCamera.h"
#include "packages/weapons/WeaponController.h"

namespace content {
namespace {

using namespace garage;

// The hit counter made with the HUD, handed to the range built in a later step.
eng::Ref<eng::Text> hitsLabel;
// The car-or-robot switch, told about the robot once the playground is built.
eng::Ref<GarageSwitch> handOver;

// The fog reuses the sky's horizon colour, so distant ground fades into the sky instead of ending
// at a visible edge. Change the two together.
void SkyAndSun() {
    const eng::Color top{0.25f, 0.48f, 0.86f}, horizon{0.75f, 0.83f, 0.92f}, below{0.32f, 0.36f, 0.3f};
    eng::RenderSettings::skybox = eng::SkyMaterials::DayGradient(top, horizon, below);
    eng::RenderSettings::ambientLight = {0.4f, 0.43f, 0.5f};
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogColor = horizon;
    eng::RenderSettings::fogStartDistance = 80.0f;
    eng::RenderSettings::fogEndDistance = 320.0f;
    eng::GameObject& sun = eng::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({48.0f, -35.0f, 0.0f});
    sun.AddComponent<eng::Light>().intensity = 1.1f;
}

// Builds the screen overlay and leaves the hit label in hitsLabel, which RangeWithCounter reads
// later. The gun must already exist, because the fire button keeps a reference to it.
eng::Text& Hud(weapons::WeaponController& gun) {
    eng::Canvas& hud = eng::CreateCanvas("GarageHud", 5);
    eng::Text& hits = eng::CreateText("Hits", hud.transform(), "Range hits: 0", 44.0f);
    hits.alignment = eng::TextAnchor::UpperLeft;
    hits.outlineWidth = 2.0f;
    auto* rt = hits.GetComponent<eng::RectTransform>();
    // Anchor and pivot are both the top left corner, so the offset below reads as 40 to the right
    // and 30 down from that corner at any screen size.
    rt->anchorMin = rt->anchorMax = {0, 1};
    rt->pivot = {0, 1};
    rt->sizeDelta = {700, 60};
    rt->anchoredPosition = {40, -30};
    eng::Text& help = eng::CreateText("Help", hud.transform(),
                                      "arrows/WASD drive  space handbrake  shift boost  ctrl/click fire  C camera  T robot", 28.0f);
    help.alignment = eng::TextAnchor::UpperRight;
    help.outlineWidth = 2.0f;
    auto* ht = help.GetComponent<eng::RectTransform>();
    ht->anchorMin = ht->anchorMax = {1, 1};
    // With the pivot at the top right, the negative x offset moves the text inwards from the right
    // edge.
    ht->pivot = {1, 1};
    ht->sizeDelta = {1200, 50};
    ht->anchoredPosition = {-40, -34};

    eng::Image& fire = eng::CreateImage("Fire", hud.transform(), {0.95f, 0.55f, 0.1f, 0.8f});
    fire.sprite = eng::Sprites::Circle();
    fire.GetComponent<eng::RectTransform>()->PinTo({0.92f, 0.64f}, {170, 170});
    eng::CreateText("Text", fire.transform(), "FIRE", 36.0f);
    fire.gameObject().AddComponent<HoldToFire>().gun = &gun;
    hitsLabel = &hits;
    return hits;
}

// Order matters here: the car comes first because the camera, the boost, the fire button and the
// switch all take references to its parts. This step also fills hitsLabel and handOver for the two
// steps after it.
void CarCameraAndControls() {
    eng::GameObject& car = BuildGarageCar(kCarStart);
    auto* controller = car.GetComponent<vehicle::CarController>();

    eng::GameObject& camObj = eng::GameObject::Create("Main Camera");
    camObj.tag = "MainCamera";
    auto& cam = camObj.AddComponent<eng::Camera>();
    // Well past the fog's end at 320, so things are fully fogged before the far plane cuts them
    // off.
    cam.farClipPlane = 600.0f;
    camObj.AddComponent<eng::AudioListener>();
    auto& follow = camObj.AddComponent<vehicle::VehicleCamera>();
    follow.SetTarget(*controller);
    // Starts the camera 2.3 above and 6.5 behind the car, which heads +z: from (35, 0.8, -30) that
    // gives (35, 3.1, -36.5).
    camObj.transform().SetPosition(kCarStart + eng::Vec3(0, 2.3f, -6.5f));

    auto& boost = car.AddComponent<GarageBoost>();
    boost.car = controller;
    boost.chase = &follow;
    // The exhaust flame points at this same global, so one write from the boost also drives the
    // flame.
    boost.flag = &gBoosting;

    vehicle::MobileControls& controls = vehicle::MobileControls::Create("VehicleControls");
    // The gun sits on a child of the car, hence the search through children. The result is
    // dereferenced at once, so the car must keep its gun.
    auto* gun = car.GetComponentInChildren<weapons::WeaponController>();
    Hud(*gun);

    auto& hand = camObj.AddComponent<GarageSwitch>();
    hand.car = controller;
    hand.carGun = gun;
    hand.carCamera = &cam;
    hand.carControls = &controls.gameObject();
    // Kept for PlaygroundSpot, which fills in the robot's half of the switch once the robot
    // exists.
    handOver = &hand;
}

void RangeWithCounter() {
    BuildShootingRange(hitsLabel.get());
}

// Builds the robot idle and completes the switch made with the car. It must run after
// CarCameraAndControls, or handOver would not refer to this scene's switch.
void PlaygroundSpot() {
    eng::GameObject& spot = eng::GameObject::Create("RobotPlayground");
    spot.transform().SetPosition(kPlaygroundAt);
    // The car is the player at the start; "t" hands over to the robot.
    RobotPlaygroundOptions options;
    options.playerControl = false;
    options.cameraOn = false;
    options.mainCamera = false;
    RobotPlayground built = AddRobotPlayground(spot.transform(), options);
    if (GarageSwitch* hand = handOver.get()) {
        hand->robotInput = built.input;
        // With no camera this stays null, and GarageSwitch then refuses to leave the car.
        hand->robotCamera = built.camera ? built.camera->camera() : nullptr;
    }
}

}  // namespace

// Runs the same stages as the registered scene, in the same order, but in one call. A stage added
// here belongs in RegisterGarage too.
void BuildGarage() {
    // The flag is a global that outlives the scene, and GarageBoost writes it only on a change, so
    // a leftover true would keep the exhaust burning.
    gBoosting = false;
    SkyAndSun();
    BuildTrack();
    CarCameraAndControls();
    RangeWithCounter();
    PlaygroundSpot();
}

void RegisterGarage() {
    eng::SceneManager::RegisterScene("garage", 103, [](eng::SceneBuild& build) {
        build.Step([] {
            gBoosting = false;
            SkyAndSun();
            BuildTrack();
        });
        // The steps stay in this order because this one sets the references that the next two
        // read.
        build.Step(CarCameraAndControls);
        build.Step(RangeWithCounter);
        build.Step(PlaygroundSpot);
    });
}

}  // namespace content
