/*
 * Drives a timeline's tracks on scene objects and fires the markers that playing time passes.
 * BuildGraph resolves each track's target into run lists that share the asset's track indices, and
 * EvaluateTracks applies activation and animation at one time from those lists. Advance moves
 * time, evaluates at the new time, then collects and fires the markers one pass after another.
 * Calls made along the way may stop, move, hide or remove the director, so generation_ and a Ref
 * to itself are compared after them, and a mismatch abandons the rest of the step.
 */
#include "engine/anim/PlayableDirector.h"

#include "engine/anim/AnimationSystem.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace eng {

// The copy begins idle at initialTime. Graph, playback and registration flags keep their defaults,
// so the copy registers itself when it is first enabled.
PlayableDirector::PlayableDirector(const PlayableDirector& o)
    : Behaviour(o),
      playOnAwake(o.playOnAwake),
      extrapolationMode(o.extrapolationMode),
      timeUpdateMode(o.timeUpdateMode),
      initialTime(o.initialTime),
      asset_(o.asset_),
      bindings_(o.bindings_),
      time_(o.initialTime),
      speed_(o.speed_) {}

std::unique_ptr<Component> PlayableDirector::Clone() const { return std::make_unique<PlayableDirector>(*this); }

void PlayableDirector::WarnOnce(const std::string& key, const std::string& text) {
    // The key, not the text, decides what counts as a repeat, so a message with changing numbers
    // is still logged once per director.
    if (warned_.insert(key).second) Log::Warn("Timeline on '{}': {}", attached() ? gameObject().path() : "?", text);
}

// --- lifecycle -------------------------------------------------------------------------------

void PlayableDirector::OnEnable() {
    // Disabling does not clear registered_, so showing the object again does not add it a second
    // time.
    if (!registered_) {
        registered_ = true;
        AnimationSystem::Get().Add(*this);
    }
    if (playOnAwake && asset_) {
        // Clearing the old state first makes Play build a new graph and begin a fresh run, so the
        // activation states used by Revert are read anew.
        QuietStop();
        time_ = initialTime;
        Play();
    }
}

void PlayableDirector::OnDisable() { QuietStop(); }

void PlayableDirector::QuietStop() {
    // Hiding ends playback without post-playback rules or listeners: the objects it drove keep
    // the state the last frame gave them, and a hidden cutscene calls nothing more.
    if (graph_ || playing_) ++generation_;
    // Unlike Stop, this leaves time_ where it is; OnEnable resets it when playOnAwake is set.
    graph_ = playing_ = paused_ = false;
    fresh_ = true;
}

// --- asset and graph -------------------------------------------------------------------------

void PlayableDirector::SetAsset(std::shared_ptr<TimelineAsset> asset) {
    if (asset == asset_) return;
    // Stop has to run before the swap because it reads the post-playback rules from the old asset
    // by track index.
    if (graph_) Stop();
    asset_ = std::move(asset);
    ++generation_;
    // A stopped listener may have started the old asset again during Stop. Clearing the flag makes
    // the next Play or Evaluate build from the new one.
    graph_ = false;
}

void PlayableDirector::SetBinding(const std::string& trackName, GameObject* target) {
    if (target) bindings_[trackName] = Ref<GameObject>(target);
    else bindings_.erase(trackName);
    if (graph_) RebuildGraph();
}

Ref<GameObject> PlayableDirector::Resolve(const std::string& trackName, const TrackTarget& target) {
    // The order is binding, the track's own object, the director's object for an empty path, then
    // a path searched from the director's transform. A binding whose object is gone falls through
    // to the track's own target.
    if (auto it = bindings_.find(trackName); it != bindings_.end() && it->second) return it->second;
    if (target.object) return target.object;
    if (target.path.empty()) return Ref<GameObject>(gameObject());
    if (Transform* t = transform().Find(target.path)) return Ref<GameObject>(t->gameObject());
    WarnOnce("#path:" + trackName, fmt::format("track '{}' finds nothing at '{}'; it is skipped", trackName,
                                               target.path));
    return {};
}

