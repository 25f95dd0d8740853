// Plays an AnimatorController on its object: keeps the parameter values, runs the current state's
// clip, takes transitions, cross-fades poses and calls the clips' events as named operations on
// the object's behaviours. Stepped by the AnimationSystem in frame step 7 (after Update and
// routines); a disabled animator freezes where it is, and an object shown again restarts its
// controller at the entry state with the parameters back at their defaults. After every step the
// object's other enabled behaviours get OnAnimatorMove (root motion readable there).
#pragma once

#include "engine/anim/AnimatorController.h"
#include "engine/anim/ClipPass.h"
#include "engine/anim/PoseBinding.h"
#include "engine/core/Behaviour.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace eng {

enum class AnimatorUpdateMode {
    Normal,         ///< scaled game time: stops at time scale 0 (the default)
    UnscaledTime,   ///< real time: keeps playing while the game is paused
};

/// A snapshot of a state as it plays.
struct AnimatorStateInfo {
    std::string name;          ///< the state's name, without the layer
    float normalizedTime = 0;  ///< 0 at the start, 1 at the clip's end; keeps growing (loops count whole)
    float length = 0;          ///< seconds of one pass at speed 1
    float speed = 1;           ///< the state's speed
    bool loop = false;

    /// True for "Name" or "Base Layer.Name".
    bool IsName(std::string_view n) const { return !name.empty() && StripLayer(n) == name; }
};

class Animator : public Behaviour {
public:
    Animator() = default;
    /// Copies the settings and the controller, not what is playing: a copy starts at the entry state.
    Animator(const Animator& o);

    float speed = 1;                                       ///< multiplies every state's speed; negative reads as 0
    AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;
    /// The object's own ("" path) position and rotation keys move it relative to where it is
    /// (deltaPosition / deltaRotation each step) instead of placing it. Default false.
    bool applyRootMotion = false;
    /// With applyRootMotion, leaves the object in place: a behaviour's OnAnimatorMove applies
    /// the deltas itself. Default false.
    bool rootMotionByScript = false;

    /// The controller to play (shared); starts at its entry state with default parameters.
    void SetController(std::shared_ptr<AnimatorController> controller);
    const std::shared_ptr<AnimatorController>& controller() const { return controller_; }

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;

    /// Jumps to `state` at once, at `normalizedTime` of it (0: its start); no blend.
    void Play(std::string_view state, int layer = -1, float normalizedTime = 0);
    /// Blends from the current pose into `state` (from its start) over `seconds`.
    void CrossFade(std::string_view state, float seconds, int layer = -1);
    /// The state playing (the source while a cross-fade runs).
    AnimatorStateInfo GetCurrentStateInfo(int layer = 0) const;
    /// The state being blended into; empty name when no cross-fade runs.
    AnimatorStateInfo GetNextStateInfo(int layer = 0) const;
    bool IsInTransition(int layer = 0) const { return blending_; }
    bool HasState(int layer, std::string_view state) const;

    /// Root motion of the last step, in world space (zero without applyRootMotion).
    Vec3 deltaPosition() const { return deltaPosition_; }
    Quat deltaRotation() const { return deltaRotation_; }

    /// Runs the controller `seconds` forward now (the system does this every frame).
    void Advance(float seconds);
    /// Keeps this frame's pose as a timeline wrote it (the timeline wins over the controller).
    void YieldPoseThisFrame();

    std::unique_ptr<Component> Clone() const override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Run {
        int state = -1;
        double time = 0;    // clip seconds since the state started
        bool fresh = true;  // the next pass also counts events at `time`
    };
    struct Param {
        float f = 0;
        int i = 0;
        bool b = false;
    };
    struct Pending {
        const AnimationEvent* event;
        const AnimationClip* clip;
    };

    void Bind();
    void ResetToEntry();
    int ParamIndex(std::string_view name, AnimatorParameterType want, const char* what) const;
    void SyncParams() const;
    void WarnOnce(const std::string& key, const std::string& text) const;
    void StartState(int state, double time, float blendSeconds);
    double StateLength(int state) const;
    float NormalizedTime(const Run& r) const;
    /// Advances `r` by `seconds` of state time; collects events and the root motion of the pass.
    void AdvanceRun(Run& r, double seconds, Vec3& rootMove, Quat& rootTurn);
    bool ExitReached(const AnimatorController::Transition& t, double prevNt, double nt, bool wasFresh) const;
    bool ConditionsHold(const AnimatorController::Transition& t) const;
    void TakeTransitions(double prevNt, bool wasFresh);
    void WritePose();
    void ApplyRootMotion(const Vec3& move, const Quat& turn);
    void FireEvents();
    void CallAnimatorMove();

    std::shared_ptr<AnimatorController> controller_;
    uint64_t boundVersion_ = 0;
    mutable std::vector<Param> params_;
    Run current_;
    Run next_;
    bool blending_ = false;
    double blendElapsed_ = 0;
    double blendDuration_ = 0;
    std::vector<Vec4> blendBase_;
    uint64_t generation_ = 0;  // bumped by every jump, so events of an abandoned pass stop
    int64_t yieldedFrame_ = -1;
    bool registered_ = false;
    PoseBinding binding_;
    std::vector<Pending> pending_;
    std::vector<ClipPass> passes_;
    std::vector<const AnimationEvent*> found_;
    std::vector<Vec4> sampleA_, sampleB_;
    std::vector<char> hasA_, hasB_;
    Vec3 deltaPosition_{0, 0, 0};
    Quat deltaRotation_{1, 0, 0, 0};
    mutable std::unordered_set<std::string> warned_;
};

}  // namespace eng
