/*
 * Builds the race scene in three ordered steps that share one record. The first sets the lighting
 * and lays the road, the second makes the player's car, the traffic and the camera, and the third
 * puts up the HUD and the results. Each later step relies on what an earlier one stored: the car
 * is handed to the road once both exist, and the screens are skipped when there is no racer.
 */
#include "content/highway/HighwayScene.h"

#include "content/highway/HighwayWorld.h"
#include "content/highway/RaceBodies.h"
#include "content/highway/RaceHud.h"
#include "content/highway/RaceResultsScreen.h"
#include "content/highway/TrafficCars.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"
#include "game/GameScenes.h"
#include "game/enemies/DamageManager.h"
#include "packages/highway/EntryPanel.h"
#include "packages/highway/HighwayRacer.h"
#include "packages/highway/RoadStream.h"
#include "packages/highway/Traffic.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/HighwayVehicleSettings.h"
#include "packages/vehicle/VehicleCamera.h"

#include <memory>

namespace content {
namespace {

using namespace content::highway;

// What the build steps pass on to one another. The two Refs stay empty until their step has run,
// so readers test them first.
struct Built {
    bool night = false;
    int body = 0;
    eng::Ref<::highway::RoadStream> road;
    eng::Ref<::highway::HighwayRacer> racer;
};

/// The body the entry panel left chosen, when the player still owns it; else the first car.
int ChosenBody() {
    return ::highway::EntryPanel::ChosenOf(RaceBodyChoices(), OwnsCharacter);
}

// Reads the night and body choices once and stores them, so the road, the headlights and the
// results screen all work from the same values.
void BuildWorld(Built& b) {
    b.night = ::highway::EntryPanel::Night();
    b.body = ChosenBody();
    ApplyTimeOfDay(b.night);
    eng::GameObject& highway = eng::GameObject::Create("Highway");
    auto& road = highway.AddComponent<::highway::RoadStream>();
    BuildRoad(road, b.night);
    b.road = road;
}

void BuildPlayerAndTraffic(Built& b) {
    eng::GameObject& body = MakeRaceBody(b.body);
    auto* car = body.GetComponent<vehicle::CarController>();
    body.AddComponent<vehicle::VehicleSettingsSource>().settings = &vehicle::HighwayVehicleSettings().controls;
    if (b.night) AddHeadlightBeam(body);
    // The car starts in the third lane, so kLanes needs at least three entries. Traffic and the
    // camera are placed from this same point.
    const eng::Vec3 start{kLanes[2], 0.0f, 0.0f};
    // The road is flat at height 0 all along: the wheels touch it from the first step.
    body.transform().SetPosition(start + eng::Vec3(0, 0.3f, 0));

    eng::GameObject& trafficHost = eng::GameObject::Create("Traffic");
    auto& traffic = trafficHost.AddComponent<::highway::Traffic>();
    // The written return type matters: without it the lambda would deduce a plain GameObject and
    // try to return a copy instead of the car itself.
    traffic.makeCar = [](int variant) -> eng::GameObject& { return MakeTrafficCar(variant); };
    traffic.variants = kTrafficVariants;
    traffic.lanes.assign(kLanes.begin(), kLanes.end());
    traffic.player = body.transform();
    traffic.startZ = start.z;

    auto& racer = body.AddComponent<::highway::HighwayRacer>();
    racer.car = car;
    racer.traffic = traffic;
    racer.lanes.assign(kLanes.begin(), kLanes.end());
    b.racer = racer;
    if (::highway::RoadStream* road = b.road.get()) road->player = body.transform();
    // Every wreck of a highway car pays the racer of this scene its bonus.
    game::DamageManager::highwayTrafficBonus = [] {
        // The callback sits in a static, so it captures nothing from this build and looks the
        // racer up on each call; with no racer, nothing is paid.
        if (::highway::HighwayRacer* r = ::highway::HighwayRacer::instance) r->DestroyedTrafficBonus();
    };

    eng::GameObject& camObj = eng::GameObject::Create("Main Camera");
    camObj.tag = "MainCamera";
    auto& cam = camObj.AddComponent<eng::Camera>();
    cam.farClipPlane = kViewDistance;
    camObj.AddComponent<eng::AudioListener>();
    auto& chase = camObj.AddComponent<vehicle::VehicleCamera>();
    chase.chaseFovMin = 55.0f;
    chase.chaseFovMax = 72.0f;
    chase.fovFullSpeed = 190.0f;
    if (car) chase.SetTarget(*car);
    camObj.transform().SetPosition(start + eng::Vec3(0, 3.0f, -8.0f));
}

void BuildScreens(Built& b) {
    ::highway::HighwayRacer* racer = b.racer.get();
    if (!racer) return;
    BuildRaceHud(*racer);
    BuildRaceResults(*racer, b.body);
    // Pop-ups for every bonus the racer pays.
    eng::Ref<RaceHud> hud(eng::FindObjectOfType<RaceHud>());
    // The HUD is held by Ref and tested on each bonus, so a bonus paid without a HUD shows
    // nothing.
    racer->onBonus = [hud](const std::string& label, int amount) {
        if (!hud) return;
        // A checkpoint's amount is shown as seconds: 10 gives "CHECKPOINT  +10 s", while 50 under
        // another label gives "+50". Zero or less shows the label alone.
        if (label == "CHECKPOINT") hud->Popup("CHECKPOINT  +" + std::to_string(amount) + " s");
        else if (amount > 0) hud->Popup(label + "  +" + std::to_string(amount));
        else hud->Popup(label);
    };
}

}  // namespace

void RegisterHighwayScene() {
    eng::SceneManager::RegisterScene(game::GameScenes::Highway, game::GameScenes::HighwayIndex, [](eng::SceneBuild& build) {
        // Each step's lambda holds a share of the record, which therefore lives until the last of
        // them is gone, even if the steps run after this function has returned.
        auto b = std::make_shared<Built>();
        build.Step([b] { BuildWorld(*b); });
        build.Step([b] { BuildPlayerAndTraffic(*b); });
        build.Step([b] { BuildScreens(*b); });
    });
}

}  // namespace content
