// Where the desert lies and where its pieces stand: far east of the city, beyond any camera's
// reach from the streets, on flat sand at height 0. One place for the desert's layout and its
// tuning values.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace content::DesertPlan {

/// The desert's centre; every other point below is relative to it.
inline constexpr eng::Vec3 kOrigin{3000, 0.35f, 0};  // a little over the country round the city
/// Half the side of the sand square, metres.
inline constexpr float kHalfSize = 260.0f;
/// Where the robot arrives (facing +Z, towards the mummies and the lab beyond).
inline constexpr eng::Vec3 kArrival{0, 0.1f, -90};
/// The laboratory: its centre, its size and the door in its south wall.
inline constexpr eng::Vec3 kLab{0, 0, 20};
inline constexpr eng::Vec3 kLabSize{44, 14, 34};
/// The treasure box, off the way to the lab, behind the ruins.
inline constexpr eng::Vec3 kTreasure{-40, 0, -100};
/// The teleport device back to the city, shown when the boss falls.
inline constexpr eng::Vec3 kExitDevice{25, 0, -95};
/// The desert mission's first mummies, between the arrival and the lab.
/// A pack of four ahead of the arrival and three further on, each pack close enough that one
/// area power can take it.
inline constexpr std::array<eng::Vec3, 7> kMummies{{{-5, 0, -70}, {5, 0, -70}, {-2, 0, -64}, {3, 0, -75},
                                                    {-6, 0, -45}, {6, 0, -45}, {0, 0, -40}}};
/// Where replacement mummies rise.
inline constexpr std::array<eng::Vec3, 6> kSpawnPoints{{{-45, 0, -50}, {45, 0, -50}, {-50, 0, -10}, {50, 0, -10},
                                                        {-30, 0, -70}, {30, 0, -70}}};
/// The mummies that come out after the boss, round the exit device.
inline constexpr std::array<eng::Vec3, 4> kExitMummies{{{15, 0, -75}, {40, 0, -80}, {5, 0, -112}, {45, 0, -108}}};
/// Mission mummies to kill before no more rise (the lab opens on the seventh).
inline constexpr int kTotalMummyEnemies = 7;

/// A point of the desert in the world.
inline eng::Vec3 At(const eng::Vec3& local) { return kOrigin + local; }

}  // namespace content::DesertPlan
