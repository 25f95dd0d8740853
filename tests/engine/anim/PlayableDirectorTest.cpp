// Timelines: activation spans, signals once per pass, manual reverse stepping, root speed, the end
// of playback, play on show, post-playback rules and animation tracks.
#include "Recorder.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipBuilder.h"
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Prefab.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace {

using eng::DirectorUpdateMode;
using eng::DirectorWrapMode;
using eng::GameObject;
using eng::PlayableDirector;
using eng::TimelineAsset;
using eng::test::Recorder;

// Each test fills a TimelineAsset, hands it to Make, then runs the director and reads the objects
// back. Tracks find their targets by the names given in Make, so those must match.
class DirectorTest : public eng::test::EngineTest {
protected:
    struct Scene {
        GameObject* root;
        GameObject* door;
        GameObject* bridge;
        GameObject* hero;
        Recorder* cues;  // on the director's object, the default signal receiver
        Recorder* heroCues;
        PlayableDirector* director;
    };
    /// A cutscene object with a door, a bridge and a hero below it, and a stopped director.
    Scene Make(std::shared_ptr<TimelineAsset> asset) {
        GameObject& root = GameObject::Create("Cutscene");
        GameObject& door = GameObject::Create("Door", root.transform());
        GameObject& bridge = GameObject::Create("Bridge", root.transform());
        GameObject& hero = GameObject::Create("Hero", root.transform());
        GameObject::Create("Arm", hero.transform());
        Recorder& cues = root.AddComponent<Recorder>();
        Recorder& heroCues = hero.AddComponent<Recorder>();
        PlayableDirector& d = root.AddComponent<PlayableDirector>();
        // The director joins an object that is already active, so its moment to play on show
        // passes before the asset arrives. It stays stopped until Play or the next show.
        d.SetAsset(std::move(asset));
        return {&root, &door, &bridge, &hero, &cues, &heroCues, &d};
    }
};

TEST_F(DirectorTest, ActivationTracksShowTheirTargetsDuringTheirSpans) {
    auto asset = std::make_shared<TimelineAsset>();
    asset->duration = 3;
    asset->AddActivationTrack("Door", "Door").Span(1, 2);
    asset->AddActivationTrack("Bridge", "Bridge").Span(0.5f, 3);  // reaches the end: held there
    Scene s = Make(asset);
    s.director->Play();
    EXPECT_FALSE(s.door->activeSelf());  // applied at once, at time 0
    struct Probe {
        double at;
        bool door, bridge;
    } probes[] = {{0.25, false, false}, {0.75, false, true}, {1.5, true, true}, {2.5, false, true}, {3.5, false, true}};
    double now = 0;
    for (const Probe& p : probes) {
        RunFor(p.at - now);
        now = p.at;
        // The clock stops at the duration, so the probe at 3.5 s reads 3. The door's span closed
        // at 2, while the bridge's touches the end and keeps it shown.
        EXPECT_NEAR(s.director->time(), std::min(p.at, 3.0), 0.02) << p.at;
        EXPECT_EQ(s.door->activeSelf(), p.door) << p.at;
        EXPECT_EQ(s.bridge->activeSelf(), p.bridge) << p.at;
    }
}

TEST_F(DirectorTest, SignalsFireOncePerPassForwardBackwardAndPerLoop) {
    // Frames times step times speed gives the distance covered. 150 frames of 1/60 s make 2.5 s
    // and cross 0.4 in three loops; one frame of 0.3 s at speed 10 covers 3 s and must still
    // report all three crossings.
    struct Case {
        const char* name;
        DirectorWrapMode wrap;
        double speed;
        double startAt;
        int frames;
        double step;
        int expected;
    } cases[] = {
        {"forward, held at the end", DirectorWrapMode::Hold, 1, 0, 120, 1.0 / 60, 1},
        {"looping", DirectorWrapMode::Loop, 1, 0, 150, 1.0 / 60, 3},              // 0.4, 1.4, 2.4
        {"three loops in one frame", DirectorWrapMode::Loop, 10, 0, 1, 0.3, 3},
        {"backward from the end", DirectorWrapMode::Hold, -1, 1, 120, 1.0 / 60, 1},
    };
    for (const Case& c : cases) {
        auto asset = std::make_shared<TimelineAsset>();
        asset->duration = 1;
        asset->AddSignalTrack("Cues").Signal(0.4f, "Power", 2);
        Scene s = Make(asset);
        s.director->extrapolationMode = c.wrap;
        s.director->SetSpeed(c.speed);
        // Play must keep a start set before it: the backward case begins at 1, passes 0.4 after
        // 0.6 s and sends no second call in the remaining frames.
        s.director->SetTime(c.startAt);
        s.director->Play();
        Tick(c.frames, c.step);
        EXPECT_EQ(s.cues->Count("Power"), c.expected) << c.name;
        if (!s.cues->calls.empty()) {
            EXPECT_EQ(s.cues->calls[0].arg, "2") << c.name;
        }
    }
}

TEST_F(DirectorTest, ManualTimeSteppedBackwardEvaluatesTracksInReverseWithoutSignals) {
    auto asset = std::make_shared<TimelineAsset>();
    asset->AddActivationTrack("Door", "Door").Span(0, 1);
    asset->AddActivationTrack("Bridge", "Bridge").Span(1, 2);
    asset->AddAnimationTrack("Hero", "Hero")
        .Clip(0, 2, eng::ClipBuilder("Walk").Key("Arm", 0, {0, 0, 0}).Key("Arm", 2, {10, 0, 0}).Build());
    asset->AddSignalTrack("Cues").Signal(0.5f, "Hit").Signal(1.5f, "Hit");
    Scene s = Make(asset);
    GameObject& arm = s.hero->transform().Find("Arm")->gameObject();
    PlayableDirector& d = *s.director;
    // The asset sets no duration, so it comes from the latest track end, 2 s.
    ASSERT_DOUBLE_EQ(d.duration(), 2.0);

    // What a reverse play does: manual mode, start at the end, step time down each frame.
    d.timeUpdateMode = DirectorUpdateMode::Manual;
    // Manual mode leaves the clock to the caller: SetTime moves it and Evaluate applies the tracks
    // there, so the two go in pairs below.
    d.Play();
    d.SetTime(d.duration());
    d.Evaluate();
    EXPECT_TRUE(s.bridge->activeSelf());
    EXPECT_FALSE(s.door->activeSelf());
    double counter = d.duration();
    bool sawMiddle = false;
    while (counter > 0) {
        // The frame has to run first, since it sets the deltaTime subtracted next.
        Tick(1);
        counter -= eng::Time::deltaTime;
        d.SetTime(std::max(0.0, counter));
        d.Evaluate();
        // The spans meet at 1.0, and that instant belongs to the bridge: a span includes its start
        // but not its end, so the two are never shown together.
        EXPECT_EQ(s.bridge->activeSelf(), d.time() >= 1.0) << d.time();
        EXPECT_EQ(s.door->activeSelf(), d.time() < 1.0) << d.time();
        // Checked once, on the first step below 1.5. The arm covers 10 units in 2 s, so it stands
        // near 7.5; a 1/60 s frame shifts it by only about 0.08.
        if (!sawMiddle && d.time() < 1.5) {
            sawMiddle = true;
            EXPECT_NEAR(arm.transform().localPosition().x, 7.5f, 0.1f);
        }
    }
    d.SetTime(0);
    d.Evaluate();
    d.Stop();
    EXPECT_TRUE(sawMiddle);
    EXPECT_TRUE(s.door->activeSelf());
    EXPECT_EQ(arm.transform().localPosition().x, 0.0f);
    EXPECT_EQ(s.cues->Count("Hit"), 0);
}

TEST_F(DirectorTest, HalfSpeedTakesTwiceAsLongAndTheEndIsReportedOnce) {
    // Both modes report the end once. None then stops the director and leaves it Paused, while
    // Hold keeps it Playing and does not raise stopped.
    struct Case {
        DirectorWrapMode wrap;
        int stopped;
        eng::PlayState after;
    } cases[] = {{DirectorWrapMode::None, 1, eng::PlayState::Paused}, {DirectorWrapMode::Hold, 0, eng::PlayState::Playing}};
    for (const Case& c : cases) {
        auto asset = std::make_shared<TimelineAsset>();
        asset->duration = 1;
        Scene s = Make(asset);
        int stopped = 0, ended = 0;
        s.director->stopped.push_back([&](PlayableDirector&) { ++stopped; });
        s.director->reachedEnd.push_back([&](PlayableDirector&) { ++ended; });
        s.director->extrapolationMode = c.wrap;
        s.director->Play();
        s.director->SetSpeed(0.5);
        // One second of timeline at speed 0.5 needs 2 s. After 1.5 s it stands at 0.75; 0.6 s more
        // passes the end, and the last 2 s would expose a repeated report.
        RunFor(1.5);
        EXPECT_EQ(ended, 0);
        EXPECT_NEAR(s.director->time(), 0.75, 0.02);
        RunFor(0.6);
        RunFor(2.0);
        EXPECT_EQ(ended, 1);
        EXPECT_EQ(stopped, c.stopped);
        EXPECT_EQ(s.director->state(), c.after);
    }
}

TEST_F(DirectorTest, PlayOnAwakeStartsFromTheBeginningEachTimeTheObjectIsShown) {
    auto asset = std::make_shared<TimelineAsset>();
    asset->duration = 4;
    asset->AddActivationTrack("Door", "Door").Span(0, 1);
    asset->AddSignalTrack("Cues").Signal(0, "Hit");
    Scene s = Make(asset);
    EXPECT_EQ(s.director->state(), eng::PlayState::Paused);  // the asset came after the first show
    // This gives the director its first show with an asset. No play-on-awake option is set here,
    // so the test leans on the default.
    s.root->SetActive(false);
    s.root->SetActive(true);
    EXPECT_EQ(s.director->state(), eng::PlayState::Playing);
    RunFor(2.0);
    EXPECT_FALSE(s.door->activeSelf());
    s.root->SetActive(false);
    Tick(5);
    s.root->SetActive(true);
    // The run had reached 2 s, past the door's span, so a shown door means playback began again at
    // 0 and was applied before any frame ran.
    EXPECT_TRUE(s.door->activeSelf());
    Tick(1);
    EXPECT_LT(s.director->time(), 0.05);
    // A signal at time 0 counts as crossed on each start, hence one call for each of the two
    // shows.
    EXPECT_EQ(s.cues->Count("Hit"), 2);
}

TEST_F(DirectorTest, PostPlaybackRulesDecideWhatActivationLeavesBehind) {
    struct Case {
        eng::PostPlaybackState rule;
        bool shown;
    } cases[] = {{eng::PostPlaybackState::LeaveAsIs, true},
                 {eng::PostPlaybackState::Active, true},
                 {eng::PostPlaybackState::Inactive, false},
                 {eng::PostPlaybackState::Revert, false}};
    for (const Case& c : cases) {
        auto asset = std::make_shared<TimelineAsset>();
        asset->AddActivationTrack("Door", "Door").Span(0.5f, 1).PostPlayback(c.rule);
        Scene s = Make(asset);
        // Hidden beforehand so that Revert, which restores this state, can be told from LeaveAsIs,
        // which keeps what the span last showed.
        s.door->SetActive(false);
        // The rules take effect when playback ends, so the director must stop at 1 s instead of
        // holding there.
        s.director->extrapolationMode = DirectorWrapMode::None;
        s.director->Play();
        RunFor(0.75);
        ASSERT_TRUE(s.door->activeSelf());
        RunFor(0.5);
        EXPECT_EQ(s.director->state(), eng::PlayState::Paused);
        EXPECT_EQ(s.door->activeSelf(), c.shown) << static_cast<int>(c.rule);
    }
}

TEST_F(DirectorTest, AnimationTracksPoseTheTargetOverItsAnimatorAndPlayStates) {
    auto ctl = std::make_shared<eng::AnimatorController>();
    // Idle holds the arm at x -1, Attack at -2, and the timeline clip moves it from 0 to 4, so one
    // x value tells who posed it.
    ctl->AddState("Idle", eng::ClipBuilder("Idle").Key("Arm", 0, {-1, 0, 0}).Length(1).Loop().Build());
    ctl->AddState("Attack", eng::ClipBuilder("Attack").Key("Arm", 0, {-2, 0, 0}).Length(1).Loop().Build());
    auto asset = std::make_shared<TimelineAsset>();
    asset->AddAnimationTrack("HeroClip", "Hero")
        .Clip(0, 1, eng::ClipBuilder("Lift").Key("Arm", 0, {0, 0, 0}).Key("Arm", 1, {4, 0, 0}).Event(0.5f, "Say", "mid").Build());
    asset->AddAnimationTrack("HeroState", "Hero").State(1.5f, 2, "Attack");
    Scene s = Make(asset);
    eng::Animator& animator = s.hero->AddComponent<eng::Animator>();
    animator.SetController(ctl);
    GameObject& arm = s.hero->transform().Find("Arm")->gameObject();
    s.director->Play();
    RunFor(0.25);
    EXPECT_NEAR(arm.transform().localPosition().x, 1.0f, 0.1f);  // the timeline's pose, not Idle's
    RunFor(0.5);
    EXPECT_EQ(s.heroCues->Count("Say"), 1);
    RunFor(0.5);
    EXPECT_EQ(arm.transform().localPosition().x, -1.0f);  // past the clip: the animator has it back
    EXPECT_EQ(animator.GetCurrentStateInfo().name, "Idle");
    RunFor(0.5);
    EXPECT_EQ(animator.GetCurrentStateInfo().name, "Attack");
    EXPECT_EQ(s.heroCues->Count("Say"), 1);
}

TEST_F(DirectorTest, RebuildGraphPicksUpNewTracksAndKeepsTimeAndSpeed) {
    auto asset = std::make_shared<TimelineAsset>();
    asset->duration = 4;
    Scene s = Make(asset);
    s.director->Play();
    s.director->SetSpeed(0.5);
    RunFor(1.0);
    asset->AddActivationTrack("Door", "Door").Span(2, 4);
    s.director->RebuildGraph();
    EXPECT_NEAR(s.director->time(), 0.5, 0.02);
    EXPECT_EQ(s.director->GetSpeed(), 0.5);
    Tick(1);
    // The door was shown until now, and at about 0.5 s the new span from 2 to 4 is still closed,
    // so a hidden door proves the added track runs.
    EXPECT_FALSE(s.door->activeSelf());
}

}  // namespace

