// The engine's delayed calls (Behaviour::Invoke / InvokeRepeating): named operations due after
// some scaled seconds, fired at step 6 of the frame (engine/core/README.md). Owned by the Engine.
#pragma once

#include "engine/core/Object.h"

#include <string>
#include <string_view>
#include <vector>

namespace eng {

class Behaviour;

class DelayedCalls {
public:
    /// Calls `name` on `b` after `delay` scaled seconds, then every `every` seconds (below 0: once).
    void Add(Behaviour& b, std::string name, float delay, float every);
    /// Fires the calls that are due; calls added meanwhile wait for the next pass.
    void RunDue();
    /// Cancels `b`'s calls named `name`, or all of them when `all`.
    void Cancel(Behaviour& b, std::string_view name, bool all);
    /// True while `b` has a pending call named `name` (any name when `any`).
    bool Has(const Behaviour& b, std::string_view name, bool any) const;

private:
    struct Pending {
        Ref<Behaviour> target;
        std::string name;
        double due = 0;
        float every = -1.0f;
        bool dead = false;
    };
    std::vector<Pending> calls_;
};

}  // namespace eng
