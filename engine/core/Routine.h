// Routines: timed sequences written as C++20 coroutines owned by a behaviour.
//
//   eng::Routine MainManager::LevelCompleted() {
//       co_await eng::WaitForSeconds(1);   // scaled time: stops while timeScale is 0
//       ...
//   }
//   StartCoroutine(LevelCompleted());
//
// A routine runs at once up to its first wait. It ends when it returns, when StopCoroutine /
// StopAllCoroutines is called, when its object becomes inactive or is destroyed, or when its
// scene unloads; disabling the behaviour alone does not stop it. `co_await OtherRoutine()` runs
// the other routine to its end first. Where each kind of wait resumes in the frame is written in
// engine/core/README.md. Never make a routine of a capturing lambda: captures die before it ends.
#pragma once

#include "engine/core/Time.h"

#include <coroutine>
#include <cstdint>
#include <functional>

namespace eng {

enum class WaitKind : uint8_t { None, NextFrame, Seconds, Realtime, FixedUpdate, EndOfFrame, Until };

struct WaitState {
    WaitKind kind = WaitKind::None;
    double resumeAt = 0.0;       ///< Seconds / Realtime: the clock value to reach
    int64_t frame = 0;           ///< frame in which the routine suspended
    uint64_t pass = 0;           ///< scheduler pass counter at suspension
    std::function<bool()> until; ///< Until: resume once this returns true
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct FinalAwaiter {
        bool await_ready() noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle h) noexcept;
        void await_resume() noexcept {}
    };

    struct promise_type {
        WaitState wait;
        promise_type* child = nullptr;  ///< the nested routine this one awaits
        Handle parent;                  ///< the routine awaiting this one
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool done() const { return !handle_ || handle_.done(); }
    Handle handle() const { return handle_; }

    // Awaiting a routine runs it (nested) until it ends.
    bool await_ready() const noexcept { return done(); }
    std::coroutine_handle<> await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}

private:
    Handle handle_;
};

namespace detail {
/// Counts the scheduler's passes, so a wait never resumes in the pass that recorded it.
inline uint64_t schedulerPass = 0;
/// Records the wait on the suspending routine; the scheduler resumes it when due. Inline
/// because it runs once per routine per frame.
inline void Suspend(Routine::promise_type& p, WaitKind kind, double seconds) {
    WaitState& w = p.wait;
    w.kind = kind;
    w.frame = Time::frameCount;
    w.pass = schedulerPass;
    if (kind == WaitKind::Seconds) w.resumeAt = Time::time + seconds;
    else if (kind == WaitKind::Realtime) w.resumeAt = Time::unscaledTime + seconds;
}
inline void SuspendUntil(Routine::promise_type& p, std::function<bool()> until) {
    Suspend(p, WaitKind::Until, 0);
    p.wait.until = std::move(until);
}
}  // namespace detail

struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h.promise(), WaitKind::NextFrame, 0); }
    void await_resume() const noexcept {}
};

/// Waits seconds of scaled game time (stopped while timeScale is 0).
struct WaitForSeconds {
    double seconds;
    explicit WaitForSeconds(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h.promise(), WaitKind::Seconds, seconds); }
    void await_resume() const noexcept {}
};

/// Waits seconds of real time, whatever the time scale.
struct WaitForSecondsRealtime {
    double seconds;
    explicit WaitForSecondsRealtime(double s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h.promise(), WaitKind::Realtime, seconds); }
    void await_resume() const noexcept {}
};

/// Resumes right after the next physics step.
struct WaitForFixedUpdate {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h.promise(), WaitKind::FixedUpdate, 0); }
    void await_resume() const noexcept {}
};

/// Resumes after this frame has been rendered.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const { detail::Suspend(h.promise(), WaitKind::EndOfFrame, 0); }
    void await_resume() const noexcept {}
};

/// Resumes in the first later frame in which the predicate holds.
struct WaitUntil {
    std::function<bool()> predicate;
    explicit WaitUntil(std::function<bool()> p) : predicate(std::move(p)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) { detail::SuspendUntil(h.promise(), std::move(predicate)); }
    void await_resume() const noexcept {}
};

/// Resumes in the first later frame in which the predicate is false.
inline WaitUntil WaitWhile(std::function<bool()> p) {
    return WaitUntil([p = std::move(p)] { return !p(); });
}

/// Handle to a started routine, for StopCoroutine. Zero means none.
struct Coroutine {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
};

}  // namespace eng
