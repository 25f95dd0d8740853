// Runs every tween in the Animate step (7) of the frame, after Update and routines, before
// LateUpdate. Scaled time unless a tween asks for real time. Installed on first use at kOrder.
#pragma once

#include "engine/core/Engine.h"
#include "packages/tween/Tween.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace tween {

/// What a tween changes.
enum class TweenKind { MoveTo, MoveBy, ScaleTo, RotateTo, RotateBy, Value };

/// One tween as the system keeps it.
struct TweenState {
    uint64_t id = 0;
    TweenKind kind = TweenKind::Value;
    eng::Ref<eng::GameObject> target;
    TweenOptions options;
    eng::Space space = eng::Space::World;
    eng::Vec3 goal{0, 0, 0};                  // target, offset, turns or degrees by kind
    float from = 0.0f, to = 1.0f;             // Value tweens
    std::function<void(float)> onUpdate;      // Value tweens
    double elapsed = 0.0;
    bool started = false;                     // delay over, start values taken
    bool dead = false;
    eng::Vec3 startVec{0, 0, 0};              // position, scale or Euler angles at start
    eng::Vec3 offset{0, 0, 0};                // MoveBy, in world axes
    double applied = 0.0;                     // By tweens: share of the amount already applied
};

class TweenSystem final : public eng::EngineSystem {
public:
    static constexpr int kOrder = 400;  ///< after navigation (300), so tweens see agents' moves
    /// The engine's tween system, installed at kOrder the first time it is asked for.
    static TweenSystem& Get();

    /// Takes a tween and returns its handle.
    TweenHandle Add(TweenState state);
    void Stop(uint64_t id);
    void Stop(const eng::GameObject& go, bool includeChildren);
    bool IsRunning(uint64_t id) const;
    int Count(const eng::GameObject& go) const;
    /// Tweens waiting or playing.
    int activeCount() const;

    void Animate(float dt, float unscaledDt) override;
    void OnSceneUnloading(eng::Scene& scene) override;

private:
    void Advance(TweenState& s, float dt, float unscaledDt);
    void Begin(TweenState& s, eng::GameObject& go);
    void Apply(TweenState& s, eng::GameObject& go, float eased, bool done);
    template <class F>
    void ForEach(F&& f);

    std::vector<TweenState> tweens_;
    std::vector<TweenState> added_;  // made while the list is walked; joins after the walk
    bool walking_ = false;
    uint64_t nextId_ = 1;
};

}  // namespace tween
