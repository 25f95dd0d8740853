// The classic smooth-follow camera: stays `distance` behind its target and `height` above it,
// easing its turn towards the target's heading and its height towards the target's, and always
// looks at the target. Put it on a camera object; it moves in LateUpdate, after the target moved.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace followcam {

class SmoothFollow : public eng::Behaviour {
public:
    eng::Ref<eng::Transform> target;  ///< followed; empty: the camera stays where it is
    float distance = 10.0f;           ///< metres behind, on the flat; default 10
    float height = 5.0f;              ///< metres above the target; default 5
    float heightDamping = 2.0f;       ///< 1/s, how fast the height follows; 0 snaps; default 2
    float rotationDamping = 3.0f;     ///< 1/s, how fast the heading follows; 0 snaps; default 3

    /// Jumps to the place at once.
    void Snap();
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Place(float dt, bool snap);
};

}  // namespace followcam
