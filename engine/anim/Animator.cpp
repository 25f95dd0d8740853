/*
 * Plays an AnimatorController's state graph on the transforms below its object. Each Advance moves
 * the current state's time, and the blend target's during a cross-fade, queues the events passed,
 * tests transitions if no fade is running and writes the pose. Events and root motion follow last,
 * because handlers may disable, destroy or redirect the animator. A change in the controller's
 * version leads to a new Bind, which resets state and parameters; generation_ tells a running
 * event pass that the state was restarted.
 */
#include "engine/anim/Animator.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <exception>

namespace eng {

namespace {

const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Float: return "Float";
        case AnimatorParameterType::Int: return "Int";
        case AnimatorParameterType::Bool: return "Bool";
        case AnimatorParameterType::Trigger: return "Trigger";
    }
    return "?";
}

}  // namespace

// Copies the settings and shares the controller, but not the playing state, parameter values,
// binding or registration. The copy sits on other transforms, so it has to bind and register for
// itself.
Animator::Animator(const Animator& o)
    : Behaviour(o),
      speed(o.speed),
      updateMode(o.updateMode),
      applyRootMotion(o.applyRootMotion),
      rootMotionByScript(o.rootMotionByScript),
      controller_(o.controller_) {}

std::unique_ptr<Component> Animator::Clone() const { return std::make_unique<Animator>(*this); }

// --- lifecycle -------------------------------------------------------------------------------

void Animator::Awake() {
    // The version check keeps a binding made earlier, for instance by SetController before Awake;
    // binding again would throw away parameters set since.
    if (controller_ && boundVersion_ != controller_->version()) Bind();
}

void Animator::OnEnable() {
    // Done once per component: disabling doesn't unregister, so adding again on a later enable
    // would advance it twice a frame.
    if (!registered_) {
        registered_ = true;
        AnimationSystem::Get().Add(*this);
    }
    if (controller_ && boundVersion_ != controller_->version()) Bind();
}

// If only the component is switched off while its object stays active, state and parameters are
// kept and playback goes on from the same point.
void Animator::OnDisable() {
    // Hidden (not merely disabled): the next show starts over, as reused effect objects expect.
    if (controller_ && !gameObject().activeInHierarchy()) ResetToEntry();
}

void Animator::SetController(std::shared_ptr<AnimatorController> controller) {
    controller_ = std::move(controller);
    Bind();
}

// Channel indexes belong to the old binding, so the blend bases indexed by them are dropped along
// with it. A null controller is accepted and leaves nothing to play.
void Animator::Bind() {
    boundVersion_ = controller_ ? controller_->version() : 0;
    binding_.Clear();
    blendBase_.clear();
    ResetToEntry();
}

// Parameter values are lost here as well, so anything set before a bind, or before the object was
// hidden, has to be set again.
void Animator::ResetToEntry() {
    params_.clear();
    current_ = Run{};
    next_ = Run{};
    blending_ = false;
    // Makes FireEvents stop if a handler caused this reset, since its remaining events belong to
    // the abandoned state.
    ++generation_;
    if (!controller_) return;
    // A value's index in params_ equals its definition's index in the controller; the setters and
    // the compiled conditions depend on that.
    for (const AnimatorParameter& p : controller_->parameters()) params_.push_back({p.defaultFloat, p.defaultInt, p.defaultBool});
    current_.state = controller_->EntryIndex();
    binding_.Retry();
}

// --- parameters ------------------------------------------------------------------------------

void Animator::WarnOnce(const std::string& key, const std::string& text) const {
    // insert reports true only for a new key, so a bad call repeated every frame logs a single
    // line. The "#" parts of the keys set the kinds of warning apart.
    if (warned_.insert(key).second) Log::Warn("Animator on '{}': {}", attached() ? gameObject().path() : "?", text);
}

// Appends only, so values already set survive: with two values held and three definitions, just
// the third is added.
void Animator::SyncParams() const {
    // Parameters added to the controller after binding join with their defaults.
    const auto& defs = controller_->parameters();
    for (size_t i = params_.size(); i < defs.size(); ++i)
        params_.push_back({defs[i].defaultFloat, defs[i].defaultInt, defs[i].defaultBool});
}

