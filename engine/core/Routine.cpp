#include "engine/core/Routine.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <exception>

namespace eng {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        p.parent.promise().child = nullptr;
        return p.parent;
    }
    return std::noop_coroutine();
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        Log::Error("a routine ended with an exception: {}", e.what());
    } catch (...) {
        Log::Error("a routine ended with an unknown exception");
    }
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

std::coroutine_handle<> Routine::await_suspend(Handle parent) noexcept {
    parent.promise().child = &handle_.promise();
    handle_.promise().parent = parent;
    return handle_;
}

namespace detail {

void Suspend(Routine::promise_type& p, WaitKind kind, double seconds, std::function<bool()> until) {
    WaitState& w = p.wait;
    w.kind = kind;
    w.frame = Time::frameCount;
    Engine* e = Engine::TryGet();
    w.pass = e ? e->schedulerPass() : 0;
    w.resumeAt = (kind == WaitKind::Realtime ? Time::unscaledTime : Time::time) + seconds;
    w.until = std::move(until);
}

}  // namespace detail
}  // namespace eng
