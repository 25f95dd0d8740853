// The five playable characters: their names, colour schemes and silhouettes. Every body of a
// character (robot, car, bus, helicopter, spaceship, flying forms) is painted from its scheme.
#pragma once

#include "engine/core/Math.h"

#include <array>

namespace content {

struct CharacterSkin {
    const char* name;      ///< team name shown on the selection screen
    eng::Color primary;    ///< armour and body panels
    eng::Color secondary;  ///< limbs, trims, bumpers
    eng::Color accent;     ///< stripes and emblems
    eng::Color glow;       ///< visor, lights and thrusters (emissive)
    // Silhouette of the robot, as multiples of the standard rig.
    float shoulders;       ///< shoulder width
    float bulk;            ///< limb and chest thickness
    float height;          ///< overall height
    bool shoulderPads;     ///< big armour plates on the shoulders
    bool antenna;          ///< horns / antennae on the head
};

inline constexpr int kCharacterCount = 5;

inline constexpr std::array<CharacterSkin, kCharacterCount> kCharacterSkins{{
    {"Blaze", {0.85f, 0.15f, 0.12f}, {0.20f, 0.22f, 0.28f}, {0.95f, 0.75f, 0.10f}, {0.30f, 0.80f, 1.00f}, 1.00f, 1.00f, 1.00f, false, false},
    {"Titan", {0.15f, 0.35f, 0.80f}, {0.75f, 0.78f, 0.82f}, {0.95f, 0.95f, 0.95f}, {1.00f, 0.55f, 0.10f}, 1.25f, 1.30f, 1.05f, true, false},
    {"Viper", {0.20f, 0.70f, 0.25f}, {0.12f, 0.12f, 0.14f}, {0.85f, 0.95f, 0.20f}, {0.60f, 1.00f, 0.30f}, 0.90f, 0.80f, 1.15f, false, true},
    {"Crusher", {0.95f, 0.70f, 0.10f}, {0.25f, 0.25f, 0.25f}, {0.10f, 0.10f, 0.10f}, {1.00f, 0.20f, 0.15f}, 1.15f, 1.20f, 0.92f, true, true},
    {"Nova", {0.55f, 0.25f, 0.80f}, {0.90f, 0.90f, 0.95f}, {0.20f, 0.90f, 0.90f}, {0.90f, 0.40f, 1.00f}, 1.05f, 0.95f, 1.08f, false, true},
}};

/// The skin of `character`, clamped into 0..4 (an out-of-range index asserts in debug).
const CharacterSkin& SkinOf(int character);

}  // namespace content