// Gives the index into params_, or -1 for no controller, an unknown name or the wrong type.
// Setters then drop the write and getters return false or 0. Syncing first guarantees that a found
// index has a slot.
int Animator::ParamIndex(std::string_view name, AnimatorParameterType want, const char* what) const {
    if (!controller_) {
        WarnOnce("#nocontroller", "no controller; give it one with SetController before setting parameters");
        return -1;
    }
    SyncParams();
    const auto& defs = controller_->parameters();
    const int i = controller_->FindParameter(name);
    if (i < 0) {
        WarnOnce(std::string(name), fmt::format("no parameter '{}' ({}); check the controller '{}'", name, what,
                                                controller_->name));
        return -1;
    }
    if (defs[i].type != want) {
        WarnOnce(std::string(name) + "#type", fmt::format("parameter '{}' is a {}, not a {} ({})", name,
                                                          TypeName(defs[i].type), TypeName(want), what));
        return -1;
    }
    return i;
}

// A trigger is a flag that stays up until a transition using it fires or ResetTrigger lowers it,
// so it may be set before the graph is ready for it.
void Animator::SetTrigger(std::string_view name) {
    if (int i = ParamIndex(name, AnimatorParameterType::Trigger, "SetTrigger"); i >= 0) params_[i].b = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (int i = ParamIndex(name, AnimatorParameterType::Trigger, "ResetTrigger"); i >= 0) params_[i].b = false;
}
void Animator::SetBool(std::string_view name, bool value) {
    if (int i = ParamIndex(name, AnimatorParameterType::Bool, "SetBool"); i >= 0) params_[i].b = value;
}
bool Animator::GetBool(std::string_view name) const {
    const int i = ParamIndex(name, AnimatorParameterType::Bool, "GetBool");
    return i >= 0 && params_[i].b;
}
void Animator::SetFloat(std::string_view name, float value) {
    if (int i = ParamIndex(name, AnimatorParameterType::Float, "SetFloat"); i >= 0) params_[i].f = value;
}
float Animator::GetFloat(std::string_view name) const {
    const int i = ParamIndex(name, AnimatorParameterType::Float, "GetFloat");
    return i >= 0 ? params_[i].f : 0.0f;
}
void Animator::SetInteger(std::string_view name, int value) {
    if (int i = ParamIndex(name, AnimatorParameterType::Int, "SetInteger"); i >= 0) params_[i].i = value;
}
int Animator::GetInteger(std::string_view name) const {
    const int i = ParamIndex(name, AnimatorParameterType::Int, "GetInteger");
    return i >= 0 ? params_[i].i : 0;
}

// --- states ----------------------------------------------------------------------------------

double Animator::StateLength(int state) const {
    const ClipPtr& clip = controller_->states()[state].clip;
    return clip && clip->length > 0 ? clip->length : 1.0;
}

// Not wrapped: a looping 2 s clip that has run for 5 s gives 2.5, the whole part being the loops
// done.
float Animator::NormalizedTime(const Run& r) const {
    return r.state < 0 ? 0.0f : static_cast<float>(r.time / StateLength(r.state));
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    if (!controller_) {
        WarnOnce("#nocontroller", "no controller; give it one with SetController before Play");
        return;
    }
    const int i = controller_->FindState(state);
    if (i < 0) {
        WarnOnce(std::string("#state:") + std::string(state),
                 fmt::format("no state '{}' to play in controller '{}'", state, controller_->name));
        return;
    }
    // normalizedTime 0.25 on a 2 s clip starts at 0.5 s, and negative values start at 0. The
    // transforms don't change until the next Advance writes the pose.
    StartState(i, std::max(0.0f, normalizedTime) * StateLength(i), 0);
}

void Animator::CrossFade(std::string_view state, float seconds, int layer) {
    if (!controller_) {
        WarnOnce("#nocontroller", "no controller; give it one with SetController before CrossFade");
        return;
    }
    const int i = controller_->FindState(state);
    if (i < 0) {
        WarnOnce(std::string("#state:") + std::string(state),
                 fmt::format("no state '{}' to cross-fade to in controller '{}'", state, controller_->name));
        return;
    }
    // The target starts at its beginning. With `seconds` at 0 or below this is an immediate
    // switch, as Play does.
    StartState(i, 0, seconds);
}

