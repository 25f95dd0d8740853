// The tween loop. "By" tweens apply the change since last frame, so several on one object add
// up; "To" tweens set the interpolated value, and the last frame sets the goal exactly.
#include "packages/tween/TweenSystem.h"

#include "engine/core/Log.h"

#include <cmath>
#include <exception>

namespace tween {

using eng::GameObject;
using eng::Quat;
using eng::Vec3;

namespace {

/// The part of `degrees` that changes an orientation; keeps 180 turns (64,800 degrees) exact.
float Wrap(double degrees) { return static_cast<float>(std::fmod(degrees, 360.0)); }

// Gives each "To" kind its own slot and returns false for the rest, so "By" and Value tweens
// neither replace another tween nor get replaced in Begin. World and local tweens of one kind
// share a slot.
bool Channel(TweenKind k, int& channel) {
    switch (k) {
        case TweenKind::MoveTo: channel = 0; return true;
        case TweenKind::RotateTo: channel = 1; return true;
        case TweenKind::ScaleTo: channel = 2; return true;
        default: return false;
    }
}

// Keeps an exception from a callback inside that one call. If it escaped, Animate would stop
// halfway: later tweens would miss the frame and the cleanup after the walk would not run.
void Guarded(const char* what, const std::function<void()>& f) {
    try {
        f();
    } catch (const std::exception& e) {
        eng::Log::Error("tween: {} threw: {}", what, e.what());
    } catch (...) {
        eng::Log::Error("tween: {} threw", what);
    }
}

// The walk starts at `go` itself, so an object counts as below itself. A null `go` gives false.
bool Below(const GameObject& root, const GameObject* go) {
    for (const eng::Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (&t->gameObject() == &root) return true;
    return false;
}

}  // namespace

TweenSystem& TweenSystem::Get() {
    eng::Engine& engine = eng::Engine::Get();
    if (TweenSystem* s = engine.GetSystem<TweenSystem>()) return *s;
    return engine.AddSystem(std::make_unique<TweenSystem>(), kOrder);
}

// Ids start at 1, which leaves 0 for the empty handle. During the walk the tween goes to added_,
// because a push_back on tweens_ could move the elements that Advance holds by reference.
TweenHandle TweenSystem::Add(TweenState state) {
    state.id = nextId_++;
    const TweenHandle h{state.id};
    (walking_ ? added_ : tweens_).push_back(std::move(state));
    return h;
}

// `f` may change or mark states but must not add tweens: growing either vector would invalidate
// the loop.
template <class F>
void TweenSystem::ForEach(F&& f) {
    for (TweenState& s : tweens_) f(s);
    for (TweenState& s : added_) f(s);
}

// Only marks the tween; Animate erases it after its walk. A callback can therefore stop any tween,
// even the one that is calling it.
void TweenSystem::Stop(uint64_t id) {
    ForEach([&](TweenState& s) { if (s.id == id) s.dead = true; });
}

void TweenSystem::Stop(const GameObject& go, bool includeChildren) {
    ForEach([&](TweenState& s) {
        const GameObject* t = s.target.get();
        if (t == &go || (includeChildren && Below(go, t))) s.dead = true;
    });
}

bool TweenSystem::IsRunning(uint64_t id) const {
    for (const auto* list : {&tweens_, &added_})
        for (const TweenState& s : *list)
            if (s.id == id) return !s.dead && s.target;
    return false;
}

int TweenSystem::Count(const GameObject& go) const {
    int n = 0;
    for (const auto* list : {&tweens_, &added_})
        for (const TweenState& s : *list) n += (!s.dead && s.target.get() == &go) ? 1 : 0;
    return n;
}

int TweenSystem::activeCount() const {
    int n = 0;
    for (const auto* list : {&tweens_, &added_})
        for (const TweenState& s : *list) n += (!s.dead && s.target) ? 1 : 0;
    return n;
}

void TweenSystem::Animate(float dt, float unscaledDt) {
    walking_ = true;
    // Goes by index over a list that cannot grow here, since Add fills added_ meanwhile. Tweens
    // made by a callback join below and get their first Advance in the next frame.
    for (size_t i = 0; i < tweens_.size(); ++i) Advance(tweens_[i], dt, unscaledDt);
    walking_ = false;
    std::erase_if(tweens_, [](const TweenState& s) { return s.dead || !s.target; });
    for (TweenState& s : added_) tweens_.push_back(std::move(s));
    added_.clear();
}

void TweenSystem::Advance(TweenState& s, float dt, float unscaledDt) {
    GameObject* go = s.target.get();
    if (s.dead || !go || !go->activeInHierarchy()) return;  // hidden objects wait
    s.elapsed += s.options.ignoreTimeScale ? unscaledDt : dt;
    if (s.elapsed < s.options.delay) return;
    if (!s.started) Begin(s, *go);
    const float duration = s.options.time;
    // Time past the delay counts at once: with delay 0.5, time 2 and elapsed 1.5, t is 0.5. A time
    // of 0 gives 1, so a tween that does not loop completes on its first frame after the delay.
    double t = duration > 0.0f ? (s.elapsed - s.options.delay) / duration : 1.0;
    bool done = false;
    switch (s.options.loop) {
        case LoopType::None:
            if (t >= 1.0) {
                t = 1.0;
                done = true;
            }
            break;
        case LoopType::Loop:
            // Keeps the fraction of the current round: t = 2.25 becomes 0.25. `done` stays false,
            // so the tween never completes.
            t = duration > 0.0f ? std::fmod(t, 1.0) : 1.0;
            break;
        case LoopType::PingPong:
            // One round lasts two durations, out and back: t = 1.25 becomes 0.75 on the way back.
            t = duration > 0.0f ? std::fmod(t, 2.0) : 1.0;
            if (t > 1.0) t = 2.0 - t;
            break;
    }
    Apply(s, *go, Evaluate(s.options.ease, static_cast<float>(t)), done);
    if (!done) return;
    // Set before the callback, so inside onComplete this tween already reads as not running.
    s.dead = true;
    if (s.options.onComplete) Guarded("onComplete", s.options.onComplete);
}

void TweenSystem::Begin(TweenState& s, GameObject& go) {
    s.started = true;
    eng::Transform& tr = go.transform();
    const bool world = s.space == eng::Space::World;
    switch (s.kind) {
        case TweenKind::MoveTo: s.startVec = world ? tr.position() : tr.localPosition(); break;
        case TweenKind::RotateTo: s.startVec = world ? tr.eulerAngles() : tr.localEulerAngles(); break;
        case TweenKind::ScaleTo: s.startVec = tr.localScale(); break;
        // The offset is turned into world axes once, here, so the path stays straight even if the
        // object turns during the move.
        case TweenKind::MoveBy: s.offset = world ? s.goal : tr.TransformDirection(s.goal); break;
        default: break;
    }
    // The newest "To" tween of a property wins over older ones on the same object.
    int channel = 0;
    if (!Channel(s.kind, channel)) return;
    // Leaves tweens alone that still wait for their delay; they take over in turn when they begin.
    // Marking instead of erasing keeps the references of the running walk valid.
    ForEach([&](TweenState& other) {
        int c = 0;
        if (other.id != s.id && other.started && !other.dead && other.target.get() == &go && Channel(other.kind, c) &&
            c == channel)
            other.dead = true;
    });
}

void TweenSystem::Apply(TweenState& s, GameObject& go, float e, bool done) {
    eng::Transform& tr = go.transform();
    const bool world = s.space == eng::Space::World;
    switch (s.kind) {
        case TweenKind::MoveTo: {
            const Vec3 p = done ? s.goal : s.startVec + (s.goal - s.startVec) * e;
            world ? tr.SetPosition(p) : tr.SetLocalPosition(p);
            break;
        }
        case TweenKind::ScaleTo:
            tr.SetLocalScale(done ? s.goal : s.startVec + (s.goal - s.startVec) * e);
            break;
        case TweenKind::RotateTo: {
            Vec3 deg = s.goal;
            // Follows the shorter arc on each axis: from 350 to 10 the delta is 20, so halfway is
            // 360 and not 180.
            if (!done)
                for (int i = 0; i < 3; ++i) deg[i] = s.startVec[i] + eng::Mathf::DeltaAngle(s.startVec[i], s.goal[i]) * e;
            world ? tr.SetEulerAngles(deg) : tr.SetLocalEulerAngles(deg);
            break;
        }
        case TweenKind::MoveBy: {
            // Moves only by the change in progress: with 0.4 applied and e at 0.7, the step is 0.3
            // of the offset. When e falls, as on the way back of a ping-pong, the step is negative
            // and takes the move back.
            const double step = e - s.applied;
            s.applied = e;
            tr.Translate(s.offset * static_cast<float>(step), eng::Space::World);
            break;
        }
        case TweenKind::RotateBy: {
            const double step = static_cast<double>(e) - s.applied;
            s.applied = e;
            // The goal is in turns: 0.5 turns with a step of 0.1 gives 18 degrees. The product is
            // formed in double and wrapped before it narrows to float.
            const Vec3 deg(Wrap(s.goal.x * 360.0 * step), Wrap(s.goal.y * 360.0 * step), Wrap(s.goal.z * 360.0 * step));
            const Quat q = eng::QuatFromEuler(deg);
            // The order of the product picks the axes: the new turn on the left acts about world
            // axes, on the right about the object's own.
            if (world) tr.SetRotation(q * tr.rotation());
            else tr.SetLocalRotation(tr.localRotation() * q);
            break;
        }
        case TweenKind::Value:
            if (s.onUpdate) {
                const float v = done ? s.to : s.from + (s.to - s.from) * e;
                Guarded("a value tween's update", [&] { s.onUpdate(v); });
            }
            break;
    }
}

// Also marks tweens whose object is already gone. No completion callback runs for any of them.
void TweenSystem::OnSceneUnloading(eng::Scene& scene) {
    ForEach([&](TweenState& s) {
        const GameObject* go = s.target.get();
        if (!go || go->scene() == &scene) s.dead = true;
    });
}

}  // namespace tween
