// The desert's cutscenes and views: the teleport (a swirl of light round the device, the camera
// rising over it; it ends in the manager's arrival call and is played backwards on the way home),
// the first visit's fly-over of the desert, and the two cameras that show the lab entrance and
// the exit device.
#pragma once

#include "engine/core/GameObject.h"

namespace eng {
class PlayableDirector;
}

namespace content {

struct DesertScenes {
    eng::Ref<eng::GameObject> teleportCutScene;
    eng::Ref<eng::PlayableDirector> teleportTimeline;
    eng::Ref<eng::GameObject> introCutScene;
    eng::Ref<eng::GameObject> labEntranceCamera, exitCutSceneCamera;
};

/// Seconds the teleport and the intro last.
inline constexpr float kTeleportCutSceneSeconds = 3.0f;
inline constexpr float kIntroSeconds = 6.0f;

/// `portal` receives the teleport's end ("OnTeleportComplete"), `intro` the intro's end
/// ("OnDesertIntroComplete"), both relayed from the cutscenes' signals by an
/// AnimationEventHandler on "DesertAnimationEvents".
DesertScenes BuildDesertScenes(eng::GameObject& portal, eng::GameObject& intro);

}  // namespace content
