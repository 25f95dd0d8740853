/*
 * Checks on simulated time when a sound ends, loops, pauses, restarts or seeks, and what gain and
 * pan reach the device. Most tests get a source from MakeSource, start it, advance frames with
 * RunFor or Tick, and compare time() and isPlaying() with values worked out by hand. One-shots are
 * followed through the audio system's voice count instead. The last test swaps in a backend that
 * records its parameters. The listener's pause and volume are static, so the fixture resets them
 * around each test.
 */
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

namespace eng::test {
namespace {

class AudioSourceTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        AudioListener::pause = false;
        AudioListener::volume = 1.0f;
    }
    void TearDown() override {
        AudioListener::pause = false;
        AudioListener::volume = 1.0f;
        EngineTest::TearDown();
    }
    AudioSource& MakeSource(float seconds = 1.0f, bool playOnAwake = false) {
        GameObject& go = GameObject::Create("Speaker");
        // Built hidden so that the clip and playOnAwake are in place before the first show;
        // SetActive(true) is then what starts a play-on-awake source.
        go.SetActive(false);
        AudioSource& s = go.AddComponent<AudioSource>();
        s.clip = ClipSynth::Tone("beep", 440.0f, seconds);
        s.playOnAwake = playOnAwake;
        go.SetActive(true);
        return s;
    }
};

TEST_F(AudioSourceTest, APlayEndsAfterTheClipLengthOverThePitch) {
    struct Case {
        float pitch;
        float endsAt;
    };
    for (const Case c : {Case{1.0f, 1.0f}, Case{2.0f, 0.5f}, Case{0.5f, 2.0f}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource& s = MakeSource(1.0f);
        s.pitch = c.pitch;
        s.Play();
        // The two checks sit 0.05 s either side of the expected end. time() is a position in the
        // clip, not elapsed time: at pitch 2, after 0.45 s, it reads 0.9.
        RunFor(c.endsAt - 0.05);
        EXPECT_TRUE(s.isPlaying());
        EXPECT_NEAR(s.time(), (c.endsAt - 0.05f) * c.pitch, 0.02f);
        RunFor(0.1);
        EXPECT_FALSE(s.isPlaying());
    }
}

TEST_F(AudioSourceTest, LoopingKeepsPlayingAndWraps) {
    AudioSource& s = MakeSource(0.5f);
    s.loop = true;
    s.Play();
    // Three full passes of 0.5 s plus 0.25 s. That leaves 0.25 s of the current pass, which the
    // 0.3 s run after clearing loop outlasts.
    RunFor(1.75);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 0.02f);
    s.loop = false;  // lets the current pass finish
    RunFor(0.3);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, MuteAndTimeScaleZeroKeepTheClockRunning) {
    AudioSource& s = MakeSource(1.0f);
    s.mute = true;
    // With scaled time the position would stay at 0; reaching 0.5 shows that the clock ignores the
    // scale.
    Time::timeScale = 0.0f;  // the pause panel; sounds run on real time
    s.Play();
    RunFor(0.5);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.5f, 0.02f);
    s.mute = false;
    RunFor(0.6);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, ShowingAgainRestartsFromTheBeginning) {
    AudioSource& s = MakeSource(2.0f, /*playOnAwake=*/true);
    EXPECT_TRUE(s.isPlaying());
    RunFor(0.5);
    EXPECT_NEAR(s.time(), 0.5f, 0.02f);
    s.gameObject().SetActive(false);
    EXPECT_FALSE(s.isPlaying());
    Tick(10);
    s.gameObject().SetActive(true);
    EXPECT_TRUE(s.isPlaying());
    // Exact, because no frame has run since the show; a resumed play would read about 0.5.
    EXPECT_EQ(s.time(), 0.0f);
    RunFor(0.25);
    EXPECT_NEAR(s.time(), 0.25f, 0.02f);
}

TEST_F(AudioSourceTest, PausesHoldTheClock) {
    AudioSource& paused = MakeSource(1.0f);
    AudioSource& menu = MakeSource(1.0f);
    menu.ignoreListenerPause = true;
    // The menu source runs for about 1.7 s before the app pause, longer than its 1 s clip, so it
    // must loop to be still playing then.
    menu.loop = true;
    paused.Play();
    menu.Play();
    RunFor(0.2);
    AudioListener::pause = true;
    RunFor(0.5);
    EXPECT_TRUE(paused.isPlaying()) << "the listener pause holds sources without stopping them";
    EXPECT_NEAR(paused.time(), 0.2f, 0.02f);
    EXPECT_NEAR(menu.time(), 0.7f, 0.02f);
    AudioListener::pause = false;

    // Unlike the listener pause, Pause() makes isPlaying() false, though both keep the position at
    // 0.2.
    paused.Pause();
    RunFor(0.5);
    EXPECT_FALSE(paused.isPlaying());
    EXPECT_NEAR(paused.time(), 0.2f, 0.02f);
    paused.UnPause();
    RunFor(0.5);
    EXPECT_NEAR(paused.time(), 0.7f, 0.02f);

    // A paused app (a full-screen ad over it) holds every sound, the menus' too.
    const float menuAt = menu.time();
    ASSERT_TRUE(menu.isPlaying());
    engine->PauseApplication();
    RunFor(0.2);
    EXPECT_NEAR(paused.time(), 0.7f, 0.02f);
    EXPECT_NEAR(menu.time(), menuAt, 0.001f);
    engine->ResumeApplication();
    RunFor(0.2);
    EXPECT_NEAR(paused.time(), 0.9f, 0.02f);
}