bool Animator::HasState(int layer, std::string_view state) const {
    return controller_ && layer == 0 && controller_->FindState(state) >= 0;
}

// Returns a default info when there is no current state. During a cross-fade this still describes
// the state being left.
AnimatorStateInfo Animator::GetCurrentStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!controller_ || current_.state < 0) return info;
    const AnimatorState& s = controller_->states()[current_.state];
    info.name = s.name;
    info.normalizedTime = NormalizedTime(current_);
    info.length = static_cast<float>(StateLength(current_.state));
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

// Filled only while a cross-fade runs; once it ends, the target is reported by
// GetCurrentStateInfo.
AnimatorStateInfo Animator::GetNextStateInfo(int layer) const {
    AnimatorStateInfo info;
    if (!controller_ || !blending_ || next_.state < 0) return info;
    const AnimatorState& s = controller_->states()[next_.state];
    info.name = s.name;
    info.normalizedTime = NormalizedTime(next_);
    info.length = static_cast<float>(StateLength(next_.state));
    info.speed = s.speed;
    info.loop = s.loop;
    return info;
}

// The way into a new state for Play, CrossFade and transitions alike. Raising generation_ ends an
// event pass in progress, even when the same state is started again.
void Animator::StartState(int state, double time, float blendSeconds) {
    ++generation_;
    binding_.Retry();
    // The `true` marks the run as fresh, so an event lying exactly on the start time is still met
    // by the first step.
    const Run run{state, time, true};
    if (blendSeconds <= 0 || current_.state < 0) {
        current_ = run;
        blending_ = false;
        return;
    }
    // A cross-fade during a cross-fade continues from the state being blended into.
    if (blending_) current_ = next_;
    next_ = run;
    blending_ = true;
    blendElapsed_ = 0;
    blendDuration_ = blendSeconds;
    // Properties only one side keys blend from where they stand now.
    Transform& root = transform();
    for (const Run* r : {&current_, &next_})
        if (const ClipPtr& clip = controller_->states()[r->state].clip) binding_.ChannelsOf(*clip);
    // Looking up both clips' channels can raise the channel count, so the bases are sized only
    // after that loop. They are read before the fade writes anything and so hold the pose at its
    // start.
    blendBase_.resize(binding_.channelCount());
    for (int ch = 0; ch < binding_.channelCount(); ++ch) blendBase_[ch] = binding_.Read(root, ch);
}

// --- stepping --------------------------------------------------------------------------------

void Animator::YieldPoseThisFrame() { yieldedFrame_ = Time::frameCount; }

// Advances one run and adds its root movement to `rootMove` and `rootTurn`. Events are only queued
// here, because the pose for this step isn't written yet.
void Animator::AdvanceRun(Run& r, double seconds, Vec3& rootMove, Quat& rootTurn) {
    const AnimatorState& s = controller_->states()[r.state];
    const double from = r.time;
    // The state's speed multiplies a step already scaled by the animator's own: 0.1 s at state
    // speed 1.5 moves 0.15 s. Negative speeds count as 0, so time never runs back.
    const double to = from + seconds * std::max(0.0f, s.speed);
    if (const AnimationClip* clip = s.clip.get()) {
        passes_.clear();
        SplitPasses(from, to, clip->length, s.loop, r.fresh, passes_);
        for (const ClipPass& p : passes_) {
            found_.clear();
            clip->EventsBetween(p.from, p.to, p.includeFrom, found_);
            for (const AnimationEvent* e : found_) pending_.push_back({e, clip});
        }
        if (applyRootMotion && clip->AnimatesRoot()) {
            const ClipCurve* pos = clip->FindCurve("", ClipProperty::LocalPosition);
            const ClipCurve* rot = clip->FindCurve("", ClipProperty::LocalRotation);
            // Each pass moves the root in its own frame at the pass's start.
            for (const ClipPass& p : passes_) {
                const float a = static_cast<float>(p.from), b = static_cast<float>(p.to);
                const Quat q0 = rot ? UnpackQuat(rot->Sample(a)) : Quaternion::identity;
                const Quat q1 = rot ? UnpackQuat(rot->Sample(b)) : Quaternion::identity;
                const Vec3 d = pos ? Vec3(pos->Sample(b) - pos->Sample(a)) : Vec3(0);
                // The inverse of q0 takes the clip's own heading out of the move, and rootTurn
                // adds the turning of earlier passes. A clip already turned by 90 degrees that
                // walks where it faces thus moves the object straight ahead.
                rootMove += rootTurn * (glm::inverse(q0) * d);
                // Updated after the move, which must use the heading at the start of the pass.
                rootTurn = glm::normalize(rootTurn * (glm::inverse(q0) * q1));
            }
        }
    }
    // Time is kept unwrapped, also for loops; exit times count on that, and LocalTime folds it
    // when sampling.
    r.time = to;
    r.fresh = false;
}

