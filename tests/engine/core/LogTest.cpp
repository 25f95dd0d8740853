// Saying a line once, and the check macro that fails loudly in debug.
#include "engine/core/Check.h"
#include "engine/core/Log.h"
#include "support/EngineFixture.h"

#include <algorithm>

namespace {

using LogOnce = eng::test::EngineTest;

// Counts captured lines that contain the fragment. The number matters here, since finding a line
// would not tell one warning from three.
size_t Said(std::string_view fragment) {
    const auto lines = eng::Log::Captured();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const eng::LogLine& l) {
        return l.text.find(fragment) != std::string::npos;
    }));
}

TEST_F(LogOnce, AKeyIsSaidOnceUntilItsPrefixIsForgottenOrANewEngineStarts) {
    // Nine calls with three keys leave three lines. Boom and Hiss share one format string, so it
    // is the key that decides what counts as a repeat.
    for (int i = 0; i < 3; ++i) {
        eng::Log::WarnOnce("bank:Boom", "no clip named {}", "Boom");
        eng::Log::WarnOnce("bank:Hiss", "no clip named {}", "Hiss");
        eng::Log::ErrorOnce("prefs:bad", "bad prefs file");
    }
    EXPECT_EQ(Said("no clip named Boom"), 1u);
    EXPECT_EQ(Said("no clip named Hiss"), 1u);
    EXPECT_EQ(Said("bad prefs file"), 1u);

    eng::Log::ResetOnce("bank:");  // forgets that prefix only
    eng::Log::WarnOnce("bank:Boom", "no clip named {}", "Boom");
    eng::Log::ErrorOnce("prefs:bad", "bad prefs file");
    EXPECT_EQ(Said("no clip named Boom"), 2u);
    EXPECT_EQ(Said("bad prefs file"), 1u);

    Restart();  // each engine hears its own warnings, so a test never depends on the one before
    // The count below is 1 again, not 2: the lines captured before the restart are no longer in
    // the list.
    eng::Log::StartCapture();
    eng::Log::ErrorOnce("prefs:bad", "bad prefs file");
    EXPECT_EQ(Said("bad prefs file"), 1u);
}

// In a release build an odd n gives -1, while in a debug build the failed check ends the process.
int Halve(int n) {
    ENG_CHECK_OR_RETURN_V(n % 2 == 0, -1, "Halve({}): give an even number", n);
    return n / 2;
}

TEST_F(LogOnce, AFailedCheckStopsADebugBuildWithItsMessageAndLogsOnceInRelease) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EQ(Halve(8), 4);
    EXPECT_FALSE(HasErrorLog()) << "a check that holds says nothing";
#ifdef NDEBUG
    EXPECT_EQ(Halve(3), -1);
    // The message would now say 5 instead of 3, yet the count stays at 1: the limit goes by the
    // check, not by the finished text.
    EXPECT_EQ(Halve(5), -1);
    EXPECT_EQ(Said("give an even number"), 1u);
#else
    // EXPECT_DEATH runs the call in a child process, so the test itself goes on. The pattern
    // covers the message, the condition's text and the place in the source.
    EXPECT_DEATH(Halve(3), "Halve\\(3\\): give an even number \\(n % 2 == 0 failed at .*LogTest.cpp:[0-9]+\\)");
#endif
}

}  // namespace