TEST_F(AudioSourceTest, OneShotsPlayOnTopAndStopWithTheSource) {
    AudioSource& s = MakeSource(2.0f);
    AudioSystem& audio = AudioSystem::Get();
    s.PlayOneShot(ClipSynth::LaserZap("zap", 0.25f));
    EXPECT_FALSE(s.isPlaying()) << "a one-shot is not the main clip";
    EXPECT_EQ(audio.voiceCount(), 1);
    RunFor(0.3);
    EXPECT_EQ(audio.voiceCount(), 0);

    s.Play();
    s.PlayOneShot(ClipSynth::Click("click"));
    s.PlayOneShot(ClipSynth::Click("click"));
    // The main clip and the two clicks each hold a voice, so the same clip can overlap itself.
    // Stop then ends all three and rewinds the source.
    EXPECT_EQ(audio.voiceCount(), 3);
    s.Stop();
    EXPECT_EQ(audio.voiceCount(), 0);
    EXPECT_EQ(s.time(), 0.0f);
}

TEST_F(AudioSourceTest, SetTimeSeeksOrPlacesTheNextStart) {
    AudioSource& s = MakeSource(1.0f);
    s.SetTime(0.8f);
    s.Play();
    EXPECT_NEAR(s.time(), 0.8f, 1e-4f);
    RunFor(0.25);
    EXPECT_FALSE(s.isPlaying());
    s.Play();
    EXPECT_EQ(s.time(), 0.0f) << "a set start is used once";
    // On a playing source SetTime seeks at once: 0.9 plus 0.15 s passes the 1 s end.
    s.SetTime(0.9f);
    RunFor(0.15);
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, AHiddenSourceDoesNotStart) {
    AudioSource& s = MakeSource(1.0f);
    s.gameObject().SetActive(false);
    s.Play();
    s.PlayOneShot(s.clip);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(AudioSystem::Get().voiceCount(), 0);
}

// Records what the system asks of the device, to check gain and pan.
class RecordingBackend final : public AudioBackend {
public:
    // Start, Update and Seek all overwrite this, so it describes one source only while no other is
    // playing.
    VoiceParams last;
    std::string_view name() const override { return "recording"; }
    int Start(const AudioClipRef&, float, const VoiceParams& p) override {
        last = p;
        return 1;
    }
    void Update(int, float, const VoiceParams& p) override { last = p; }
    void Seek(int, float, const VoiceParams& p) override { last = p; }
    void Stop(int) override {}
    bool IsSounding(int) const override { return false; }
};

TEST_F(AudioSourceTest, DistanceAndSideShapeGainAndPan) {
    auto owned = std::make_unique<RecordingBackend>();
    // Taken before the move: ownership passes to the audio system, but the object stays at the
    // same address.
    RecordingBackend& device = *owned;
    AudioSystem::Install(*engine, std::move(owned));
    GameObject::Create("Ears").AddComponent<AudioListener>();

    struct Case {
        const char* what;
        Vec3 at;
        float blend, volume, master;
        bool mute;
        float gain, pan;
    };
    // Full 3D gain is one over the distance, held at 1 when very near and at 1/500 far out. Blend
    // mixes it with the flat sound: at 0.5 and ten metres, 0.5 * 1 + 0.5 * 0.1 = 0.55, and pan
    // halves too. Volume and master multiply, 0.5 * 0.5 = 0.25.
    const Case cases[] = {
        {"2D ignores position", {10, 0, 0}, 0.0f, 1.0f, 1.0f, false, 1.0f, 0.0f},
        {"3D at the ears", {0, 0, 0.5f}, 1.0f, 1.0f, 1.0f, false, 1.0f, 0.0f},
        {"3D ten metres right", {10, 0, 0}, 1.0f, 1.0f, 1.0f, false, 0.1f, 1.0f},
        {"3D ten metres left", {-10, 0, 0}, 1.0f, 1.0f, 1.0f, false, 0.1f, -1.0f},
        {"half 3D", {10, 0, 0}, 0.5f, 1.0f, 1.0f, false, 0.55f, 0.5f},
        {"beyond max distance", {0, 0, 1000}, 1.0f, 1.0f, 1.0f, false, 1.0f / 500.0f, 0.0f},
        {"volume and master", {0, 0, 0}, 0.0f, 0.5f, 0.5f, false, 0.25f, 0.0f},
        {"mute", {0, 0, 0}, 0.0f, 1.0f, 1.0f, true, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AudioSource& s = MakeSource(1.0f);
        s.transform().SetPosition(c.at);
        s.spatialBlend = c.blend;
        s.volume = c.volume;
        s.mute = c.mute;
        AudioListener::volume = c.master;
        s.Play();
        Tick();
        EXPECT_NEAR(device.last.gain, c.gain, 1e-4f);
        EXPECT_NEAR(device.last.pan, c.pan, 1e-4f);
        // Stopped so that this source cannot overwrite the next case's recorded values.
        s.Stop();
    }
}

}  // namespace
}  // namespace eng::test