void Animator::Advance(float seconds) {
    if (!controller_) return;
    if (boundVersion_ != controller_->version()) Bind();
    if (current_.state < 0) return;
    const std::shared_ptr<AnimatorController> keep = controller_;  // events may swap the controller
    pending_.clear();
    // Negative inputs become 0. A step of 0 still tests transitions and writes the pose, so a
    // trigger works while `speed` is 0.
    const double step = static_cast<double>(std::max(0.0f, seconds)) * std::max(0.0f, speed);
    // Taken before AdvanceRun overwrites the time and the fresh flag; ExitReached needs both ends
    // of the step.
    const double prevNt = NormalizedTime(current_);
    const bool wasFresh = current_.fresh;

    Vec3 move(0), moveNext(0);
    Quat turn(1, 0, 0, 0), turnNext(1, 0, 0, 0);
    AdvanceRun(current_, step, move, turn);
    if (blending_) {
        AdvanceRun(next_, step, moveNext, turnNext);
        blendElapsed_ += step;
        // 0.1 s into a 0.4 s fade the weight is 0.25, and an overshoot stays at 1.
        const float w = blendDuration_ > 0 ? static_cast<float>(std::min(1.0, blendElapsed_ / blendDuration_)) : 1.0f;
        move = move + (moveNext - move) * w;
        turn = glm::normalize(glm::slerp(turn, turnNext, w));
        // Written before the fade is closed, since the mix needs both runs. The last step
        // therefore lands fully on the target.
        WritePose();
        if (blendElapsed_ >= blendDuration_) {
            // The target keeps the time it gained during the fade, so it plays on instead of
            // starting over.
            current_ = next_;
            next_ = Run{};
            blending_ = false;
        }
    } else {
        // Before the pose, so a transition without a fade shows its new state in this same frame.
        // During a fade nothing is tested, and a trigger set then waits for it to end.
        TakeTransitions(prevNt, wasFresh);
        WritePose();
    }

    Ref<Animator> self(this);
    FireEvents();
    // A handler may have destroyed this object, so `self` must be tested before any member is
    // touched.
    if (!self || !isActiveAndEnabled()) return;
    ApplyRootMotion(move, turn);
    CallAnimatorMove();
}

// All conditions must hold; a transition with none passes and depends on its exit time alone.
bool Animator::ConditionsHold(const AnimatorController::Transition& t) const {
    for (const AnimatorController::Condition& c : t.conditions) {
        const Param& p = params_[c.parameter];
        const float v = c.type == AnimatorParameterType::Float ? p.f : static_cast<float>(p.i);
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::If: ok = p.b; break;
            case ConditionMode::IfNot: ok = !p.b; break;
            case ConditionMode::Greater: ok = v > c.threshold; break;
            case ConditionMode::Less: ok = v < c.threshold; break;
            // Thresholds are stored as floats, so this one is cut to an int for an exact
            // comparison: 2.7 compares as 2.
            case ConditionMode::Equals: ok = p.i == static_cast<int>(c.threshold); break;
            case ConditionMode::NotEqual: ok = p.i != static_cast<int>(c.threshold); break;
        }
        if (!ok) return false;
    }
    return true;
}

