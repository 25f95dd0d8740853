// Filing and resuming routines. A routine's wait lives on its innermost frame (the leaf), so a
// nested routine is resumed where it stands, not at its root.
#include "engine/core/RoutineScheduler.h"

#include "engine/core/Behaviour.h"
#include "engine/core/Check.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace eng {

namespace {
/// The innermost routine a runner is in: the one whose wait counts.
Routine::promise_type& LeafOf(Routine& root) {
    // The root must hold a handle. If A awaits B and B awaits C, this returns C's promise.
    Routine::promise_type* leaf = &root.handle().promise();
    while (leaf->child) leaf = leaf->child;
    return *leaf;
}
}  // namespace

Coroutine RoutineScheduler::Start(Behaviour& owner, Routine r) {
    if (!r.handle() || r.done()) return {};
    if (owner.pendingDestroy_ || !owner.gameObject().activeInHierarchy()) {
        Log::Warn("StartCoroutine on {} of \"{}\", which is inactive: the routine does not run", owner.className(),
                  owner.gameObject().name);
        return {};
    }
    Runner runner;
    runner.root = std::move(r);
    runner.owner = &owner;
    owner.hadRoutines_ = true;
    // Routines started before a StopAll keep the old number and so count as dead: with the epoch
    // at 3, StopAll makes it 4, while later starts record 4.
    runner.epoch = owner.routineEpoch_;
    runner.id = nextId_++;
    const Coroutine handle{runner.id};
    // Counted before the first resume, because a routine that never waits ends inside
    // ResumeAndFile, where Kill takes both counts down again.
    ++owner.routineCount_;
    ++live_;
    ResumeAndFile(std::move(runner));
    return handle;
}

void RoutineScheduler::ResumeAndFile(Runner r) {
    Routine::promise_type& leaf = LeafOf(r.root);
    // The spent predicate and its captures are released before the resume; afterwards `leaf` may
    // be a destroyed frame, so File looks the leaf up anew.
    if (leaf.wait.kind == WaitKind::Until) leaf.wait.until = nullptr;
    leaf.wait.kind = WaitKind::None;
    executing_.push_back(&r);
    Routine::Handle::from_promise(leaf).resume();
    executing_.pop_back();
    if (r.root.done() && Alive(r)) Kill(r);
    if (!Alive(r)) return;  // the frames go with the runner
    File(std::move(r));
}

void RoutineScheduler::File(Runner&& r) {
    switch (LeafOf(r.root).wait.kind) {
        case WaitKind::FixedUpdate: waiting_[1].push_back(std::move(r)); break;
        case WaitKind::EndOfFrame: waiting_[2].push_back(std::move(r)); break;
        default: waiting_[0].push_back(std::move(r)); break;
    }
}

bool RoutineScheduler::Alive(const Runner& r) { return !r.dead && r.epoch == r.owner->routineEpoch_; }

void RoutineScheduler::Kill(Runner& r) {
    // Guards the counts: a runner already killed, or made stale by StopAll, has been subtracted
    // once.
    if (!Alive(r)) return;
    r.dead = true;
    --r.owner->routineCount_;
    --live_;
}

bool RoutineScheduler::Ready(const WaitState& w, WaitKind phase, uint64_t pass) const {
    switch (phase) {
        case WaitKind::FixedUpdate: return w.kind == WaitKind::FixedUpdate && w.pass < pass;
        case WaitKind::EndOfFrame: return w.kind == WaitKind::EndOfFrame && w.pass < pass;
        default: break;
    }
    if (w.frame >= Time::frameCount) return false;  // never in the frame it waited
    switch (w.kind) {
        case WaitKind::NextFrame: return true;
        // Time alone is not enough: a zero-second wait made in frame 10 still resumes in frame 11
        // at the earliest.
        case WaitKind::Seconds: return Time::time >= w.resumeAt;
        case WaitKind::Realtime: return Time::unscaledTime >= w.resumeAt;
        case WaitKind::Until: return !w.until || w.until();
        default: return false;
    }
}

void RoutineScheduler::Resume(WaitKind phase, bool paused) {
    const uint64_t pass = ++detail::schedulerPass;
    const int index = phase == WaitKind::FixedUpdate ? 1 : phase == WaitKind::EndOfFrame ? 2 : 0;
    std::vector<Runner>& batch = scratch_[index];
    batch.clear();
    // The swap empties the waiting list, so routines filed during the walk cannot disturb the
    // iteration or be resumed twice in one pass.
    batch.swap(waiting_[index]);
    waiting_[index].reserve(batch.size());
    // Whatever is filed during the walk (new routines, resumed ones) lands in waiting_ again.
    for (Runner& r : batch) {
        if (!Alive(r)) continue;
        const bool runs = !paused || r.owner->keepsRunningWhileAppPaused;
        // `runs` is tested first so that a held routine's WaitUntil predicate is not called during
        // a pause.
        if (runs && Ready(LeafOf(r.root).wait, phase, pass)) ResumeAndFile(std::move(r));
        else waiting_[index].push_back(std::move(r));
    }
    batch.clear();  // drops the runners that died while waiting
}

void RoutineScheduler::Stop(Behaviour& owner, Coroutine c) {
    if (!c.id || owner.routineCount_ <= 0) return;
    for (auto& bucket : waiting_)
        for (auto& r : bucket)
            if (r.id == c.id && r.owner == &owner) Kill(r);
    // A routine stopped while it runs is not filed; ResumeAndFile sees it dead when it yields.
    for (Runner* r : executing_)
        if (r->id == c.id && r->owner == &owner) Kill(*r);
}

void RoutineScheduler::StopAll(Behaviour& owner) {
    if (owner.routineCount_ <= 0) return;
    // Changing the epoch makes the owner's runners stale wherever they sit, without searching;
    // their frames are freed when a later pass drops them.
    ++owner.routineEpoch_;
    live_ -= owner.routineCount_;
    owner.routineCount_ = 0;
}

void RoutineScheduler::PurgeDestroyed() {
    if (!purgePending_) return;
    purgePending_ = false;
    // A running routine is absent from the waiting lists, so the erase would miss it, and
    // ResumeAndFile would then read a removed owner.
    ENG_CHECK(executing_.empty(),
              "an object with routines was removed at once while a routine ran: use Destroy(), which waits for "
              "the end of the frame");
    for (auto& bucket : waiting_)
        std::erase_if(bucket, [](const Runner& r) { return r.owner->pendingDestroy_; });
}

void RoutineScheduler::ShiftHeldRealtimeWaits(double pausedSeconds) {
    for (auto& bucket : waiting_)
        for (Runner& r : bucket) {
            WaitState& w = LeafOf(r.root).wait;
            // With a 30-second pause, a held wait due at 100 becomes due at 130, so the pause does
            // not count towards it.
            if (w.kind == WaitKind::Realtime && !r.owner->keepsRunningWhileAppPaused) w.resumeAt += pausedSeconds;
        }
}

void RoutineScheduler::Clear() {
    // Destroying a runner destroys its root routine, and the root's frame takes the routines it
    // awaits with it.
    for (auto& bucket : waiting_) bucket.clear();
    for (auto& bucket : scratch_) bucket.clear();
}

}  // namespace eng