void PlayableDirector::BuildGraph() {
    // On a rebuild the tracks may already have switched their objects on or off, so activeSelf no
    // longer tells the state from before playback. The old runs are set aside to carry that state
    // over.
    const bool rebuilding = graph_;
    std::vector<ActivationRun> oldActivation = std::move(activation_);
    activation_.clear();
    animation_.clear();
    receivers_.clear();
    graph_ = true;
    if (!asset_) return;
    for (size_t i = 0; i < asset_->activationTracks.size(); ++i) {
        const ActivationTrack& track = asset_->activationTracks[i];
        ActivationRun run{Resolve(track.name, track.target), true};
        // A rebuild keeps what "revert" goes back to when the target is the same.
        if (rebuilding && i < oldActivation.size() && oldActivation[i].target == run.target)
            run.original = oldActivation[i].original;
        else if (GameObject* go = run.target.get()) run.original = go->activeSelf();
        activation_.push_back(std::move(run));
    }
    for (const AnimationTrack& track : asset_->animationTracks) {
        // A new run has inside = -1, so after a rebuild the next evaluation counts as entering its
        // item again and replays an Animator state.
        AnimationRun run;
        run.target = Resolve(track.name, track.target);
        animation_.push_back(std::move(run));
    }
    // An unresolved receiver still takes its slot, which keeps receivers_ in step with the signal
    // tracks.
    for (const SignalTrack& track : asset_->signalTracks) receivers_.push_back(Resolve(track.name, track.receiver));
}

void PlayableDirector::RebuildGraph() { BuildGraph(); }

// --- playback control ------------------------------------------------------------------------

double PlayableDirector::duration() const { return asset_ ? asset_->Duration() : 0.0; }

void PlayableDirector::Play(std::shared_ptr<TimelineAsset> asset) {
    // Passing the asset already in use changes nothing here, so a running timeline carries on
    // instead of restarting.
    SetAsset(std::move(asset));
    Play();
}

void PlayableDirector::Play() {
    if (!asset_) {
        WarnOnce("#noasset", "Play without a timeline; give it one with SetAsset");
        return;
    }
    if (!graph_) BuildGraph();
    if (playing_ && !paused_) return;
    // Resuming from pause skips this block: fresh_ is not set again, so a marker at the paused
    // time that has already fired is not counted twice.
    if (!playing_) {
        playing_ = true;
        fresh_ = true;
        ++generation_;
    }
    paused_ = false;
    // The first frame is applied at once, without waiting for the next Advance. Markers at the
    // start time wait for that Advance, which sees fresh_.
    EvaluateTracks(time_);
}

void PlayableDirector::Stop() {
    // A graph built by Evaluate alone also gets its post-playback rules here, but stopped is not
    // notified because nothing was playing.
    if (!graph_ && !playing_) return;
    // Taken before the rules run, since one of them may hide the director's own object, and
    // OnDisable then clears playing_.
    const bool wasPlaying = playing_;
    ++generation_;
    if (asset_)
        for (size_t i = 0; i < activation_.size() && i < asset_->activationTracks.size(); ++i) {
            GameObject* go = activation_[i].target.get();
            if (!go) continue;
            switch (asset_->activationTracks[i].postPlayback) {
                case PostPlaybackState::LeaveAsIs: break;
                case PostPlaybackState::Active: go->SetActive(true); break;
                case PostPlaybackState::Inactive: go->SetActive(false); break;
                case PostPlaybackState::Revert: go->SetActive(activation_[i].original); break;
            }
        }
    // State and time are reset before the listeners run, so one that calls Play starts a new run
    // from initialTime.
    graph_ = playing_ = paused_ = false;
    fresh_ = true;
    time_ = std::clamp(initialTime, 0.0, std::max(0.0, duration()));
    if (wasPlaying) Notify(stopped, "stopped");
}

void PlayableDirector::Pause() {
    if (playing_) paused_ = true;
}

void PlayableDirector::Resume() {
    if (playing_) paused_ = false;
}

void PlayableDirector::SetTime(double seconds) {
    if (!std::isfinite(seconds)) {
        WarnOnce("#time", fmt::format("time {} is not a number; kept at {}", seconds, time_));
        return;
    }
    // The inner max keeps the upper bound from falling below the lower one, which clamp requires.
    time_ = std::clamp(seconds, 0.0, std::max(0.0, duration()));
    // Ends a firing pass in progress, whose remaining markers belong to the old position. fresh_
    // is left alone, so once playback has taken a step, a marker exactly at the new time is not
    // fired by the next forward step.
    ++generation_;
}

