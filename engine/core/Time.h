// Game time as behaviours read it. The engine writes these once per frame (see Engine::Tick);
// during fixed steps deltaTime reads as the fixed step.
#pragma once

#include <cstdint>

namespace eng {

struct Time {
    static inline float deltaTime = 0.0f;           ///< scaled seconds of this frame (fixed step inside FixedUpdate)
    static inline float unscaledDeltaTime = 0.0f;   ///< real seconds of this frame
    static inline double time = 0.0;                ///< scaled seconds since the engine started
    static inline double unscaledTime = 0.0;        ///< real seconds since the engine started
    static inline double realtimeSinceStartup = 0.0;///< same as unscaledTime, kept for callers' habit
    static inline double fixedTime = 0.0;           ///< scaled time of the last fixed step
    static inline float timeScale = 1.0f;           ///< 0 pauses scaled time, physics and scaled animation
    static inline float fixedDeltaTime = 0.02f;     ///< seconds per fixed step
    static inline float maximumDeltaTime = 0.3333f; ///< a long frame counts as at most this much
    static inline int64_t frameCount = 0;           ///< frames ticked so far
    static inline bool inFixedTimeStep = false;     ///< true while FixedUpdate and physics run

    /// Back to the state of a freshly started engine.
    static void Reset() {
        deltaTime = unscaledDeltaTime = 0.0f;
        time = unscaledTime = realtimeSinceStartup = fixedTime = 0.0;
        timeScale = 1.0f;
        fixedDeltaTime = 0.02f;
        maximumDeltaTime = 0.3333f;
        frameCount = 0;
        inFixedTimeStep = false;
    }
};

}  // namespace eng
