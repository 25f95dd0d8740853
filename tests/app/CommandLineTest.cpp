// The command line: good options are read, bad ones are refused with a message that says why.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Passes argument lists, without a program name, straight to the parser and inspects the result
// without starting the app. An empty error means the options may be read; otherwise the error text
// must give the reason. Accepted lists are checked field by field, refused ones against a table of
// message fragments.
TEST(CommandLine, ReadsTheOptionsABotRunUses) {
    const auto r = app::ParseCommandLine({"--headless", "--frames", "600", "--data-dir", "/tmp/x", "--seed", "7",
                                          "--set", "ads.demo.fillRate=0", "--bot", "--size", "1920x1080"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.headless);
    EXPECT_TRUE(r.options.bot);
    EXPECT_EQ(r.options.frames, 600);
    EXPECT_EQ(r.options.dataDir, "/tmp/x");
    EXPECT_EQ(r.options.seed, 7u);
    EXPECT_EQ(r.options.width, 1920);
    ASSERT_EQ(r.options.settings.size(), 1u);
    // The setting is split at the equals sign, and the dots stay part of the key.
    EXPECT_EQ(r.options.settings[0].first, "ads.demo.fillRate");
    EXPECT_EQ(r.options.settings[0].second, "0");
    // Mode 0 is a valid choice, so having no mode must be distinct from 0.
    EXPECT_FALSE(r.options.botMode);
}

TEST(CommandLine, ReadsTheModeAndTheClockOfAHeldBotRun) {
    const auto r = app::ParseCommandLine(
        {"--headless", "--bot-mode", "8", "--bot-wins", "2", "--game-seconds", "1800", "--frame-step", "0.05"});
    ASSERT_EQ(r.error, "");
    EXPECT_TRUE(r.options.bot) << "a mode for the bot implies the bot";
    EXPECT_EQ(r.options.botMode, 8);
    EXPECT_EQ(r.options.botWins, 2);
    EXPECT_EQ(r.options.gameSeconds, 1800.0);
    EXPECT_DOUBLE_EQ(r.options.frameStep, 0.05);
    // Without the option, a frame lasts a sixtieth of a second.
    EXPECT_DOUBLE_EQ(app::ParseCommandLine({"--headless"}).options.frameStep, 1.0 / 60.0);
}

TEST(CommandLine, RefusesBadInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    // Each list should break just the rule it names: --bot stands before a zero --bot-wins, and
    // --headless before a bad --game-seconds, so that the missing companion is not what gets
    // reported. "5x" begins with a valid number, so the whole text must be read, and "nan" and
    // "inf" need a check beyond plain number parsing. An option in the place of a value counts as
    // a missing value, while an empty string gets its own message.
    const Case cases[] = {
        {{"--bogus"}, "unknown option \"--bogus\""},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "ten"}, "positive whole number"},
        {{"--frames", "-3"}, "positive whole number"},
        {{"--frames", "5x"}, "positive whole number"},
        {{"--seconds", "0"}, "positive number"},
        {{"--size", "100x100"}, "at least 320x240"},
        {{"--set", "novalue"}, "KEY=VALUE"},
        {{"--data-dir", "--headless"}, "--data-dir needs a value"},
        {{"--headless", "--screenshot", "a.png"}, "needs a window"},
        {{"--data-dir", ""}, "--data-dir needs a folder"},
        {{"--script", ""}, "--script needs a file name"},
        {{"--screenshot", ""}, "--screenshot needs a file name"},
        {{"--bot-mode", "9"}, "mode number from 0 to 8, not \"9\""},
        {{"--bot-mode", "-1"}, "mode number from 0 to 8"},
        {{"--bot-mode", "two"}, "mode number from 0 to 8, not \"two\""},
        {{"--bot-mode", "1.5"}, "mode number from 0 to 8"},
        {{"--bot-mode"}, "--bot-mode needs a value"},
        {{"--bot", "--bot-wins", "0"}, "--bot-wins needs a positive whole number"},
        {{"--bot-wins", "1"}, "--bot-wins needs --bot or --bot-mode"},
        {{"--headless", "--game-seconds", "0"}, "--game-seconds needs a positive number"},
        {{"--headless", "--game-seconds", "nan"}, "--game-seconds needs a positive number"},
        {{"--headless", "--game-seconds", "inf"}, "--game-seconds needs a positive number"},
        {{"--game-seconds", "60"}, "--game-seconds needs --headless"},
        {{"--headless", "--frame-step", "0.5"}, "--frame-step needs seconds from"},
        {{"--headless", "--frame-step", "0"}, "--frame-step needs seconds from"},
        {{"--frame-step", "0.02"}, "--frame-step needs --headless"},
    };
    for (const Case& c : cases) {
        const auto r = app::ParseCommandLine(c.args);
        // An accepted list fails here too, since its empty error contains no fragment. The message
        // uses the first argument, so a case needs at least one.
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.args.front() << " gave \"" << r.error << "\"";
    }
}

}  // namespace
