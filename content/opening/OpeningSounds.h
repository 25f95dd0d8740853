// The opening's own sounds, synthesised once and shared: a robotic voice line for each story
// caption (formant babble with a metallic ring, shaped like speech, not words), the wind of
// the fall (a seamless loop) and the aeroplane's drone.
#pragma once

#include "engine/audio/AudioClip.h"

#include <vector>

namespace content::OpeningSounds {

/// One voice line per caption of the story, in caption order, about as long as its caption.
const std::vector<eng::AudioClipRef>& VoiceLines();
/// Air rushing past, for the fall; loops without a seam.
eng::AudioClipRef Wind();
/// The aeroplane's engines; loops without a seam.
eng::AudioClipRef PlaneDrone();

}  // namespace content::OpeningSounds
