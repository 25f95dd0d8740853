// The engine's routines: every running StartCoroutine, filed by what it waits for, and resumed by
// the frame at steps 4, 6 and 9 (engine/core/README.md). Owned by the Engine; game code reaches it
// through Behaviour::StartCoroutine / StopCoroutine / StopAllCoroutines.
#pragma once

#include "engine/core/Routine.h"

#include <cstdint>
#include <vector>

namespace eng {

class Behaviour;

class RoutineScheduler {
public:
    /// Runs `r` at once up to its first wait; it then belongs to `owner`. Empty when it did not run.
    Coroutine Start(Behaviour& owner, Routine r);
    void Stop(Behaviour& owner, Coroutine c);
    /// O(1): every routine of `owner` is dead from now on.
    void StopAll(Behaviour& owner);
    /// Resumes the routines of one phase (FixedUpdate, EndOfFrame, or NextFrame for everything
    /// else) that are due; `paused` holds the owners that do not keep running while the app is paused.
    void Resume(WaitKind phase, bool paused);
    /// Drops the routines of owners marked for destruction (after a teardown).
    void PurgeDestroyed();
    /// A teardown stopped routines: PurgeDestroyed has work to do.
    void MarkPurge() { purgePending_ = true; }
    /// Moves the real-time waits of held routines on by the seconds the app was paused.
    void ShiftHeldRealtimeWaits(double pausedSeconds);
    /// Routines that have not ended (all owners).
    int running() const { return live_; }
    /// Frees every routine's frames (the engine's last act).
    void Clear();

private:
    struct Runner {
        Routine root;
        Behaviour* owner = nullptr;  // runners of a destroyed owner are purged before it goes
        uint32_t epoch = 0;          // the owner's routine epoch at start; StopAll moves it on
        uint64_t id = 0;
        bool dead = false;
    };
    void ResumeAndFile(Runner r);
    void File(Runner&& r);
    void Kill(Runner& r);
    static bool Alive(const Runner& r);
    bool Ready(const WaitState& w, WaitKind phase, uint64_t pass) const;

    // Filed by what they wait for, so a pass only touches those it may resume:
    // 0 frame/seconds/condition, 1 fixed update, 2 end of frame.
    // Held by value: one indirection less per routine per pass than owning pointers.
    std::vector<Runner> waiting_[3];
    std::vector<Runner> scratch_[3];  // reused between passes, never reallocated in steady state
    std::vector<Runner*> executing_;  // a stack: routines may start routines
    int live_ = 0;
    bool purgePending_ = false;
    uint64_t nextId_ = 1;
};

}  // namespace eng
