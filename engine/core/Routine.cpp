/*
 * Links nested routines into a parent-child chain and hands control along it, while Routine
 * objects own the coroutine frames.
 */
#include "engine/core/Routine.h"

#include "engine/core/Log.h"

#include <exception>

namespace eng {

std::coroutine_handle<> Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
    promise_type& p = h.promise();
    if (p.parent) {
        // Unlinked before the parent resumes, so the scheduler's leaf search stops at the parent
        // instead of a finished child.
        p.parent.promise().child = nullptr;
        return p.parent;
    }
    return std::noop_coroutine();
}

// Swallowing the exception lets a nested routine's parent continue as if it had ended normally.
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

}  // namespace eng
