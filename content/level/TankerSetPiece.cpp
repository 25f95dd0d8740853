// The fuel tanker on the landing plaza: a set piece of three scenes stepped by the cutscene
// sequencer. While it stands, its warning beacon turns; when a player body walks up to it a shot
// cuts in, the tanker goes up in a fireball half-way through and the shot hands over to the
// burning wreck, which stays for the rest of the level.
#include "content/bodies/BodyKit.h"
#include "content/level/PlayerTrigger.h"
#include "content/level/SceneBehaviours.h"
#include "content/sounds/SoundBank.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/audio/AudioSource.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/Layers.h"
#include "game/behaviours/RemoveParentCustom.h"
#include "game/behaviours/Spinners.h"
#include "game/levelflow/CutSceneHandler.h"

#include <memory>

namespace content {
namespace {

using eng::Color;
using eng::MeshBuilder;
using eng::Vec3;

constexpr float kShotSeconds = 4.0f;
constexpr float kBlowsAt = 1.2f;       // seconds into the shot
constexpr float kTriggerReach = 5.0f;  // metres round the tanker that start it

eng::MeshPtr TankerMesh(const Color& cab, const Color& tank, const char* name) {
    MeshBuilder b;
    b.RoundedBox({2.6f, 2.6f, 2.4f}, 0.25f, cab, eng::Pose({0, 1.9f, 4.2f}));
    b.Box({2.4f, 0.5f, 10.0f}, Color{0.2f, 0.2f, 0.22f}, eng::Pose({0, 0.75f, 0}));
    b.Cylinder(1.3f, 7.0f, tank, eng::Pose({0, 2.3f, -1.3f}, {90, 0, 0}), 18);
    for (float z : {3.8f, -1.0f, -3.8f})
        for (float x : {-1.15f, 1.15f}) b.Cylinder(0.5f, 0.4f, Color{0.1f, 0.1f, 0.1f}, eng::Pose({x, 0.5f, z}, {0, 0, 90}), 12);
    return b.Build(name);
}

eng::ParticleSystem& Particles(eng::GameObject& go, float lifetime, float size, const Color& a, const Color& b) {
    auto& ps = go.AddComponent<eng::ParticleSystem>();
    ps.main.startLifetime = {lifetime * 0.6f, lifetime};
    ps.main.startSize = {size * 0.6f, size};
    ps.main.startColor = {a, b};
    ps.main.simulationSpace = eng::ParticleSpace::World;
    ps.colorOverLifetime.enabled = true;
    ps.colorOverLifetime.end = {b.r, b.g, b.b, 0};
    return ps;
}

/// The fireball and the fire after it, placed by an anchor authored on the tanker's tank. The
/// anchor leaves the tanker when the level starts, so hiding the tanker as it blows does not
/// hide its own fire.
eng::GameObject& Explosion(eng::GameObject& tanker) {
    eng::GameObject& anchor = BodyKit::Point("ExplosionAnchor", tanker.transform(), {0, 2.3f, -1.3f});
    anchor.AddComponent<game::RemoveParentCustom>();
    eng::GameObject& fx = BodyKit::Point("ExplosionParticles", anchor.transform(), {0, 0, 0});
    eng::GameObject& ball = BodyKit::Point("Fireball", fx.transform(), {0, 0, 0});
    auto& burst = Particles(ball, 1.4f, 3.5f, {1, 0.75f, 0.2f, 1}, {0.9f, 0.2f, 0.05f, 1});
    burst.main.looping = false;
    burst.main.duration = 1.0f;
    burst.main.startSpeed = {6.0f, 16.0f};
    burst.emission.bursts = {{0.0f, 160}};
    burst.shape.shape = eng::ParticleShape::Sphere;
    burst.shape.radius = 2.0f;
    burst.renderer.blend = eng::BillboardBlend::Additive;
    eng::GameObject& fire = BodyKit::Point("Fire", fx.transform(), {0, -0.8f, 0});
    auto& flames = Particles(fire, 1.2f, 1.8f, {1, 0.6f, 0.1f, 1}, {0.8f, 0.15f, 0.05f, 1});
    flames.main.startSpeed = {2.0f, 5.0f};
    flames.emission.rateOverTime = 45.0f;
    flames.shape.shape = eng::ParticleShape::Cone;
    flames.shape.radius = 2.5f;
    flames.renderer.blend = eng::BillboardBlend::Additive;
    auto& bang = fx.AddComponent<eng::AudioSource>();
    bang.clip = SoundBank::Get().Clip(SoundBank::kExplosion);
    bang.playOnAwake = true;
    bang.spatialBlend = 1.0f;
    bang.volume = 0.9f;
    fx.SetActive(false);
    return fx;
}

/// Scene 0: the beacon on its stand beside the tanker, turning while nothing has happened.
eng::GameObject& Waiting(eng::Transform& root) {
    static const eng::MeshPtr stand = MeshBuilder().Cylinder(0.12f, 3.4f, Color{0.3f, 0.3f, 0.3f}, eng::Pose({0, 1.7f, 0}), 8).Build("BeaconStand");
    static const eng::MeshPtr lamp = MeshBuilder()
                                         .Box({0.9f, 0.5f, 0.25f}, Color{1, 0.55f, 0.05f}, eng::Pose({0, 0, 0.3f}))
                                         .Box({0.9f, 0.5f, 0.25f}, Color{1, 0.55f, 0.05f}, eng::Pose({0, 0, -0.3f}))
                                         .Build("BeaconLamp");
    eng::GameObject& scene = eng::GameObject::Create("TankerWaiting", root);
    BodyKit::Part("Stand", scene.transform(), stand, {eng::Material::Create(Color::White(), "BeaconStand")}, {2.4f, 0, 6.5f});
    auto glow = eng::Material::Create(Color::White(), "BeaconLamp");
    glow->shader = eng::ShaderKind::Unlit;
    eng::GameObject& head = BodyKit::Part("Beacon", scene.transform(), lamp, {glow}, {2.4f, 3.6f, 6.5f});
    head.AddComponent<game::RotatorX>().rotationVelocityZ = 240.0f;
    scene.SetActive(false);
    return scene;
}

/// Scene 1: the shot. A camera over every gameplay view, letterboxed, sweeping round the tanker.
eng::GameObject& Shot(eng::Transform& root, eng::GameObject& handler) {
    eng::GameObject& scene = eng::GameObject::Create("TankerShot", root);
    eng::GameObject& cam = eng::GameObject::Create("ShotCamera", scene.transform());
    auto& camera = cam.AddComponent<eng::Camera>();
    camera.depth = 5.0f;
    camera.fieldOfView = 55.0f;
    camera.farClipPlane = 900.0f;
    eng::Canvas& bars = eng::CreateCanvas("Letterbox", scene.transform(), 15);
    for (float y : {0.0f, 1.0f})
        eng::CreateImage(y == 0 ? "Bottom" : "Top", bars.transform(), Color::Black())
            .GetComponent<eng::RectTransform>()
            ->PinTo({0.5f, y}, {4000, 200}, {0, 0});
    // The sweep, in the set piece's own frame: from low beside the cab round to its far side.
    const Vec3 target{0, 2.0f, 0};
    eng::ClipBuilder move("TankerShotCamera");
    const Vec3 path[] = {{-16, 3.0f, 14}, {-21, 6.0f, 0}, {-14, 10.0f, -16}};
    for (int k = 0; k < 3; ++k) {
        const float t = kShotSeconds * static_cast<float>(k) / 2.0f;
        move.Key("", t, path[k], eng::Ease::EaseInOut);
        move.KeyRotation("", t, eng::LookRotation(eng::Normalized(target - path[k])), eng::Ease::EaseInOut);
    }
    auto timeline = std::make_shared<eng::TimelineAsset>();
    timeline->name = "TankerShot";
    timeline->duration = kShotSeconds;
    timeline->AddAnimationTrack("Camera", cam).Clip(0, kShotSeconds, move.Length(kShotSeconds).Build());
    timeline->AddSignalTrack("Cues", handler)
        .Signal(kBlowsAt, "PerformExplosion")
        .Signal(kShotSeconds - 0.05f, "ActivateNextCutScene");
    scene.AddComponent<eng::PlayableDirector>().SetAsset(timeline);
    scene.SetActive(false);
    return scene;
}

/// Scene 2: after the blast, black smoke over the wreck for the rest of the level.
eng::GameObject& Aftermath(eng::Transform& root) {
    eng::GameObject& scene = eng::GameObject::Create("TankerAftermath", root);
    eng::GameObject& smoke = BodyKit::Point("Smoke", scene.transform(), {0, 4.0f, -1.0f});
    auto& ps = Particles(smoke, 6.0f, 4.0f, {0.15f, 0.14f, 0.13f, 0.8f}, {0.35f, 0.34f, 0.33f, 1});
    ps.main.startSpeed = {2.0f, 4.0f};
    ps.main.gravityModifier = -0.05f;  // it rises
    ps.emission.rateOverTime = 10.0f;
    ps.shape.shape = eng::ParticleShape::Cone;
    ps.shape.radius = 1.5f;
    scene.SetActive(false);
    return scene;
}

}  // namespace

void BuildTankerSetPiece(const Vec3& at, float yaw) {
    eng::GameObject& root = eng::GameObject::Create("TankerSetPiece");
    root.transform().SetPosition(at);
    root.transform().SetEulerAngles({0, yaw, 0});
    auto& handler = root.AddComponent<game::CutSceneHandler>();

    eng::GameObject& tanker = BodyKit::Part("Tanker", root.transform(),
                                            TankerMesh({0.9f, 0.9f, 0.92f}, {0.95f, 0.75f, 0.1f}, "Tanker"),
                                            {eng::Material::Create(Color::White(), "Tanker")});
    tanker.layer = game::Layers::Building;
    auto& body = tanker.AddComponent<eng::BoxCollider>();
    body.SetSize({2.6f, 3.6f, 10.4f});
    body.SetCenter({0, 1.8f, 0});
    eng::GameObject& wreck = BodyKit::Part("TankerWreck", root.transform(),
                                           TankerMesh({0.12f, 0.11f, 0.1f}, {0.2f, 0.17f, 0.14f}, "TankerWreck"),
                                           {eng::Material::Create(Color::White(), "TankerWreck")});
    wreck.layer = game::Layers::Building;
    wreck.transform().SetLocalEulerAngles({0, 8, -6});  // thrown askew by the blast
    auto& husk = wreck.AddComponent<eng::BoxCollider>();
    husk.SetSize({2.6f, 3.0f, 10.4f});
    husk.SetCenter({0, 1.5f, 0});
    wreck.SetActive(false);

    handler.vehicleBeforeExplosion = tanker;
    handler.vehicleAfterExplosion = wreck;
    handler.explosionParticles = Explosion(tanker);
    handler.cutscenes = {Waiting(root.transform()), Shot(root.transform(), root), Aftermath(root.transform())};

    // Walking up to it starts the shot; after that the volume has done its job.
    eng::GameObject& reach = eng::GameObject::Create("TankerTrigger", root.transform());
    reach.layer = game::Layers::Pickup;
    auto& box = reach.AddComponent<eng::BoxCollider>();
    box.SetSize({2.6f + kTriggerReach * 2, 4.0f, 10.4f + kTriggerReach * 2});
    box.SetCenter({0, 2.0f, 0});
    box.SetTrigger(true);
    reach.AddComponent<eng::Rigidbody>().SetKinematic(true);
    eng::Ref<game::CutSceneHandler> sequencer = handler;
    reach.AddComponent<PlayerTrigger>().onEnter = [sequencer] {
        if (sequencer) sequencer->ActivateNextCutScene();
    };
}

}  // namespace content
