// The one way to check for a programmer mistake. In debug a failed check stops the program with a
// message that says how to fix it; in release it logs that message once and the code goes on
// where it safely can (the _OR_RETURN forms leave the function first).
//
//   ENG_CHECK(index < count, "presets are numbered 0..{}", count - 1);
//   ENG_CHECK_OR_RETURN(prefab, "ObjectPool::Create: the prefab has no build function");
//   ENG_CHECK_OR_RETURN_V(body, nullptr, "CarController needs a Rigidbody on the same object");
#pragma once

#include "engine/core/Log.h"

#include <string>

namespace eng::detail {
/// Logs the failed check (once per call site in release) and stops the program in debug.
[[gnu::cold]] void CheckFailed(const char* where, const char* condition, const std::string& message);
}  // namespace eng::detail

#define ENG_CHECK_STR2(x) #x
#define ENG_CHECK_STR(x) ENG_CHECK_STR2(x)
#define ENG_CHECK_WHERE __FILE__ ":" ENG_CHECK_STR(__LINE__)

/// Checks `cond`; the message (a format string and its arguments) says how to fix a failure.
#define ENG_CHECK(cond, ...) \
    (static_cast<bool>(cond) ? void(0) \
                             : ::eng::detail::CheckFailed(ENG_CHECK_WHERE, #cond, ::fmt::format(__VA_ARGS__)))

/// As ENG_CHECK, and returns from the (void) function when the check fails.
#define ENG_CHECK_OR_RETURN(cond, ...)                                                              \
    do {                                                                                            \
        if (!static_cast<bool>(cond)) {                                                             \
            ::eng::detail::CheckFailed(ENG_CHECK_WHERE, #cond, ::fmt::format(__VA_ARGS__));         \
            return;                                                                                 \
        }                                                                                           \
    } while (false)

/// As ENG_CHECK, and returns `value` when the check fails.
#define ENG_CHECK_OR_RETURN_V(cond, value, ...)                                                     \
    do {                                                                                            \
        if (!static_cast<bool>(cond)) {                                                             \
            ::eng::detail::CheckFailed(ENG_CHECK_WHERE, #cond, ::fmt::format(__VA_ARGS__));         \
            return value;                                                                           \
        }                                                                                           \
    } while (false)
