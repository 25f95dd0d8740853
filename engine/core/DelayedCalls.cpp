// Delayed calls are few and short-lived: a flat list, walked by index so a call may add another.
#include "engine/core/DelayedCalls.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace eng {

// Keeps named operations in one flat list and fires each once Time::time reaches its due time.
// Add, RunDue and Cancel keep the behaviour's invokeCount_ in step with its live entries, so
// Cancel and Has can return early at zero. Entries are only marked dead during a pass and erased
// at its end, which keeps indices valid while an operation adds or cancels calls.
void DelayedCalls::Add(Behaviour& b, std::string name, float delay, float every) {
    if (!b.HasOp(name)) {
        Log::Error("Invoke(\"{}\"): {} has no operation by that name; list it in its Ops()", name, b.className());
        return;
    }
    calls_.push_back({Ref<Behaviour>(&b), std::move(name), Time::time + std::max(0.0f, delay), every, false});
    ++b.invokeCount_;
}

void DelayedCalls::RunDue() {
    const size_t n = calls_.size();
    bool anyDead = false;
    for (size_t i = 0; i < n; ++i) {
        if (calls_[i].dead) {
            anyDead = true;
            continue;
        }
        Behaviour* b = calls_[i].target.get();
        if (!b) {
            calls_[i].dead = anyDead = true;
            continue;
        }
        if (Time::time < calls_[i].due) continue;
        // Copied because the operation may add calls, and a growing list would move the entry's
        // own string.
        const std::string name = calls_[i].name;
        if (calls_[i].every >= 0) {
            // A positive interval counts from the old due time: due 1.0, every 0.5, fired at 1.1
            // gives 1.5. Zero fires on every pass.
            calls_[i].due = std::max(calls_[i].due + calls_[i].every, calls_[i].every > 0 ? 0.0 : Time::time);
        } else {
            // Retired before the call, so the operation can add itself again.
            calls_[i].dead = anyDead = true;
            --b->invokeCount_;
        }
        b->CallOp(name);
    }
    if (anyDead) std::erase_if(calls_, [](const Pending& p) { return p.dead; });
}

void DelayedCalls::Cancel(Behaviour& b, std::string_view name, bool all) {
    if (b.invokeCount_ <= 0) return;
    for (auto& call : calls_) {
        if (call.dead || call.target.get() != &b) continue;
        if (!all && call.name != name) continue;
        call.dead = true;
        --b.invokeCount_;
    }
}

bool DelayedCalls::Has(const Behaviour& b, std::string_view name, bool any) const {
    if (b.invokeCount_ <= 0) return false;
    for (const auto& call : calls_)
        if (!call.dead && call.target.get() == &b && (any || call.name == name)) return true;
    return false;
}

}  // namespace eng
