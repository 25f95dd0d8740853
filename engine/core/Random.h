// The one random source of the game, seedable so tests and bots replay exactly.
#pragma once

#include "engine/core/Math.h"

#include <cstdint>

namespace eng::Random {

/// Reseeds the generator (the engine seeds it from the clock unless told otherwise).
void InitState(uint32_t seed);
/// Whole number in [minInclusive, maxExclusive); returns minInclusive when the range is empty.
int Range(int minInclusive, int maxExclusive);
/// Real number in [minInclusive, maxInclusive].
float Range(float minInclusive, float maxInclusive);
/// Real number in [0, 1].
float value();
/// Point inside (or on) the unit sphere, uniformly distributed.
Vec3 insideUnitSphere();
/// Point on the unit sphere surface.
Vec3 onUnitSphere();
/// Point inside the unit circle.
Vec2 insideUnitCircle();

}  // namespace eng::Random
