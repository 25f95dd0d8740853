/*
 * Switches the follow camera between two states by what the player does each frame. A drag unlocks
 * it, sets smoothing to 20 and drops the pending lock; movement without a drag schedules
 * LockCamera, which locks it with smoothing 2. With neither, nothing is changed and a lock already
 * scheduled stays pending.
 */
#include "game/transform/CameraLockHandler.h"

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "packages/character/CharacterInput.h"
#include "packages/character/FollowCamera.h"
#include "packages/character/ThirdPersonController.h"

namespace game {

const eng::OpTable& CameraLockHandler::Ops() const {
    static const eng::OpTable table{eng::Op("LockCamera", &CameraLockHandler::LockCamera)};
    return table;
}

void CameraLockHandler::Start() {
    thirdPerson = GetComponent<character::ThirdPersonController>();
    anim = GetComponent<eng::Animator>();
    if (!_thirdPersonInput) _thirdPersonInput = GetComponent<character::CharacterInput>();
}

void CameraLockHandler::Update() {
    const float h = eng::Input::GetAxis("Horizontal");
    const float v = eng::Input::GetAxis("Vertical");
    // The walk and run choice stays the controller's own: the robot's clips carry no root motion
    // to move it by, and its speeds are tuned with its powers' reach.
    const bool dragging = eng::Input::GetAxis("Mouse X") != 0.0f || eng::Input::GetAxis("Mouse Y") != 0.0f;
    if (dragging) {
        const bool diagonal = h != 0.0f && v != 0.0f;
        const bool inputOff = _thirdPersonInput && !_thirdPersonInput->enabled();
        if (!diagonal && !inputOff && gameCamera)
            if (eng::Transform* cam = gameCamera->cameraTransform()) {
                // Only the camera's yaw is taken, so looking up or down does not tilt the robot.
                // The slerp closes half the gap each frame: 40 degrees off becomes 20, then 10 if
                // the camera holds still.
                const eng::Quat facing = eng::QuatFromEuler({0, cam->eulerAngles().y, 0});
                transform().SetRotation(glm::slerp(transform().rotation(), facing, 0.5f));
            }
        if (gameCamera) {
            gameCamera->rotationSmoothing = 20.0f;
            gameCamera->lockRotation = false;
        }
        CancelInvoke();
    } else if (h != 0.0f || v != 0.0f) {
        // The call is made by name, so this string must match the entry in Ops.
        Invoke("LockCamera", kLockDelay);
    }
}

void CameraLockHandler::LockCamera() {
    if (!gameCamera) return;
    gameCamera->lockRotation = true;
    gameCamera->rotationSmoothing = 2.0f;
}

}  // namespace game
