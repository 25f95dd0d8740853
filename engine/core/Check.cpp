// What a failed ENG_CHECK does: the log line first (so a crash report has it), then the stop.
#include "engine/core/Check.h"

#include <cstdlib>

namespace eng::detail {

void CheckFailed(const char* where, const char* condition, const std::string& message) {
#ifdef NDEBUG
    Log::ErrorOnce(std::string("check:") + where, "{} ({} failed at {})", message, condition, where);
#else
    Log::Error("{} ({} failed at {})", message, condition, where);
    std::abort();
#endif
}

}  // namespace eng::detail
