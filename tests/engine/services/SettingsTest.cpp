// Settings: which layer wins, what the file parser accepts, and the typed readers.
#include "engine/services/Settings.h"

#include "support/TempDir.h"
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

// Fills the layers of the static Settings store (defaults, file, overrides) and reads them back
// through the plain and typed getters. The store outlives a test, so the fixture resets it on both
// sides. Log capture runs alongside, because refused input shows up as a warning as well as in the
// returned value. File tests write settings.ini into a scratch folder and pass that folder to
// Load.
class SettingsTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Settings::Reset();
        eng::Log::StartCapture();
    }
    void TearDown() override {
        eng::Log::StopCapture();
        eng::Settings::Reset();
    }
    // Counts warnings since capture last started, so a test that restarts capture also restarts
    // this count.
    int Warnings() const {
        int count = 0;
        for (const eng::LogLine& line : eng::Log::Captured()) count += line.level == eng::LogLevel::Warning;
        return count;
    }
    eng::test::TempDir dir;
};

TEST_F(SettingsTest, OverrideBeatsFileBeatsDefaultInAnyOrder) {
    struct Case {
        bool byDefault, inFile, overridden;
        std::optional<std::string> expected;
    };
    const Case cases[] = {
        {false, false, false, std::nullopt},
        {true, false, false, "default"},
        {true, true, false, "file"},
        {false, true, false, "file"},
        {true, false, true, "override"},
        {true, true, true, "override"},
        {false, false, true, "override"},
    };
    for (const Case& c : cases) {
        // Runs each case with the override made before loading and again after it, since Load must
        // not wipe an override that is already there.
        for (bool overrideFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << c.byDefault << c.inFile << c.overridden << " overrideFirst=" << overrideFirst);
            eng::Settings::Reset();
            // A file is written even when the key should be missing from it, so Load succeeds in
            // every case and only the key's presence changes.
            dir.Write(eng::Settings::FileName, c.inFile ? "links.privacy = file\n" : "other = x\n");
            if (overrideFirst && c.overridden) eng::Settings::Override("links.privacy", "override");
            EXPECT_TRUE(eng::Settings::Load(dir.path()));
            // The default is set after the file has loaded, which shows that the layer decides the
            // winner and not the order of the calls.
            if (c.byDefault) eng::Settings::SetDefault("links.privacy", "default");
            if (!overrideFirst && c.overridden) eng::Settings::Override("links.privacy", "override");
            EXPECT_EQ(eng::Settings::Get("links.privacy"), c.expected);
            EXPECT_EQ(eng::Settings::GetOr("links.privacy", "fallback"), c.expected.value_or("fallback"));
        }
    }
}

TEST_F(SettingsTest, FileLinesAreParsedAndBadOnesSkippedWithAWarning) {
    // The first line starts with a byte order mark, which must be removed for the # to be seen;
    // otherwise that line would add a fourth warning. The first two lines end in CRLF, and the
    // carriage return must not stay in the value. A # or a second = inside a value is kept.
    dir.Write(eng::Settings::FileName,
              "\xEF\xBB\xBF# links shown in the menu\r\n"
              "links.moreGames = https://example.org/games?a=1#top\r\n"
              "\n"
              "   # indented comment\n"
              "this line has no equals sign\n"
              "= nokey\n"
              "two words = x\n"
              "  spaced.key\t=\t  padded value  \n"
              "empty.value =\n"
              "spaced.key = later line wins\n");
    EXPECT_TRUE(eng::Settings::Load(dir.path()));

    EXPECT_EQ(eng::Settings::Get("links.moreGames"), "https://example.org/games?a=1#top");
    EXPECT_EQ(eng::Settings::Get("spaced.key"), "later line wins");
    // A key with nothing after the equals sign is present and empty, which differs from the
    // nullopt of an absent key.
    EXPECT_EQ(eng::Settings::Get("empty.value"), "");
    EXPECT_EQ(eng::Settings::Get("two words"), std::nullopt);
    EXPECT_EQ(eng::Settings::Get("# links shown in the menu"), std::nullopt);
    EXPECT_EQ(Warnings(), 3);
    EXPECT_TRUE(eng::Log::CapturedContains("settings.ini:5", eng::LogLevel::Warning));
    EXPECT_TRUE(eng::Log::CapturedContains("settings.ini:7", eng::LogLevel::Warning));

    // Loading again replaces what the file gave; a missing file leaves only defaults.
    EXPECT_FALSE(eng::Settings::Load(dir.path() / "missing"));
    EXPECT_EQ(eng::Settings::Get("links.moreGames"), std::nullopt);
}