namespace {

TEST_F(DirectorTest, ATimelineInGameOrRealTimeStandsStillWhileTheAppIsPaused) {
    for (DirectorUpdateMode mode : {DirectorUpdateMode::GameTime, DirectorUpdateMode::UnscaledGameTime}) {
        SCOPED_TRACE(mode == DirectorUpdateMode::GameTime ? "game time" : "real time");
        auto asset = std::make_shared<TimelineAsset>();
        asset->duration = 3;
        asset->AddActivationTrack("Door", "Door").Span(1.5f, 3);
        Scene s = Make(asset);
        s.director->timeUpdateMode = mode;
        s.director->Play();
        RunFor(1.0);
        // The clock stands near 1.0. Had the 2 s pause counted, the timeline would have reached 3
        // and opened the door; after the resume, one more second takes it to 2, past the span's
        // start.
        const double at = s.director->time();
        engine->PauseApplication();
        RunFor(2.0);  // a cutscene under an ad: the door would have opened at 1.5 s
        EXPECT_EQ(s.director->time(), at);
        EXPECT_FALSE(s.door->activeSelf());
        engine->ResumeApplication();
        RunFor(1.0);
        EXPECT_NEAR(s.director->time(), at + 1.0, 0.05) << "it goes on from where it stood";
        EXPECT_TRUE(s.door->activeSelf());
        eng::Destroy(*s.root);
        Tick();
    }
}

}  // namespace
