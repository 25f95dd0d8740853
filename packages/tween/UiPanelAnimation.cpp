// Panel animations are value tweens from 0 (hidden pose) to 1 (rest pose) or back; the pose is
// recomputed from the rest values each frame, so an interrupted animation never drifts.
#include "packages/tween/UiPanelAnimation.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace tween {

using eng::Vec2;
using eng::Vec3;

// The panel is shown first because it may have no animation of its own, and its children could not
// be seen under a hidden parent. Each PlayIn then shows its own object.
void UiPanelAnimation::PlayInAll(eng::GameObject& panel) {
    panel.SetActive(true);
    for (UiPanelAnimation* a : panel.GetComponentsInChildren<UiPanelAnimation>(true)) a->PlayIn();
}

// A panel without an animation of its own stays active; only the objects that carry one are
// hidden.
void UiPanelAnimation::PlayOutAll(eng::GameObject& panel) {
    for (UiPanelAnimation* a : panel.GetComponentsInChildren<UiPanelAnimation>(true)) a->PlayOut();
}

bool UiPanelAnimation::isPlaying() const { return Tween::IsRunning(rt_.play); }

// Call this only while the object stands in its real layout: whatever pose it has now becomes the
// one that every later animation is computed from.
void UiPanelAnimation::CaptureRest() {
    eng::Transform& t = transform();
    rt_.restScale = t.localScale();
    rt_.restPosition = t.localPosition();
    if (const auto* rect = GetComponent<eng::RectTransform>()) rt_.restAnchored = rect->anchoredPosition;
    rt_.restKnown = true;
}

void UiPanelAnimation::PlayIn() {
    // Between animations the rest pose is read afresh, so layout changes are picked up. During one
    // the old values stay, or a panel caught at half size would take half size as its rest scale.
    if (!isPlaying() || !rt_.restKnown) CaptureRest();
    // Stopping runs no onComplete, so a "play out" cut short here neither hides the object nor
    // calls onOutFinished.
    Tween::Stop(rt_.play);
    // The object must be active, since its tween waits while it is hidden. The hidden pose is set
    // right away because the tween writes nothing until its delay is over, and the panel would
    // show at rest until then.
    gameObject().SetActive(true);
    Pose(in, 0.0f);
    TweenOptions o;
    o.time = in.time;
    o.delay = in.delay;
    o.ease = in.ease;
    o.ignoreTimeScale = useUnscaledTime;
    // The tween lives as long as the object, not this component, so the callbacks hold a Ref and
    // test it before use.
    eng::Ref<UiPanelAnimation> self(this);
    o.onComplete = [self] {
        if (!self) return;
        self->Pose(self->in, 1.0f);
        if (self->onInFinished) self->onInFinished();
    };
    rt_.play = Tween::Value(gameObject(), 0.0f, 1.0f, o, [self](float v) {
        if (self) self->Pose(self->in, v);
    });
}

void UiPanelAnimation::PlayOut() {
    // An object already switched off returns here without a call to onOutFinished.
    if (!gameObject().activeSelf()) return;
    if (!isPlaying() || !rt_.restKnown) CaptureRest();
    Tween::Stop(rt_.play);
    TweenOptions o;
    o.time = out.time;
    o.delay = out.delay;
    o.ease = out.ease;
    o.ignoreTimeScale = useUnscaledTime;
    eng::Ref<UiPanelAnimation> self(this);
    o.onComplete = [self] {
        if (!self) return;
        // Hides first, so the return to the rest pose is never seen. The callback comes last and
        // may call PlayIn: by then the tween reads as ended, and the pose that PlayIn captures is
        // the restored one.
        self->gameObject().SetActive(false);
        self->Pose(self->out, 1.0f);  // back to rest, so the next PlayIn starts from the real layout
        if (self->onOutFinished) self->onOutFinished();
    };
    rt_.play = Tween::Value(gameObject(), 1.0f, 0.0f, o, [self](float v) {
        if (self) self->Pose(self->out, v);
    });
}

void UiPanelAnimation::OnEnable() {
    if (!pulse) return;
    if (!rt_.restKnown) CaptureRest();
    TweenOptions o;
    // A ping-pong round takes two durations, so each way gets half the period: 0.8 gives 0.4 up
    // and 0.4 down. The floor keeps a period of 0 from becoming a zero-length tween, which would
    // hold the scale at its top.
    o.time = std::max(pulsePeriod * 0.5f, 0.01f);
    o.ease = Ease::InOutSine;
    o.loop = LoopType::PingPong;
    o.ignoreTimeScale = useUnscaledTime;
    eng::Ref<UiPanelAnimation> self(this);
    rt_.breath = Tween::Value(gameObject(), 0.0f, 1.0f, o, [self](float v) {
        // Scales from the rest value and not the current one, so breaths do not build up:
        // pulseScale 1.1 at v = 0.5 gives 1.05 times rest.
        if (self) self->transform().SetLocalScale(self->rt_.restScale * (1.0f + (self->pulseScale - 1.0f) * v));
    });
}

