// Routines and delayed calls: when they resume, and what ends them.
#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// The log shows how far a routine has got and fired counts the delayed calls that ran, so the
// tests read progress from these two fields alone.
class Host : public eng::Behaviour {
public:
    std::vector<std::string> log;
    int fired = 0;
    void Ping() { ++fired; }
    // Invoke looks operations up by the names in this table. "Ping" is the sole entry, which is
    // why a call to "Pong" further down ends in an error. The static local is built once and
    // shared by every Host.
    const eng::OpTable& Ops() const override {
        static const eng::OpTable t{eng::Op("Ping", &Host::Ping)};
        return t;
    }

    // "begin" is logged before the first wait, so a log of size 1 means the scaled wait is still
    // pending and a larger one means it has ended. The real-time wait starts only after the scaled
    // one.
    eng::Routine Waits(double scaled, double real) {
        log.push_back("begin");
        co_await eng::WaitForSeconds(scaled);
        log.push_back("scaled");
        co_await eng::WaitForSecondsRealtime(real);
        log.push_back("real");
    }
    // This never finishes by itself, so when it stops running, something outside must have ended
    // it.
    eng::Routine Forever() {
        for (;;) {
            co_await eng::NextFrame{};
            log.push_back("tick");
        }
    }
    eng::Routine Inner() {
        log.push_back("inner begin");
        co_await eng::WaitForSeconds(0.5);
        log.push_back("inner end");
    }
    eng::Routine Outer() {
        log.push_back("outer begin");
        co_await Inner();
        log.push_back("outer end");
    }
};

using Routines = eng::test::EngineTest;

Host& MakeHost() { return eng::GameObject::Create("Host").AddComponent<Host>(); }

TEST_F(Routines, ScaledWaitsStopAtTimeScaleZeroAndCrawlAtThePauseScaleWhileRealWaitsGoOn) {
    struct Case {
        float scale;
        bool scaledDone;
    };
    // RunFor(1.5) gives 1.5 s of scaled time at scale 1, none at scale 0 and 0.000015 s at scale
    // 0.00001, so the one-second scaled wait ends in the first case alone.
    for (Case c : {Case{1.0f, true}, Case{0.0f, false}, Case{0.00001f, false}}) {
        // The scale is static and still holds the last case's value here, so it goes back to 1
        // before the new host is made.
        eng::Time::timeScale = 1.0f;
        Host& h = MakeHost();
        eng::Time::timeScale = c.scale;
        h.StartCoroutine(h.Waits(1.0, 1.0));
        auto real = std::make_shared<bool>(false);
        // Waits cannot show that real time goes on at scale 0, because its real wait sits behind
        // the scaled one. This routine has a real wait and nothing before it.
        struct RealOnly : eng::Behaviour {
            std::shared_ptr<bool> done;
            eng::Routine Run() {
                co_await eng::WaitForSecondsRealtime(1.0);
                *done = true;
            }
        };
        auto& r = eng::GameObject::Create("Real").AddComponent<RealOnly>();
        r.done = real;
        r.StartCoroutine(r.Run());
        RunFor(1.5);
        EXPECT_EQ(h.log.size() > 1, c.scaledDone) << "time scale " << c.scale;
        EXPECT_TRUE(*real) << "real-time waits go on at time scale " << c.scale;
    }
}

TEST_F(Routines, ASequenceWaitsScaledThenRealTime) {
    Host& h = MakeHost();
    h.StartCoroutine(h.Waits(0.5, 0.5));
    EXPECT_EQ(h.log, std::vector<std::string>{"begin"}) << "a routine runs at once up to its first wait";
    // 0.6 s passes the scaled half second. The real wait starts at about 0.5 s, so it is still
    // pending here and ends at about 1.0 s, inside the next 0.6 s.
    RunFor(0.6);
    EXPECT_EQ(h.log.back(), "scaled");
    RunFor(0.6);
    EXPECT_EQ(h.log.back(), "real");
    EXPECT_EQ(h.routineCount(), 0);
}

TEST_F(Routines, NestedRoutineRunsToItsEndBeforeTheOuterGoesOn) {
    Host& h = MakeHost();
    h.StartCoroutine(h.Outer());
    // At 0.3 s Inner is still in its 0.5 s wait. By 0.6 s it has ended, and Outer has gone on
    // without a wait of its own.
    RunFor(0.3);
    EXPECT_EQ(h.log, (std::vector<std::string>{"outer begin", "inner begin"}));
    RunFor(0.3);
    EXPECT_EQ(h.log, (std::vector<std::string>{"outer begin", "inner begin", "inner end", "outer end"}));
}

// Each case starts an endless routine, performs one act and counts what still runs. Disabling the
// behaviour is the one act a routine survives.
TEST_F(Routines, WhatEndsARoutine) {
    enum class Act { DisableBehaviour, HideObject, HideParent, DestroyObject, StopAll, LoadScene };
    eng::SceneManager::RegisterScene("Other", 1, [](eng::SceneBuild&) {});
    for (Act act : {Act::DisableBehaviour, Act::HideObject, Act::HideParent, Act::DestroyObject, Act::StopAll, Act::LoadScene}) {
        // The host sits under a parent so that HideParent can hide it without touching the host's
        // own active flag.
        auto& parent = eng::GameObject::Create("Parent");
        auto& go = eng::GameObject::Create("Host", parent.transform());
        Host& h = go.AddComponent<Host>();
        h.StartCoroutine(h.Forever());
        Tick();
        switch (act) {
            case Act::DisableBehaviour: h.SetEnabled(false); break;
            case Act::HideObject: go.SetActive(false); break;
            case Act::HideParent: parent.SetActive(false); break;
            case Act::DestroyObject: eng::Destroy(go); break;
            case Act::StopAll: h.StopAllCoroutines(); break;
            case Act::LoadScene: eng::SceneManager::LoadScene("Other"); break;
        }
        const bool survives = act == Act::DisableBehaviour;
        // Some acts destroy the host during the ticks below, so from there on the code goes
        // through this reference, which turns false once the host is gone, and leaves h alone.
        eng::Ref<Host> ref(h);
        Tick(3);
        // The count covers the whole engine, so a routine left over from an earlier case would
        // spoil this one. That is why the survivor is stopped and its objects are destroyed below.
        EXPECT_EQ(engine->routinesRunning(), survives ? 1 : 0) << "case " << static_cast<int>(act);
        if (survives) {
            EXPECT_GE(ref->log.size(), 3u) << "a disabled behaviour's routine keeps ticking";
            ref->StopAllCoroutines();
        }
        if (ref) {
            // Destroying the root takes the parent and the host together.
            eng::Destroy(ref->gameObject().transform().root().gameObject());
            Tick();
        }
    }
}

