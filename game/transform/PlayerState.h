// The player's current form. The numbers are stored and compared across the game, so they never
// change: robot 0, bus 1, car 2, heli 3, spaceShip 4, flyingcar 5, flyingBus 6.
#pragma once

#include <cstdint>
#include <string_view>

namespace game {

enum class playerstate : std::int32_t {
    robot = 0,
    bus = 1,
    car = 2,
    heli = 3,
    spaceShip = 4,
    flyingcar = 5,
    flyingBus = 6,
};

/// The member's name, for log lines ("car").
constexpr std::string_view ToString(playerstate s) {
    switch (s) {
        case playerstate::robot: return "robot";
        case playerstate::bus: return "bus";
        case playerstate::car: return "car";
        case playerstate::heli: return "heli";
        case playerstate::spaceShip: return "spaceShip";
        case playerstate::flyingcar: return "flyingcar";
        case playerstate::flyingBus: return "flyingBus";
    }
    return "?";
}

}  // namespace game
