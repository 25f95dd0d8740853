/*
 * Follows one drone at a time, with the work split over the frame. Update() picks the drone into
 * followed_ and reads the keys, FixedUpdate() applies the scroll gathered in zoomHeld_, and
 * LateUpdate() moves the camera through Place(). Without a drone to follow, the camera stays where
 * it is.
 */
#include "packages/drone/FlightCamera.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "packages/drone/DroneFlight.h"

#include <algorithm>
#include <cmath>

namespace drone {

eng::Camera* FlightCamera::camera() const { return GetComponent<eng::Camera>(); }

void FlightCamera::Awake() {
    if (!camera()) gameObject().AddComponent<eng::Camera>();
}

void FlightCamera::OnEnable() {
    // Update() must come first: it fills followed_, and without that Snap() would do nothing.
    Update();
    Snap();
}

void FlightCamera::NextView() {
    view = view == FlightView::ThirdPerson ? FlightView::FirstPerson : FlightView::ThirdPerson;
    Snap();
}

void FlightCamera::Update() {
    // Which drone: the first that flies now.
    followed_ = nullptr;
    for (auto& d : drones)
        if (d && d->isActiveAndEnabled()) {
            followed_ = d;
            break;
        }
    if (!changeViewKey.empty() && eng::Input::GetKeyDown(changeViewKey)) NextView();
    if (!zoomAxis.empty()) zoomHeld_ += eng::Input::GetAxis(zoomAxis);
}

void FlightCamera::FixedUpdate() {
    // The zoom gathered since the last step, applied once per step.
    if (zoomHeld_ != 0) {
        // The upper bound is raised to minDistance when the two are set the wrong way round,
        // because std::clamp needs low <= high. One unit of scroll takes 14 m to 11 m.
        distance = std::clamp(distance - zoomHeld_ * zoomStep, minDistance, std::max(minDistance, maxDistance));
        zoomHeld_ = 0;
    }
}

void FlightCamera::LateUpdate() { Place(eng::Time::deltaTime, false); }

void FlightCamera::Snap() { Place(0, true); }

void FlightCamera::Place(float dt, bool snap) {
    DroneFlight* d = followed_.get();
    if (!d) return;
    const eng::Transform& t = d->transform();
    eng::Vec3 ahead = t.forward();
    ahead.y = 0;
    ahead = glm::length(ahead) > 1e-4f ? glm::normalize(ahead) : eng::Vec3{0, 0, 1};
    if (view == FlightView::FirstPerson) {
        const eng::Vec3 eye = t.position() + t.rotation() * noseOffset;
        transform().SetPosition(eye);
        // The aim point is level with the eye, so the view keeps the horizon even when the drone
        // pitches.
        transform().LookAt(eye + ahead * 10.0f);
        return;
    }
    const eng::Vec3 wanted = t.position() - ahead * distance + eng::Vec3{0, height, 0};
    // Snapping needs its own flag, since a dt of 0 alone would give k = 0 and no movement.
    const float k = snap ? 1.0f : 1.0f - std::exp(-followSharpness * std::max(dt, 0.0f));
    transform().SetPosition(transform().position() + (wanted - transform().position()) * k);
    transform().LookAt(t.position() + ahead * lookAhead + eng::Vec3{0, height * 0.3f, 0});
}

}  // namespace drone
