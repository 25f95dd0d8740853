// On a player body next to its PowersHandler: the tagged volumes of the world, each sent to what
// handles it — nitro stations, the desert's teleport devices, lab door and treasure, the board
// pickups and the stunt slopes. Each tag is tested on its own; a volume with one tag fires one row.
#pragma once

#include "engine/core/Behaviour.h"

namespace game {

class PowersHandler;

class TriggerHandler : public eng::Behaviour {
public:
    /// Coins a stunt slope pays.
    static constexpr int kStuntCoins = 50;

    void OnTriggerEnter(eng::Collider& other) override;
    void OnTriggerExit(eng::Collider& other) override;

private:
    PowersHandler* powers() const;
    /// The robot, free (no power playing): teleport devices and board pickups need this.
    bool RobotFree() const;
};

}  // namespace game
