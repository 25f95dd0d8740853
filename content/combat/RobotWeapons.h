// The level robot's guns: six inventory weapons cycled by the weapon buttons (FIRE shoots the one
// in hand), the mini gun the mini-gun pickup shows for 15 s, the laser on its own hold button,
// and the two grab volumes with the GRAB button that picks up and throws.
#pragma once

#include "engine/core/GameObject.h"

#include <string>
#include <vector>

namespace game {
class MainManager;
class PowersHandler;
}  // namespace game

namespace content {

/// One selectable gun.
struct RobotWeaponDef {
    int number;            ///< inventory item number
    const char* name;      ///< shown on the weapon label
    float fireRate;        ///< shots per second
    int damage;            ///< per round
    float spread;          ///< degrees of scatter
    float speed;           ///< round speed, m/s
    eng::Color color;      ///< tracer and flash colour
    float length;          ///< gun body length, metres
};

/// The six guns, in the order the weapon buttons step through them.
const std::vector<RobotWeaponDef>& RobotWeaponDefs();

/// Arms the level robot `mm.Robot`, whose PowersHandler is `powers`, and puts the weapon, laser
/// and grab buttons on the robot canvas and the upgrade notice, timer bar and pickup notices on
/// the HUD.
void EquipRobotWeapons(game::MainManager& mm, game::PowersHandler& powers);

}  // namespace content
