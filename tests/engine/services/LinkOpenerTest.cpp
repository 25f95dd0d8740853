// The link opener: only addresses from settings, only web and store schemes.
#include "engine/services/LinkOpener.h"

#include "engine/core/Log.h"
#include "engine/services/Settings.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <string>
#include <vector>

namespace {

using eng::LinkOpener;
using eng::Settings;

// Puts an address into the settings, asks LinkOpener to open it by its key, and looks at what
// reached the handler and the log. The handler is shared state: SetUp installs one that records
// into the fixture, and TearDown removes it before the fixture is destroyed, since it captures
// this. The headless test removes it early to reach the built-in behaviour.
class LinkOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Settings::Reset();
        eng::Log::StartCapture();
        LinkOpener::SetHandler([this](const std::string& address) {
            opened.push_back(address);
            return handlerResult;
        });
    }
    void TearDown() override {
        LinkOpener::SetHandler({});
        eng::Log::StopCapture();
        Settings::Reset();
    }
    std::vector<std::string> opened;
    // What the recording handler answers; a test can clear it to act as a platform that failed to
    // open the link.
    bool handlerResult = true;
};

TEST_F(LinkOpenerTest, OpensOnlyWebAndStoreAddressesFromSettings) {
    struct Case {
        const char* address;
        bool opens;
    };
    // Schemes match in any letter case, but a space or newline anywhere refuses the address. The
    // leading space shows that it is not trimmed first.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"http://example.org", true},
        {"market://details?id=com.ironshift.game", true},
        {"HTTPS://EXAMPLE.ORG", true},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"ftp://example.org", false},
        {"https:", false},
        {"//example.org", false},
        {"example.org", false},
        {" https://example.org", false},
        {"https://example.org/a b", false},
        {"https://example.org/\n--flag", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        opened.clear();
        // Starts a fresh capture for each case, so a warning from an earlier refusal cannot count
        // for a later one.
        eng::Log::StartCapture();
        Settings::Override("links.privacy", c.address);
        EXPECT_EQ(LinkOpener::OpenSetting("links.privacy"), c.opens);
        // The handler must receive the address exactly as configured, with upper case left alone,
        // and must not be called at all for a refused one.
        EXPECT_EQ(opened, c.opens ? std::vector<std::string>{c.address} : std::vector<std::string>{});
        EXPECT_EQ(eng::Log::CapturedContains("link:", eng::LogLevel::Warning), !c.opens);
    }
}

TEST_F(LinkOpenerTest, UnknownSettingIsRefused) {
    EXPECT_FALSE(LinkOpener::OpenSetting("links.nothing"));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(eng::Log::CapturedContains("links.nothing", eng::LogLevel::Warning));
}

TEST_F(LinkOpenerTest, HandlersAnswerIsReturned) {
    Settings::SetDefault("links.moreGames", "https://example.org/games");
    // The address is allowed and does reach the handler, so a false result can also mean that
    // opening failed, not just that the address was refused.
    handlerResult = false;
    EXPECT_FALSE(LinkOpener::OpenSetting("links.moreGames"));
    EXPECT_EQ(opened, std::vector<std::string>{"https://example.org/games"});
}

TEST_F(LinkOpenerTest, HeadlessRunLogsTheAddressInsteadOfOpeningIt) {
    // With video running the default path could really open the link, so the test stops here
    // unless SDL video is off.
    ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
    LinkOpener::SetHandler({});
    Settings::SetDefault("links.moreGames", "https://example.org/games");
    EXPECT_TRUE(LinkOpener::OpenSetting("links.moreGames"));
    EXPECT_TRUE(eng::Log::CapturedContains("https://example.org/games", eng::LogLevel::Info));
}

}  // namespace
