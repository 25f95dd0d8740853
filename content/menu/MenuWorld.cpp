// The yard behind the main menu: a camera, a sun and sky, a paved ground and the five tappable
// showpieces (car, helicopter, robot, spaceship, bus) with the hints that lead a new player.
#include "content/menu/MenuParts.h"
#include "content/menu/StandInModels.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipSynth.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/SkyMaterials.h"
#include "game/levelflow/SaveKeys.h"
#include "game/menu/CarStoreHandler.h"
#include "game/menu/ObjectTapPicker.h"
#include "game/menu/PlayerSelection.h"
#include "game/menu/OnObjectClick.h"
#include "game/menu/StoreBusHandler.h"
#include "game/menu/StoreHeliHandler.h"
#include "game/menu/StoreRobotHandler.h"
#include "game/menu/StoreSpaceShipHandler.h"
#include "game/menu/TutorialPanel.h"

#include <memory>

namespace content {
namespace {

using eng::Vec3;
using game::GeraugePlayer;

/// Each showpiece's animation: a one-pass clip on the model itself, back to rest at its end.
std::shared_ptr<eng::AnimatorController> ShowpieceController(const char* state, GeraugePlayer who) {
    eng::ClipBuilder c(state);
    switch (who) {
        case GeraugePlayer::Robot:
            c.KeyEuler("", 0, {0, 0, 0}).KeyEuler("", 0.15f, {-12, 0, 0}).KeyEuler("", 0.45f, {8, 0, 0}).KeyEuler("", 0.8f, {0, 0, 0});
            break;
        case GeraugePlayer::Heli:
            c.Key("Model", 0, {0, 0, 0}).Key("Model", 0.8f, {0, 1.6f, 0}).Key("Model", 1.6f, {0, 0, 0});
            break;
        case GeraugePlayer::SpaceShip:
            c.KeyEuler("Model", 0, {0, 0, 0}).KeyEuler("Model", 0.5f, {0, 0, 120}).KeyEuler("Model", 1.0f, {0, 0, 240})
                .KeyEuler("Model", 1.4f, {0, 0, 359});
            break;
        case GeraugePlayer::Car:
            c.Key("Model", 0, {0, 0, 0}).Key("Model", 0.2f, {0, 0.25f, 0}).Key("Model", 0.5f, {0, 0, 0});
            break;
        case GeraugePlayer::Bus:
            c.KeyScale("", 0, {1, 1, 1}).KeyScale("", 0.4f, {1, 1.15f, 1});
            break;
    }
    auto ctrl = std::make_shared<eng::AnimatorController>();
    ctrl->AddState("Idle", nullptr);
    ctrl->AddState(state, c.Build());
    ctrl->AddTransition(state, "Idle").ExitTime(1.0f);
    return ctrl;
}

eng::GameObject& Model(const char* name, eng::Transform& parent, eng::MeshPtr mesh, int character) {
    eng::GameObject& go = eng::GameObject::Create(name, parent);
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = std::move(mesh);
    r.SetMaterials({StandIn::PaintMaterials()[character], StandIn::TrimMaterials()[character]});
    return go;
}

struct Showpiece {
    eng::GameObject* root;
    game::OnObjectClick* click;
    eng::MeshRenderer* renderer;
};

Showpiece MakeShowpiece(const char* name, GeraugePlayer who, const char* state, eng::MeshPtr mesh, const Vec3& at,
                        float yaw, eng::AudioClipRef sound) {
    eng::GameObject& root = eng::GameObject::Create(name);
    root.transform().SetPosition(at);
    root.transform().SetEulerAngles({0, yaw, 0});
    const int character = game::PlayerSelection::selectedPlayerIndex;
    eng::GameObject& model = Model("Model", root.transform(), std::move(mesh), character);
    auto& click = root.AddComponent<game::OnObjectClick>();
    click.CurrentPlayer = who;
    auto& anim = root.AddComponent<eng::Animator>();
    anim.SetController(ShowpieceController(state, who));
    click.anim = &anim;
    auto& audio = root.AddComponent<eng::AudioSource>();
    audio.playOnAwake = false;
    audio.clip = sound;
    click.audioClip = sound;
    return {&root, &click, model.GetComponent<eng::MeshRenderer>()};
}

eng::GameObject& Hint(const char* name, const Vec3& at, bool shown) {
    static const auto glow = [] {
        auto m = eng::Material::Create({1.0f, 0.75f, 0.1f}, "HintGlow");
        m->emission = {0.9f, 0.55f, 0.05f};
        return m;
    }();
    eng::GameObject& go = eng::GameObject::Create(name);
    go.transform().SetPosition(at);
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = StandIn::HintArrow();
    r.SetMaterials({glow});
    r.castShadows = false;
    auto& bob = go.AddComponent<eng::Animator>();
    auto ctrl = std::make_shared<eng::AnimatorController>();
    ctrl->AddState("Bob", eng::ClipBuilder("Bob").Key("", 0, at).Key("", 0.5f, at + Vec3(0, 0.5f, 0)).Key("", 1.0f, at).Loop().Build());
    bob.SetController(ctrl);
    go.SetActive(shown);
    return go;
}

}  // namespace

void BuildMenuWorld(MenuParts& parts) {
    eng::RenderSettings::ambientLight = {0.42f, 0.45f, 0.55f};
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogColor = {0.62f, 0.68f, 0.8f};
    eng::RenderSettings::fogStartDistance = 40.0f;
    eng::RenderSettings::fogEndDistance = 140.0f;
    eng::RenderSettings::skybox = eng::SkyMaterials::DayGradient({0.16f, 0.3f, 0.62f}, {0.62f, 0.68f, 0.8f}, {0.2f, 0.2f, 0.22f});

    eng::GameObject& camera = eng::GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition({0.0f, 4.2f, -15.0f});
    camera.transform().LookAt(Vec3(0.0f, 2.0f, 0.0f));
    parts.mainCamera = &camera.AddComponent<eng::Camera>();
    parts.mainCamera->farClipPlane = 160.0f;
    camera.AddComponent<eng::AudioListener>();
    camera.AddComponent<game::ObjectTapPicker>();

    eng::GameObject& sun = eng::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({48.0f, 35.0f, 0.0f});
    sun.AddComponent<eng::Light>().intensity = 1.05f;

    eng::GameObject& ground = eng::GameObject::Create("Ground");
    auto& gr = ground.AddComponent<eng::MeshRenderer>();
    eng::MeshBuilder gb;
    gb.Plane({200, 200}, {0.3f, 0.32f, 0.34f});
    gb.Cylinder(9.5f, 0.3f, {0.5f, 0.52f, 0.56f}, eng::Pose({0, 0.15f, 2.0f}), 40);  // the display ring
    for (int i = -3; i <= 3; ++i) gb.Box({0.3f, 0.02f, 60}, {0.75f, 0.7f, 0.3f}, eng::Pose({i * 9.0f, 0.01f, 30}));
    gr.mesh = gb.Build("MenuGround");
    gr.SetMaterials({eng::Material::Create(eng::Color::White(), "Ground")});
    gr.isStatic = true;
    gr.castShadows = false;

    const auto engine = eng::ClipSynth::EngineHum("CarEngine", 70.0f, 1.2f);
    const auto rotor = eng::ClipSynth::NoiseBurst("Rotor", 1.2f, 0.3f);
    const auto punch = eng::ClipSynth::Footstep("Punch");
    Showpiece car = MakeShowpiece("CarShowpiece", GeraugePlayer::Car, "PlayerCar", StandIn::Car(), {-6.8f, 0.3f, 0.5f}, -35, engine);
    Showpiece heli = MakeShowpiece("HeliShowpiece", GeraugePlayer::Heli, "HeliUpDown", StandIn::Heli(), {-3.6f, 3.6f, 5.5f}, 20, rotor);
    Showpiece robot = MakeShowpiece("RobotShowpiece", GeraugePlayer::Robot, "Punch", StandIn::Robot(), {0.0f, 0.3f, 1.0f}, 0, punch);
    Showpiece ship = MakeShowpiece("SpaceShipShowpiece", GeraugePlayer::SpaceShip, "spaceShip", StandIn::SpaceShip(), {3.8f, 3.8f, 5.0f}, 150, nullptr);
    Showpiece bus = MakeShowpiece("BusShowpiece", GeraugePlayer::Bus, "BusToRobotMainMenu", StandIn::Bus(), {7.2f, 0.3f, 2.5f}, 30, nullptr);

    // Skins: the showpieces wear the character that will be played.
    auto& carSkin = car.root->AddComponent<game::CarStoreHandler>();
    carSkin.body = car.renderer;
    carSkin.carMaterials = StandIn::PaintMaterials();
    auto& heliSkin = heli.root->AddComponent<game::StoreHeliHandler>();
    heliSkin.body = heli.renderer;
    heliSkin.heliMaterials = StandIn::PaintMaterials();
    heliSkin.defaultMaterial = StandIn::DefaultTrim();
    heliSkin.isMainMenu = true;
    auto& robotSkin = robot.root->AddComponent<game::StoreRobotHandler>();
    robotSkin.body = robot.renderer;
    robotSkin.robotMaterials = StandIn::PaintMaterials();
    auto& shipSkin = ship.root->AddComponent<game::StoreSpaceShipHandler>();
    shipSkin.spaceShipParts = {ship.renderer};
    shipSkin.spaceShipMaterials = StandIn::PaintMaterials();
    auto& busSkin = bus.root->AddComponent<game::StoreBusHandler>();
    busSkin.body = bus.renderer;
    busSkin.busMaterials = StandIn::PaintMaterials();

    // The car's head lights blink on a tap.
    auto lightMat = eng::Material::Create({1, 1, 0.8f}, "HeadLight");
    lightMat->emission = {1, 0.95f, 0.7f};
    for (float x : {-0.6f, 0.6f}) {
        eng::GameObject& l = eng::GameObject::Create("HeadLight", car.root->transform());
        l.transform().SetLocalPosition({x, 0.7f, -2.12f});
        auto& lr = l.AddComponent<eng::MeshRenderer>();
        lr.mesh = eng::MeshBuilder().Sphere(0.18f).Build("HeadLight");
        lr.SetMaterials({lightMat});
        l.SetActive(false);
        car.click->carLights.emplace_back(l);
    }

    // The bus's tap hands over to a robot standing where it was.
    eng::GameObject& busRobot = eng::GameObject::Create("BusToRobot");
    busRobot.transform().SetPosition({7.2f, 0.3f, 2.5f});
    busRobot.transform().SetEulerAngles({0, 20, 0});
    Model("Model", busRobot.transform(), StandIn::Robot(), game::PlayerSelection::selectedPlayerIndex);
    busRobot.SetActive(false);
    bus.click->busToRobot = busRobot;

    // The hint chain: car, helicopter, spaceship, bus, robot. A returning player sees the first
    // hint not yet dismissed; the robot's hint only follows the bus tap.
    eng::GameObject& tutorial = eng::GameObject::Create("TutorialPanel");
    auto& hints = tutorial.AddComponent<game::TutorialPanel>();
    using eng::PlayerPrefs;
    namespace K = game::SaveKeys;
    const bool carDone = PlayerPrefs::HasKey(K::CarClicked), heliDone = PlayerPrefs::HasKey(K::HeliClicked),
               shipDone = PlayerPrefs::HasKey(K::SpaceShipClicked), busDone = PlayerPrefs::HasKey(K::BusClicked);
    hints.car = Hint("CarHint", {-6.8f, 3.4f, 0.5f}, !carDone);
    hints.heli = Hint("HeliHint", {-3.6f, 7.4f, 5.5f}, carDone && !heliDone);
    hints.spaceShip = Hint("SpaceShipHint", {3.8f, 7.0f, 5.0f}, carDone && heliDone && !shipDone);
    hints.bus = Hint("BusHint", {7.2f, 5.6f, 2.5f}, carDone && heliDone && shipDone && !busDone);
    hints.robot = Hint("RobotHint", {0.0f, 5.4f, 1.0f}, false);
    for (Showpiece* s : {&car, &heli, &robot, &ship, &bus}) s->click->tutorialPanel = &hints;
}

}  // namespace content
