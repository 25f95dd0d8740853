// The story's chain of timeline cutscenes on real timelines: half speed, captions typed with
// their voices at the timeline's signals, shot to shot, and the level after the last; and the
// sequencer of shots that steps through a list.
#include "engine/anim/PlayableDirector.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Prefab.h"
#include "engine/ui/Text.h"
#include "game/levelflow/CutSceneEvent.h"
#include "game/levelflow/CutSceneHandler.h"
#include "game/levelflow/CutScene_Script.h"
#include "game/levelflow/GameEnable.h"
#include "game/menu/SingleCharacotrDisplay.h"
#include "support/EngineFixture.h"

#include <memory>

namespace game::test {
namespace {

// Builds shots whose timelines send signals to their own object, where the caption signal types
// text into one shared display and the end signal hands over to the next shot. A shot without a
// successor closes the story and lets the game container start. Wiring has to be finished before
// the story is activated, because activation starts the first timeline. The sequencer is tested
// apart from this chain, stepped by direct calls without timelines.
class CutSceneChainTest : public eng::test::EngineTest {
protected:
    /// A shot of `seconds` with a caption at 0.2 s and its end signal at its last moment.
    eng::GameObject& Shot(const char* name, eng::Transform& parent, float seconds, SingleCharacotrDisplay& captions,
                          const char* caption) {
        eng::GameObject& shot = eng::GameObject::Create(name, parent);
        auto timeline = std::make_shared<eng::TimelineAsset>();
        timeline->duration = seconds;
        // Signal times are in timeline seconds, so half speed doubles them: for a one-second shot
        // the caption comes at 0.4 s of game time and the end at 1.9 s. The end signal sits 0.05 s
        // inside the duration so that it is passed before the timeline finishes.
        timeline->AddSignalTrack("Cues").Signal(0.2f, "showText", 0).Signal(seconds - 0.05f, "cutScene_end");
        auto& director = shot.AddComponent<eng::PlayableDirector>();
        director.SetAsset(timeline);
        auto& script = shot.AddComponent<CutScene_Script>();
        script.TimeLineCutScene = director;
        // One caption and one voice, so 0 is the only valid index for showText.
        script.TextStrings = {caption};
        script.audioClips = {eng::AudioClip::FromFloat("Voice", std::vector<float>(4410, 0.1f))};
        script.textScript = captions;
        shot.AddComponent<CutSceneEvent>().cutScene_Script = script;
        return shot;
    }
    SingleCharacotrDisplay& Captions() {
        eng::GameObject& go = eng::GameObject::Create("Caption");
        auto& display = go.AddComponent<SingleCharacotrDisplay>();
        display.textComponent = go.AddComponent<eng::Text>();
        display.audioSource = go.AddComponent<eng::AudioSource>();
        // Short enough that typing is over before the text is checked: even at one letter per
        // frame, the 16 characters of the first caption need only about 0.27 s.
        display.timeLapse = 0.01f;
        return display;
    }
};

// Counted from activation, the first shot ends at 1.9 s and the second at about 3.8 s, with its
// caption near 2.3 s. The checks fall at 0.9, 1.6, 2.1, 3.1 and 4.3 s, so each has a margin of at
// least 0.2 s around the event it brackets.
TEST_F(CutSceneChainTest, ShotsPlayAtHalfSpeedWithTheirCaptionsAndTheLastStartsTheLevel) {
    eng::GameObject& game = eng::GameObject::Create("Game");
    game.SetActive(false);
    eng::GameObject& story = eng::GameObject::Create("Story");
    // Kept inactive while the shots are built, so no timeline runs before its script, captions and
    // successor are set.
    story.SetActive(false);
    auto& enabler = eng::GameObject::Create("Enabler").AddComponent<GameEnable>();
    enabler.gameContainer = game;
    enabler.cutSceneContainer = story;
    SingleCharacotrDisplay& captions = Captions();
    eng::GameObject& first = Shot("First", story.transform(), 1.0f, captions, "The city sleeps.");
    eng::GameObject& second = Shot("Second", story.transform(), 1.0f, captions, "Jump!");
    // Without this both shots would start together when the story wakes.
    second.SetActive(false);
    // Only the first shot gets a successor; the missing one on the second marks it as the last.
    first.GetComponent<CutScene_Script>()->NextCutscene = second;
    story.SetActive(true);

    RunFor(0.9);
    EXPECT_EQ(captions.textComponent->text, "The city sleeps.") << "the caption came at 0.2 s of timeline";
    EXPECT_TRUE(first.activeSelf());
    RunFor(0.7);  // 1.6 s: a one-second shot at half speed is still running
    EXPECT_TRUE(first.activeSelf()) << "half speed: the shot lasts two seconds";
    RunFor(0.5);
    EXPECT_FALSE(first.activeSelf());
    EXPECT_TRUE(second.activeSelf()) << "the next shot follows";
    RunFor(1.0);
    EXPECT_EQ(captions.textComponent->text, "Jump!");
    EXPECT_FALSE(game.activeSelf());
    RunFor(1.2);
    EXPECT_FALSE(second.activeSelf());
    EXPECT_FALSE(story.activeSelf());
    EXPECT_TRUE(game.activeSelf()) << "the last shot's end lets the level begin";
    EXPECT_TRUE(eng::Log::CapturedContains("yesCAlled"));
}

TEST_F(CutSceneChainTest, ACaptionIndexBeyondTheListIsReportedAndShowsNothing) {
    eng::GameObject& story = eng::GameObject::Create("Story");
    SingleCharacotrDisplay& captions = Captions();
    eng::GameObject& shot = Shot("Shot", story.transform(), 1.0f, captions, "Only one");
    Tick();
    shot.SendMessage("showText", 3);
    RunFor(0.1);
    // About 0.1 s has passed and the shot's own caption is due at 0.4 s, so the text is normally
    // still empty. The shot's real caption is tolerated, but no other text may appear.
    EXPECT_TRUE(captions.textComponent->text.empty() || captions.textComponent->text == "Only one");
    EXPECT_TRUE(eng::Log::CapturedContains("no caption 3", eng::LogLevel::Error));
}

// Each state is spelled as one character per shot, its name when active and a dash when not. After
// C, the next step brings B up while C stays active, and the step after that leaves C alone.
TEST_F(CutSceneChainTest, TheSequencerStepsThroughItsShotsAndStartsOverAfterTheLast) {
    eng::GameObject& root = eng::GameObject::Create("Sequencer");
    auto& handler = root.AddComponent<CutSceneHandler>();
    for (const char* name : {"A", "B", "C"}) {
        eng::GameObject& shot = eng::GameObject::Create(name, root.transform());
        shot.SetActive(false);
        handler.cutscenes.push_back(shot);
    }
    // The handler shows the first shot by itself within this frame; the later steps depend on that
    // starting position.
    Tick();
    auto shown = [&] {
        std::string s;
        for (auto& c : handler.cutscenes) s += c->activeSelf() ? c->name : "-";
        return s;
    };
    EXPECT_EQ(shown(), "A--");
    const char* expected[] = {"-B-", "--C", "-BC", "--C"};
    for (const char* e : expected) {
        handler.ActivateNextCutScene();
        EXPECT_EQ(shown(), e);
    }

    // With a single entry there is no index 1 to move to, so two calls in a row check both the
    // first step and a repeated one.
    CutSceneHandler& single = eng::GameObject::Create("Single").AddComponent<CutSceneHandler>();
    single.cutscenes = {eng::GameObject::Create("Only")};
    Tick();
    single.ActivateNextCutScene();
    single.ActivateNextCutScene();
    EXPECT_TRUE(single.cutscenes[0]->activeSelf()) << "one shot stays up instead of stepping past the list";

    handler.vehicleBeforeExplosion = eng::GameObject::Create("Car");
    handler.vehicleAfterExplosion = eng::GameObject::Create("Wreck");
    handler.vehicleAfterExplosion->SetActive(false);
    handler.PerformExplosion();
    EXPECT_FALSE(handler.vehicleBeforeExplosion->activeSelf());
    EXPECT_TRUE(handler.vehicleAfterExplosion->activeSelf());
}

}  // namespace
}  // namespace game::test
