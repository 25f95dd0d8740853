// The camera of the car being driven: a chase view behind and above it whose field of view
// widens with speed, a first-person view from the driver's seat and a wheel view low beside the
// front wheel. Follows any transform (a car, a plane); speed comes from its Rigidbody, or from how
// far it moved. Every frame, after placing itself, it calls onViewUpdate with the view it shows.
// A sphere swept from over the target to the chase view pulls it in front of walls, posts and
// other bodies in the way (never the target's own, nor triggers or layers outside
// obstacleLayers): in at once, back out smoothly when clear.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/physics/Physics.h"

#include <cstdint>
#include <functional>
#include <string>

namespace eng {
class Camera;
}

namespace vehicle {

enum class CameraView { Chase = 0, FirstPerson = 1, Wheel = 2 };
inline constexpr int kCameraViewCount = 3;

class CarController;

class VehicleCamera final : public eng::Behaviour {
public:
    float chaseDistance = 6.5f;       ///< metres behind the target; default 6.5
    float chaseHeight = 2.3f;         ///< metres above it; default 2.3
    float chaseLookHeight = 1.0f;     ///< looks at this height above the target's pivot; default 1
    /// A car's chase view (a target with a CarController) also looks this far ahead of it, so
    /// the car sits low with road above it; metres, default 4.
    float chaseLookAhead = 4.0f;
    /// Frames a body longer or taller than a car from further back and higher. A bus on the road
    /// is seen from higher still, looking ahead of its nose so the road in front shows over the
    /// roof; default on.
    bool fitChaseToTarget = true;
    float chaseDamping = 6.0f;        ///< how fast the chase view catches up, 1/s; 0 snaps; default 6
    float chaseFovMin = 50.0f;        ///< field of view at rest, degrees; default 50
    float chaseFovMax = 60.0f;        ///< field of view at fovFullSpeed and above; default 60
    float fovFullSpeed = 150.0f;      ///< km/h at which the chase view reaches chaseFovMax; default 150
    eng::Vec3 firstPersonOffset{-0.35f, 1.05f, 0.2f};  ///< driver's eye in the target's frame
    float firstPersonFov = 65.0f;     ///< default 65
    eng::Vec3 wheelOffset{-1.25f, 0.25f, 0.4f};        ///< beside the front-left wheel, target's frame
    float wheelFov = 60.0f;           ///< default 60
    std::string changeViewKey = "c";  ///< key that steps through the views; empty: none
    bool avoidObstacles = true;       ///< the chase view pulls in when something solid is in the way; default on
    uint32_t obstacleLayers = eng::Physics::DefaultRaycastLayers;  ///< what blocks the view; default all but layer 2
    float obstacleRadius = 0.35f;     ///< metres, the sphere swept to the camera (at least the near plane's corner); default 0.35
    float obstacleMargin = 0.15f;     ///< metres kept between that sphere and a blocking surface; default 0.15
    float returnSmoothing = 4.0f;     ///< 1/s, how fast the view glides back out once clear; 0 snaps; default 4
    /// Called every frame with the view shown (a game fades the car's glass in first person).
    std::function<void(CameraView)> onViewUpdate;

    /// Follows `target` (nullptr: stays where it is). Snaps to the new target at once.
    void SetTarget(eng::Transform* target);
    void SetTarget(CarController& car);
    eng::Transform* target() const { return target_.get(); }
    void SetView(CameraView view);
    /// Chase → first person → wheel → chase.
    void NextView();
    CameraView view() const { return view_; }
    /// The target's speed in km/h as the camera last measured it.
    float targetSpeed() const { return speed_; }
    /// The chase field of view for a speed in km/h.
    float ChaseFovAt(float kmh) const;

    void LateUpdate() override;

    /// What a road vehicle's size beyond a car's does to the chase view: metres further back and
    /// further ahead of the look point per metre of extra half length, metres higher per metre
    /// of extra height.
    static constexpr float kFitBack = 2.0f, kFitUp = 3.0f, kFitAhead = 4.0f;

private:
    void Place(float dt);
    float SweepRadius() const;
    /// How far a sphere of `radius` goes from `from` along `dir` (at most `length`) before it
    /// comes within the margin of something solid that is not the target's own body.
    float ClearDistance(const eng::Vec3& from, const eng::Vec3& dir, float length, float radius) const;
    /// Where the camera can stand on the way from `origin` (over the target) to `wanted`.
    eng::Vec3 ClearOfObstacles(const eng::Vec3& origin, const eng::Vec3& wanted, float dt);

    eng::Ref<eng::Transform> target_;
    CameraView view_ = CameraView::Chase;
    float speed_ = 0.0f;
    eng::Vec3 fit_{0, 0, 0};  // the target's half length (z) and height (y) beyond the defaults, measured on SetTarget
    eng::Vec3 lastTargetPos_{0, 0, 0};
    eng::Vec3 chasePos_{0, 0, 0};  // the chase view's damped place before any pull-in
    float legReach_ = 0.0f;        // metres out along the last leg of the camera's path
    bool pulledIn_ = false;        // stood short of chasePos_ last frame
    bool onRoad_ = false;          // the target is a car or bus (has a CarController)
    bool snap_ = true;
};

}  // namespace vehicle