// Tells whether the step from prevNt to nt satisfies the exit time, both counted in state lengths
// and unwrapped.
bool Animator::ExitReached(const AnimatorController::Transition& t, double prevNt, double nt, bool wasFresh) const {
    if (!t.hasExitTime) return true;
    const double e = t.exitTime;
    // Without looping the answer stays true once the point is passed, so a condition that comes
    // true later can still leave the state.
    if (!controller_->states()[current_.state].loop) return nt >= e;
    // On a loop, an exit time of 1.5 counts only in the step that crosses it, such as 1.4 to 1.6,
    // and not again at 2.5. The conditions have to hold in that very step.
    const bool crossedOnce = (prevNt < e || (wasFresh && prevNt == e)) && nt >= e;
    if (e >= 1) return crossedOnce;
    // Below 1 on a looping state: the first k + e at or after the previous time, in any loop.
    double k = std::ceil(prevNt - e);
    // A step starting exactly on the point was already counted by the previous one, so the next
    // loop's point is used; a fresh run has no previous step and keeps it.
    if (k + e == prevNt && !wasFresh) k += 1;
    return k + e <= nt;
}

// Any-state transitions go first, then the current state's own, in list order. The first that
// fires ends the search, because StartState has changed what the rest would be tested against.
void Animator::TakeTransitions(double prevNt, bool wasFresh) {
    const AnimatorController::Compiled& c = controller_->compiled();
    SyncParams();
    const double nt = NormalizedTime(current_);
    auto fire = [&](const AnimatorController::Transition& t) {
        if (!ExitReached(t, prevNt, nt, wasFresh) || !ConditionsHold(t)) return false;
        // Triggers are used up only when the whole transition goes through; one that fails on
        // another condition leaves them set.
        for (const AnimatorController::Condition& cond : t.conditions)
            if (cond.type == AnimatorParameterType::Trigger) params_[cond.parameter].b = false;
        StartState(t.to, 0, t.duration);
        return true;
    };
    // Without the self check, an any-state transition whose bool stays true would restart its own
    // target again and again.
    for (const auto& t : c.anyState)
        if ((t.canTransitionToSelf || t.to != current_.state) && fire(t)) return;
    if (current_.state < static_cast<int>(c.byState.size()))
        for (const auto& t : c.byState[current_.state])
            if (fire(t)) return;
}

// Samples the running clips and writes the channels they key; properties that no clip keys are
// left to other code.
void Animator::WritePose() {
    if (yieldedFrame_ == Time::frameCount) return;
    Transform& root = transform();
    const auto& states = controller_->states();
    const AnimationClip* a = states[current_.state].clip.get();
    const AnimationClip* b = blending_ ? states[next_.state].clip.get() : nullptr;
    // With root motion on, the root's position and rotation reach the object through
    // ApplyRootMotion. Writing them here too would pull it back to the clip's own coordinates.
    auto skipped = [&](int ch) {
        return applyRootMotion && binding_.IsRoot(ch) && binding_.property(ch) != ClipProperty::LocalScale &&
               binding_.property(ch) != ClipProperty::Active;
    };
    if (!blending_) {
        // A state without a clip leaves the transforms as they stand.
        if (!a) return;
        // chans[i] is the channel of curves[i], which is why one index serves both.
        const std::vector<int>& chans = binding_.ChannelsOf(*a);
        const float t = static_cast<float>(LocalTime(current_.time, a->length, states[current_.state].loop));
        for (size_t i = 0; i < chans.size(); ++i)
            if (!skipped(chans[i])) binding_.Write(root, chans[i], a->curves[i].Sample(t));
        return;
    }
    // `has` records which channels this clip keys, since `out` may still hold samples from an
    // earlier frame.
    auto sample = [&](const AnimationClip* clip, const Run& r, std::vector<Vec4>& out, std::vector<char>& has) {
        if (!clip) return;
        const std::vector<int>& chans = binding_.ChannelsOf(*clip);
        out.resize(binding_.channelCount());
        has.resize(binding_.channelCount(), 0);
        const float t = static_cast<float>(LocalTime(r.time, clip->length, states[r.state].loop));
        for (size_t i = 0; i < chans.size(); ++i) {
            out[chans[i]] = clip->curves[i].Sample(t);
            has[chans[i]] = 1;
        }
    };
    hasA_.assign(binding_.channelCount(), 0);
    hasB_.assign(binding_.channelCount(), 0);
    sample(a, current_, sampleA_, hasA_);
    sample(b, next_, sampleB_, hasB_);
    const float w = blendDuration_ > 0 ? static_cast<float>(std::min(1.0, blendElapsed_ / blendDuration_)) : 1.0f;
    const int n = binding_.channelCount();
    // Looking up the second clip may have added channels after hasA_ was sized, so both flag lists
    // are brought to the final count.
    hasA_.resize(n, 0);
    hasB_.resize(n, 0);
    for (int ch = 0; ch < n; ++ch) {
        if ((!hasA_[ch] && !hasB_[ch]) || skipped(ch)) continue;
        // A channel keyed on one side only fades between that clip's sample and the pose held when
        // the fade began. If just the source keys it, it returns to that base as w nears 1.
        const Vec4 base = ch < static_cast<int>(blendBase_.size()) ? blendBase_[ch] : binding_.Read(root, ch);
        const Vec4 va = hasA_[ch] ? sampleA_[ch] : base;
        const Vec4 vb = hasB_[ch] ? sampleB_[ch] : base;
        binding_.Write(root, ch, PoseBinding::Mix(binding_.property(ch), va, vb, w));
    }
}

