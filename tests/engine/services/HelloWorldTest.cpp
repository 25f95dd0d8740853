// The engine services in one short story, as the app and the game use them.
#include "engine/services/Analytics.h"
#include "engine/services/Application.h"
#include "engine/services/DateTime.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Network.h"
#include "engine/services/Settings.h"

#include <gtest/gtest.h>

namespace {

TEST(ServicesTest, HelloWorld) {
    // The app: defaults in code, then settings.ini, then `--set`.
    eng::Settings::Reset();
    eng::Settings::SetDefault("links.privacy", "https://example.org/privacy");
    eng::Settings::OverrideFromText("app.identifier=com.example.hello");
    eng::Network::SetOverride(false);  // `--offline`

    // The game: a level starts, the player checks the clock and reads the privacy policy.
    eng::Analytics::ClearCaptured();
    eng::Analytics::ProgressionEvent(eng::ProgressionStatus::Start, "Level Based 0 Started");
    const eng::DateTime claimed = eng::DateTime::Now();
    const std::string saved = claimed.ToRoundTrip();
    const eng::TimeSpan left = eng::DateTime::ParseRoundTrip(saved)->AddHours(24) - claimed;
    std::string opened;
    eng::LinkOpener::SetHandler([&](const std::string& address) {
        opened = address;
        return true;
    });

    EXPECT_EQ(eng::Analytics::Captured().at(0).text, "Level Based 0 Started");
    EXPECT_FALSE(eng::Network::IsReachable());
    EXPECT_EQ(eng::FormatHms(left - eng::TimeSpan::FromSeconds(1)), "23:59:59");
    EXPECT_TRUE(eng::LinkOpener::OpenSetting("links.privacy"));
    EXPECT_EQ(opened, "https://example.org/privacy");
    EXPECT_EQ(eng::Application::identifier(), "com.example.hello");

    eng::LinkOpener::SetHandler({});
    eng::Network::SetOverride(std::nullopt);
    eng::Analytics::ClearCaptured();
    eng::Settings::Reset();
}

}  // namespace
