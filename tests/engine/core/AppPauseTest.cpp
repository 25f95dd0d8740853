// The app paused by something covering it: what stands still, what goes on, and that the scene
// picks up where it stood when the last hold goes.
#include "engine/core/Engine.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

/// Counts every call and routine step it gets, so a test can tell which of them went on.
class Probe : public eng::Behaviour {
public:
    int starts = 0, updates = 0, fixedUpdates = 0, lateUpdates = 0, frames = 0, pings = 0;
    std::vector<std::string> ended;  // routines that got past their wait, in order

    void Start() override { ++starts; }
    void Update() override { ++updates; }
    void FixedUpdate() override { ++fixedUpdates; }
    void LateUpdate() override { ++lateUpdates; }
    void Ping() { ++pings; }
    const eng::OpTable& Ops() const override {
        static const eng::OpTable t{eng::Op("Ping", &Probe::Ping)};
        return t;
    }
    eng::Routine EveryFrame() {
        for (;;) {
            co_await eng::NextFrame{};
            ++frames;
        }
    }
    eng::Routine Scaled(double s) {
        co_await eng::WaitForSeconds(s);
        ended.push_back("scaled");
    }
    eng::Routine Real(double s) {
        co_await eng::WaitForSecondsRealtime(s);
        ended.push_back("real");
    }
};

Probe& MakeProbe(const char* name) {
    Probe& p = eng::GameObject::Create(name).AddComponent<Probe>();
    p.StartCoroutine(p.EveryFrame());
    return p;
}

using AppPause = eng::test::EngineTest;

TEST_F(AppPause, ThePausedSceneStandsStillAndGoesOnWhereItStoodWithItsTimeScaleUntouched) {
    eng::Time::timeScale = 0.5f;  // the game's own slow-motion or pause value must survive the cover
    Probe& scene = MakeProbe("Scene");
    Tick(3);
    scene.StartCoroutine(scene.Scaled(1.0));  // due at 2 s of real time at half speed
    scene.StartCoroutine(scene.Real(1.0));
    scene.Invoke("Ping", 0.5f);               // due after 1 s of real time
    RunFor(0.5);

    struct Counts {
        int updates, fixedUpdates, lateUpdates, frames;
    };
    const Counts before{scene.updates, scene.fixedUpdates, scene.lateUpdates, scene.frames};
    const double time = eng::Time::time, fixedTime = eng::Time::fixedTime;
    engine->PauseApplication();
    Tick();  // the frame that saw the hold taken runs as a paused one from its start
    RunFor(5.0);
    EXPECT_EQ(scene.updates, before.updates);
    EXPECT_EQ(scene.fixedUpdates, before.fixedUpdates);
    EXPECT_EQ(scene.lateUpdates, before.lateUpdates);
    EXPECT_EQ(scene.frames, before.frames) << "not even a routine waiting one frame resumes";
    EXPECT_EQ(scene.pings, 0);
    EXPECT_TRUE(scene.ended.empty()) << "five real seconds passed, but not for the covered scene";
    EXPECT_EQ(eng::Time::time, time);
    EXPECT_EQ(eng::Time::fixedTime, fixedTime);
    EXPECT_EQ(eng::Time::deltaTime, 0.0f);
    EXPECT_EQ(eng::Time::timeScale, 0.5f);

    engine->ResumeApplication();
    Tick();
    EXPECT_GT(scene.updates, before.updates);
    EXPECT_GT(scene.frames, before.frames);
    // Each wait has as much left as when the pause began: real 0.5 s, invoke 0.5 s, scaled 1.5 s.
    RunFor(0.45);
    EXPECT_TRUE(scene.ended.empty());
    EXPECT_EQ(scene.pings, 0);
    RunFor(0.1);
    EXPECT_EQ(scene.ended, std::vector<std::string>{"real"});
    EXPECT_EQ(scene.pings, 1);
    RunFor(1.5);
    EXPECT_EQ(scene.ended, (std::vector<std::string>{"real", "scaled"}));
    EXPECT_EQ(eng::Time::timeScale, 0.5f);
}

TEST_F(AppPause, WhatDrawsTheCoverKeepsRunningInRealTimeAndHoldsNest) {
    Probe& scene = MakeProbe("Scene");
    Probe& cover = MakeProbe("Cover");
    cover.keepsRunningWhileAppPaused = true;
    Tick(2);
    engine->PauseApplication();
    engine->PauseApplication();  // a second cover over the first
    Tick();
    const int sceneUpdates = scene.updates, coverUpdates = cover.updates, coverFrames = cover.frames;
    cover.StartCoroutine(cover.Real(1.0));
    cover.StartCoroutine(cover.Scaled(0.1));
    RunFor(1.1);
    EXPECT_EQ(cover.ended, std::vector<std::string>{"real"}) << "real time goes on for the cover; scaled time does not";
    EXPECT_GT(cover.updates, coverUpdates);
    EXPECT_GT(cover.frames, coverFrames);

    engine->ResumeApplication();
    Tick(3);
    EXPECT_TRUE(engine->applicationPaused()) << "one cover is still up";
    EXPECT_EQ(scene.updates, sceneUpdates);
    engine->ResumeApplication();
    engine->ResumeApplication();  // one too many: ignored, with a warning
    EXPECT_FALSE(engine->applicationPaused());
    Tick();
    EXPECT_EQ(scene.updates, sceneUpdates + 1);
    EXPECT_TRUE(eng::Log::CapturedContains("without a matching PauseApplication", eng::LogLevel::Warning));
}

/// Plays a tap in step 1 that asks for a scene load and puts a cover up, as Restart with its ad does.
class TapThatCovers : public eng::EngineSystem {
public:
    bool armed = false;
    void BeginFrame() override {
        if (!armed) return;
        armed = false;
        eng::SceneManager::LoadScene("Next");
        eng::Engine::Get().PauseApplication();
    }
};

TEST_F(AppPause, ASceneLoadAskedWithTheCoverAndTheStartOfNewBehavioursWaitForTheResume) {
    eng::SceneManager::RegisterScene("Next", 1, [](eng::SceneBuild& b) { b.Step([] { eng::GameObject::Create("InNext"); }); });
    auto& tap = engine->AddSystem(std::make_unique<TapThatCovers>(), 0);
    Tick();
    const double time = eng::Time::time;
    tap.armed = true;
    Tick();
    EXPECT_EQ(eng::Time::time, time) << "the frame of the tap is already a paused one";
    Probe& late = eng::GameObject::Create("Late").AddComponent<Probe>();
    RunFor(1.0);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Untitled") << "the load waits behind the cover";
    EXPECT_EQ(late.starts, 0);
    engine->ResumeApplication();
    Tick();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "Next");
    EXPECT_NE(eng::GameObject::Find("InNext"), nullptr);
    EXPECT_GT(eng::Time::time, time);
}

}  // namespace
