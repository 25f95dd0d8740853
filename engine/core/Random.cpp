/*
 * Draws every number from one shared Mersenne Twister, so a seed and the same order of calls
 * reproduce the sequence. Sphere and circle points use rejection sampling on top of the float
 * Range.
 */
#include "engine/core/Random.h"

#include <random>

namespace eng::Random {
namespace {
std::mt19937& gen() {
    static std::mt19937 g{12345u};
    return g;
}
}  // namespace

void InitState(uint32_t seed) { gen().seed(seed); }

int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // The distribution includes both ends, hence the minus one: Range(0, 3) yields 0, 1 or 2.
    return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(gen());
}

float Range(float minInclusive, float maxInclusive) {
    if (maxInclusive < minInclusive) std::swap(minInclusive, maxInclusive);
    if (maxInclusive == minInclusive) return minInclusive;
    const float t = std::uniform_real_distribution<float>(0.0f, 1.0f)(gen());
    return minInclusive + (maxInclusive - minInclusive) * t;
}

float value() { return Range(0.0f, 1.0f); }

Vec3 insideUnitSphere() {
    for (;;) {
        const Vec3 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

Vec3 onUnitSphere() {
    for (;;) {
        const Vec3 p = insideUnitSphere();
        const float len = glm::length(p);
        // Near-zero vectors are redrawn, since dividing by a tiny length would lose the
        // direction's precision or give NaN.
        if (len > 1e-3f) return p / len;
    }
}

Vec2 insideUnitCircle() {
    for (;;) {
        const Vec2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (glm::dot(p, p) <= 1.0f) return p;
    }
}

}  // namespace eng::Random
