/*
 * Builds timelines and works out their length. The Add methods append a track and return it, and
 * the track's own methods check each entry, append it and return the track again, so calls chain.
 * Entries with bad times are logged and dropped while the chain carries on. Markers are kept in
 * time order as they are added, whereas spans and items stay in the order given.
 */
#include "engine/anim/TimelineAsset.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// NaN and infinity are refused along with negative or backward spans; an infinite end would
// otherwise become the timeline's length. An empty span such as [2, 2) passes.
bool ValidSpan(const char* what, const std::string& track, float start, float end) {
    if (std::isfinite(start) && std::isfinite(end) && start >= 0 && end >= start) return true;
    Log::Error("Timeline track '{}': {} [{}, {}) dropped; spans run forward from time 0", track, what, start, end);
    return false;
}

bool ValidTime(const char* what, const std::string& track, float t) {
    if (std::isfinite(t) && t >= 0) return true;
    Log::Error("Timeline track '{}': {} at {} dropped; times are seconds from 0", track, what, t);
    return false;
}

template <class V>
void SortByTime(V& markers) {
    // Stable, so markers set at the same time keep the order in which they were added.
    std::stable_sort(markers.begin(), markers.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

}  // namespace

ActivationTrack& ActivationTrack::Span(float start, float end) {
    if (ValidSpan("span", name, start, end)) spans.push_back({start, end});
    return *this;
}

ActivationTrack& ActivationTrack::PostPlayback(PostPlaybackState s) {
    postPlayback = s;
    return *this;
}

AnimationTrack& AnimationTrack::Clip(float start, float end, ClipPtr clip, float clipIn, float speed) {
    // Checked here because a null clip is how State marks its items; a Clip item without one would
    // look like a state item with an empty name.
    if (!clip) {
        Log::Error("Timeline track '{}': clip item at {} has no clip; dropped", name, start);
        return *this;
    }
    // The empty braces are the state name: an item carries either a clip or a state.
    if (ValidSpan("clip item", name, start, end)) items.push_back({start, end, std::move(clip), {}, clipIn, speed});
    return *this;
}

AnimationTrack& AnimationTrack::State(float start, float end, std::string state) {
    // The null clip marks this as a state item; clipIn 0 and speed 1 are the neutral defaults.
    if (ValidSpan("state item", name, start, end)) items.push_back({start, end, nullptr, std::move(state), 0, 1});
    return *this;
}

SignalTrack& SignalTrack::Signal(float time, std::string op) {
    if (ValidTime("signal", name, time)) {
        markers.push_back({time, std::move(op), std::nullopt});
        // Sorting after each insertion lets content add signals in any order.
        SortByTime(markers);
    }
    return *this;
}

// Stores the argument, where the overload above stores nullopt; an `arg` of 0 therefore still
// counts as given.
SignalTrack& SignalTrack::Signal(float time, std::string op, int arg) {
    if (ValidTime("signal", name, time)) {
        markers.push_back({time, std::move(op), arg});
        SortByTime(markers);
    }
    return *this;
}

CallbackTrack& CallbackTrack::At(float time, std::function<void(PlayableDirector&)> call) {
    // The time is tested first, so a bad one is logged even when `call` is empty. An empty
    // function adds no marker, since calling it would throw.
    if (ValidTime("callback", name, time) && call) {
        markers.push_back({time, std::move(call)});
        SortByTime(markers);
    }
    return *this;
}

// The target is filled as path then object; leaving the object empty makes the path count.
ActivationTrack& TimelineAsset::AddActivationTrack(std::string n, std::string targetPath) {
    activationTracks.push_back({std::move(n), {std::move(targetPath), {}}, {}, PostPlaybackState::LeaveAsIs});
    return activationTracks.back();
}

// Here the path stays empty and the reference decides, so the track is tied to this one object
// whichever director plays it.
ActivationTrack& TimelineAsset::AddActivationTrack(std::string n, GameObject& target) {
    activationTracks.push_back({std::move(n), {{}, Ref<GameObject>(target)}, {}, PostPlaybackState::LeaveAsIs});
    return activationTracks.back();
}

AnimationTrack& TimelineAsset::AddAnimationTrack(std::string n, std::string targetPath) {
    animationTracks.push_back({std::move(n), {std::move(targetPath), {}}, {}});
    return animationTracks.back();
}

AnimationTrack& TimelineAsset::AddAnimationTrack(std::string n, GameObject& target) {
    animationTracks.push_back({std::move(n), {{}, Ref<GameObject>(target)}, {}});
    return animationTracks.back();
}

SignalTrack& TimelineAsset::AddSignalTrack(std::string n, std::string receiverPath) {
    signalTracks.push_back({std::move(n), {std::move(receiverPath), {}}, {}});
    return signalTracks.back();
}

SignalTrack& TimelineAsset::AddSignalTrack(std::string n, GameObject& receiver) {
    signalTracks.push_back({std::move(n), {{}, Ref<GameObject>(receiver)}, {}});
    return signalTracks.back();
}

CallbackTrack& TimelineAsset::AddCallbackTrack(std::string n) {
    callbackTracks.push_back({std::move(n), {}});
    return callbackTracks.back();
}

// A positive `duration` wins even when tracks run past it. Otherwise the latest end counts: a span
// to 2, a clip to 3 and signals at 2 and 4 give 4. With no entries the result is 0.
double TimelineAsset::Duration() const {
    if (duration > 0) return duration;
    double end = 0;
    for (const auto& t : activationTracks)
        for (const auto& s : t.spans) end = std::max<double>(end, s.end);
    for (const auto& t : animationTracks)
        for (const auto& i : t.items) end = std::max<double>(end, i.end);
    for (const auto& t : signalTracks)
        for (const auto& m : t.markers) end = std::max<double>(end, m.time);
    for (const auto& t : callbackTracks)
        for (const auto& m : t.markers) end = std::max<double>(end, m.time);
    return end;
}

}  // namespace eng
