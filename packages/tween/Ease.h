// Easing curves by name: the shapes a tween's progress follows. Every curve starts at exactly 0
// and ends at exactly 1; back, elastic and spring overshoot in between.
#pragma once

#include <optional>
#include <string_view>

namespace tween {

enum class Ease {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
    Spring,
};

/// The curve at `t` (clamped to 0..1): 0 at 0, 1 at 1.
float Evaluate(Ease ease, float t);
/// The curve named `name` ("linear", "easeInQuad", ... "easeInOutBounce", "spring"; case is
/// ignored), or nothing when no curve has that name.
std::optional<Ease> FindEase(std::string_view name);
/// Same, but an unknown name logs a warning naming it and gives Linear.
Ease EaseFromName(std::string_view name);
/// The name FindEase reads back ("easeInOutBack").
std::string_view NameOf(Ease ease);

}  // namespace tween
