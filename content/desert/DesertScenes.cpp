/*
 * Builds the desert's two timeline cutscenes and two fixed cameras, all inactive until something
 * activates them. A cutscene is a root holding a camera and a director; its animation tracks find
 * the objects they move by name among the root's children, and a signal track sends a named event
 * shortly before the end. Both cutscenes send that signal to one relay object, which is therefore
 * made before them.
 */
#include "content/desert/DesertScenes.h"

#include "content/bodies/BodyKit.h"
#include "content/bodies/Spin.h"
#include "content/city/Layers.h"
#include "content/desert/DesertPlan.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "game/combat/AnimationEventHandler.h"
#include "game/modes/DesertGameManager.h"

#include <memory>

namespace content {
namespace {

namespace P = DesertPlan;
using eng::Vec3;

/// Stands at the device the robot is using whenever it is shown, so one cutscene serves every device.
class StandAtDevice : public eng::Behaviour {
public:
    void OnEnable() override {
        // Runs when the root is activated and does not follow the device afterwards, so
        // teleportDeviceTemp must be set before the cutscene is shown. With no manager or no
        // device the scene keeps its last place.
        const game::DesertGameManager* d = game::DesertGameManager::instance;
        if (d && d->teleportDeviceTemp) transform().SetPosition(d->teleportDeviceTemp->transform().position());
    }
};

eng::Camera& CutCamera(const char* name, eng::Transform& parent) {
    eng::GameObject& go = eng::GameObject::Create(name, parent);
    auto& cam = go.AddComponent<eng::Camera>();
    cam.depth = 6.0f;  // over the play cameras while it is shown
    cam.farClipPlane = 900.0f;
    return cam;
}

/// A fixed camera at `from` looking at `at` (world), hidden until a sequence shows it.
eng::GameObject& ViewCamera(const char* name, const Vec3& from, const Vec3& at) {
    eng::GameObject& root = eng::GameObject::Create(name);
    eng::Camera& cam = CutCamera("Camera", root.transform());
    cam.transform().SetPosition(from);
    cam.transform().SetRotation(eng::LookRotation(eng::Normalized(at - from)));
    root.SetActive(false);
    return root;
}

eng::GameObject& TeleportCutScene(eng::GameObject& events, eng::Ref<eng::PlayableDirector>& timeline) {
    eng::GameObject& root = eng::GameObject::Create("TeleportCutScene");
    root.AddComponent<StandAtDevice>();
    CutCamera("TeleportCamera", root.transform());
    eng::MeshBuilder swirl;
    for (int i = 0; i < 3; ++i) swirl.Torus(3.0f + i * 0.8f, 0.15f, eng::Color::White(), eng::Pose({0, 1.0f + i * 2.2f, 0}), 28, 6);
    swirl.Cylinder(1.2f, 12.0f, eng::Color::White(), eng::Pose({0, 6.0f, 0}), 16);
    auto glow = eng::Material::Create({0.8f, 0.5f, 1.0f, 1}, "TeleportSwirl");
    glow->emission = {0.7f, 0.4f, 1.0f, 1};
    BodyKit::Part("Swirl", root.transform(), swirl.Build("TeleportSwirl"), {glow}).AddComponent<Spin>().degreesPerSecond = 360.0f;

    const float T = kTeleportCutSceneSeconds;
    eng::ClipBuilder cam("TeleportCameraMove");
    // These keys are relative to the root, so the same flight works wherever StandAtDevice puts
    // it. The 0.5 in the last point keeps the view down to (0, 3, 0) from being exactly vertical,
    // where a look rotation has no clear up direction.
    const Vec3 path[] = {{0, 4, -14}, {10, 8, -8}, {0, 16, 0.5f}};
    for (int k = 0; k < 3; ++k) {
        const float t = T * static_cast<float>(k) / 2.0f;
        cam.Key("", t, path[k], eng::Ease::EaseInOut);
        cam.KeyRotation("", t, eng::LookRotation(eng::Normalized(Vec3{0, 3, 0} - path[k])), eng::Ease::EaseInOut);
    }
    eng::ClipBuilder grow("TeleportSwirlGrow");
    grow.KeyScale("", 0, Vec3(0.3f)).KeyScale("", T * 0.6f, Vec3(1.3f), eng::Ease::EaseOut).KeyScale("", T, Vec3(1.0f));
    auto asset = std::make_shared<eng::TimelineAsset>();
    asset->name = "Teleport";
    asset->duration = T;
    asset->AddAnimationTrack("Camera", "TeleportCamera").Clip(0, T, cam.Length(T).Build());
    asset->AddAnimationTrack("Swirl", "Swirl").Clip(0, T, grow.Length(T).Build());
    // Sent 0.05 seconds early, while the timeline is still running. The city and exit devices
    // share this cutscene, so the same event name arrives on both trips and the receiver has to
    // tell them apart.
    asset->AddSignalTrack("End", events).Signal(T - 0.05f, "OnTeleportToDesertCompleteEvent");
    auto& director = root.AddComponent<eng::PlayableDirector>();
    director.SetAsset(asset);
    timeline = director;
    root.SetActive(false);
    return root;
}

eng::GameObject& IntroCutScene(eng::GameObject& events) {
    eng::GameObject& root = eng::GameObject::Create("DesertIntroCutScene");
    CutCamera("IntroCamera", root.transform());
    const float T = kIntroSeconds;
    // Over the sand from the dunes, past the mummies, to the lab, and down to the arrival point.
    const Vec3 path[] = {P::At({-180, 60, -200}), P::At({-40, 35, -40}), P::At({30, 30, 90}), P::At({0, 12, -175})};
    // Here the keys are world positions, so the root has to stay unmoved at the world origin. Each
    // point pairs with a target: the camera ends at z -175 looking towards the arrival point at z
    // -90, along +Z as the robot faces.
    const Vec3 look[] = {P::At({0, 0, 0}), P::At(P::kLab), P::At(P::kLab), P::At(P::kArrival)};
    eng::ClipBuilder fly("DesertFlyOver");
    for (int k = 0; k < 4; ++k) {
        // Four keys divide the time into thirds: 0, T/3, 2T/3 and T.
        const float t = T * static_cast<float>(k) / 3.0f;
        fly.Key("", t, path[k], eng::Ease::EaseInOut);
        fly.KeyRotation("", t, eng::LookRotation(eng::Normalized(look[k] - path[k])), eng::Ease::EaseInOut);
    }
    auto asset = std::make_shared<eng::TimelineAsset>();
    asset->name = "DesertIntro";
    asset->duration = T;
    asset->AddAnimationTrack("Camera", "IntroCamera").Clip(0, T, fly.Length(T).Build());
    asset->AddSignalTrack("End", events).Signal(T - 0.05f, "OnDesertIntroCompleteEvent");
    root.AddComponent<eng::PlayableDirector>().SetAsset(asset);
    root.SetActive(false);
    return root;
}

}  // namespace

DesertScenes BuildDesertScenes(eng::GameObject& portal, eng::GameObject& intro) {
    DesertScenes s;
    // The cutscenes' end signals go through one relay to the managers that act on them.
    eng::GameObject& events = eng::GameObject::Create("DesertAnimationEvents");
    auto& relay = events.AddComponent<game::AnimationEventHandler>();
    relay.teleportPortal = portal;
    relay.desertIntro = intro;
    s.teleportCutScene = TeleportCutScene(events, s.teleportTimeline);
    s.introCutScene = IntroCutScene(events);
    // The target in the doorway is at local (0, 4, 3), where 3 is 20 - 17, and the camera looks at
    // it from (-26, 18, -37), outside and above.
    const Vec3 door = P::At(P::kLab + Vec3{0, 4, -P::kLabSize.z * 0.5f});
    s.labEntranceCamera = ViewCamera("LabEntranceCamera", door + Vec3{-26, 14, -40}, door);
    const Vec3 exit = P::At(P::kExitDevice + Vec3{0, 3, 0});
    s.exitCutSceneCamera = ViewCamera("ExitCutSceneCamera", exit + Vec3{22, 12, 26}, exit);
    return s;
}

}  // namespace content
