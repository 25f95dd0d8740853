// The polynomial, sine, exponential, circular, back, elastic and bounce curves come from tweeny;
// spring is our own damped swing. The ends are pinned so chained tweens meet exactly.
#include "packages/tween/Ease.h"

#include "engine/core/Log.h"

#include <easing.h>

#include <array>
#include <cctype>
#include <cmath>

namespace tween {

namespace {

// One row of the name table. The view refers to a string literal, so it stays valid for the whole
// run.
struct Named {
    Ease ease;
    std::string_view name;
};

// Serves lookups in both directions, so a new Ease value needs a row here as well as a case in
// Curve. Without the row FindEase cannot find it and NameOf calls it "linear".
constexpr std::array kNames{
    Named{Ease::Linear, "linear"},
    Named{Ease::InQuad, "easeInQuad"}, Named{Ease::OutQuad, "easeOutQuad"}, Named{Ease::InOutQuad, "easeInOutQuad"},
    Named{Ease::InCubic, "easeInCubic"}, Named{Ease::OutCubic, "easeOutCubic"}, Named{Ease::InOutCubic, "easeInOutCubic"},
    Named{Ease::InQuart, "easeInQuart"}, Named{Ease::OutQuart, "easeOutQuart"}, Named{Ease::InOutQuart, "easeInOutQuart"},
    Named{Ease::InQuint, "easeInQuint"}, Named{Ease::OutQuint, "easeOutQuint"}, Named{Ease::InOutQuint, "easeInOutQuint"},
    Named{Ease::InSine, "easeInSine"}, Named{Ease::OutSine, "easeOutSine"}, Named{Ease::InOutSine, "easeInOutSine"},
    Named{Ease::InExpo, "easeInExpo"}, Named{Ease::OutExpo, "easeOutExpo"}, Named{Ease::InOutExpo, "easeInOutExpo"},
    Named{Ease::InCirc, "easeInCirc"}, Named{Ease::OutCirc, "easeOutCirc"}, Named{Ease::InOutCirc, "easeInOutCirc"},
    Named{Ease::InBack, "easeInBack"}, Named{Ease::OutBack, "easeOutBack"}, Named{Ease::InOutBack, "easeInOutBack"},
    Named{Ease::InElastic, "easeInElastic"}, Named{Ease::OutElastic, "easeOutElastic"},
    Named{Ease::InOutElastic, "easeInOutElastic"},
    Named{Ease::InBounce, "easeInBounce"}, Named{Ease::OutBounce, "easeOutBounce"},
    Named{Ease::InOutBounce, "easeInOutBounce"},
    Named{Ease::Spring, "spring"},
};

// Compares whole texts without regard to case. The cast to unsigned char is required because
// std::tolower is undefined for negative values other than EOF, which a plain char can hold.
bool SameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// At t = 0 the damped term is 1, giving 0; at t = 1 the last factor is 0, giving 1. In between it
// overshoots: at t = 0.25 the cosine is -1, so the result is 1 + 0.287 * 0.75, about 1.21.
float Spring(float t) {
    // Rushes past the end and settles: a swing of four half-periods, damped to nothing at t = 1.
    return 1.0f - std::exp(-5.0f * t) * std::cos(4.0f * static_cast<float>(M_PI) * t) * (1.0f - t);
}

// Expects t strictly between 0 and 1, which Evaluate ensures. The tweeny calls interpolate from 0
// to 1, so what they return is the progress itself.
float Curve(Ease e, float t) {
    using E = tweeny::easing;
    switch (e) {
        case Ease::Linear: return t;
        case Ease::InQuad: return E::quadraticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuad: return E::quadraticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuad: return E::quadraticInOut.run(t, 0.0f, 1.0f);
        case Ease::InCubic: return E::cubicIn.run(t, 0.0f, 1.0f);
        case Ease::OutCubic: return E::cubicOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCubic: return E::cubicInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuart: return E::quarticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuart: return E::quarticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuart: return E::quarticInOut.run(t, 0.0f, 1.0f);
        case Ease::InQuint: return E::quinticIn.run(t, 0.0f, 1.0f);
        case Ease::OutQuint: return E::quinticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutQuint: return E::quinticInOut.run(t, 0.0f, 1.0f);
        case Ease::InSine: return E::sinusoidalIn.run(t, 0.0f, 1.0f);
        case Ease::OutSine: return E::sinusoidalOut.run(t, 0.0f, 1.0f);
        case Ease::InOutSine: return E::sinusoidalInOut.run(t, 0.0f, 1.0f);
        case Ease::InExpo: return E::exponentialIn.run(t, 0.0f, 1.0f);
        case Ease::OutExpo: return E::exponentialOut.run(t, 0.0f, 1.0f);
        case Ease::InOutExpo: return E::exponentialInOut.run(t, 0.0f, 1.0f);
        case Ease::InCirc: return E::circularIn.run(t, 0.0f, 1.0f);
        case Ease::OutCirc: return E::circularOut.run(t, 0.0f, 1.0f);
        case Ease::InOutCirc: return E::circularInOut.run(t, 0.0f, 1.0f);
        case Ease::InBack: return E::backIn.run(t, 0.0f, 1.0f);
        case Ease::OutBack: return E::backOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBack: return E::backInOut.run(t, 0.0f, 1.0f);
        case Ease::InElastic: return E::elasticIn.run(t, 0.0f, 1.0f);
        case Ease::OutElastic: return E::elasticOut.run(t, 0.0f, 1.0f);
        case Ease::InOutElastic: return E::elasticInOut.run(t, 0.0f, 1.0f);
        case Ease::InBounce: return E::bounceIn.run(t, 0.0f, 1.0f);
        case Ease::OutBounce: return E::bounceOut.run(t, 0.0f, 1.0f);
        case Ease::InOutBounce: return E::bounceInOut.run(t, 0.0f, 1.0f);
        case Ease::Spring: return Spring(t);
    }
    // Reached only by a value outside the enum, such as a cast integer, which then behaves as
    // linear.
    return t;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The negated test matters: each comparison with NaN is false, so t <= 0 would let NaN through
    // to the curve.
    if (!(t > 0.0f)) return 0.0f;  // NaN too
    // Returns the end value without running the curve, so rounding in the formulas cannot leave a
    // tween slightly short of its goal.
    if (t >= 1.0f) return 1.0f;
    return Curve(ease, t);
}

// Scans the table for a full match: "EASEINQUAD" finds InQuad, while "InQuad" without its prefix
// and an empty name find nothing.
std::optional<Ease> FindEase(std::string_view name) {
    for (const Named& n : kNames)
        if (SameText(n.name, name)) return n.ease;
    return std::nullopt;
}

// For names typed by people: a misspelt one still yields a usable curve, and the warning shows
// what was written. Use FindEase where the caller must tell an unknown name from "linear".
Ease EaseFromName(std::string_view name) {
    if (auto e = FindEase(name)) return *e;
    eng::Log::Warn("tween: unknown ease type \"{}\"; using linear (names look like \"easeInOutBack\")", name);
    return Ease::Linear;
}

std::string_view NameOf(Ease ease) {
    for (const Named& n : kNames)
        if (n.ease == ease) return n.name;
    // Fallback for a value that has no row in the table.
    return "linear";
}

}  // namespace tween
