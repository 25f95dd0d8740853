// A spin that eases in: after `m_delay` seconds the object turns every frame by the Euler angles
// `RotateMulti`, which move towards `RotateOffset` by the frame time's share each frame. The
// boards spin with one during a jump trick.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace game {

class RotateObject final : public eng::Cloneable<RotateObject, eng::Behaviour> {
public:
    eng::Vec3 RotateOffset{0, 0, 0};  ///< degrees per frame the spin eases to
    eng::Vec3 RotateMulti{0, 0, 0};   ///< degrees per frame now
    float m_delay = 0.0f;             ///< seconds after creation before it turns
    double m_Time = 0.0;              ///< when it was created

    void Awake() override { m_Time = eng::Time::time; }
    void Update() override {
        if (eng::Time::time - m_Time < m_delay) return;
        RotateMulti += (RotateOffset - RotateMulti) * std::clamp(eng::Time::deltaTime, 0.0f, 1.0f);
        auto& t = transform();
        t.SetRotation(t.rotation() * eng::QuatFromEuler(RotateMulti));
    }
};

}  // namespace game