void PlayableDirector::SetSpeed(double speed) {
    if (!std::isfinite(speed)) {
        WarnOnce("#speed", fmt::format("speed {} is not a number; kept at {}", speed, speed_));
        return;
    }
    // Zero and negative speeds are allowed: zero holds time still while the tracks are still
    // applied, and a negative speed plays backward.
    speed_ = speed;
}

void PlayableDirector::Evaluate() {
    if (!asset_) return;
    if (!graph_) BuildGraph();
    EvaluateTracks(time_);
}

// --- evaluation ------------------------------------------------------------------------------

namespace {

/// Spans are [start, end); one that reaches the timeline's end also holds at the end itself.
bool Inside(double t, double start, double end, double length) {
    // With length 10 and spans 0 to 4 and 4 to 10, time 4 is in the second span alone, so
    // neighbours do not overlap. Time 10 is still in the second, so holding at the end keeps its
    // object shown.
    return t >= start && (t < end || (t == end && end >= length));
}

}  // namespace

void PlayableDirector::EvaluateTracks(double t) {
    if (!asset_) return;
    const std::shared_ptr<TimelineAsset> keep = asset_;  // a shown object's OnEnable may swap it
    const double length = asset_->Duration();
    // Activation runs before animation, so objects have their new active state when poses are
    // written. The double bound covers tracks added to or removed from the asset since the graph
    // was built.
    for (size_t i = 0; i < activation_.size() && i < keep->activationTracks.size(); ++i) {
        GameObject* go = activation_[i].target.get();
        if (!go) continue;
        bool on = false;
        for (const ActivationTrack::Range& r : keep->activationTracks[i].spans) on = on || Inside(t, r.start, r.end, length);
        go->SetActive(on);
    }
    for (size_t i = 0; i < animation_.size() && i < keep->animationTracks.size(); ++i) {
        AnimationRun& run = animation_[i];
        GameObject* go = run.target.get();
        if (!go) continue;
        const AnimationTrack& track = keep->animationTracks[i];
        // When items overlap, the later one in the list wins, because the loop does not stop at
        // the first match.
        int inside = -1;
        for (size_t k = 0; k < track.items.size(); ++k)
            if (Inside(t, track.items[k].start, track.items[k].end, length)) inside = static_cast<int>(k);
        const bool entered = inside != run.inside;
        run.inside = inside;
        if (inside < 0) continue;
        const AnimationTrack::Item& item = track.items[inside];
        Animator* animator = go->GetComponent<Animator>();
        if (!item.clip) {
            // A state is started on entry and not on later evaluations inside the same item, which
            // would restart it every frame.
            if (entered && animator) animator->Play(item.state);
            else if (entered) WarnOnce("#noanimator:" + track.name,
                                       fmt::format("track '{}' plays state '{}' but '{}' has no Animator", track.name,
                                                   item.state, go->name));
            continue;
        }
        if (entered) run.binding.Retry();
        const AnimationClip& clip = *item.clip;
        // With start 2, clipIn 0.5 and speed 2, timeline time 3 maps to clip time 2.5. A looping
        // clip of length 2 wraps that to 0.5; one that does not loop holds at 2.
        const float local = static_cast<float>(
            LocalTime(item.clipIn + (t - item.start) * item.speed, clip.length, clip.loop));
        const std::vector<int>& chans = run.binding.ChannelsOf(clip);
        // The channel list runs parallel to the clip's curves, so one index serves both.
        for (size_t c = 0; c < chans.size(); ++c) run.binding.Write(go->transform(), chans[c], clip.curves[c].Sample(local));
        if (animator) animator->YieldPoseThisFrame();
    }
}

// --- advancing and firing --------------------------------------------------------------------

