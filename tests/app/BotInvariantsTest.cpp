// The bot's watch on a stuck game: a run whose game time stands still, or whose full-screen ad
// never closes, must not be summed up as ok.
#include "app/BotInvariants.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"

#include <string>
#include <vector>

namespace {

class BotInvariantsTest : public eng::test::EngineTest {
protected:
    // Runs `seconds` of real time at `timeScale`, checking every frame; false once a rule broke.
    bool Run(app::BotInvariants& checks, double seconds, float timeScale) {
        eng::Time::timeScale = timeScale;
        const int frames = static_cast<int>(seconds * 60);
        for (int i = 0; i < frames; ++i) {
            Tick();
            if (!checks.Check(++frame)) return false;
        }
        return true;
    }
    long frame = 0;
};

TEST_F(BotInvariantsTest, AGameThatStandsStillTooLongIsAFailedRun) {
    struct Stretch {
        double seconds;
        float timeScale;
    };
    struct Case {
        const char* name;
        std::vector<Stretch> stretches;
        bool ok;
    };
    const Case cases[] = {
        {"a minute of play", {{60, 1.0f}}, true},
        {"a result panel read for a while", {{10, 1.0f}, {25, 0.0f}, {10, 1.0f}}, true},
        {"two long pauses with play between", {{25, 0.00001f}, {1, 1.0f}, {25, 0.0f}}, true},
        {"time stopped for good", {{5, 1.0f}, {35, 0.0f}}, false},
        {"the pause panel's crawl for good", {{35, 0.00001f}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        app::BotInvariants checks;
        bool ok = true;
        for (const Stretch& s : c.stretches) ok = ok && Run(checks, s.seconds, s.timeScale);
        EXPECT_EQ(ok, c.ok) << checks.problem();
        if (!c.ok) EXPECT_NE(checks.problem().find("stood still"), std::string::npos) << checks.problem();
        eng::Time::timeScale = 1.0f;
    }
}

TEST_F(BotInvariantsTest, AFullScreenAdThatNeverClosesIsAFailedRun) {
    // The ad covers a game that goes on running (as an ad that forgot to pause it would).
    eng::GameObject& ads = eng::GameObject::Create("DemoAds");
    eng::GameObject& screen = eng::GameObject::Create("FullScreen", ads.transform());
    app::BotInvariants checks;
    EXPECT_TRUE(Run(checks, 50, 1.0f));
    screen.SetActive(false);
    EXPECT_TRUE(Run(checks, 1, 1.0f)) << "closing it starts the count again";
    screen.SetActive(true);
    EXPECT_FALSE(Run(checks, 65, 1.0f));
    EXPECT_NE(checks.problem().find("full-screen ad"), std::string::npos) << checks.problem();
}

}  // namespace
