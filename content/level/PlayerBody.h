// What every body of the player carries, whatever form it is: its own damage receiver, which
// follows the player's health, and the fire shown when it dies.
#pragma once

#include "engine/core/GameObject.h"
#include "game/enemies/DamageManager.h"

namespace content {

inline void MakePlayerBody(eng::GameObject& body) {
    eng::GameObject& fire = eng::GameObject::Create("Fire", body.transform());
    fire.SetActive(false);
    auto& receiver = body.AddComponent<game::DamageManager>();
    receiver.isPlayer = true;
    receiver.fire = fire;
}

}  // namespace content
