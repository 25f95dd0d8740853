// The small value types particle settings are made of: a number or colour that is either
// constant or picked at random between two, and a timed burst.
#pragma once

#include "engine/core/Math.h"

namespace eng {

/// A constant (min == max) or a value picked uniformly between min and max for each particle.
struct MinMaxFloat {
    float min = 0.0f, max = 0.0f;
    constexpr MinMaxFloat() = default;
    constexpr MinMaxFloat(float constant) : min(constant), max(constant) {}
    constexpr MinMaxFloat(float lo, float hi) : min(lo), max(hi) {}
    /// The value at `t` (0..1) between min and max.
    float Evaluate(float t) const { return min + (max - min) * t; }
};

/// A constant colour or one picked between two for each particle.
struct MinMaxColor {
    Color min, max;
    constexpr MinMaxColor() = default;
    constexpr MinMaxColor(Color constant) : min(constant), max(constant) {}
    constexpr MinMaxColor(Color a, Color b) : min(a), max(b) {}
    Color Evaluate(float t) const { return Color::Lerp(min, max, t); }
};

/// `count` particles at once, `time` seconds into each cycle of the system.
struct ParticleBurst {
    float time = 0.0f;  ///< seconds from the start of the cycle
    int count = 10;     ///< particles emitted together
};

}  // namespace eng
