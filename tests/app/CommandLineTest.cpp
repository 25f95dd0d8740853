// The command line: good options are read, bad ones are refused with a message that says why.
#include "app/CommandLine.h"

#include <gtest/gtest.h>

namespace {

// Flags and options with values are interleaved on purpose: if --headless swallowed an argument or
// --seed failed to, the options after it would be misread.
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
    // This has to be an ASSERT, because the next lines index element 0 and must not run on an
    // empty list.
    ASSERT_EQ(r.options.settings.size(), 1u);
    EXPECT_EQ(r.options.settings[0].first, "ads.demo.fillRate");
    EXPECT_EQ(r.options.settings[0].second, "0");
}

TEST(CommandLine, RefusesBadInputWithAReason) {
    struct Case {
        std::vector<std::string> args;
        std::string fragment;
    };
    // The --frames values cover no digits, a sign and trailing text. "--data-dir" followed by
    // "--headless" shows that an option name is not accepted as a value, while an empty string
    // does count as a value and is refused with a different message.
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
    };
    for (const Case& c : cases) {
        const auto r = app::ParseCommandLine(c.args);
        // Matching a fragment leaves the rest of the wording free to change. Each case needs at
        // least one argument, since front() names it on failure.
        EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.args.front() << " gave \"" << r.error << "\"";
    }
}

}  // namespace
