// A component with an enabled flag and the lifecycle calls of engine/core/README.md, plus the
// behaviour's named operations, delayed calls and routines.
#pragma once

#include "engine/core/Component.h"
#include "engine/core/Math.h"
#include "engine/core/NamedOps.h"
#include "engine/core/Routine.h"

#include <any>
#include <cstdint>
#include <string>
#include <string_view>

namespace eng {

class Collider;
struct Collision;

/// A tap or click that reached a widget or a 3D object, in screen pixels (y down).
struct PointerEvent {
    Vec2 position{0, 0};
    int pointerId = 0;
};

enum PhaseBits : uint8_t { kPhaseUpdate = 1, kPhaseFixedUpdate = 2, kPhaseLateUpdate = 4 };
/// The contact calls a behaviour class overrides, so the physics tells only those who listen.
enum ContactCallBits : uint8_t {
    kCallTriggerEnter = 1,
    kCallTriggerStay = 2,
    kCallTriggerExit = 4,
    kCallCollisionEnter = 8,
    kCallCollisionStay = 16,
    kCallCollisionExit = 32,
};

class Behaviour : public Component {
public:
    Behaviour() = default;
    Behaviour(const Behaviour& o)
        : Component(o),
          keepsRunningWhileAppPaused(o.keepsRunningWhileAppPaused),
          enabled_(o.enabled_),
          phases_(o.phases_),
          contactCalls_(o.contactCalls_) {}
    ~Behaviour() override = default;

    bool enabled() const { return enabled_; }
    /// Turns the behaviour on or off; OnEnable / OnDisable run when its object is active.
    void SetEnabled(bool value);
    /// Enabled, and its object active in the hierarchy.
    bool isActiveAndEnabled() const;
    /// Goes on with its per-frame calls and routines while the app is paused (Engine::PauseApplication),
    /// as what covers the game does (an ad's own timing); default false: held with the scene.
    bool keepsRunningWhileAppPaused = false;

    // Lifecycle, in the order of engine/core/README.md.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Events.
    virtual void OnTriggerEnter(Collider& other) {}
    virtual void OnTriggerExit(Collider& other) {}
    virtual void OnTriggerStay(Collider& other) {}
    virtual void OnCollisionEnter(const Collision& collision) {}
    virtual void OnCollisionStay(const Collision& collision) {}
    virtual void OnCollisionExit(const Collision& collision) {}
    virtual void OnAnimatorMove() {}
    virtual void OnParticleCollision(GameObject& other) {}
    virtual void OnPointerClick(const PointerEvent& e) {}
    virtual void OnPointerDown(const PointerEvent& e) {}
    virtual void OnPointerUp(const PointerEvent& e) {}
    virtual void OnApplicationPause(bool paused) {}

    /// The class's named operations (NamedOps.h); none by default.
    virtual const OpTable& Ops() const;
    /// Runs the operation `name` with `arg`; false when this behaviour has none by that name.
    bool CallOp(std::string_view name, const std::any& arg = {});
    bool HasOp(std::string_view name) const { return Ops().Has(name); }

    /// Calls the operation `name` after `seconds` of scaled time, even while the object is hidden.
    void Invoke(std::string name, float seconds);
    /// Calls `name` after `first` seconds and then every `every` seconds.
    void InvokeRepeating(std::string name, float first, float every);
    /// Cancels every pending delayed call of this behaviour.
    void CancelInvoke();
    /// Cancels the pending delayed calls named `name`.
    void CancelInvoke(std::string_view name);
    bool IsInvoking() const;
    bool IsInvoking(std::string_view name) const;

    /// Runs the routine at once up to its first wait; it then belongs to this behaviour.
    Coroutine StartCoroutine(Routine routine);
    void StopCoroutine(Coroutine c);
    void StopAllCoroutines();
    /// Routines of this behaviour that have not ended.
    int routineCount() const { return routineCount_; }

    /// The class name, for log lines.
    std::string className() const;
    /// ContactCallBits of the contact calls this behaviour's class overrides.
    uint8_t contactCalls() const { return contactCalls_; }

private:
    friend class Engine;
    friend class GameObject;
    friend class RoutineScheduler;
    friend class DelayedCalls;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enableApplied_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    uint8_t phases_ = 0;
    uint8_t contactCalls_ = 0;
    int slot_[3] = {-1, -1, -1};
    int startSlot_ = -1;
    int routineCount_ = 0;
    uint32_t routineEpoch_ = 0;
    bool hadRoutines_ = false;
    int invokeCount_ = 0;
};

/// Which per-frame calls T overrides, so the engine only dispatches those.
template <class T>
constexpr uint8_t PhasesOf() {
    uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Update), void (Behaviour::*)()>) m |= kPhaseUpdate;
    if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Behaviour::*)()>) m |= kPhaseFixedUpdate;
    if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Behaviour::*)()>) m |= kPhaseLateUpdate;
    return m;
}

/// Which contact calls T overrides (ContactCallBits).
template <class T>
constexpr uint8_t ContactCallsOf() {
    using OnTrigger = void (Behaviour::*)(Collider&);
    using OnCollision = void (Behaviour::*)(const Collision&);
    uint8_t m = 0;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerEnter), OnTrigger>) m |= kCallTriggerEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerStay), OnTrigger>) m |= kCallTriggerStay;
    if constexpr (!std::is_same_v<decltype(&T::OnTriggerExit), OnTrigger>) m |= kCallTriggerExit;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionEnter), OnCollision>) m |= kCallCollisionEnter;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionStay), OnCollision>) m |= kCallCollisionStay;
    if constexpr (!std::is_same_v<decltype(&T::OnCollisionExit), OnCollision>) m |= kCallCollisionExit;
    return m;
}

}  // namespace eng
