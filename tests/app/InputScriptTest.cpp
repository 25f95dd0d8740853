// The --script file: every command is read, a bad line is refused with its line number, and a
// played script reaches the game's input at the times it names.
#include "app/InputScript.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

#include <gtest/gtest.h>

namespace {

using Kind = app::ScriptStep::Kind;

// Adjacent string literals join into one nine-line text that mixes a comment, a blank line, a
// Windows line ending, extra spaces and a last line without a newline.
TEST(InputScript, ReadsEveryCommand) {
    const auto parsed = app::ParseInputScript(
        "# a soak run\n"
        "\n"
        "1.5 tap MainMenu/Play Button\r\n"
        "  2   axis Vertical -0.5\n"
        "2 press left ctrl\n"
        "3 release left ctrl\n"
        "3.25 mouse 40 -2\n"
        "4 clear\n"
        "60 quit",
        "soak.txt");
    ASSERT_EQ(parsed.error, "");
    // Nine lines give seven steps, since the comment and the blank line give none. It is an ASSERT
    // because the indexing below would read past the end of a shorter vector.
    ASSERT_EQ(parsed.steps.size(), 7u);
    EXPECT_EQ(parsed.steps[0].kind, Kind::Tap);
    // The source line ends in \r\n, so an exact match also proves that the carriage return is not
    // kept as part of the name.
    EXPECT_EQ(parsed.steps[0].name, "MainMenu/Play Button") << "a path may hold spaces";
    EXPECT_DOUBLE_EQ(parsed.steps[0].at, 1.5);
    EXPECT_EQ(parsed.steps[0].line, 3);
    EXPECT_EQ(parsed.steps[1].kind, Kind::Axis);
    EXPECT_EQ(parsed.steps[1].name, "Vertical");
    EXPECT_FLOAT_EQ(parsed.steps[1].x, -0.5f);
    EXPECT_EQ(parsed.steps[2].name, "left ctrl");
    EXPECT_EQ(parsed.steps[3].kind, Kind::Release);
    EXPECT_FLOAT_EQ(parsed.steps[4].y, -2.0f);
    EXPECT_EQ(parsed.steps[5].kind, Kind::Clear);
    EXPECT_EQ(parsed.steps[6].kind, Kind::Quit);
    EXPECT_EQ(parsed.steps[6].line, 9);
}

TEST(InputScript, ABadLineIsRefusedWithItsFileAndLine) {
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"1 tap A\nsoon tap B", "bot.txt:2: \"soon\" is not a time"},
        {"-1 tap A", "bot.txt:1: \"-1\" is not a time"},
        {"nan tap A", "bot.txt:1: \"nan\" is not a time"},
        {"5 tap A\n# later\n4 tap B", "bot.txt:3: time 4 comes before the line above (5)"},
        {"1 jump", "bot.txt:1: unknown command \"jump\""},
        {"1", "bot.txt:1: unknown command \"\""},
        {"1 tap", "bot.txt:1: tap needs an object path"},
        {"1 axis Vertical", "bot.txt:1: axis needs a name and a value"},
        {"1 axis Vertical fast", "bot.txt:1: axis needs a name and a value"},
        {"1 axis Vertical 2", "bot.txt:1: axis value 2 is outside -1..1"},
        {"1 axis Vertical inf", "bot.txt:1: axis needs a name and a value"},
        {"1 press", "bot.txt:1: press needs a key"},
        {"1 press jumpkey", "bot.txt:1: \"jumpkey\" is not a key name"},
        {"1 mouse 4", "bot.txt:1: mouse needs two pixel numbers"},
        {"1 quit now", "bot.txt:1: quit takes nothing after it"},
    };
    for (const Case& c : cases) {
        const auto parsed = app::ParseInputScript(c.text, "bot.txt");
        // rfind with start position 0 can match only at the very beginning, so this is a prefix
        // test: the message may go on after the expected words.
        EXPECT_EQ(parsed.error.rfind(c.error, 0), 0u) << c.text << " gave \"" << parsed.error << "\"";
        EXPECT_TRUE(parsed.steps.empty()) << "a script with a bad line plays nothing";
    }
    EXPECT_NE(app::LoadInputScript("/no/such/script.txt").error.find("cannot read the script"), std::string::npos);
}

class InputScriptPlay : public eng::test::EngineTest {};

TEST_F(InputScriptPlay, StepsReachTheGameAtTheirTimes) {
    eng::Canvas& canvas = eng::CreateCanvas("Canvas");
    eng::Button& play = eng::CreateButton("PlayButton", canvas.transform(), "Play");
    int clicks = 0;
    play.onClick.AddListener([&] { ++clicks; });

    // The steps cover a tap, a held axis and key, their release, and a quit followed by one more
    // tap that must never play.
    app::ScriptPlayer script(app::ParseInputScript("0.5 tap Canvas/PlayButton\n"
                                                   "1 axis Vertical 1\n"
                                                   "1 press space\n"
                                                   "2 clear\n"
                                                   "3 quit\n"
                                                   "4 tap Canvas/PlayButton\n",
                                                   "t")
                                 .steps);
    double elapsed = 0;
    // The argument is a point on the script's clock, not a duration. The elapsed time is captured
    // by reference and carries over, so runUntil(0.6) after runUntil(0.45) plays only the 9 frames
    // between them.
    auto runUntil = [&](double seconds) {
        // The small slack absorbs the rounding of many added sixtieths, which could otherwise let
        // one extra frame through at the boundary.
        while (elapsed < seconds - 1e-9 && !script.quitRequested()) {
            // The script goes first, so the input it sends is in place when the frame runs.
            script.BeforeFrame(elapsed);
            Tick();
            elapsed += 1.0 / 60.0;
        }
    };
    runUntil(0.45);
    EXPECT_EQ(clicks, 0);
    runUntil(0.6);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(eng::Input::GetAxisRaw("Vertical"), 0.0f);
    runUntil(1.5);
    EXPECT_EQ(eng::Input::GetAxisRaw("Vertical"), 1.0f);
    EXPECT_TRUE(eng::Input::GetKey("space"));
    runUntil(2.5);
    EXPECT_EQ(eng::Input::GetAxisRaw("Vertical"), 0.0f) << "clear lets go of axes";
    EXPECT_FALSE(eng::Input::GetKey("space")) << "and of keys";
    // Ten seconds is only an upper limit: the loop stops by itself once the quit step at 3 has
    // been played, which the check on the elapsed time confirms to within three frames.
    runUntil(10);
    EXPECT_TRUE(script.quitRequested());
    EXPECT_NEAR(elapsed, 3.0, 0.05);
    EXPECT_EQ(clicks, 1) << "nothing after quit runs";
    // The tap at 4 is still waiting, so a script that was told to quit does not count as finished.
    EXPECT_FALSE(script.finished());
}

}  // namespace
