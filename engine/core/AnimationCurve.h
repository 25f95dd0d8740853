// A float curve over time: keys with in/out tangents, evaluated with cubic Hermite segments.
// Authored curves drive force falloffs, drag, scale-by-distance and the spin wheel's slowdown.
#pragma once

#include <vector>

namespace eng {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   ///< slope arriving at the key
    float outTangent = 0;  ///< slope leaving the key
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);
    /// Straight line from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    /// Smooth S-curve from (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float v);

    /// Value at `t`; before the first key and after the last the end values hold. 0 when empty.
    float Evaluate(float t) const;
    void AddKey(Keyframe k);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;  // sorted by time
};

}  // namespace eng
