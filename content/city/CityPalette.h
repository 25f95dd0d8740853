// The city's colours: facades, roads, markings, lawns and lamps. One place to repaint the city.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace content::CityPalette {

using eng::Color;

/// Facade wall colours, one per building palette (CityLayout::kPalettes).
inline constexpr std::array<Color, 6> kWalls{Color{0.78f, 0.74f, 0.68f}, Color{0.62f, 0.36f, 0.30f},
                                             Color{0.45f, 0.52f, 0.60f}, Color{0.85f, 0.80f, 0.60f},
                                             Color{0.35f, 0.38f, 0.42f}, Color{0.70f, 0.72f, 0.75f}};
inline constexpr Color kLitWindow{1.0f, 0.88f, 0.55f};
inline constexpr Color kDarkWindow{0.16f, 0.22f, 0.32f};
inline constexpr Color kRoof{0.28f, 0.28f, 0.30f};
inline constexpr Color kAsphalt{0.18f, 0.18f, 0.20f};
inline constexpr Color kCrossing{0.22f, 0.22f, 0.24f};
inline constexpr Color kLaneMark{0.92f, 0.92f, 0.88f};
inline constexpr Color kCentreMark{0.95f, 0.78f, 0.15f};
inline constexpr Color kSidewalk{0.62f, 0.61f, 0.58f};
inline constexpr Color kKerb{0.75f, 0.74f, 0.70f};
inline constexpr Color kPaving{0.55f, 0.53f, 0.50f};
inline constexpr Color kPlaza{0.72f, 0.66f, 0.56f};
inline constexpr Color kLawn{0.30f, 0.55f, 0.25f};
inline constexpr Color kOuterGround{0.36f, 0.48f, 0.30f};
/// The fields round the city, a patchwork so the country reads as farmland from the air.
inline constexpr std::array<Color, 5> kFields{Color{0.36f, 0.48f, 0.30f}, Color{0.30f, 0.44f, 0.24f},
                                              Color{0.46f, 0.52f, 0.28f}, Color{0.48f, 0.46f, 0.31f},
                                              Color{0.40f, 0.54f, 0.34f}};
inline constexpr Color kTrunk{0.40f, 0.28f, 0.18f};
inline constexpr Color kLeaves{0.20f, 0.48f, 0.20f};
inline constexpr Color kPole{0.25f, 0.27f, 0.30f};
inline constexpr Color kLampGlow{1.0f, 0.92f, 0.65f};
inline constexpr Color kBench{0.50f, 0.34f, 0.20f};
inline constexpr Color kRampYellow{0.95f, 0.75f, 0.10f};
inline constexpr Color kRampDark{0.12f, 0.12f, 0.12f};

}  // namespace content::CityPalette
