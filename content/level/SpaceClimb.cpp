/*
 * Adds two linked stages to the spaceship and the robot. BuildSpaceClimb makes the planets, a
 * chase camera and the climb behaviour on the ship, then a second camera and the fall behaviours
 * on the robot, and leaves the climb, its view and the fall camera switched off. StartSpaceClimb
 * later enables the climb. When the ship is left, the callback stored in the transform handler
 * stops the climb and starts the fall, so the build has to run before either can happen.
 */
#include "content/level/SpaceClimb.h"

#include "content/bodies/BodyKit.h"
#include "content/level/LevelAirForms.h"
#include "content/level/ModeProfiles.h"
#include "content/skies/Skies.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "game/levelflow/MainManager.h"
#include "game/menu/MenuSelection.h"
#include "game/modes/SpaceBattle.h"
#include "game/modes/SpaceFallManager.h"
#include "game/transform/CameraLockHandler.h"
#include "game/transform/DroneParts.h"
#include "game/transform/FallCamHandler.h"
#include "game/transform/TransformHandler.h"
#include "packages/character/FollowCamera.h"
#include "packages/followcam/SmoothFollow.h"

namespace content {
namespace {

// One distant planet: its place under the unmoved root, the scale given to the shared ball, and
// its tint.
struct PlanetDef {
    eng::Vec3 at;
    float radius;
    eng::Color colour;
};
constexpr PlanetDef kPlanets[] = {
    {{2200, 1900, 2600}, 520, {0.85f, 0.45f, 0.25f, 1}},
    {{-3000, 1500, 1200}, 340, {0.35f, 0.55f, 0.95f, 1}},
    {{600, 2600, -3200}, 760, {0.7f, 0.6f, 0.85f, 1}},
    {{-1200, 1350, -1800}, 150, {0.9f, 0.9f, 0.8f, 1}},
};

// All planets share one static ball mesh built at size 1, so the radius is applied purely as
// scale, 520 for the first. Each still needs its own material because the tints differ.
eng::GameObject& BuildPlanets() {
    eng::GameObject& root = eng::GameObject::Create("SpacePlanets");
    static const eng::MeshPtr ball = eng::MeshBuilder().Sphere(1.0f, eng::Color::White(), eng::Mat4(1), 28, 18).Build("Planet");
    int i = 0;
    for (const PlanetDef& p : kPlanets) {
        eng::MaterialPtr look = eng::Material::Create(p.colour, "Planet" + std::to_string(i++));
        // A glow of 35% of the tint, about 0.30 red for a tint of 0.85, keeps the unlit side from
        // going black.
        look->emission = {p.colour.r * 0.35f, p.colour.g * 0.35f, p.colour.b * 0.35f, 1};
        look->castsShadows = false;
        eng::GameObject& planet = BodyKit::Part("Planet", root.transform(), ball, {look}, p.at);
        planet.transform().SetLocalScale(eng::Vec3(p.radius));
    }
    // The root is hidden as a whole, so showing or hiding this one object switches every planet.
    root.SetActive(false);
    return root;
}

/// A camera object drawn over the flight cameras, following `target` smoothly; off until used.
followcam::SmoothFollow& ChaseCamera(const char* name, eng::Transform& target, float distance, float height) {
    eng::GameObject& rig = AirCameraRig(name, 3.0f).gameObject();
    auto& follow = rig.AddComponent<followcam::SmoothFollow>();
    follow.target = &target;
    follow.distance = distance;
    follow.height = height;
    return follow;
}

}  // namespace

// The climb's enabled flag doubles as its running flag, so a second press changes nothing. A null
// ship, or one without the climb behaviour, is ignored too.
void StartSpaceClimb(eng::GameObject* ship) {
    auto* climb = ship ? ship->GetComponent<game::SpaceBattle>() : nullptr;
    if (!climb || !ship->activeInHierarchy() || climb->enabled() ||
        climb->transform().position().y >= game::SpaceBattle::kEdgeOfSpace)
        return;
    climb->SetEnabled(true);
}

// Needs mm.Robot to be set, since it is dereferenced unchecked; th.robotCam may be empty.
void BuildSpaceClimb(game::MainManager& mm, game::TransformHandler& th, eng::GameObject& ship, game::DroneCamera& flightCam) {
    eng::GameObject& planets = BuildPlanets();
    // Back from space the city's own sky returns: the mode's hour, not always the day.
    th.defaultSkybox = Skies::SkyOf(ProfileOf(game::MainMenuManager::modeIndex).time);

    followcam::SmoothFollow& chase = ChaseCamera("SpaceClimbCamera", ship.transform(), 34.0f, 12.0f);
    chase.heightDamping = 0.0f;  // the climb is 600 m/s: the view keeps level with the ship
    chase.SetEnabled(false);
    // The follower and the camera are separate components, so both are turned off; the object
    // itself stays active, unlike the fall camera's.
    chase.GetComponent<eng::Camera>()->SetEnabled(false);
    auto& battle = ship.AddComponent<game::SpaceBattle>();
    battle.droneCam = flightCam;
    battle.smoothFollowCam = chase;
    for (const eng::MaterialPtr& sky : Skies::Galaxies()) battle.galaxySkybox.push_back(sky);
    battle.spacePlanets = planets;
    battle.SetEnabled(false);  // the SPACE button starts it

    // The robot's fall back to the city, and what ends it.
    eng::GameObject& robot = *mm.Robot;
    auto& lock = robot.AddComponent<game::CameraLockHandler>();
    if (th.robotCam) lock.gameCamera = th.robotCam;
    auto& fall = robot.AddComponent<game::FallCamHandler>();
    followcam::SmoothFollow& fallView = ChaseCamera("FallCamera", robot.transform(), 16.0f, 9.0f);
    eng::GameObject& fallCam = fallView.gameObject();
    auto& swap = fallCam.AddComponent<game::SpaceFallManager>();
    // The planets are handed to the fall camera's behaviour as well, so both stages refer to the
    // same root.
    swap.objectsToDisable.push_back(planets);
    fallCam.SetActive(false);
    fall.fallCam = fallCam;
    fall.thirdPersonCam = mm.robotCam;
    fall.lockHandler = lock;
    // The fall's mask is copied from the robot's usual camera; without one it keeps its default.
    if (th.robotCam)
        if (eng::Camera* cam = th.robotCam->camera()) fall.mask = cam->cullingMask;
    th.fallHandler = fall;

    eng::Ref<game::TransformHandler> handler = th;
    eng::Ref<game::FallCamHandler> fallRef = fall;
    eng::Ref<game::SpaceBattle> battleRef = battle;
    eng::Ref<game::CameraLockHandler> lockRef = lock;
    // The callback outlives this function, so it holds checked references instead of the local
    // ones. The climb is stopped first, even when the handler or the fall is gone and nothing else
    // can follow.
    th.onSpaceShipLeft = [handler, fallRef, battleRef, lockRef] {
        if (battleRef) battleRef->SetEnabled(false);  // the next flight starts on the ground, not in a climb
        if (!handler || !fallRef) return;
        handler->isInAir = true;
        if (lockRef) lockRef->SetEnabled(false);
        if (fallRef->fallCam) fallRef->fallCam->SetActive(true);
        if (fallRef->windParticle) fallRef->windParticle->SetActive(true);
        // This changes gravity for the whole physics world, not just for the robot.
        eng::Physics::SetGravity({0, kFallGravity, 0});
        // Drops a timer left by an earlier fall, and must come before the new Invoke or it would
        // cancel that too. With a 12 s limit, a fall begun 5 s after the last would otherwise be
        // ended after 7 s.
        fallRef->CancelInvoke();
        fallRef->Invoke("FallCompleted", kFallGiveUp);
    };
}

}  // namespace content
