// The reward sounds: the prize wheel's ratchet while it turns, the fanfare of a prize, and the
// chime of a claimed daily reward. Synthesised like every other sound of the bank.
#pragma once

#include "engine/audio/AudioClip.h"

#include <string>

namespace content::RewardSounds {

/// A seamless loop of ratchet clicks, `clicksPerSecond` of them.
eng::AudioClipRef WheelRatchet(std::string name, float clicksPerSecond = 12.0f);
/// Four rising notes and a held chord: a prize won.
eng::AudioClipRef Fanfare(std::string name);
/// A bright two-note bell: a reward claimed.
eng::AudioClipRef ClaimBell(std::string name);

}  // namespace content::RewardSounds
