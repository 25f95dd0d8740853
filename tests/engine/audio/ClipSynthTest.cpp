/*
 * Checks the samples that the synthesiser and the clip factory hand out, without opening an audio
 * device. One test runs a table of generator calls through the same length, rate, loudness and
 * end-point checks, and another compares the join of a looping hum with the steps inside it. The
 * last feeds bad and good raw samples to the factory and reads the captured log, so it opens and
 * closes the capture itself.
 */
#include "engine/audio/AudioClip.h"
#include "engine/audio/ClipSynth.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

namespace eng {
namespace {

// Takes absolute values, so a swing below zero counts as much as one above. A clip with no samples
// gives 0 and fails the loudness checks.
float Peak(const AudioClip& c) {
    float p = 0.0f;
    for (float s : c.data()) p = std::max(p, std::fabs(s));
    return p;
}

TEST(ClipSynthTest, StockSoundsHaveTheirLengthSoundAndEndWithoutAClick) {
    struct Case {
        const char* name;
        // A callable rather than a finished clip, so synthesis runs inside the loop, where the
        // trace names the sound that failed.
        std::function<AudioClipRef()> make;
        float seconds;
    };
    const Case cases[] = {
        {"tone", [] { return ClipSynth::Tone("t", 440, 0.5f, Wave::Square); }, 0.5f},
        {"noise", [] { return ClipSynth::NoiseBurst("n", 0.3f, 0.2f); }, 0.3f},
        {"sweep", [] { return ClipSynth::Sweep("s", 200, 900, 0.4f, Wave::Saw); }, 0.4f},
        {"explosion", [] { return ClipSynth::Explosion("e", 1.2f); }, 1.2f},
        {"laser", [] { return ClipSynth::LaserZap("l", 0.2f); }, 0.2f},
        {"footstep", [] { return ClipSynth::Footstep("f"); }, 0.09f},
        {"click", [] { return ClipSynth::Click("c"); }, 0.018f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AudioClipRef clip = c.make();
        ASSERT_TRUE(clip);
        // One sample of slack: 0.018 s at 44100 Hz is 793.8 samples, which no whole count can
        // match exactly.
        EXPECT_NEAR(clip->length(), c.seconds, 1.0f / 44100.0f);
        EXPECT_EQ(clip->frequency(), 44100);
        EXPECT_GT(Peak(*clip), 0.1f) << "audible";
        EXPECT_LE(Peak(*clip), 1.0f);
        EXPECT_LT(std::fabs(clip->data().front()), 0.05f);
        EXPECT_LT(std::fabs(clip->data().back()), 0.05f);
    }
    // Same call, same samples: sounds never depend on the game's random stream.
    EXPECT_EQ(ClipSynth::Explosion("a")->data(), ClipSynth::Explosion("b")->data());
}

TEST(ClipSynthTest, EngineHumLoopsWithoutASeam) {
    AudioClipRef hum = ClipSynth::EngineHum("hum", 61.0f, 0.75f);
    const std::vector<float>& s = hum->data();
    float largestStep = 0.0f;
    for (size_t i = 1; i < s.size(); ++i) largestStep = std::max(largestStep, std::fabs(s[i] - s[i - 1]));
    // Wrapping from the last sample to the first is no bigger a jump than the wave makes itself.
    EXPECT_LE(std::fabs(s.front() - s.back()), largestStep + 1e-4f);
    EXPECT_GT(Peak(*hum), 0.2f);
}

TEST(AudioClipTest, BadSamplesAreReportedAndMadeSafe) {
    Log::StartCapture();
    EXPECT_EQ(AudioClip::FromFloat("surround", {0, 0, 0}, 3), nullptr);
    EXPECT_TRUE(Log::CapturedContains("only mono (1) and stereo (2)", LogLevel::Error));
    AudioClipRef odd = AudioClip::FromFloat("odd", {0.5f, NAN, 2.0f}, 2);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->samples(), 1);
    // Three values in two channels make one whole frame, so the trailing 2.0 is dropped, and the
    // NAN becomes 0.
    EXPECT_EQ(odd->data(), (std::vector<float>{0.5f, 0.0f}));
    EXPECT_TRUE(Log::CapturedContains("not numbers", LogLevel::Warning));
    Log::StopCapture();

    AudioClipRef pcm = AudioClip::FromInt16("pcm", {-32768, 0, 16384, 0}, 2, 22050);
    ASSERT_TRUE(pcm);
    // Length counts frames, not values: four values in two channels are two frames.
    EXPECT_FLOAT_EQ(pcm->length(), 2.0f / 22050.0f);
    // Full scale is 32768, so -32768 becomes -1 and 16384 becomes 0.5.
    EXPECT_FLOAT_EQ(pcm->data()[0], -1.0f);
    EXPECT_FLOAT_EQ(pcm->data()[2], 0.5f);
    EXPECT_NE(pcm->id(), odd->id());
}

}  // namespace
}  // namespace eng
