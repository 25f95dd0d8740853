/*
 * Gives a behaviour its enabled switch, named operations, delayed calls and routines. Most methods
 * pass straight to the engine core, which holds the pending calls and routines; choosing an
 * operation's entry and naming the class happen here.
 */
#include "engine/core/Behaviour.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

#include <cxxabi.h>

#include <cstdlib>

namespace eng {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    enabled_ = value;
    // Until it is attached, only the flag changes and no callback runs.
    if (attached()) detail::Core().RefreshBehaviour(*this);
}

// Reports what has been applied, not the flag: true from OnEnable until OnDisable.
bool Behaviour::isActiveAndEnabled() const { return enableApplied_; }

const OpTable& Behaviour::Ops() const {
    static const OpTable none;
    return none;
}

// An int or double is retried as a float when no entry matches or the match takes no argument.
// Calling with int 3 thus prefers a float entry, passing 3.0f, over one without an argument;
// failing that, the first match runs with the original argument.
bool Behaviour::CallOp(std::string_view name, const std::any& arg) {
    const OpTable& ops = Ops();
    const OpEntry* e = ops.Find(name, arg);
    // Widen numbers the way authored events expect: an int reaches a float operation.
    if ((!e || e->argType == typeid(void)) && arg.has_value()) {
        std::any widened;
        if (arg.type() == typeid(int)) widened = static_cast<float>(std::any_cast<int>(arg));
        else if (arg.type() == typeid(double)) widened = static_cast<float>(std::any_cast<double>(arg));
        if (widened.has_value())
            if (const OpEntry* w = ops.Find(name, widened); w && w->argType != typeid(void)) {
                w->call(*this, widened);
                return true;
            }
    }
    if (!e) return false;
    e->call(*this, arg);
    return true;
}

void Behaviour::Invoke(std::string name, float seconds) { detail::Core().AddInvoke(*this, std::move(name), seconds, -1.0f); }

void Behaviour::InvokeRepeating(std::string name, float first, float every) {
    // Invoke passes -1 to mean a single call, so a negative interval becomes 0 and still counts as
    // repeating.
    detail::Core().AddInvoke(*this, std::move(name), first, every < 0 ? 0.0f : every);
}

void Behaviour::CancelInvoke() { detail::Core().CancelInvokes(*this, {}, true); }
void Behaviour::CancelInvoke(std::string_view name) { detail::Core().CancelInvokes(*this, name, false); }
bool Behaviour::IsInvoking() const { return detail::Core().HasInvoke(*this, {}, true); }
bool Behaviour::IsInvoking(std::string_view name) const { return detail::Core().HasInvoke(*this, name, false); }

Coroutine Behaviour::StartCoroutine(Routine routine) { return detail::Core().StartRoutine(*this, std::move(routine)); }
void Behaviour::StopCoroutine(Coroutine c) { detail::Core().StopRoutine(*this, c); }
void Behaviour::StopAllCoroutines() {
    // The count spares a trip to the core when nothing is running.
    if (routineCount_ > 0) detail::Core().StopRoutines(*this);
}

std::string Behaviour::className() const {
    // typeid of the object gives its most derived class, not Behaviour.
    const char* mangled = typeid(*this).name();
    int status = 0;
    char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
    std::string out = status == 0 && d ? d : mangled;
    // The demangled text is malloc'd, so it is freed after being copied; on failure d is null,
    // which free accepts, and the mangled name is returned.
    std::free(d);
    return out;
}

namespace detail {
void StartRoutineOn(Behaviour& b, Routine r) { b.StartCoroutine(std::move(r)); }
}  // namespace detail

}  // namespace eng