void UiPanelAnimation::OnDisable() {
    // Without a pulse the scale is left alone. Clearing the handle below makes a second call do
    // nothing.
    if (!rt_.breath) return;
    Tween::Stop(rt_.breath);
    rt_.breath = {};
    transform().SetLocalScale(rt_.restScale);
}

Vec2 UiPanelAnimation::SlideOffset(PanelEffect effect) const {
    Vec2 dir{0, 0};
    switch (effect) {
        case PanelEffect::SlideFromLeft: dir = {-1, 0}; break;
        case PanelEffect::SlideFromRight: dir = {1, 0}; break;
        case PanelEffect::SlideFromTop: dir = {0, 1}; break;
        case PanelEffect::SlideFromBottom: dir = {0, -1}; break;
        default: return dir;
    }
    if (slideDistance > 0.0f) return dir * slideDistance;
    const auto* rect = GetComponent<eng::RectTransform>();
    if (!rect) return dir * 10.0f;
    // Far enough that the rect's near side clears the parent's far edge (canvas units, y up).
    const eng::UiLayout self = rect->ComputeLayout();
    const eng::Transform* parent = transform().parent();
    const auto* parentRect = parent ? parent->gameObject().GetComponent<eng::RectTransform>() : nullptr;
    // Without a parent rect the panel slides by its own width or height.
    const eng::UiLayout outer = parentRect ? parentRect->ComputeLayout() : self;
    switch (effect) {
        // With a parent from 0 to 800 and a rect from 300 to 500, left gives -500 and the rect
        // lands on -200 to 0; right gives 500 and it lands on 800 to 1000.
        case PanelEffect::SlideFromLeft: return {-(self.max.x - outer.min.x), 0};
        case PanelEffect::SlideFromRight: return {outer.max.x - self.min.x, 0};
        case PanelEffect::SlideFromTop: return {0, outer.max.y - self.min.y};
        default: return {0, -(self.max.y - outer.min.y)};
    }
}

void UiPanelAnimation::Pose(const PanelMotion& motion, float shown) {
    eng::Transform& t = transform();
    auto* rect = GetComponent<eng::RectTransform>();
    // Start from rest on every frame: only this motion's property differs from it.
    t.SetLocalScale(rt_.restScale);
    t.SetLocalPosition(rt_.restPosition);
    if (rect) rect->anchoredPosition = rt_.restAnchored;
    switch (motion.effect) {
        case PanelEffect::None: break;
        case PanelEffect::ScalePop: t.SetLocalScale(rt_.restScale * shown); break;
        // Returns early, or the SetAlpha(1) at the end would undo the fade. The clamp keeps an
        // overshooting ease from leaving the alpha range.
        case PanelEffect::Fade: SetAlpha(std::clamp(shown, 0.0f, 1.0f)); return;
        default: {
            // The offset shrinks as `shown` grows: at 0.25 a slide of 500 is still 375 away. An
            // overshoot above 1 turns the sign and carries the panel a little past rest.
            const Vec2 off = SlideOffset(motion.effect) * (1.0f - shown);
            if (rect) rect->anchoredPosition = rt_.restAnchored + off;
            else t.SetLocalPosition(rt_.restPosition + Vec3(off.x, off.y, 0.0f));
            break;
        }
    }
    // Brings back full alpha after a fade that was cut short by a motion of another kind.
    SetAlpha(1.0f);
}

void UiPanelAnimation::SetAlpha(float alpha) {
    if (setAlpha) {
        setAlpha(alpha);
        return;
    }
    if (rt_.graphics.empty() && alpha >= 1.0f) return;  // never faded: nothing to restore
    for (eng::Graphic* g : gameObject().GetComponentsInChildren<eng::Graphic>(true)) {
        // The first time a graphic is met, its current alpha is kept as its base, so a graphic at
        // 0.6 fades to 0.3 at half and returns to 0.6, not to 1.
        auto it = std::find_if(rt_.graphics.begin(), rt_.graphics.end(), [g](const auto& e) { return e.first.get() == g; });
        if (it == rt_.graphics.end()) {
            rt_.graphics.emplace_back(g, g->color.a);
            it = rt_.graphics.end() - 1;
        }
        g->color.a = it->second * alpha;
    }
}

}  // namespace tween