TEST_F(Routines, ARoutineMayStopItsOwnBehaviourWhileRunning) {
    struct SelfStopper : eng::Behaviour {
        int after = 0;
        eng::Routine Run() {
            co_await eng::NextFrame{};
            gameObject().SetActive(false);  // ends this very routine
            ++after;                        // runs on to the next wait, then stops
            co_await eng::NextFrame{};
            ++after;
        }
    };
    auto& s = eng::GameObject::Create("S").AddComponent<SelfStopper>();
    s.StartCoroutine(s.Run());
    // The first resume hides the object and raises after to 1. Further ticks would bring it to 2
    // if the second wait were ever resumed.
    Tick(4);
    EXPECT_EQ(s.after, 1);
    EXPECT_EQ(engine->routinesRunning(), 0);
}

TEST_F(Routines, WaitUntilFixedUpdateAndEndOfFrame) {
    struct Phases : eng::Behaviour {
        std::vector<std::string> seen;
        bool go = false;
        void FixedUpdate() override { seen.push_back("FixedUpdate"); }
        void LateUpdate() override { seen.push_back("LateUpdate"); }
        eng::Routine Run() {
            // The condition is read again while the routine waits, so setting go from outside is
            // enough to release it. The lambda holds a bare this, so the behaviour must outlive
            // the wait.
            co_await eng::WaitUntil([this] { return go; });
            seen.push_back("until");
            co_await eng::WaitForEndOfFrame{};
            seen.push_back("end of frame");
            co_await eng::WaitForFixedUpdate{};
            seen.push_back("after fixed");
        }
    };
    auto& p = eng::GameObject::Create("P").AddComponent<Phases>();
    Tick();
    p.StartCoroutine(p.Run());
    Tick(2);
    // The two callbacks also write to this list, so the check counts one entry instead of
    // comparing the whole list.
    EXPECT_EQ(std::count(p.seen.begin(), p.seen.end(), "until"), 0);
    p.go = true;
    p.seen.clear();
    // In the first frame the routine passes the condition after FixedUpdate and before LateUpdate,
    // then reaches the end of the frame. In the second it resumes right after FixedUpdate. With
    // 0.02 s frames, each frame holds one fixed step.
    Tick(2, 0.02);
    EXPECT_EQ(p.seen, (std::vector<std::string>{"FixedUpdate", "until", "LateUpdate", "end of frame", "FixedUpdate",
                                                "after fixed", "LateUpdate"}));
}

TEST_F(Routines, DelayedCallsRunOnHiddenObjectsAndEndWithTheBehaviour) {
    Host& h = MakeHost();
    h.Invoke("Ping", 0.5f);
    h.Invoke("Ping", 0.5f);
    // Hiding comes after the calls are scheduled. It would end a routine, but delayed calls stay
    // pending.
    h.gameObject().SetActive(false);
    RunFor(0.6);
    EXPECT_EQ(h.fired, 2) << "both pending calls of one name fire, hidden or not";

    h.Invoke("Ping", 0.5f);
    EXPECT_TRUE(h.IsInvoking("Ping"));
    eng::Destroy(h.gameObject());
    Tick();
    // This runs past the 0.5 s at which the third call was due. The host is gone, so its counter
    // cannot be read, and the absence of an error log is what gets checked.
    RunFor(1.0);
    EXPECT_FALSE(HasErrorLog());
}

TEST_F(Routines, CancelInvokeCancelsEveryPendingCallAndRepeatingCallsRepeat) {
    Host& h = MakeHost();
    h.Invoke("Ping", 0.2f);
    h.InvokeRepeating("Ping", 0.0f, 0.25f);
    Tick();
    EXPECT_EQ(h.fired, 1) << "a zero delay fires at the next check";
    // The next repeat would be due at 0.75 s, well clear of the roughly 0.57 s reached here, so
    // the count does not hang on rounding.
    RunFor(0.55);
    EXPECT_EQ(h.fired, 4);  // repeat at 0.25 and 0.5, plus the 0.2 call
    h.CancelInvoke();
    EXPECT_FALSE(h.IsInvoking());
    // Left alone, the repeating call would fire about four more times in this second.
    RunFor(1.0);
    EXPECT_EQ(h.fired, 4);
}

TEST_F(Routines, InvokingAnUnknownOperationSaysHowToFixIt) {
    Host& h = MakeHost();
    h.Invoke("Pong", 0.1f);
    EXPECT_TRUE(eng::Log::CapturedContains("has no operation by that name", eng::LogLevel::Error));
    // The name is checked inside Invoke itself: the error is there before any tick, and nothing is
    // left pending.
    EXPECT_FALSE(h.IsInvoking());
}

}  // namespace
