// How a keyframed value leaves its key on the way to the next one. A handful of fixed shapes is
// all the content needs; each maps a 0..1 fraction of the span to a 0..1 fraction of the change.
#pragma once

namespace eng {

enum class Ease {
    Linear,     ///< constant speed (the default)
    Step,       ///< holds the key's value until the next key
    EaseIn,     ///< starts slow (cubic)
    EaseOut,    ///< ends slow (cubic)
    EaseInOut,  ///< slow at both ends (smoothstep)
};

/// The shaped fraction for `t` in 0..1.
inline float ApplyEase(Ease e, float t) {
    switch (e) {
        case Ease::Step: return 0.0f;
        case Ease::EaseIn: return t * t * t;
        case Ease::EaseOut: {
            const float u = 1.0f - t;
            return 1.0f - u * u * u;
        }
        case Ease::EaseInOut: return t * t * (3.0f - 2.0f * t);
        case Ease::Linear: break;
    }
    return t;
}

}  // namespace eng
