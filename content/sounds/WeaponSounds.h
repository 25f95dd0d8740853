// The weapons' and pickups' sounds: a gun crack, the mini gun's rattling loop and the rising
// sting of an upgrade.
#pragma once

#include "engine/audio/AudioClip.h"

#include <string>

namespace content::WeaponSounds {

/// A short noise crack with a low thump under it.
eng::AudioClipRef Gunshot(std::string name);
/// One second of rapid cracks at 20 a second, seamless when looped.
eng::AudioClipRef MiniGunLoop(std::string name);
/// A quick rising arpeggio.
eng::AudioClipRef PowerUp(std::string name);

}  // namespace content::WeaponSounds
