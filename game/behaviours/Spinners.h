// Things that spin or drift by themselves: pickups, fans, wheels on show, props. Amounts "per
// frame" follow the frame rate; amounts "per second" are scaled by the frame time.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

namespace game {

/// 100 degrees a second about the world's vertical axis, from the rotation it starts with.
class Rotate final : public eng::Behaviour {
public:
    static constexpr float kDegreesPerSecond = 100.0f;
    eng::Vec3 angle{0, 0, 0};
    void Start() override { angle = transform().eulerAngles(); }
    void Update() override {
        angle.y += kDegreesPerSecond * eng::Time::deltaTime;
        transform().SetEulerAngles(angle);
    }
};

/// Turns about its own up axis, `rotationVelocityZ` degrees a second.
class RotatorX final : public eng::Behaviour {
public:
    float rotationVelocityZ = 100.0f;
    void Update() override { transform().Rotate(eng::Vector3::up, rotationVelocityZ * eng::Time::deltaTime); }
};

/// Turns by five times `rotation` degrees a frame about its own axes.
class RotationScript final : public eng::Behaviour {
public:
    eng::Vec3 rotation{0, 0, 0};
    void Update() override { transform().Rotate(rotation * 5.0f); }
};

/// After `m_delay` seconds, spins by `RotateMulti` degrees a frame, easing towards `RotateOffset`.
class RotateObject final : public eng::Behaviour {
public:
    eng::Vec3 RotateOffset{0, 0, 0}, RotateMulti{0, 0, 0};
    float m_delay = 0.0f;
    double m_Time = 0.0;
    void Awake() override { m_Time = eng::Time::time; }
    void Update() override {
        if (eng::Time::time - m_Time < m_delay) return;
        const float t = eng::Mathf::Clamp01(eng::Time::deltaTime);
        RotateMulti = RotateMulti + (RotateOffset - RotateMulti) * t;
        transform().SetLocalRotation(transform().localRotation() * eng::QuatFromEuler(RotateMulti));
    }
};

/// After `delay` seconds, drifts by twice `moveDirection` a frame along its own axes.
class MoveObjectCustom final : public eng::Behaviour {
public:
    eng::Vec3 moveDirection{0, 0, 0};
    float delay = 0.0f;
    bool isInint = false;
    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{eng::Op("InitTrue", &MoveObjectCustom::InitTrue)};
        return table;
    }
    void Start() override { Invoke("InitTrue", delay); }
    void Update() override {
        if (isInint) transform().Translate(moveDirection * 2.0f);
    }
    void InitTrue() { isInint = true; }
};

}  // namespace game
