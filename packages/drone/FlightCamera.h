// The drone's flight camera: behind and above the drone it follows (third person) or at its nose
// (first person), with a zoom that moves the third-person view in and out. One camera can serve
// several drones: each frame it follows the first of `drones` that is flying (shown), so the same
// rig picks up whichever body the player flies now.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace eng {
class Camera;
}

namespace drone {

class DroneFlight;

enum class FlightView { ThirdPerson = 0, FirstPerson = 1 };

class FlightCamera : public eng::Behaviour {
public:
    std::vector<eng::Ref<DroneFlight>> drones;  ///< the drones it may follow, first shown wins
    FlightView view = FlightView::ThirdPerson;  ///< default third person
    float distance = 14.0f;        ///< metres behind in third person; default 14 (the zoom changes it)
    float minDistance = 6.0f;      ///< closest zoom; default 6
    float maxDistance = 40.0f;     ///< farthest zoom; default 40
    float height = 5.0f;           ///< metres above the drone in third person; default 5
    float lookAhead = 6.0f;        ///< metres ahead of the drone the view aims at; default 6
    eng::Vec3 noseOffset{0, 1.5f, 2.5f};  ///< first-person eye, in the drone's frame; default (0, 1.5, 2.5)
    float followSharpness = 6.0f;  ///< 1/s, how fast the third-person view closes on its place; default 6
    std::string zoomAxis = "Mouse ScrollWheel";  ///< scroll moves the view in (positive) and out; empty: no zoom
    float zoomStep = 3.0f;         ///< metres per unit of the zoom axis; default 3
    std::string changeViewKey = "v";  ///< key that toggles the view; empty: none

    /// The drone followed now, or nullptr.
    DroneFlight* followed() const { return followed_.get(); }
    void NextView();
    /// Jumps to the view's place at once (after a teleport or when the camera comes on).
    void Snap();
    eng::Camera* camera() const;

    void Awake() override;
    void OnEnable() override;
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Place(float dt, bool snap);
    eng::Ref<DroneFlight> followed_;
    float zoomHeld_ = 0;
};

}  // namespace drone
