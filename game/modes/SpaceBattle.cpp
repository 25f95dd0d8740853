#include "game/modes/SpaceBattle.h"

#include "engine/core/Random.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/behaviours/Show.h"
#include "game/transform/DroneParts.h"
#include "packages/followcam/SmoothFollow.h"

namespace game {

void SpaceBattle::SetCameraOn(eng::Behaviour* cam, bool on) {
    if (!cam) return;
    cam->SetEnabled(on);
    // The view goes with its behaviour: a camera left drawing would hold a still picture.
    if (auto* view = cam->GetComponent<eng::Camera>()) view->SetEnabled(on);
}

void SpaceBattle::OnEnable() {
    shouldGoUp = true;
    SetCameraOn(droneCam.get(), false);
    SetCameraOn(smoothFollowCam.get(), true);
    if (!galaxySkybox.empty())
        eng::RenderSettings::skybox = galaxySkybox[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(galaxySkybox.size())))];
    Show(spacePlanets, true);
}

void SpaceBattle::Update() {
    if (!shouldGoUp) return;
    const eng::Vec3 at = transform().position();
    if (at.y < kEdgeOfSpace) {
        transform().SetPosition(at + eng::Vec3{0, kClimbPerFrame, 0});
        // Straight up: whatever the body was doing before the climb is left behind.
        if (auto* rb = GetComponent<eng::Rigidbody>(); rb && !rb->isKinematic()) rb->SetVelocity({0, 0, 0});
        return;
    }
    shouldGoUp = false;
    SetCameraOn(droneCam.get(), true);
    SetCameraOn(smoothFollowCam.get(), false);
}

void SpaceBattle::OnDisable() {
    shouldGoUp = false;
    Show(spacePlanets, false);
}

}  // namespace game
