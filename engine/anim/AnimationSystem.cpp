/*
 * Keeps Ref lists of animators and directors and advances the enabled ones on each Animate call.
 * Components register themselves and are never removed on disable, only skipped. Entries whose
 * component is gone are swept out later.
 */
#include "engine/anim/AnimationSystem.h"

#include "engine/anim/Animator.h"
#include "engine/anim/PlayableDirector.h"

#include <algorithm>

namespace eng {

AnimationSystem& AnimationSystem::Get() {
    Engine& engine = Engine::Get();
    if (AnimationSystem* s = engine.GetSystem<AnimationSystem>()) return *s;
    return engine.AddSystem(std::make_unique<AnimationSystem>(), kOrder);
}

void AnimationSystem::Add(Animator& a) { animators_.emplace_back(a); }
void AnimationSystem::Add(PlayableDirector& d) { directors_.emplace_back(d); }

template <class T>
void AnimationSystem::Compact(std::vector<Ref<T>>& v) {
    v.erase(std::remove_if(v.begin(), v.end(), [](const Ref<T>& r) { return !r; }), v.end());
}

void AnimationSystem::Animate(float dt, float unscaledDt) {
    // Components created during this pass join next frame; ones destroyed are skipped by their Ref.
    const size_t animators = animators_.size();
    // Indexed, not iterated: an Advance may enable a new component, which grows the vector and can
    // move its storage.
    for (size_t i = 0; i < animators; ++i) {
        Animator* a = animators_[i].get();
        if (!a || !a->isActiveAndEnabled()) continue;
        a->Advance(a->updateMode == AnimatorUpdateMode::UnscaledTime ? unscaledDt : dt);
    }
    const size_t directors = directors_.size();
    for (size_t i = 0; i < directors; ++i) {
        PlayableDirector* d = directors_[i].get();
        if (!d || !d->isActiveAndEnabled()) continue;
        d->Advance(dt, unscaledDt);
    }
    // Sweeping shifts the indexes, so it waits until both loops are done.
    if (++frames_ % 64 == 0) {
        Compact(animators_);
        Compact(directors_);
    }
}

}  // namespace eng
