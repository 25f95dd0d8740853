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

}  // namespace content::Skies
