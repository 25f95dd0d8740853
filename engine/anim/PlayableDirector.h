// Plays a TimelineAsset on its object: advances time in game time, real time or only when told
// (manual), applies every track at the current time, and calls signals and callbacks once each
// time playback passes them. Stepped by the AnimationSystem in frame step 7, after animators.
//
// Firing rules: a signal, callback or clip event fires when playing time passes its time, forward
// or backward (negative speed); wrapping a looping timeline passes the markers of each loop once.
// Evaluate() and SetTime() never fire anything: they only set the pose and the activation, which
// is how reverse playback is built (manual mode, time -= dt, Evaluate each frame).
#pragma once

#include "engine/anim/ClipPass.h"
#include "engine/anim/PoseBinding.h"
#include "engine/anim/TimelineAsset.h"
#include "engine/core/Behaviour.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace eng {

enum class DirectorUpdateMode {
    GameTime,          ///< scaled time (the default)
    UnscaledGameTime,  ///< real time
    Manual,            ///< time moves only by SetTime; Evaluate applies it
};

/// What happens when playing time reaches the end (or the start, playing backward).
enum class DirectorWrapMode {
    Hold,  ///< stays at the end, still playing (the default)
    Loop,  ///< wraps around
    None,  ///< stops: post-playback rules apply and `stopped` fires
};

enum class PlayState { Paused, Playing };

class PlayableDirector : public Behaviour {
public:
    using Listener = std::function<void(PlayableDirector&)>;

    PlayableDirector() = default;
    /// Copies the settings, asset and bindings; not the playback, not the listeners.
    PlayableDirector(const PlayableDirector& o);

    bool playOnAwake = true;                                   ///< plays from initialTime each time the object is shown
    DirectorWrapMode extrapolationMode = DirectorWrapMode::Hold;
    DirectorUpdateMode timeUpdateMode = DirectorUpdateMode::GameTime;
    double initialTime = 0;                                    ///< seconds; where Play on show and Stop put time
    std::vector<Listener> stopped;     ///< playback stopped: Stop(), or the end with wrap mode None
    std::vector<Listener> reachedEnd;  ///< playing time reached the end (the start, backward); not on Loop

    void SetAsset(std::shared_ptr<TimelineAsset> asset);
    const std::shared_ptr<TimelineAsset>& playableAsset() const { return asset_; }
    /// Binds the track named `trackName` to `target` instead of its own target (nullptr clears).
    void SetBinding(const std::string& trackName, GameObject* target);

    /// Starts or resumes playback from the current time; applies the tracks at once.
    void Play();
    void Play(std::shared_ptr<TimelineAsset> asset);
    /// Ends playback: post-playback rules, time back to initialTime, `stopped` fires.
    void Stop();
    /// Holds time where it is; state() reads Paused until Resume or Play.
    void Pause();
    void Resume();
    PlayState state() const { return playing_ && !paused_ ? PlayState::Playing : PlayState::Paused; }

    double time() const { return time_; }
    /// Moves time (clamped to [0, duration]) without firing anything.
    void SetTime(double seconds);
    /// The asset's length in seconds (0 without an asset).
    double duration() const;
    /// Applies every track at the current time without advancing; fires nothing.
    void Evaluate();

    /// Speed of playback, 1 = real time of the asset; 0.5 takes twice as long. Kept until changed.
    void SetSpeed(double speed);
    double GetSpeed() const { return speed_; }
    /// Re-reads the asset and the bindings (new tracks, moved objects); time and state stay.
    void RebuildGraph();

    /// Moves playback by one frame (the system calls this).
    void Advance(float dt, float unscaledDt);

    std::unique_ptr<Component> Clone() const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct ActivationRun {
        Ref<GameObject> target;
        bool original = true;
    };
    struct AnimationRun {
        Ref<GameObject> target;
        PoseBinding binding;
        int inside = -1;  // item the last evaluation was in
    };
    struct Fire {
        double key;  // timeline time, for ordering within a pass
        int kind;    // 0 signal, 1 callback, 2 clip event
        Ref<GameObject> target;
        const std::string* op;
        std::any arg;
        const CallbackTrack::Marker* callback;
        const AnimationClip* clip;
    };

    void BuildGraph();
    Ref<GameObject> Resolve(const std::string& trackName, const TrackTarget& target);
    void EvaluateTracks(double t);
    void CollectFires(const ClipPass& pass, double length, std::vector<Fire>& out);
    void CollectClipEvents(const AnimationTrack& track, const Ref<GameObject>& target, const ClipPass& pass,
                           double length, std::vector<Fire>& out);
    /// Fires in order; false when a call stopped, moved or removed the director.
    bool FireAll(std::vector<Fire>& fires, bool forward);
    void Notify(const std::vector<Listener>& listeners, const char* what);
    void QuietStop();
    void WarnOnce(const std::string& key, const std::string& text);

    std::shared_ptr<TimelineAsset> asset_;
    std::unordered_map<std::string, Ref<GameObject>> bindings_;
    bool graph_ = false;
    bool playing_ = false;
    bool paused_ = false;
    bool fresh_ = true;  // the next pass also counts markers at the current time
    double time_ = 0;
    double speed_ = 1;
    uint64_t generation_ = 0;  // bumped by Stop, SetTime and a new asset: a pass in progress ends
    bool registered_ = false;
    std::vector<ActivationRun> activation_;
    std::vector<AnimationRun> animation_;
    std::vector<Ref<GameObject>> receivers_;
    std::vector<ClipPass> passes_;
    std::unordered_set<std::string> warned_;
};

}  // namespace eng