TEST_F(SettingsTest, CommandLineAssignments) {
    EXPECT_TRUE(eng::Settings::OverrideFromText("app.identifier=com.example.test"));
    // The split is at the first equals sign and both sides are trimmed, so the value keeps its own
    // "=a=b".
    EXPECT_TRUE(eng::Settings::OverrideFromText("links.store = market://details?id=a=b"));
    EXPECT_FALSE(eng::Settings::OverrideFromText("no-equals"));
    EXPECT_FALSE(eng::Settings::OverrideFromText("=value"));
    EXPECT_EQ(eng::Settings::Get("app.identifier"), "com.example.test");
    EXPECT_EQ(eng::Settings::Get("links.store"), "market://details?id=a=b");
    EXPECT_EQ(Warnings(), 2);
}

TEST_F(SettingsTest, TypedReadersFallBackOnTextsThatAreNotThatType) {
    struct Case {
        const char* value;
        int asInt;    // with fallback -1
        float asFloat;  // with fallback -1
        int asBool;   // 1 true, 0 false, -1 the fallback (tested with both fallbacks)
    };
    // The whole text must fit the type: "4x" is not read as 4, and "0.25" is no int. 99999999999
    // is too large for a 32-bit int but fine as a float. Spaces around a number are accepted.
    const Case cases[] = {
        {"42", 42, 42.0f, -1},
        {"-7", -7, -7.0f, -1},
        {"+3", 3, 3.0f, -1},
        {" 12 ", 12, 12.0f, -1},
        {"0.25", -1, 0.25f, -1},
        {"1", 1, 1.0f, 1},
        {"0", 0, 0.0f, 0},
        {"4x", -1, -1.0f, -1},
        {"", -1, -1.0f, -1},
        {"99999999999", -1, 99999999999.0f, -1},
        {"TRUE", -1, -1.0f, 1},
        {"off", -1, -1.0f, 0},
        {"Yes", -1, -1.0f, 1},
        {"maybe", -1, -1.0f, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        eng::Settings::Override("value", c.value);
        EXPECT_EQ(eng::Settings::GetInt("value", -1), c.asInt);
        EXPECT_FLOAT_EQ(eng::Settings::GetFloat("value", -1.0f), c.asFloat);
        // Reading with both fallbacks tells a real answer from a fallback: "maybe" gives false and
        // then true, while "off" gives false both times.
        EXPECT_EQ(eng::Settings::GetBool("value", false), c.asBool == 1);
        EXPECT_EQ(eng::Settings::GetBool("value", true), c.asBool != 0);
    }
    EXPECT_EQ(eng::Settings::GetInt("absent", 5), 5);
    EXPECT_TRUE(eng::Settings::GetBool("absent", true));
    EXPECT_TRUE(eng::Log::CapturedContains("\"value\" is \"4x\"", eng::LogLevel::Warning));
}

TEST_F(SettingsTest, NonFiniteFloatsAreRejectedAndTheFallbackKept) {
    // A delay of NaN never elapses and an infinite one never ends: both stop the game for good.
    for (const char* text : {"nan", "NaN", "-nan", "inf", "-inf", "infinity", "+inf", "1e999"}) {
        SCOPED_TRACE(text);
        // A fresh capture makes each text produce its own warning, although the key stays the
        // same.
        eng::Log::StartCapture();
        eng::Settings::Override("ads.demo.closeDelay", text);
        EXPECT_EQ(eng::Settings::GetFloat("ads.demo.closeDelay", 3.0f), 3.0f);
        EXPECT_TRUE(eng::Log::CapturedContains("\"ads.demo.closeDelay\" is", eng::LogLevel::Warning));
    }
    // The loop above already reported "nan" for this key, so three more reads add no warning, even
    // though other bad values were set in between.
    eng::Log::StartCapture();
    eng::Settings::Override("ads.demo.closeDelay", "nan");
    for (int read = 0; read < 3; ++read) EXPECT_EQ(eng::Settings::GetFloat("ads.demo.closeDelay", 3.0f), 3.0f);
    EXPECT_EQ(Warnings(), 0) << "a bad value already reported is not reported again on every read";
    eng::Settings::Override("ads.demo.closeDelay", "1e30");
    EXPECT_EQ(eng::Settings::GetFloat("ads.demo.closeDelay", 3.0f), 1e30f) << "large but finite is a number";
}

}  // namespace
