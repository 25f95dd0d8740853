// A panel's "in" and "out" animation: a scale pop, a slide from an edge or a fade. PlayIn shows
// the object and plays "in"; PlayOut plays "out" and hides the object at the end, putting its
// pose back so the next PlayIn starts clean. Real time by default, so menus animate while the
// game is paused (time scale 0); set useUnscaledTime false to follow the game clock.
#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "packages/tween/Tween.h"

#include <functional>
#include <utility>
#include <vector>

namespace eng {
class Graphic;
}

namespace tween {

enum class PanelEffect { None, ScalePop, SlideFromLeft, SlideFromRight, SlideFromTop, SlideFromBottom, Fade };

/// One direction of a panel animation.
struct PanelMotion {
    PanelEffect effect = PanelEffect::ScalePop; ///< what moves; default a scale pop
    float time = 0.3f;                          ///< seconds; default 0.3
    float delay = 0.0f;                         ///< seconds before it starts; default 0
    Ease ease = Ease::OutBack;                  ///< progress curve; default out-back (a small overshoot)
};

class UiPanelAnimation final : public eng::Cloneable<UiPanelAnimation, eng::Behaviour> {
public:
    PanelMotion in{PanelEffect::ScalePop, 0.3f, 0.0f, Ease::OutBack};   ///< played by PlayIn
    PanelMotion out{PanelEffect::ScalePop, 0.2f, 0.0f, Ease::InBack};   ///< played by PlayOut
    bool useUnscaledTime = true;   ///< real time (animates while paused); default true
    float slideDistance = 0.0f;    ///< how far a slide travels; 0: off the parent's edge (RectTransform) or 10 units
    bool pulse = false;            ///< while enabled, breathe the scale up and down; default off
    float pulseScale = 1.1f;       ///< scale at the top of a breath; default 1.1
    float pulsePeriod = 0.8f;      ///< seconds per breath; default 0.8
    /// Fades through this setter (0..1) when given; otherwise every Graphic below takes the alpha.
    std::function<void(float)> setAlpha;
    std::function<void()> onInFinished;   ///< after "in" reaches its end
    std::function<void()> onOutFinished;  ///< after "out" has hidden the object

    /// Shows the object and plays "in" from the hidden pose.
    void PlayIn();
    /// Plays "out"; the object hides at the end. Nothing to do when it is already hidden.
    void PlayOut();
    /// An in or out animation is under way.
    bool isPlaying() const;

    /// Shows `panel` and plays "in" on every animation on it and below (hidden ones included).
    static void PlayInAll(eng::GameObject& panel);
    /// Plays "out" on every animation on `panel` and below; each hides its own object.
    static void PlayOutAll(eng::GameObject& panel);

    void OnEnable() override;
    void OnDisable() override;

    UiPanelAnimation() = default;
    UiPanelAnimation(const UiPanelAnimation&) = default;

private:
    struct Runtime {
        TweenHandle play;
        TweenHandle breath;
        bool restKnown = false;
        eng::Vec3 restScale{1, 1, 1};
        eng::Vec3 restPosition{0, 0, 0};
        eng::Vec2 restAnchored{0, 0};
        std::vector<std::pair<eng::Ref<eng::Graphic>, float>> graphics;  // base alphas
        Runtime() = default;
        Runtime(const Runtime&) {}
        Runtime& operator=(const Runtime&) { return *this; }
    };

    void CaptureRest();
    /// Puts the object in `motion`'s pose at `shown` (0 hidden pose, 1 rest; beyond for overshoot).
    void Pose(const PanelMotion& motion, float shown);
    void SetAlpha(float alpha);
    eng::Vec2 SlideOffset(PanelEffect effect) const;

    Runtime rt_;
};

}  // namespace tween
