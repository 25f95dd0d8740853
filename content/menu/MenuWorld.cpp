// The yard behind the main menu: a camera, a sun and sky, a paved ground and the five tappable
// showpieces (car, helicopter, robot, spaceship, bus) with the hints that lead a new player. The
// showpieces are the played character's own bodies, dressed with the skin behaviours.
#include "content/bodies/BodyKit.h"
#include "content/bodies/GroundVehicles.h"
#include "content/bodies/AirVehicles.h"
#include "content/bodies/RobotBody.h"
#include "content/bodies/RobotClips.h"
#include "content/bodies/TransformEffects.h"
#include "content/menu/KeepViewWidth.h"
#include "content/menu/MenuBodies.h"
#include "content/menu/MenuParts.h"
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
#include "game/menu/OnObjectClick.h"
#include "game/menu/PlayerSelection.h"
#include "game/menu/StoreBusHandler.h"
#include "game/menu/StoreHeliHandler.h"
#include "game/menu/StoreManager.h"
#include "game/menu/StoreRobotHandler.h"
#include "game/menu/StoreSpaceShipHandler.h"
#include "game/menu/TutorialPanel.h"

#include <memory>

namespace content {
namespace {

using eng::Vec3;
using game::GeraugePlayer;

/// Where the yard's camera and showpieces stand (metres, degrees; the bodies face +Z, so 180 faces
/// the camera) and how much each body is scaled down to fit the display ring.
namespace Yard {
constexpr eng::Vec3 cameraAt{0.0f, 4.2f, -15.0f};
constexpr eng::Vec3 cameraLooksAt{0.0f, 2.0f, 0.0f};
constexpr eng::Vec3 carAt{-6.6f, 0.3f, 0.0f};
constexpr float carYaw = 145, carScale = 0.85f;
constexpr eng::Vec3 heliAt{-4.4f, 3.8f, 6.5f};
constexpr float heliYaw = 210, heliScale = 0.55f;
constexpr eng::Vec3 robotAt{0.0f, 0.3f, 1.0f};
constexpr float robotYaw = 180, robotScale = 0.9f;
constexpr eng::Vec3 shipAt{4.6f, 4.4f, 6.5f};
constexpr float shipYaw = 150, shipScale = 0.55f;
constexpr eng::Vec3 busAt{7.0f, 0.3f, 2.5f};
constexpr float busYaw = 215, busScale = 0.6f;
constexpr float shipPitch = -12, shipRoll = -22;  ///< it banks into a turn
}  // namespace Yard

/// Each vehicle showpiece's animation: a one-pass clip on its "Model", back to rest at its end.
std::shared_ptr<eng::AnimatorController> ShowpieceController(const char* state, GeraugePlayer who) {
    eng::ClipBuilder c(state);
    switch (who) {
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
        case GeraugePlayer::Robot:
            break;
    }
    auto ctrl = std::make_shared<eng::AnimatorController>();
    ctrl->AddState("Idle", nullptr);
    ctrl->AddState(state, c.Build());
    ctrl->AddTransition(state, "Idle").ExitTime(1.0f);
    return ctrl;
}

/// The robot showpiece plays on its own rig: breathing while idle, a punch when tapped.
std::shared_ptr<eng::AnimatorController> RobotShowpieceController() {
    static const auto ctrl = [] {
        auto c = std::make_shared<eng::AnimatorController>();
        c->name = "RobotShowpiece";
        c->AddState("Idle", RobotClips::Clip("Idle"));
        c->AddState("Punch", RobotClips::Clip("Melee"));
        c->entryState = "Idle";
        c->AddTransition("Punch", "Idle").ExitTime(1.0f).Duration(0.2f);
        return c;
    }();
    return ctrl;
}

struct Showpiece {
    eng::GameObject* root;
    game::OnObjectClick* click;
    eng::GameObject* model;
};

/// A tappable showpiece: `body` becomes its "Model" at the root's origin, scaled by `scale`.
Showpiece MakeShowpiece(const char* name, GeraugePlayer who, const char* state, eng::GameObject& body, const Vec3& at,
                        float yaw, float scale, eng::AudioClipRef sound) {
    eng::GameObject& root = eng::GameObject::Create(name);
    root.transform().SetPosition(at);
    root.transform().SetEulerAngles({0, yaw, 0});
    eng::GameObject& model = MenuBodies::Place(body, root.transform(), "Model", Vec3(0), Vec3(0), scale);
    auto& click = root.AddComponent<game::OnObjectClick>();
    click.CurrentPlayer = who;
    if (who == GeraugePlayer::Robot) {
        eng::Animator* rig = model.GetComponent<eng::Animator>();
        rig->SetController(RobotShowpieceController());
        click.anim = rig;
    } else {
        auto& anim = root.AddComponent<eng::Animator>();
        anim.SetController(ShowpieceController(state, who));
        click.anim = &anim;
    }
    auto& audio = root.AddComponent<eng::AudioSource>();
    audio.playOnAwake = false;
    audio.clip = sound;
    click.audioClip = sound;
    return {&root, &click, &model};
}

eng::GameObject& Hint(const char* name, const Vec3& at, bool shown) {
    static const auto glow = [] {
        auto m = eng::Material::Create({1.0f, 0.75f, 0.1f}, "HintGlow");
        m->emission = {0.9f, 0.55f, 0.05f};
        return m;
    }();
    static const eng::MeshPtr arrow = [] {
        eng::MeshBuilder b;
        b.Cone(0.45f, 0.8f, eng::Color::White(), eng::Pose({0, 0, 0}, {180, 0, 0}));
        b.Cylinder(0.16f, 0.7f, eng::Color::White(), eng::Pose({0, 0.7f, 0}));
        return b.Build("HintArrow");
    }();
    eng::GameObject& go = eng::GameObject::Create(name);
    go.transform().SetPosition(at);
    auto& r = go.AddComponent<eng::MeshRenderer>();
    r.mesh = arrow;
    r.SetMaterials({glow});
    r.castShadows = false;
    auto& bob = go.AddComponent<eng::Animator>();
    auto ctrl = std::make_shared<eng::AnimatorController>();
    ctrl->AddState("Bob", eng::ClipBuilder("Bob").Key("", 0, at).Key("", 0.5f, at + Vec3(0, 0.5f, 0)).Key("", 1.0f, at).Loop().Build());
    bob.SetController(ctrl);
    go.SetActive(shown);
    return go;
}

/// Where a showpiece's hint floats: above the top of its model.
Vec3 Above(const Showpiece& s, float gap) {
    eng::Bounds b;
    bool any = false;
    for (eng::MeshRenderer* r : s.model->GetComponentsInChildren<eng::MeshRenderer>(true)) {
        const eng::Bounds rb = r->bounds();
        b = any ? eng::Bounds::FromMinMax(glm::min(b.min(), rb.min()), glm::max(b.max(), rb.max())) : rb;
        any = true;
    }
    return {b.center.x, b.max().y + gap, b.center.z};
}

/// The bus's tap hands over to the bus-to-robot transformation, which unfolds into the robot.
eng::GameObject& BusToRobot(const Vec3& at, float yaw, float scale, int character) {
    eng::GameObject& root = eng::GameObject::Create("BusToRobot");
    root.transform().SetPosition(at);
    root.transform().SetEulerAngles({0, yaw, 0});
    const TransformEffectDef& def = kTransformEffects[3];
    eng::GameObject& effect = MenuBodies::Place(MakeTransformEffect(def, character), root.transform(), def.objectName, Vec3(0), Vec3(0), scale);
    eng::GameObject& robot = MenuBodies::Place(MakeRobot(character), root.transform(), "Model", Vec3(0), Vec3(0), Yard::robotScale);
    MenuBodies::SkinRobot(robot, false);
    // The effect's parts end in a robot's outline; the real robot takes their place as they land.
    auto ctrl = std::make_shared<eng::AnimatorController>();
    ctrl->AddState("Reveal", eng::ClipBuilder("Reveal")
                                 .KeyActive("Model", 0, false)
                                 .KeyActive(effect.name, 0, true)
                                 .KeyActive("Model", kTransformSeconds - 0.2f, true)
                                 .KeyActive(effect.name, kTransformSeconds - 0.2f, false)
                                 .Length(kTransformSeconds)
                                 .Build());
    root.AddComponent<eng::Animator>().SetController(ctrl);
    root.SetActive(false);
    return root;
}

}  // namespace

void BuildMenuWorld(MenuParts& parts) {
    // The yard fades into haze before the camera's far plane (160 m) and the ground runs on past
    // it; the sky at and under the horizon is the haze's colour, so no edge or band shows.
    const eng::Color haze{0.62f, 0.68f, 0.8f};
    eng::RenderSettings::ambientLight = {0.42f, 0.45f, 0.55f};
    eng::RenderSettings::fog = true;
    eng::RenderSettings::fogColor = haze;
    eng::RenderSettings::fogStartDistance = 40.0f;
    eng::RenderSettings::fogEndDistance = 150.0f;
    eng::RenderSettings::skybox = eng::SkyMaterials::DayGradient({0.16f, 0.3f, 0.62f}, haze, haze);

    eng::GameObject& camera = eng::GameObject::Create("Main Camera");
    camera.tag = "MainCamera";
    camera.transform().SetPosition(Yard::cameraAt);
    camera.transform().LookAt(Yard::cameraLooksAt);
    parts.mainCamera = &camera.AddComponent<eng::Camera>();
    parts.mainCamera->farClipPlane = 160.0f;
    camera.AddComponent<KeepViewWidth>().framedFieldOfView = parts.mainCamera->fieldOfView;
    camera.AddComponent<eng::AudioListener>();
    camera.AddComponent<game::ObjectTapPicker>();

    eng::GameObject& sun = eng::GameObject::Create("Sun");
    sun.transform().SetEulerAngles({48.0f, 35.0f, 0.0f});
    sun.AddComponent<eng::Light>().intensity = 1.05f;

    eng::GameObject& ground = eng::GameObject::Create("Ground");
    auto& gr = ground.AddComponent<eng::MeshRenderer>();
    eng::MeshBuilder gb;
    gb.Plane({500, 500}, {0.3f, 0.32f, 0.34f});
    gb.Cylinder(9.5f, 0.3f, {0.5f, 0.52f, 0.56f}, eng::Pose({0, 0.15f, 2.0f}), 40);  // the display ring
    for (int i = -3; i <= 3; ++i) gb.Box({0.3f, 0.02f, 60}, {0.75f, 0.7f, 0.3f}, eng::Pose({i * 9.0f, 0.01f, 30}));
    gr.mesh = gb.Build("MenuGround");
    gr.SetMaterials({eng::Material::Create(eng::Color::White(), "Ground")});
    gr.isStatic = true;
    gr.castShadows = false;

    // The showpieces wear the character that will be played.
    const int who = game::PlayerSelection::selectedPlayerIndex;
    const auto engine = eng::ClipSynth::EngineHum("CarEngine", 70.0f, 1.2f);
    const auto rotor = eng::ClipSynth::NoiseBurst("Rotor", 1.2f, 0.3f);
    const auto punch = eng::ClipSynth::Footstep("Punch");
    Showpiece car = MakeShowpiece("CarShowpiece", GeraugePlayer::Car, "PlayerCar", MakeCar(who), Yard::carAt, Yard::carYaw,
                                  Yard::carScale, engine);
    Showpiece heli = MakeShowpiece("HeliShowpiece", GeraugePlayer::Heli, "HeliUpDown", MakeHelicopter(who), Yard::heliAt,
                                   Yard::heliYaw, Yard::heliScale, rotor);
    Showpiece robot = MakeShowpiece("RobotShowpiece", GeraugePlayer::Robot, "Punch", MakeRobot(who), Yard::robotAt,
                                    Yard::robotYaw, Yard::robotScale, punch);
    Showpiece ship = MakeShowpiece("SpaceShipShowpiece", GeraugePlayer::SpaceShip, "spaceShip", MakeSpaceship(who),
                                   Yard::shipAt, Yard::shipYaw, Yard::shipScale, nullptr);
    parts.robotShowpiece = robot.root;
    ship.root->transform().SetEulerAngles({Yard::shipPitch, Yard::shipYaw, Yard::shipRoll});
    Showpiece bus = MakeShowpiece("BusShowpiece", GeraugePlayer::Bus, "BusToRobotMainMenu", MakeBus(who), Yard::busAt,
                                  Yard::busYaw, Yard::busScale, nullptr);

    eng::GameObject& store = eng::GameObject::Create("StoreManager");
    auto& skins = store.AddComponent<game::StoreManager>();
    skins.carHandler = MenuBodies::SkinCar(*car.model);
    skins.heliHandler = MenuBodies::SkinHeli(*heli.model);
    skins.robotHandler = MenuBodies::SkinRobot(*robot.model, false);
    skins.spaceShipHandler = MenuBodies::SkinSpaceShip(*ship.model);
    skins.busHandler = MenuBodies::SkinBus(*bus.model, false);
    // Back from the character screen, they repaint in the character chosen there.
    for (const Showpiece* s : {&car, &heli, &robot, &ship, &bus})
        for (game::StoreSkin* skin : MenuBodies::SkinsIn(*s->model)) parts.yardSkins.emplace_back(skin);

    // The car's head lights blink on a tap: glowing lamps over the body's own.
    auto lightMat = eng::Material::Create({1, 1, 0.8f}, "HeadLight");
    lightMat->emission = {1, 0.95f, 0.7f};
    lightMat->castsShadows = false;
    static const eng::MeshPtr lamp = eng::MeshBuilder().Sphere(0.2f).Build("HeadLight");
    for (float x : {-0.7f, 0.7f}) {
        eng::GameObject& l = eng::GameObject::Create("HeadLight", car.root->transform());
        l.transform().SetLocalPosition(Vec3(x, 0.85f, 2.36f) * Yard::carScale);
        auto& lr = l.AddComponent<eng::MeshRenderer>();
        lr.mesh = lamp;
        lr.SetMaterials({lightMat});
        l.SetActive(false);
        car.click->carLights.emplace_back(l);
    }

    bus.click->busToRobot = BusToRobot(Yard::busAt, Yard::busYaw, Yard::busScale, who);

    // The hint chain: car, helicopter, spaceship, bus, robot. A returning player sees the first
    // hint not yet dismissed; the robot's hint only follows the bus tap.
    eng::GameObject& tutorial = eng::GameObject::Create("TutorialPanel");
    auto& hints = tutorial.AddComponent<game::TutorialPanel>();
    using eng::PlayerPrefs;
    namespace K = game::SaveKeys;
    const bool carDone = PlayerPrefs::HasKey(K::CarClicked), heliDone = PlayerPrefs::HasKey(K::HeliClicked),
               shipDone = PlayerPrefs::HasKey(K::SpaceShipClicked), busDone = PlayerPrefs::HasKey(K::BusClicked);
    hints.car = Hint("CarHint", Above(car, 1.0f), !carDone);
    hints.heli = Hint("HeliHint", Above(heli, 0.8f), carDone && !heliDone);
    hints.spaceShip = Hint("SpaceShipHint", Above(ship, 1.0f), carDone && heliDone && !shipDone);
    hints.bus = Hint("BusHint", Above(bus, 1.0f), carDone && heliDone && shipDone && !busDone);
    hints.robot = Hint("RobotHint", Above(robot, 0.8f), false);
    for (Showpiece* s : {&car, &heli, &robot, &ship, &bus}) s->click->tutorialPanel = &hints;
}

}  // namespace content
