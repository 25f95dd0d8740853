// A volume that does one thing the first time a player body enters it: starts a set piece's
// shot, delivers the depot's bus. Bodies are known by the "Player" tag on the collider's object
// or on the root it belongs to (a car's wheel, a robot's foot).
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Collider.h"

#include <functional>

namespace content {

class PlayerTrigger final : public eng::Behaviour {
public:
    std::function<void()> onEnter;  ///< called once, for the first player body in
    bool fired = false;             ///< it has been called

    void OnTriggerEnter(eng::Collider& other) override {
        if (fired || !onEnter) return;
        if (!other.CompareTag("Player") && !other.transform().root().gameObject().CompareTag("Player")) return;
        fired = true;
        onEnter();
    }
};

}  // namespace content
