// Reverse playback of a timeline on the persistent host: always from the end back to 0 in game
// time, the update mode restored, and a quiet end when the timeline's scene goes first.
#include "engine/anim/PlayableDirector.h"
#include "engine/core/Prefab.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/behaviours/ExtentionObject.h"
#include "game/levelflow/TimelineExtention.h"
#include "support/EngineFixture.h"

#include <memory>
#include <vector>

namespace game::test {
namespace {

// Plays a small timeline backwards through TimelineExtention and watches it frame by frame from
// outside. The playback runs as a routine on ExtentionObject, so the host's routine count tells a
// test whether it is still going. That host lives apart from the timeline's scene, which is why
// the tests also cover a scene load during playback and a second host. The timeline has one
// visible effect, a door, so the final pose can be checked as well as the clock.
class TimelineExtentionTest : public eng::test::EngineTest {
protected:
    /// A 2 s timeline that shows "Door" during its second half, paused at `at`.
    eng::PlayableDirector& Timeline(double at) {
        eng::GameObject& root = eng::GameObject::Create("Portal");
        eng::GameObject& door = eng::GameObject::Create("Door", root.transform());
        door.SetActive(false);
        auto asset = std::make_shared<eng::TimelineAsset>();
        asset->duration = 2.0f;
        // The track finds the child by the name Door and keeps it active from second 1 to second
        // 2, so at time 0 it must be hidden.
        asset->AddActivationTrack("Door", "Door").Span(1.0f, 2.0f);
        auto& director = root.AddComponent<eng::PlayableDirector>();
        director.playOnAwake = false;
        director.SetAsset(asset);
        director.SetTime(at);
        // Setting the time moves the clock; evaluating applies the tracks, so the door matches the
        // starting time before playback begins.
        director.Evaluate();
        return director;
    }
};

TEST_F(TimelineExtentionTest, StartedInTheMiddleItStillPlaysFromTheEndBackToZero) {
    ExtentionObject::EnsureCreated();
    // Starts in the middle, at the end and at 0 must give the same playback; from 0, a routine
    // that simply ran down from the current time would have nothing to play.
    for (double start : {1.0, 2.0, 0.0}) {
        SCOPED_TRACE(start);
        eng::PlayableDirector& timeline = Timeline(start);
        TimelineExtention::ReversePlay(timeline);
        std::vector<double> times;
        // Two seconds at 60 frames a second take about 120 frames, so the limit of 200 leaves room
        // and still ends the loop if the routine does not.
        for (int i = 0; i < 200 && ExtentionObject::Instance()->routineCount() > 0; ++i) {
            Tick();
            times.push_back(timeline.time());
        }
        ASSERT_GT(times.size(), 100u) << "two seconds of frames back to 0";
        EXPECT_GT(times.front(), 1.9) << "the first frame shows the end";
        // Equal neighbours are accepted, a step forward is not; the loop starts at 1 because it
        // looks one frame back.
        for (size_t i = 1; i < times.size(); ++i) ASSERT_LE(times[i], times[i - 1]) << "frame " << i;
        EXPECT_DOUBLE_EQ(timeline.time(), 0.0);
        EXPECT_EQ(timeline.timeUpdateMode, eng::DirectorUpdateMode::GameTime) << "the update mode comes back";
        EXPECT_EQ(timeline.state(), eng::PlayState::Paused);
        EXPECT_FALSE(timeline.transform().Find("Door")->gameObject().activeSelf()) << "evaluated at 0";
        // Removed at once, so the next round's Portal and Door are the only ones in the scene.
        eng::DestroyImmediate(timeline.gameObject());
    }
}

TEST_F(TimelineExtentionTest, TheHostOutlivesTheSceneAndTheRoutineEndsWithTheTimeline) {
    eng::SceneManager::RegisterScene("A", 0, [](eng::SceneBuild& b) { b.Step([] { eng::GameObject::Create("A"); }); });
    ExtentionObject& host = ExtentionObject::EnsureCreated();
    eng::PlayableDirector& timeline = Timeline(2.0);
    TimelineExtention::ReversePlay(timeline);
    // Ten frames are far fewer than the full playback needs, so the routine is still in progress
    // when the scene goes.
    Tick(10);
    ASSERT_EQ(host.routineCount(), 1);
    // The load destroys the timeline, so the reference to it must not be used from here on; the
    // checks read the host alone.
    eng::SceneManager::LoadScene("A");
    Tick(3);
    EXPECT_EQ(ExtentionObject::Instance(), &host) << "the host survives the load";
    EXPECT_EQ(host.routineCount(), 0) << "its routine noticed the timeline was gone";
}

TEST_F(TimelineExtentionTest, ASecondHostRemovesItselfAndTheFirstStays) {
    ExtentionObject& first = ExtentionObject::EnsureCreated();
    ExtentionObject::Init();
    // The frame lets the newcomer's removal take effect before the hosts are counted.
    Tick();
    EXPECT_EQ(ExtentionObject::Instance(), &first);
    EXPECT_EQ(eng::FindObjectsOfType<ExtentionObject>().size(), 1u);
    EXPECT_EQ(&ExtentionObject::EnsureCreated(), &first);
    EXPECT_EQ(first.gameObject().name, "ExtenitonObject");
}

}  // namespace
}  // namespace game::test
