// The SDL2_mixer back end on SDL's dummy driver: a real mixer with no sound card behind it.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/ClipSynth.h"
#include "engine/audio/MixerAudioBackend.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace eng {
namespace {

// Points SDL at its dummy driver before each test opens audio and puts the old setting back
// afterwards. The environment belongs to the whole process, so a leftover value would reach later
// tests.
class MixerAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // getenv gives null for an unset variable, which a std::string must not be built from.
        // Keeping a copy also matters because setenv may invalidate the pointer.
        saved_ = driver ? driver : "";
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
    void TearDown() override {
        // Empty stands for "was not set", so the variable is removed rather than left as an empty
        // string.
        if (saved_.empty()) unsetenv("SDL_AUDIODRIVER");
        else setenv("SDL_AUDIODRIVER", saved_.c_str(), 1);
    }
    std::string saved_;
};

TEST_F(MixerAudioBackendTest, OpensOnTheDummyDriverAndPlaysVoices) {
    std::string error;
    auto mixer = MixerAudioBackend::Open(&error);
    // A machine without a usable mixer skips the test instead of failing it, with the reason from
    // Open in the message.
    if (!mixer) GTEST_SKIP() << "SDL2_mixer cannot open even the dummy driver here: " << error;
    EXPECT_GT(mixer->frequency(), 0);

    AudioClipRef tone = ClipSynth::Tone("tone", 440, 2.0f);
    AudioClipRef hum = ClipSynth::EngineHum("hum");
    const int a = mixer->Start(tone, 0.5f, {0.8f, -0.5f, 1.0f, false, false});
    const int b = mixer->Start(hum, 0.3f, {1.0f, 0.0f, 1.5f, true, false});
    ASSERT_NE(a, 0);
    ASSERT_NE(b, 0);
    EXPECT_TRUE(mixer->IsSounding(a));
    EXPECT_TRUE(mixer->IsSounding(b));

    mixer->Update(b, 0.4f, {1.0f, 0.3f, 0.7f, true, false});  // a new pitch re-bakes the voice
    EXPECT_TRUE(mixer->IsSounding(b));
    // One buffer per clip and pitch used so far: the tone at 1.0, the hum at 1.5 and the hum at
    // 0.7. The hum's first buffer still counts after its voice has moved on.
    EXPECT_EQ(mixer->cachedBuffers(), 3u);
    mixer->Update(b, 0.4f, {1.0f, 0.3f, 0.0f, true, false});
    EXPECT_FALSE(mixer->IsSounding(b)) << "pitch 0 holds the voice silent";
    // Pitch 0 did not end the voice: the same handle sounds again once the pitch is above zero.
    mixer->Update(b, 0.4f, {1.0f, 0.3f, 1.0f, true, false});
    EXPECT_TRUE(mixer->IsSounding(b));

    mixer->Stop(a);
    EXPECT_FALSE(mixer->IsSounding(a));
    EXPECT_TRUE(mixer->IsSounding(b));

    // More voices than the mixer starts with: channels grow instead of cutting sounds.
    std::vector<int> many;
    for (int i = 0; i < 40; ++i) many.push_back(mixer->Start(tone, 0.0f, {0.1f, 0, 1, false, false}));
    // Checked only after all forty have started, so an early voice cut off by a later one would
    // show here.
    for (int h : many) EXPECT_TRUE(mixer->IsSounding(h));
}

TEST_F(MixerAudioBackendTest, AWindowedEngineSoundsThroughTheMixer) {
    Log::StartCapture();
    {
        Engine engine(EngineConfig{false, 1, {}});
        AudioSystem& audio = AudioSystem::Get();
        if (audio.backend().name() != "mixer") {
            Log::StopCapture();
            GTEST_SKIP() << "no mixer here; the fallback test covers this machine";
        }
        AudioSource& s = GameObject::Create("Radio").AddComponent<AudioSource>();
        s.clip = ClipSynth::Tone("tone", 330, 1.0f);
        s.Play();
        engine.Tick(1.0 / 60.0);
        // Two numberings meet here: voiceId belongs to the audio system, and BackendHandle turns
        // it into the handle that the back end knows.
        EXPECT_TRUE(audio.backend().IsSounding(audio.BackendHandle(s.voiceId())));
        s.Stop();
        // No frame runs between Stop and this check, so the voice has to be gone as soon as Stop
        // returns.
        EXPECT_EQ(audio.voiceCount(), 0);
    }
    Log::StopCapture();
}

TEST_F(MixerAudioBackendTest, AMissingDeviceFallsBackToSilenceWithOneLine) {
    // Replaces the dummy driver that SetUp chose. TearDown still restores the value from before
    // the test.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    Log::StartCapture();
    {
        Engine engine(EngineConfig{false, 1, {}});
        AudioSystem& audio = AudioSystem::Get();
        EXPECT_EQ(audio.backend().name(), "silent");
        AudioSource& s = GameObject::Create("Radio").AddComponent<AudioSource>();
        s.clip = ClipSynth::Tone("tone", 330, 0.1f);
        s.Play();
        // Twelve frames of 1/60 s make 0.2 s, twice the length of the tone.
        for (int i = 0; i < 12; ++i) engine.Tick(1.0 / 60.0);
        EXPECT_FALSE(s.isPlaying()) << "the silent fallback keeps the same timing";
    }
    int lines = 0;
    // The comparison adds 1 for a matching line and 0 otherwise. Counting after the engine's scope
    // has closed includes whatever its shutdown logged, and it must come before the capture is
    // stopped.
    for (const LogLine& l : Log::Captured()) lines += l.text.find("no sound device") != std::string::npos;
    EXPECT_EQ(lines, 1);
    Log::StopCapture();
}

}  // namespace
}  // namespace eng
