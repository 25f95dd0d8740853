/*
 * Builds an animation controller from named parts and turns its transitions into index form for
 * playback. The Add calls append to plain lists and raise a version number, and names in
 * transitions stay unresolved text at that stage, so a transition may be added before the states
 * it mentions. The first compiled() call after a version change resolves those names, drops what
 * cannot work with an error, and caches the result. Changes made through a returned reference
 * leave the version alone, so they must come before that call.
 */
#include "engine/anim/AnimatorController.h"

#include "engine/core/Log.h"

namespace eng {

// The result is a view into the caller's characters, so it lives no longer than they do. Names
// shorter than the prefix pass through unchanged, since substr clamps its length.
std::string_view StripLayer(std::string_view stateName) {
    constexpr std::string_view prefix = "Base Layer.";
    if (stateName.substr(0, prefix.size()) == prefix) stateName.remove_prefix(prefix.size());
    return stateName;
}

// --- transition building ---------------------------------------------------------------------

AnimatorTransition& AnimatorTransition::If(std::string parameter) {
    conditions.push_back({ConditionMode::If, std::move(parameter), 0});
    return *this;
}
AnimatorTransition& AnimatorTransition::IfNot(std::string parameter) {
    conditions.push_back({ConditionMode::IfNot, std::move(parameter), 0});
    return *this;
}
AnimatorTransition& AnimatorTransition::Greater(std::string parameter, float threshold) {
    conditions.push_back({ConditionMode::Greater, std::move(parameter), threshold});
    return *this;
}
AnimatorTransition& AnimatorTransition::Less(std::string parameter, float threshold) {
    conditions.push_back({ConditionMode::Less, std::move(parameter), threshold});
    return *this;
}
AnimatorTransition& AnimatorTransition::Equals(std::string parameter, int value) {
    // The value is kept as a float, which holds every whole number exactly up to 16777216 in
    // magnitude.
    conditions.push_back({ConditionMode::Equals, std::move(parameter), static_cast<float>(value)});
    return *this;
}
AnimatorTransition& AnimatorTransition::NotEqual(std::string parameter, int value) {
    conditions.push_back({ConditionMode::NotEqual, std::move(parameter), static_cast<float>(value)});
    return *this;
}
AnimatorTransition& AnimatorTransition::ExitTime(float t) {
    hasExitTime = true;
    exitTime = t < 0 ? 0 : t;
    return *this;
}
AnimatorTransition& AnimatorTransition::Duration(float seconds) {
    duration = seconds < 0 ? 0 : seconds;
    return *this;
}

// --- controller building ---------------------------------------------------------------------

AnimatorParameter& AnimatorController::AddParameter(AnimatorParameter p) {
    ++version_;
    // Replacing in place keeps the parameter's index and avoids two entries with one name. The
    // warning reads p.name, so it has to come before the move.
    for (AnimatorParameter& existing : parameters_)
        if (existing.name == p.name) {
            Log::Warn("Controller '{}': parameter '{}' added twice; the later one replaces it", name, p.name);
            existing = std::move(p);
            return existing;
        }
    parameters_.push_back(std::move(p));
    return parameters_.back();
}

AnimatorParameter& AnimatorController::AddFloat(std::string n, float value) {
    return AddParameter({std::move(n), AnimatorParameterType::Float, value, 0, false});
}
AnimatorParameter& AnimatorController::AddInt(std::string n, int value) {
    return AddParameter({std::move(n), AnimatorParameterType::Int, 0, value, false});
}
AnimatorParameter& AnimatorController::AddBool(std::string n, bool value) {
    return AddParameter({std::move(n), AnimatorParameterType::Bool, 0, 0, value});
}
AnimatorParameter& AnimatorController::AddTrigger(std::string n) {
    return AddParameter({std::move(n), AnimatorParameterType::Trigger, 0, 0, false});
}

AnimatorState& AnimatorController::AddState(std::string n, ClipPtr clip, float speed) {
    ++version_;
    // A state without a clip does not loop. The flag is copied here, so changing the clip's own
    // flag later does not reach the state.
    const bool loop = clip && clip->loop;
    // The duplicate is still appended, but FindState returns the first match, so transitions by
    // that name lead to the earlier state. The check must run before n is moved from.
    if (FindState(n) >= 0) Log::Warn("Controller '{}': state '{}' added twice; the first one is used", name, n);
    states_.push_back({std::move(n), std::move(clip), speed, loop});
    return states_.back();
}

AnimatorTransition& AnimatorController::AddTransition(std::string from, std::string to) {
    ++version_;
    AnimatorTransition t;
    t.from = std::move(from);
    t.to = std::move(to);
    transitions_.push_back(std::move(t));
    return transitions_.back();
}

// An empty source name is what marks an any-state transition; Compile files it in the separate
// anyState list.
AnimatorTransition& AnimatorController::AddAnyStateTransition(std::string to) { return AddTransition("", std::move(to)); }

int AnimatorController::FindState(std::string_view n) const {
    n = StripLayer(n);
    for (size_t i = 0; i < states_.size(); ++i)
        if (states_[i].name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorController::FindParameter(std::string_view n) const {
    for (size_t i = 0; i < parameters_.size(); ++i)
        if (parameters_[i].name == n) return static_cast<int>(i);
    return -1;
}

int AnimatorController::EntryIndex() const {
    if (states_.empty()) return -1;
    if (entryState.empty()) return 0;
    const int i = FindState(entryState);
    // Falls back to the first state so that a misspelt entry name still plays something; -1 is
    // left for a controller with no states.
    if (i < 0) {
        Log::Error("Controller '{}': entry state '{}' does not exist; starting in '{}'", name, entryState,
                   states_.front().name);
        return 0;
    }
    return i;
}

// --- compiling -------------------------------------------------------------------------------

const AnimatorController::Compiled& AnimatorController::compiled() const {
    // Versions start at 1 and the empty cache at 0, so the first call compiles. A rebuild
    // overwrites the same object, so references into its lists do not survive one.
    if (compiled_.version != version_) Compile();
    return compiled_;
}

namespace {

bool ModeFits(ConditionMode mode, AnimatorParameterType type) {
    switch (type) {
        case AnimatorParameterType::Trigger: return mode == ConditionMode::If;
        case AnimatorParameterType::Bool: return mode == ConditionMode::If || mode == ConditionMode::IfNot;
        case AnimatorParameterType::Float: return mode == ConditionMode::Greater || mode == ConditionMode::Less;
        case AnimatorParameterType::Int:
            return mode != ConditionMode::If && mode != ConditionMode::IfNot;
    }
    return false;
}

}  // namespace

// With states Idle (0) and Run (1) and bool "run" as parameter 0, "Idle" to "Run" on If("run")
// becomes an entry in byState[0] with target 1 and a condition on parameter 0.
void AnimatorController::Compile() const {
    compiled_ = Compiled{};
    // Stored even when transitions get dropped, so each error is logged once per version and not
    // on every compiled() call.
    compiled_.version = version_;
    compiled_.byState.resize(states_.size());
    for (const AnimatorTransition& t : transitions_) {
        const std::string label = (t.from.empty() ? std::string("Any State") : t.from) + " -> " + t.to;
        // Here -1 can mean any state or an unknown name, which is why the check below also looks
        // at whether t.from is empty.
        const int from = t.from.empty() ? -1 : FindState(t.from);
        const int to = FindState(t.to);
        if ((!t.from.empty() && from < 0) || to < 0) {
            Log::Error("Controller '{}': transition {} names a state that does not exist; it is ignored", name, label);
            continue;
        }
        Transition out{to, {}, t.hasExitTime, t.exitTime, t.duration, t.canTransitionToSelf};
        bool ok = true;
        for (const AnimatorCondition& c : t.conditions) {
            const int p = FindParameter(c.parameter);
            // The p < 0 test must come first, as it keeps -1 from being used as an index.
            if (p < 0 || !ModeFits(c.mode, parameters_[p].type)) {
                Log::Error("Controller '{}': transition {} tests parameter '{}' that {}; it is ignored", name, label,
                           c.parameter, p < 0 ? "does not exist" : "cannot be tested that way");
                ok = false;
                break;
            }
            out.conditions.push_back({c.mode, p, parameters_[p].type, c.threshold});
        }
        // An empty condition list would count as fulfilled at once, so such a transition needs an
        // exit time to hold it back. Testing ok first avoids a second error for one already
        // rejected.
        if (ok && out.conditions.empty() && !out.hasExitTime) {
            Log::Error("Controller '{}': transition {} has neither a condition nor an exit time; it is ignored", name,
                       label);
            ok = false;
        }
        if (!ok) continue;
        // Appending keeps the order in which transitions were added, which is their order of
        // checking within each list.
        if (from < 0) compiled_.anyState.push_back(std::move(out));
        else compiled_.byState[from].push_back(std::move(out));
    }
}

}  // namespace eng
