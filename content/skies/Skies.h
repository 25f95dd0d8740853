// The game's skies: the day sky of the city and the three galaxy skies of space play, each made
// once and shared (the sky-switching code compares materials, so it must get the same ones).
#pragma once

#include "engine/render/Material.h"

#include <array>

namespace content::Skies {

/// The city's daytime sky (blue overhead, hazy horizon).
const eng::MaterialPtr& Day();
/// The three galaxy skies, in the order space battles cycle through them.
const std::array<eng::MaterialPtr, 3>& Galaxies();
/// Puts the day sky up with the city's ambient light and haze (fog towards the horizon colour),
/// and a HorizonFog in the active scene that ends the haze at the viewing camera's far clip.
void ApplyDay();
/// The colour the day sky has at the horizon and below it, which is the colour of the haze.
eng::Color HorizonColour();

/// The light of a level: the day above, the low orange sun of dusk, or night.
enum class Hour { Day, Dusk, Night };
/// The sky of `hour` (the day's is Day()).
const eng::MaterialPtr& SkyOf(Hour hour);
/// Puts up the sky, ambient light and haze of `hour` as ApplyDay does for the day; the haze
/// closes in nearer at dusk and nearer still at night.
void Apply(Hour hour);
/// Sun colour and intensity for `hour`.
struct SunLight {
    eng::Color color;
    float intensity;
};
SunLight SunOf(Hour hour);

}  // namespace content::Skies