void PlayableDirector::Advance(float dt, float unscaledDt) {
    if (!playing_ || paused_ || !asset_ || timeUpdateMode == DirectorUpdateMode::Manual) return;
    // Collected fires point at operation names and callbacks inside the asset. This reference
    // keeps them alive if a call swaps the asset while the list is being fired.
    const std::shared_ptr<TimelineAsset> keep = asset_;
    const double length = keep->Duration();
    const double step = (timeUpdateMode == DirectorUpdateMode::UnscaledGameTime ? unscaledDt : dt) * speed_;
    const double from = time_;
    const bool wasFresh = fresh_;
    const bool loop = extrapolationMode == DirectorWrapMode::Loop && length > 0;
    passes_.clear();
    // The unwrapped target time goes in, so a step across the end of a loop is seen as a wrap and
    // not as a jump backward.
    SplitPasses(from, from + step, length, loop, wasFresh, passes_);
    fresh_ = false;
    bool ended = false;
    if (loop) {
        time_ = LocalTime(from + step, length, true);
    } else {
        time_ = std::clamp(from + step, 0.0, length);
        // True on the step that arrives at the end, not while time is held there. With length 10,
        // 9.9 plus 0.2 clamps to 10 and ends; the next step starts from 10 and does not, so Hold
        // reports the end once. A fresh start already at the end counts too.
        ended = step >= 0 ? time_ >= length && (from < length || wasFresh) : time_ <= 0 && (from > 0 || wasFresh);
    }
    Ref<PlayableDirector> self(this);
    const uint64_t generation = generation_;
    // Tracks are applied before anything fires, so the calls see objects posed and shown for the
    // new time. After a step of several loops that is the final time, not the marker's own.
    EvaluateTracks(time_);
    if (!self || generation_ != generation || !isActiveAndEnabled()) return;

    // A local copy, so nothing called while firing can change the list being walked.
    const std::vector<ClipPass> passes = passes_;
    std::vector<Fire> fires;
    for (const ClipPass& p : passes) {
        fires.clear();
        // Markers are gathered one pass at a time because sorting is by timeline time: across a
        // wrap, a marker at 0.1 in the new loop must come after one at 9.9 in the old one.
        CollectFires(p, length, fires);
        if (!FireAll(fires, p.to >= p.from)) return;
    }
    if (!self || generation_ != generation || !ended) return;
    Notify(reachedEnd, "reachedEnd");
    // Listeners of reachedEnd run before those of stopped. One that calls SetTime changes the
    // generation, so playback goes on from there instead of stopping.
    if (self && generation_ == generation && extrapolationMode == DirectorWrapMode::None) Stop();
}

void PlayableDirector::CollectFires(const ClipPass& p, double length, std::vector<Fire>& out) {
    const bool forward = p.to >= p.from;
    // The start is left out and the end is counted, so consecutive steps share no marker. Going
    // 1.0 to 1.1 to 1.2, a marker at 1.1 fires in the first step alone. Backward, the same rule is
    // mirrored.
    auto passes = [&](double t) {
        if (forward) return (t > p.from || (p.includeFrom && t == p.from)) && t <= p.to;
        return (t < p.from || (p.includeFrom && t == p.from)) && t >= p.to;
    };
    for (size_t i = 0; i < asset_->signalTracks.size(); ++i) {
        const SignalTrack& track = asset_->signalTracks[i];
        // A signal track added since the last build has no receiver slot yet; its markers get an
        // empty target, which FireAll passes over.
        const Ref<GameObject> receiver = i < receivers_.size() ? receivers_[i] : Ref<GameObject>();
        for (const SignalTrack::Marker& m : track.markers)
            if (passes(m.time)) {
                std::any arg;
                if (m.arg) arg = *m.arg;
                out.push_back({m.time, 0, receiver, &m.op, std::move(arg), nullptr, nullptr});
            }
    }
    for (const CallbackTrack& track : asset_->callbackTracks)
        for (const CallbackTrack::Marker& m : track.markers)
            if (passes(m.time)) out.push_back({m.time, 1, {}, nullptr, {}, &m, nullptr});
    for (size_t i = 0; i < asset_->animationTracks.size() && i < animation_.size(); ++i)
        CollectClipEvents(asset_->animationTracks[i], animation_[i].target, p, length, out);
    // At equal times the stable sort keeps the order of collection, in both directions: signals,
    // then callbacks, then clip events.
    std::stable_sort(out.begin(), out.end(),
                     [forward](const Fire& a, const Fire& b) { return forward ? a.key < b.key : a.key > b.key; });
}

