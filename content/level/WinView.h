// The world stays in view behind the completion screen. Winning hides every player body with its
// camera, and a level played on foot has no other: the screen behind the result went black. This
// keeps the pose of the last camera that drew the world and, once the level is won and none
// does, draws the world from there with a camera of its own.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace eng {
class Camera;
}

namespace content {

class WinView final : public eng::Behaviour {
public:
    eng::Ref<eng::Camera> view;  ///< its own camera, off until needed

    void LateUpdate() override;

private:
    eng::Vec3 position_{0, 0, 0};
    eng::Quat rotation_{1, 0, 0, 0};
    float fov_ = 60.0f, near_ = 0.3f, far_ = 1000.0f;
    bool seen_ = false;
};

/// The "WinView" object of the level scene, with its camera.
WinView& BuildWinView();

}  // namespace content
