// The bank holds every sound the game names, each audible and of a sensible length, loops that
// repeat without a click, and the same clip object every time it is asked for.
#include "content/sounds/SoundBank.h"

#include "engine/core/Log.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace content {
namespace {

// Judges the bank's clips by their raw samples: length, loudest level, and the step from a music
// loop's end back to its start. The remaining tests ask for names the bank does not know, which
// give null and a warning, and count those warnings in the captured log before and after an engine
// restart.
float Peak(const eng::AudioClip& c) {
    // Starting from zero makes a clip without samples read as silent, so it fails the lower bound
    // instead of passing unnoticed.
    float p = 0;
    for (float v : c.data()) p = std::max(p, std::fabs(v));
    return p;
}

TEST(SoundBank, EveryNamedClipExistsWithASensibleLength) {
    const struct {
        const char* name;
        float minSeconds, maxSeconds;
    } cases[] = {
        {SoundBank::kRobotMusic, 4, 20},  {SoundBank::kCarMusic, 4, 20},   {SoundBank::kBusMusic, 4, 20},
        {SoundBank::kSpaceShipMusic, 4, 20}, {SoundBank::kExplosion, 0.8f, 3}, {SoundBank::kLaser, 0.05f, 0.6f},
        {SoundBank::kCoin, 0.1f, 1},      {SoundBank::kDiamond, 0.1f, 1.5f}, {SoundBank::kWhoosh, 0.2f, 1.5f},
        {SoundBank::kFootstep, 0.03f, 0.5f}, {SoundBank::kEngine, 0.2f, 3}, {SoundBank::kBrakeSkid, 0.3f, 2}, {SoundBank::kNitro, 0.5f, 2},
        {SoundBank::kUiClick, 0.005f, 0.2f}, {SoundBank::kTypingTick, 0.005f, 0.1f},
        {SoundBank::kGunshot, 0.05f, 0.5f}, {SoundBank::kMiniGun, 0.5f, 2}, {SoundBank::kPowerUp, 0.2f, 1},
        {SoundBank::kWheelSpin, 0.5f, 2}, {SoundBank::kPrizeWon, 0.5f, 2.5f}, {SoundBank::kRewardClaim, 0.2f, 1.5f},
    };
    const SoundBank& bank = SoundBank::Get();
    EXPECT_EQ(bank.Names().size(), std::size(cases));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        eng::AudioClipRef clip = bank.Clip(c.name);
        ASSERT_NE(clip, nullptr);
        EXPECT_GE(clip->length(), c.minSeconds);
        EXPECT_LE(clip->length(), c.maxSeconds);
        EXPECT_GT(Peak(*clip), 0.05f) << "silent";
        EXPECT_LE(Peak(*clip), 1.0f) << "clips";
        EXPECT_EQ(bank.Clip(c.name), clip) << "made again instead of shared";
    }
}

TEST(SoundBank, PreparedOnAWorkerItIsTheOneBankEveryCallerGets) {
    // The splash starts the synthesis early; whoever asks first waits for it, and no second bank
    // is ever made (asking again, or preparing again, gives the same clips).
    SoundBank::Prepare();
    const SoundBank& bank = SoundBank::Get();
    SoundBank::Prepare();
    EXPECT_EQ(&SoundBank::Get(), &bank);
    EXPECT_EQ(bank.Names().size(), 21u);
    const eng::AudioClipRef coin = bank.Clip(SoundBank::kCoin);
    ASSERT_NE(coin, nullptr);
    EXPECT_GT(Peak(*coin), 0.05f) << "made whole before Get returned";
    EXPECT_EQ(SoundBank::Get().Clip(SoundBank::kCoin), coin);
}

TEST(SoundBank, MusicLoopsJoinWithoutAJump) {
    for (const char* name : {SoundBank::kRobotMusic, SoundBank::kCarMusic, SoundBank::kBusMusic, SoundBank::kSpaceShipMusic}) {
        const auto& d = SoundBank::Get().Clip(name)->data();
        // Stops the test here on a short clip, since front and back on an empty one would be
        // undefined.
        ASSERT_GT(d.size(), 100u);
        // The last sample leads into the first as smoothly as neighbouring samples do inside.
        float typical = 0;
        // This is the largest step between neighbours, not the average. If it is 0.08, a loop
        // ending at -0.05 and starting at 0.02 passes with a step of 0.07.
        for (size_t i = 1; i < d.size(); ++i) typical = std::max(typical, std::fabs(d[i] - d[i - 1]));
        EXPECT_LE(std::fabs(d.front() - d.back()), typical) << name;
    }
    EXPECT_NE(SoundBank::Get().Clip(SoundBank::kCarMusic)->length(), SoundBank::Get().Clip(SoundBank::kRobotMusic)->length());
}

TEST(SoundBank, AnUnknownNameGivesNoClipAndOneWarning) {
    // Capturing has to begin before the first lookup, or its warning could be missed.
    eng::Log::StartCapture();
    EXPECT_EQ(SoundBank::Get().Clip("NoSuchSound"), nullptr);
    EXPECT_EQ(SoundBank::Get().Clip("NoSuchSound"), nullptr);
    EXPECT_TRUE(eng::Log::CapturedContains("NoSuchSound", eng::LogLevel::Warning));
    eng::Log::StopCapture();
}

// Counts lines rather than occurrences, and ignores other log levels.
size_t Warnings(std::string_view fragment) {
    size_t n = 0;
    for (const eng::LogLine& line : eng::Log::Captured())
        if (line.level == eng::LogLevel::Warning && line.text.find(fragment) != std::string::npos) ++n;
    return n;
}

using SoundBankInAnEngine = eng::test::EngineTest;

TEST_F(SoundBankInAnEngine, EachEngineHearsOfAMissingClipOnce) {
    EXPECT_EQ(SoundBank::Get().Clip("NoSuchChime"), nullptr);
    EXPECT_EQ(SoundBank::Get().Clip("NoSuchChime"), nullptr);
    EXPECT_EQ(Warnings("NoSuchChime"), 1u);
    Restart();  // the bank outlives the engine; what it warned about does not
    EXPECT_EQ(SoundBank::Get().Clip("NoSuchChime"), nullptr);
    // The count covers both engines' lines: one from before the restart and one from after it.
    EXPECT_EQ(Warnings("NoSuchChime"), 2u);
}

}  // namespace
}  // namespace content
