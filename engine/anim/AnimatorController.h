// An animation controller asset: parameters, states with clips, and the transitions between them
// on parameter conditions or exit times. Built in code by content and shared by every Animator
// that uses it; an Animator keeps its own parameter values and current state.
//
//   auto c = std::make_shared<eng::AnimatorController>();
//   c->AddBool("run");
//   c->AddTrigger("fire");
//   c->AddState("Idle", idleClip);
//   c->AddState("Run", runClip);
//   c->AddState("Shoot", shootClip);
//   c->AddTransition("Idle", "Run").If("run").Duration(0.1f);
//   c->AddTransition("Run", "Idle").IfNot("run");
//   c->AddAnyStateTransition("Shoot").If("fire");
//   c->AddTransition("Shoot", "Idle").ExitTime(1.0f);
//
// Only one layer exists, "Base Layer"; state names may be written "Base Layer.Run" or "Run".
#pragma once

#include "engine/anim/AnimationClip.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0;  ///< Float parameters
    int defaultInt = 0;      ///< Int parameters
    bool defaultBool = false;///< Bool parameters (triggers always start unset)
};

enum class ConditionMode {
    If,        ///< trigger set, or bool true
    IfNot,     ///< bool false
    Greater,   ///< float or int above the threshold
    Less,      ///< float or int below the threshold
    Equals,    ///< int equal to the threshold
    NotEqual,  ///< int different from the threshold
};

struct AnimatorCondition {
    ConditionMode mode = ConditionMode::If;
    std::string parameter;
    float threshold = 0;
};

/// A transition; every condition must hold (and the exit time be reached, when it has one).
struct AnimatorTransition {
    std::string from;  ///< source state; empty for a transition from any state
    std::string to;
    std::vector<AnimatorCondition> conditions;
    bool hasExitTime = false;
    float exitTime = 1;              ///< normalised time of the source state (1 = its clip's end)
    float duration = 0;              ///< cross-fade, seconds; 0 jumps
    bool canTransitionToSelf = true; ///< any-state transitions only: may restart the current state

    AnimatorTransition& If(std::string parameter);
    AnimatorTransition& IfNot(std::string parameter);
    AnimatorTransition& Greater(std::string parameter, float threshold);
    AnimatorTransition& Less(std::string parameter, float threshold);
    AnimatorTransition& Equals(std::string parameter, int value);
    AnimatorTransition& NotEqual(std::string parameter, int value);
    /// Waits for normalised time `t` of the source state; below 1 on a looping state, any loop's.
    AnimatorTransition& ExitTime(float t);
    AnimatorTransition& Duration(float seconds);
};

struct AnimatorState {
    std::string name;
    ClipPtr clip;        ///< may be empty: the state then lasts one second and writes nothing
    float speed = 1;     ///< multiplies the animator's speed; negative is read as 0
    bool loop = false;   ///< taken from the clip when the state is added
};

class AnimatorController {
public:
    static constexpr std::string_view kBaseLayer = "Base Layer";

    std::string name = "Controller";
    std::string entryState;  ///< the state an animator starts in; empty: the first state added

    AnimatorParameter& AddFloat(std::string name, float value = 0);
    AnimatorParameter& AddInt(std::string name, int value = 0);
    AnimatorParameter& AddBool(std::string name, bool value = false);
    AnimatorParameter& AddTrigger(std::string name);
    /// Adds a state; chain changes at once (the reference lasts until the next AddState).
    AnimatorState& AddState(std::string name, ClipPtr clip = nullptr, float speed = 1);
    /// A transition between two states, checked in the order added.
    AnimatorTransition& AddTransition(std::string from, std::string to);
    /// A transition from whichever state is current, checked before the state's own.
    AnimatorTransition& AddAnyStateTransition(std::string to);

    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }

    /// Index of a state by "Name" or "Base Layer.Name"; -1 when there is none.
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;
    /// Index of the entry state; -1 for a controller without states.
    int EntryIndex() const;
    /// Bumped by every Add, so animators using the controller rebind.
    uint64_t version() const { return version_; }

    /// Transitions resolved to indices, checked once per change. Bad ones (unknown state or
    /// parameter, a condition that does not fit the parameter's type, neither a condition nor an
    /// exit time) are dropped with an error line and the rest still work.
    struct Condition {
        ConditionMode mode;
        int parameter;
        AnimatorParameterType type;
        float threshold;
    };
    struct Transition {
        int to;
        std::vector<Condition> conditions;
        bool hasExitTime;
        float exitTime;
        float duration;
        bool canTransitionToSelf;
    };
    struct Compiled {
        uint64_t version = 0;
        std::vector<Transition> anyState;
        std::vector<std::vector<Transition>> byState;  ///< per state index
    };
    /// The resolved form of the current version. Finish building before the first frame that
    /// uses the controller: edits made later through kept references are not seen.
    const Compiled& compiled() const;

private:
    AnimatorParameter& AddParameter(AnimatorParameter p);
    void Compile() const;

    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;
    uint64_t version_ = 1;
    mutable Compiled compiled_;
};

/// Strips a leading "Base Layer." from a state name.
std::string_view StripLayer(std::string_view stateName);

}  // namespace eng
