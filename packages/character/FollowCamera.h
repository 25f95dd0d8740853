// A third-person orbit camera as a small rig: the rig object (this component) sits at the
// target's look point and turns by yaw; its first child, the pivot, tilts by pitch and the
// horizontal angle offset; the pivot's first child holds the Camera, `height` above the target
// and `distance` behind, looking at the look point. So the rig's first grandchild is the camera
// and its yaw is where the player looks. The rig is a root object of its own (it may be made
// under the player and Detach()ed) and follows the target in LateUpdate. A sphere swept from the
// look point up to the camera's height and then out to the camera pulls it in front of anything
// solid in the way (walls, posts, other characters; never the target's own body, triggers or
// layers outside obstacleLayers): in at once, back out smoothly when the way is clear.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/physics/Physics.h"

#include <cstdint>
#include <string>

namespace eng {
class Camera;
}

namespace character {

class FollowCamera : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> target;            ///< followed; empty: the rig stays where it is
    float distance = 6.0f;                      ///< metres behind the look point; default 6
    float height = 3.0f;                        ///< camera height above the target's pivot, metres; default 3
    float targetHeight = 1.5f;                  ///< the look point above the target's pivot, metres; default 1.5
    float horizontalAngleOffset = 0.0f;         ///< degrees the orbit is turned from straight behind; default 0
    float minVerticalAngle = -20.0f;            ///< lowest tilt, degrees (negative looks up); default -20
    float maxVerticalAngle = 15.0f;             ///< highest tilt, degrees; default 15
    float lookSensitivityX = 3.0f;              ///< degrees per unit of the look x axis; default 3
    float lookSensitivityY = 2.0f;              ///< degrees per unit of the look y axis; default 2
    std::string lookXAxis = "Mouse X";          ///< default "Mouse X" (also the right stick)
    std::string lookYAxis = "Mouse Y";          ///< default "Mouse Y"
    bool readLookInput = true;                  ///< turn by the look axes; default true
    bool lockRotation = false;                  ///< follow the target's facing and ignore look input; default false
    float rotationSmoothing = 20.0f;            ///< 1/s, how fast the rig reaches the wanted turn; 0 snaps; default 20
    bool avoidObstacles = true;                 ///< pull in when something solid is in the way; default true
    uint32_t obstacleLayers = eng::Physics::DefaultRaycastLayers;  ///< what blocks the view; default all but layer 2
    float obstacleRadius = 0.35f;               ///< metres, the sphere swept to the camera (at least the near plane's corner); default 0.35
    float obstacleMargin = 0.15f;               ///< metres kept between that sphere and a blocking surface; default 0.15
    float returnSmoothing = 4.0f;               ///< 1/s, how fast the camera glides back out once clear; 0 snaps; default 4

    /// Builds rig -> "Pivot" -> "Camera" (with a Camera, tagged "MainCamera" when `mainCamera`)
    /// as a root object following `target`.
    static FollowCamera& Create(const std::string& name, eng::Transform* target, bool mainCamera = true);

    eng::Transform* pivot() const;
    eng::Transform* cameraTransform() const;
    /// The Camera on the rig's grandchild, or nullptr.
    eng::Camera* camera() const;
    /// Wanted yaw (degrees, world) and tilt; the rig turns to them at rotationSmoothing.
    float yaw() const { return yaw_; }
    float pitch() const { return pitch_; }
    void SetYawPitch(float yaw, float pitch);
    /// Jumps straight to the wanted pose (no smoothing), e.g. after a teleport.
    void SnapToTarget();
    /// Leaves any parent and becomes a root object, keeping its world pose.
    void Detach();
    /// Metres from the look point to the camera after the obstacle pull-in.
    float currentDistance() const { return currentDistance_; }

    void Start() override;
    void LateUpdate() override;

private:
    void Place(float dt, bool snap);
    float SweepRadius() const;
    /// How far a sphere of `radius` travels from `from` along `dir` (at most `length`) before
    /// it comes within the margin of something solid that is not part of `self`.
    float ClearDistance(const eng::Vec3& from, const eng::Vec3& dir, float length, float radius,
                        const eng::Transform& self) const;

    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
    float shownYaw_ = 0.0f;
    float shownPitch_ = 0.0f;
    float currentDistance_ = 0.0f;
    float legReach_ = 0.0f;  // metres out along the last leg of the camera's path, after the pull-in
    bool pulledIn_ = false;  // the camera stood short of where it wants to be last frame
    bool placed_ = false;
};

}  // namespace character
