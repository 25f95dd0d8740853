// What a thrown object does to what it flies into: each damage receiver it strikes, other than
// the thrower's own bodies, takes one heavy blow. Added by the grab, armed by the throw.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collision.h"

#include <vector>

namespace game {

class ThrowImpact : public eng::Behaviour {
public:
    static constexpr int kDamage = 1000;        ///< a car's weight at throwing speed: kills a robot
    static constexpr float kArmedSeconds = 3.0f;///< the blow only lands while the object flies

    /// Starts the flight: `thrower` is never struck.
    void Arm(eng::GameObject& thrower);
    bool armed() const { return armedLeft_ > 0; }

    void Update() override;
    void OnCollisionEnter(const eng::Collision& collision) override;

private:
    eng::Ref<eng::GameObject> thrower_;
    std::vector<eng::Ref<eng::GameObject>> struck_;
    float armedLeft_ = 0;
};

}  // namespace game
