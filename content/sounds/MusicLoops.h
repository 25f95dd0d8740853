// The form music: short loops written as patterns (bass line, chord stabs, drums) and rendered
// to samples. Each loop is a whole number of bars, so it repeats without a seam.
#pragma once

#include "engine/audio/AudioClip.h"

#include <string>

namespace content::MusicLoops {

/// A groove of `bars` bars at `bpm` over the chord roots `roots` (semitones above A1), with a
/// lead of the given wave; `energy` 0..1 adds hats and a faster bass.
struct Groove {
    float bpm = 120;
    int bars = 4;
    int roots[4] = {0, 0, 0, 0};
    bool minor = true;
    float energy = 0.5f;
    int leadWave = 0;  ///< 0 square, 1 saw, 2 triangle
};

/// Renders `groove` as a mono clip at 22050 Hz (music needs no more), normalised to 0.8 peak.
eng::AudioClipRef Render(std::string name, const Groove& groove, uint32_t seed);

}  // namespace content::MusicLoops
