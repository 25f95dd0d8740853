// The climb to the edge of space: when enabled, its object rises straight up under a chase
// camera, the sky turns to one of the galaxies and the planets come out; at the edge the flight
// camera takes over. Put on the flying body; content enables it to start the climb.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Material.h"

#include <vector>

namespace followcam {
class SmoothFollow;
}

namespace game {

class DroneCamera;

class SpaceBattle final : public eng::Behaviour {
public:
    bool shouldGoUp = false;                          ///< the climb is running
    eng::Ref<DroneCamera> droneCam;                   ///< the flight camera; off during the climb
    eng::Ref<followcam::SmoothFollow> smoothFollowCam; ///< the chase camera of the climb
    std::vector<eng::MaterialPtr> galaxySkybox;       ///< the skies to choose from
    eng::Ref<eng::GameObject> spacePlanets;           ///< shown while in space

    /// Where space begins, metres.
    static constexpr float kEdgeOfSpace = 1200.0f;
    /// Metres the object rises each frame of the climb.
    static constexpr float kClimbPerFrame = 10.0f;

    void OnEnable() override;
    void Update() override;
    void OnDisable() override;

private:
    static void SetCameraOn(eng::Behaviour* cam, bool on);
};

}  // namespace game
