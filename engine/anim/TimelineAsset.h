// A timeline: a duration and tracks that say what happens when. Built in code by content, shared
// by every PlayableDirector that plays it. Each track names its target either by a path below
// the director's object ("" is the director's object itself) or by a direct reference; a
// director can also bind a track by name to another object (PlayableDirector::SetBinding).
//
//   auto cut = std::make_shared<eng::TimelineAsset>();
//   cut->AddActivationTrack("Door", "Door").Span(0, 2);
//   cut->AddAnimationTrack("Hero", "Hero").Clip(0.5f, 3.0f, walkClip);
//   cut->AddSignalTrack("Cues").Signal(2.0f, "showText", 1).Signal(4.0f, "cutScene_end");
#pragma once

#include "engine/anim/AnimationClip.h"
#include "engine/core/Object.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

class GameObject;
class PlayableDirector;

/// Who a track drives: a direct reference wins over the path.
struct TrackTarget {
    std::string path;         ///< below the director's object; "" is that object
    Ref<GameObject> object;   ///< a fixed object, for assets built for one scene
};

/// What an activation track leaves behind when playback stops.
enum class PostPlaybackState {
    LeaveAsIs,  ///< as the last evaluated time left it (the default)
    Active,
    Inactive,
    Revert,     ///< as it was before the timeline first touched it
};

struct ActivationTrack {
    std::string name;
    TrackTarget target;
    struct Range {
        float start, end;
    };
    std::vector<Range> spans;  ///< the target is shown during [start, end), hidden outside
    PostPlaybackState postPlayback = PostPlaybackState::LeaveAsIs;

    /// Shown from `start` until `end` (a span reaching the timeline's end includes it).
    ActivationTrack& Span(float start, float end);
    ActivationTrack& PostPlayback(PostPlaybackState s);
};

struct AnimationTrack {
    std::string name;
    TrackTarget target;  ///< the animated object (usually one with an Animator)
    struct Item {
        float start = 0, end = 0;
        ClipPtr clip;            ///< sampled directly on the target's tree; its events fire on play
        std::string state;       ///< or: a state the target's Animator plays when time enters the span
        float clipIn = 0;        ///< clip seconds skipped at the start
        float speed = 1;         ///< clip seconds per timeline second
    };
    std::vector<Item> items;

    /// Plays `clip` on the target over [start, end).
    AnimationTrack& Clip(float start, float end, ClipPtr clip, float clipIn = 0, float speed = 1);
    /// Plays `state` on the target's Animator when time enters [start, end).
    AnimationTrack& State(float start, float end, std::string state);
};

struct SignalTrack {
    std::string name;
    TrackTarget receiver;  ///< the object whose behaviours get the calls; default the director's
    struct Marker {
        float time = 0;
        std::string op;
        std::optional<int> arg;
    };
    std::vector<Marker> markers;

    /// Calls `op` on the receiver's behaviours when playback passes `time`.
    SignalTrack& Signal(float time, std::string op);
    SignalTrack& Signal(float time, std::string op, int arg);
};

/// Game code run at set times (voice lines, captions): same firing rules as signals.
struct CallbackTrack {
    std::string name;
    struct Marker {
        float time = 0;
        std::function<void(PlayableDirector&)> call;
    };
    std::vector<Marker> markers;

    CallbackTrack& At(float time, std::function<void(PlayableDirector&)> call);
};

class TimelineAsset {
public:
    std::string name = "Timeline";
    float duration = 0;  ///< seconds; 0: the end of the last span, item or marker

    std::vector<ActivationTrack> activationTracks;
    std::vector<AnimationTrack> animationTracks;
    std::vector<SignalTrack> signalTracks;
    std::vector<CallbackTrack> callbackTracks;

    /// Adds a track; chain its items at once (the reference lasts until the next Add of its kind).
    ActivationTrack& AddActivationTrack(std::string name, std::string targetPath);
    ActivationTrack& AddActivationTrack(std::string name, GameObject& target);
    AnimationTrack& AddAnimationTrack(std::string name, std::string targetPath);
    AnimationTrack& AddAnimationTrack(std::string name, GameObject& target);
    SignalTrack& AddSignalTrack(std::string name, std::string receiverPath = "");
    SignalTrack& AddSignalTrack(std::string name, GameObject& receiver);
    CallbackTrack& AddCallbackTrack(std::string name);

    /// The playable length: `duration`, or the end of the last thing on a track.
    double Duration() const;
};

}  // namespace eng
