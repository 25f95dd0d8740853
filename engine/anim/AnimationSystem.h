// Runs every Animator and PlayableDirector in frame step 7 (EngineSystem::Animate), animators
// first, then timelines, so a timeline's pose wins. Installed on first use by the first animator
// or director that is enabled; content need not add it.
#pragma once

#include "engine/core/Engine.h"
#include "engine/core/Object.h"

#include <vector>

namespace eng {

class Animator;
class PlayableDirector;

class AnimationSystem final : public EngineSystem {
public:
    /// Order among the engine's systems in every hook (lower runs first).
    static constexpr int kOrder = 100;

    /// The running engine's system, added on first call.
    static AnimationSystem& Get();

    void Animate(float dt, float unscaledDt) override;

    /// Called once per component by its first OnEnable; the entry goes when the component does.
    void Add(Animator& a);
    void Add(PlayableDirector& d);
    /// Registered components still alive (enabled or not).
    size_t animatorCount() const { return animators_.size(); }
    size_t directorCount() const { return directors_.size(); }

private:
    template <class T>
    static void Compact(std::vector<Ref<T>>& v);

    std::vector<Ref<Animator>> animators_;
    std::vector<Ref<PlayableDirector>> directors_;
    int frames_ = 0;
};

}  // namespace eng
