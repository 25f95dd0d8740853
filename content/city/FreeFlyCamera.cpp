/*
 * Flies the camera from raw input, keeping yaw and pitch as its own state. Start must read them
 * from the transform first, because a drag writes both stored angles back whole. Movement follows
 * the rotation set earlier in the same Update.
 */
#include "content/city/FreeFlyCamera.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"

namespace content {

using eng::Input;
using eng::Vec3;

void FreeFlyCamera::Start() {
    const Vec3 e = transform().eulerAngles();
    yaw_ = e.y;
    // Brings 0..360 angles to a signed pitch: 350 becomes -10, which the clamp in Update needs.
    pitch_ = e.x > 180.0f ? e.x - 360.0f : e.x;
}

void FreeFlyCamera::Update() {
    // Unscaled, so flying still works while game time is slowed or stopped.
    const float dt = eng::Time::unscaledDeltaTime;
    if (Input::GetMouseButton(0) || Input::GetMouseButton(1)) {
        yaw_ += Input::GetAxis("Mouse X") * lookDegrees;
        pitch_ = eng::Mathf::Clamp(pitch_ - Input::GetAxis("Mouse Y") * lookDegrees, -89.0f, 89.0f);
        transform().SetEulerAngles({pitch_, yaw_, 0});
    }
    Vec3 move(0);
    if (Input::GetKey("w")) move.z += 1;
    if (Input::GetKey("s")) move.z -= 1;
    if (Input::GetKey("d")) move.x += 1;
    if (Input::GetKey("a")) move.x -= 1;
    if (Input::GetKey("e") || Input::GetKey("space")) move.y += 1;
    if (Input::GetKey("q") || Input::GetKey("left ctrl")) move.y -= 1;
    if (move == Vec3(0)) return;
    const float v = speed * (Input::GetKey("left shift") ? fastMultiplier : 1.0f) * dt;
    const eng::Transform& t = transform();
    Vec3 p = t.position() + (t.forward() * move.z + t.right() * move.x + eng::Vector3::up * move.y) * v;
    p.y = std::max(p.y, minHeight);
    transform().SetPosition(p);
}

}  // namespace content