void PlayableDirector::CollectClipEvents(const AnimationTrack& track, const Ref<GameObject>& target,
                                         const ClipPass& p, double length, std::vector<Fire>& out) {
    if (!target) return;
    const bool forward = p.to >= p.from;
    std::vector<ClipPass> clipPasses;
    std::vector<const AnimationEvent*> events;
    for (const AnimationTrack::Item& item : track.items) {
        // Items without a clip play an Animator state and have no events to look up here. The
        // speed must be positive because it divides clip time below.
        if (!item.clip || item.clip->events.empty() || item.speed <= 0) continue;
        // The part of the pass inside the item, in timeline time, in playback order.
        const double end = item.end >= length ? std::max<double>(item.end, length) : item.end;
        double a, b;
        bool include;
        if (forward) {
            // For an item from 2 to 5 with clipIn 0 and speed 2, a pass from 1.9 to 2.1 is cut to
            // 2 to 2.1, which is clip time 0 to 0.2. The pass began before the item, so an event
            // at clip time 0 counts.
            a = std::max<double>(p.from, item.start);
            b = std::min<double>(p.to, end);
            if (a > b) continue;
            include = p.from < item.start || p.includeFrom;
        } else {
            a = std::min<double>(p.from, end);
            b = std::max<double>(p.to, item.start);
            if (a < b) continue;
            include = p.from > end || p.includeFrom;
        }
        // The pass merely touches the item at a point that an earlier pass has already counted.
        if (a == b && !include) continue;
        const double la = item.clipIn + (a - item.start) * item.speed;
        const double lb = item.clipIn + (b - item.start) * item.speed;
        clipPasses.clear();
        // The clip may loop inside its item, so its own time is split again; one timeline pass can
        // cover several clip passes.
        SplitPasses(la, lb, item.clip->length, item.clip->loop, include, clipPasses);
        double at = a;  // timeline time where the clip pass begins
        for (const ClipPass& cp : clipPasses) {
            events.clear();
            item.clip->EventsBetween(cp.from, cp.to, cp.includeFrom, events);
            for (const AnimationEvent* e : events) {
                // Clip time divided by speed gives timeline time, which lets clip events sort
                // among signals and callbacks. At speed 2, an event 0.1 s into the clip pass lies
                // 0.05 s after at.
                const double offset = std::fabs(e->time - cp.from) / item.speed;
                out.push_back({forward ? at + offset : at - offset, 2, target, &e->functionName, e->argument, nullptr,
                               item.clip.get()});
            }
            const double span = std::fabs(cp.to - cp.from) / item.speed;
            // The next clip pass begins where this one ended, so at moves on by the timeline time
            // it took: 0.5 s for a whole loop of a 1 s clip at speed 2.
            at = forward ? at + span : at - span;
        }
    }
}

bool PlayableDirector::FireAll(std::vector<Fire>& fires, bool forward) {
    if (fires.empty()) return true;
    // The Ref is checked before any member is read, because a call may have removed this object.
    // The list belongs to Advance, so it outlives the director.
    Ref<PlayableDirector> self(this);
    const uint64_t generation = generation_;
    for (Fire& f : fires) {
        // A call that stopped, moved, hid or removed the director ends the pass.
        if (!self || generation_ != generation || !isActiveAndEnabled()) return false;
        // A call that throws is logged, and the remaining fires still go out.
        try {
            if (f.kind == 1) {
                f.callback->call(*this);
                continue;
            }
            GameObject* go = f.target.get();
            // The target may have been destroyed by an earlier call in the same list, so it is
            // looked up at firing time and skipped quietly when gone.
            if (!go) continue;
            if (!go->SendMessage(*f.op, f.arg)) {
                const std::string what = f.kind == 0 ? "signal" : "clip event";
                WarnOnce("#op:" + *f.op, fmt::format("{} '{}' reached no behaviour on '{}'{}", what, *f.op, go->name,
                                                     go->activeInHierarchy() ? "" : " (it is hidden)"));
            }
        } catch (const std::exception& ex) {
            Log::Error("Timeline on '{}': a call at {} s threw: {}", gameObject().path(), f.key, ex.what());
        }
    }
    // Checked once more because the last call has no loop turn after it to notice a change.
    return self && generation_ == generation && isActiveAndEnabled();
}

void PlayableDirector::Notify(const std::vector<Listener>& listeners, const char* what) {
    if (listeners.empty()) return;
    const std::vector<Listener> copy = listeners;  // a listener may add or clear listeners
    Ref<PlayableDirector> self(this);
    for (const Listener& l : copy) {
        // Just removal of the director ends the round. A listener that calls Play or SetTime does
        // not keep the others from being told.
        if (!self) return;
        try {
            if (l) l(*this);
        } catch (const std::exception& ex) {
            Log::Error("Timeline on '{}': a '{}' listener threw: {}", gameObject().path(), what, ex.what());
        }
    }
}

}  // namespace eng