void Animator::FireEvents() {
    if (pending_.empty()) return;
    // The queue is moved into a local, so a handler that gets back into this animator can't change
    // the list being walked.
    const std::vector<Pending> events = std::move(pending_);
    pending_.clear();
    Ref<Animator> self(this);
    // Compared before each event: Play, CrossFade or a new controller called from a handler
    // changes it.
    const uint64_t generation = generation_;
    GameObject& go = gameObject();
    for (const Pending& p : events) {
        // An event that hid the object, destroyed or disabled the animator or jumped to another
        // state ends the pass: the rest of it never happened.
        if (!self || !isActiveAndEnabled() || generation_ != generation) return;
        bool handled = false;
        try {
            handled = go.SendMessage(p.event->functionName, p.event->argument);
        } catch (const std::exception& ex) {
            Log::Error("Animator on '{}': event '{}' of clip '{}' threw: {}", go.path(), p.event->functionName,
                       p.clip->name, ex.what());
            // Counts as handled, so a throwing receiver isn't reported as missing too. The loop
            // then goes on with the next event.
            handled = true;
        }
        // `self` is tested again because the handler may have destroyed the animator that WarnOnce
        // writes to.
        if (!handled && self && p.event->needsReceiver)
            WarnOnce("#event:" + p.event->functionName,
                     fmt::format("event '{}' of clip '{}' has no receiver on the object", p.event->functionName,
                                 p.clip->name));
    }
}

void Animator::ApplyRootMotion(const Vec3& move, const Quat& turn) {
    if (!applyRootMotion) {
        // Zeroed, so a script reading the deltas doesn't see those of an earlier frame.
        deltaPosition_ = Vec3(0);
        deltaRotation_ = Quaternion::identity;
        return;
    }
    Transform& t = transform();
    const Quat r = t.rotation();
    // The movement was gathered in the object's own frame; its rotation turns it into a
    // world-space offset.
    deltaPosition_ = r * move;
    // Expresses the local turn about world axes. Multiplied by r from the left, as below, it comes
    // out as r * turn.
    deltaRotation_ = glm::normalize(r * turn * glm::inverse(r));
    // The deltas are ready but not applied: a script's OnAnimatorMove, called right after this,
    // does the moving.
    if (rootMotionByScript) return;
    t.SetPositionAndRotation(t.position() + deltaPosition_, glm::normalize(deltaRotation_ * r));
}

// Tells the object's other enabled behaviours that the deltas are up to date. It runs with root
// motion off as well, the deltas then being zero.
void Animator::CallAnimatorMove() {
    Ref<Animator> self(this);
    GameObject& go = gameObject();
    // By index: a handler may add components.
    for (size_t i = 0; i < go.components().size(); ++i) {
        auto* b = dynamic_cast<Behaviour*>(go.components()[i].get());
        if (b && b != this && b->isActiveAndEnabled()) b->OnAnimatorMove();
        // A handler may destroy the object, and with it the component list, so `self` is tested
        // before the next turn.
        if (!self) return;
    }
}

}  // namespace eng
