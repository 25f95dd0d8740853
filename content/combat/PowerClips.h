// The power clips with the game's events bound at their frames, and the controllers that play
// them: the player robot's (every power trigger and played state) and the two enemy robots'
// (gunner and brawler).
#pragma once

#include "engine/anim/AnimatorController.h"

#include <memory>

namespace content::PowerClips {

/// Path from the robot's root of the kick volume, shown by the jump attack's kicking frames.
inline constexpr const char* kKickVolume = "Pelvis/RightThigh/RightShin/RightFoot/KickVolume";
/// Seconds between a gunner's reload pauses (the pause itself is the brain's reloadDelay).
inline constexpr float kReloadEvery = 4.0f;

/// The player robot's controller with the power events bound; shared.
std::shared_ptr<eng::AnimatorController> RobotController();
/// The gunner: the shoot clip fires the left then the right hand gun; the first state starts
/// the reload rhythm once. Shared.
std::shared_ptr<eng::AnimatorController> GunnerController();
/// The same gunner for the simpler brain, which shoots without reload pauses. Shared.
std::shared_ptr<eng::AnimatorController> SteadyGunnerController();
/// The brawler: its "Shoot" state plays a punch whose impact calls Attack. Shared.
std::shared_ptr<eng::AnimatorController> BrawlerController();

}  // namespace content::PowerClips
