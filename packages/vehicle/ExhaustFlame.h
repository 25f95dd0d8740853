// Exhaust flames that burn while a boost flag outside the package is set: give either a
// function (`boost`) or a pointer to a flag that outlives the car (`boostFlag`). Create() builds
// the flame emitter itself; an object that already carries a ParticleSystem uses that one.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"
#include "engine/particles/ParticleSystem.h"

#include <functional>

namespace eng {
class ParticleSystem;
class Transform;
}  // namespace eng

namespace vehicle {

class ExhaustFlame final : public eng::Behaviour {
public:
    std::function<bool()> boost;      ///< flames burn while this returns true; checked first
    const bool* boostFlag = nullptr;  ///< else while *boostFlag is true (a game's static flag)

    /// A flame emitter on a new child of `parent` at `localPosition`, blowing out backwards.
    static ExhaustFlame& Create(eng::Transform& parent, const eng::Vec3& localPosition);

    bool isBurning() const { return burning_; }

    void Awake() override;
    void Update() override;

private:
    eng::Ref<eng::ParticleSystem> particles_;
    bool burning_ = false;
};

}  // namespace vehicle
