// Moves, scales and turns of scene objects over time, and plain values for anything else.
// Each call returns a handle; the tween runs in the Animate step (TweenSystem) and ends when it
// completes, when Stop is called, when its object is destroyed or when its scene unloads.
// Start values are taken when the delay is over. While the object is hidden the tween waits.
// A new "To" tween of a property (position, rotation, scale) replaces a running one on the same
// object when it starts; "By" tweens add up, so two turns started together make both turns.
#pragma once

#include "engine/core/GameObject.h"
#include "packages/tween/Ease.h"
#include "packages/tween/Hash.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace tween {

/// Refers to one tween; stays valid (and reads as not running) after the tween ends.
struct TweenHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

enum class LoopType { None, Loop, PingPong };

/// How a tween runs, besides what it changes.
struct TweenOptions {
    float time = 1.0f;                   ///< seconds from start to end; default 1
    float delay = 0.0f;                  ///< seconds before it starts; default 0
    Ease ease = Ease::Linear;            ///< curve of the progress; default linear
    bool ignoreTimeScale = false;        ///< real time (runs while paused); default scaled time
    LoopType loop = LoopType::None;      ///< repeat forever (never completes); default once
    std::optional<eng::Space> space;     ///< axes; unset: World for MoveTo/RotateTo, Self for MoveBy/RotateBy
    std::function<void()> onComplete;    ///< called once at the end, not when stopped or destroyed
};

class Tween {
public:
    /// Moves to `position` (world, or local with space Self) over `time` seconds.
    static TweenHandle MoveTo(eng::GameObject& go, const eng::Vec3& position, float time, Ease ease = Ease::Linear,
                              float delay = 0.0f);
    /// Moves by `offset`, in the object's own axes.
    static TweenHandle MoveBy(eng::GameObject& go, const eng::Vec3& offset, float time, Ease ease = Ease::Linear,
                              float delay = 0.0f);
    /// Scales (local scale) to `scale`.
    static TweenHandle ScaleTo(eng::GameObject& go, const eng::Vec3& scale, float time, Ease ease = Ease::Linear,
                               float delay = 0.0f);
    /// Turns to Euler angles `degrees` (world, or local with space Self), each axis the short way.
    static TweenHandle RotateTo(eng::GameObject& go, const eng::Vec3& degrees, float time, Ease ease = Ease::Linear,
                                float delay = 0.0f);
    /// Turns by `turns` whole turns per axis (0.5 = 180 degrees), about the object's own axes.
    static TweenHandle RotateBy(eng::GameObject& go, const eng::Vec3& turns, float time, Ease ease = Ease::Linear,
                                float delay = 0.0f);

    /// Full forms: `options` says time, delay, ease, clock, loop, space and the completion call.
    static TweenHandle MoveTo(eng::GameObject& go, const eng::Vec3& position, const TweenOptions& options);
    static TweenHandle MoveBy(eng::GameObject& go, const eng::Vec3& offset, const TweenOptions& options);
    static TweenHandle ScaleTo(eng::GameObject& go, const eng::Vec3& scale, const TweenOptions& options);
    static TweenHandle RotateTo(eng::GameObject& go, const eng::Vec3& degrees, const TweenOptions& options);
    static TweenHandle RotateBy(eng::GameObject& go, const eng::Vec3& turns, const TweenOptions& options);
    /// Runs `onUpdate` with a value from `from` to `to` each frame; it lives as long as `owner`.
    static TweenHandle Value(eng::GameObject& owner, float from, float to, const TweenOptions& options,
                             std::function<void(float)> onUpdate);

    /// Hash forms. Keys: "position" or "x"/"y"/"z" (MoveTo, absolute; MoveBy, offsets),
    /// "amount" or "x"/"y"/"z" in turns (RotateBy), "rotation" or "x"/"y"/"z" in degrees
    /// (RotateTo), "scale" (a vector or one number) or "x"/"y"/"z" (ScaleTo); and for all:
    /// "time" (1), "delay" (0), "easeType" (a name or an Ease; "linear"), "isLocal" (false),
    /// "space" ("self" or "world"), "ignoreTimeScale" (false), "loopType" ("none", "loop",
    /// "pingPong"), "onComplete" (a callback). An unknown key or a value of the wrong kind is
    /// logged and ignored.
    static TweenHandle MoveTo(eng::GameObject& go, const Hash& args);
    static TweenHandle MoveBy(eng::GameObject& go, const Hash& args);
    static TweenHandle ScaleTo(eng::GameObject& go, const Hash& args);
    static TweenHandle RotateTo(eng::GameObject& go, const Hash& args);
    static TweenHandle RotateBy(eng::GameObject& go, const Hash& args);

    /// Ends every tween on `go` (and below it with `includeChildren`) where it stands; no callbacks.
    static void Stop(eng::GameObject& go, bool includeChildren = false);
    static void Stop(TweenHandle handle);
    /// Still waiting or playing.
    static bool IsRunning(TweenHandle handle);
    /// Tweens waiting or playing on `go`.
    static int Count(const eng::GameObject& go);
};

}  // namespace tween
