// The countdown pop-up before a rewarded interstitial and the cross-promotion icon: the pop-up
// counts 2..., 1..., 0... in game time, then asks the right handler for the ad and hides;
// cancelling restarts the count. The icon opens the address setting of the icon it shows.
#include "game/ads/IconAdScrpt.h"
#include "game/ads/RewardedInterstitialHandler.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "support/GameFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace game::test {
namespace {

/// A stand-in for a powers handler: records which refill operations reached it.
class RefillJournal final : public eng::Behaviour {
public:
    // Kept in order of arrival and compared whole, so a repeated or unexpected refill fails a test
    // just as a missing one does.
    std::vector<std::string> calls;
    // The pop-up cannot know this test class, so the names in the table are its link to the
    // methods: they must match what the pop-up calls letter for letter. The table is static, so
    // the returned reference stays valid after the call.
    const eng::OpTable& Ops() const override {
        static const eng::OpTable table{
            eng::Op("ShowRewardedIntersitialForHealth", &RefillJournal::Health),
            eng::Op("ShowRewardedInterstitialPopupForNitroFill", &RefillJournal::Nitro),
            eng::Op("OnCancelNitroPopupClick", &RefillJournal::Cancel),
        };
        return table;
    }
    void Health() { calls.push_back("health"); }
    void Nitro() { calls.push_back("nitro"); }
    void Cancel() { calls.push_back("cancel"); }
};

class RewardPopUpsTest : public eng::test::GameTest {
protected:
    // The link handler and the setting overrides are static state: left in place, they would carry
    // over into the next test.
    void TearDown() override {
        eng::LinkOpener::SetHandler({});
        eng::Settings::Reset();
        GameTest::TearDown();
    }
    // Returns the pop-up wired but switched off; the test switches it on to start the count. A
    // nitro refill has two vehicles to choose from, a health refill goes to the robot.
    RewardedInterstitialHandler& PopUp(bool nitro) {
        canvas = &eng::CreateCanvas("Canvas").gameObject();
        robot = &eng::GameObject::Create("Robot").AddComponent<RefillJournal>();
        car = &eng::GameObject::Create("Car").AddComponent<RefillJournal>();
        bus = &eng::GameObject::Create("Bus").AddComponent<RefillJournal>();
        // With the car off, the bus is the vehicle in use, so a nitro call that lands on the car
        // shows up as a wrong choice.
        car->gameObject().SetActive(false);
        eng::GameObject& go = eng::CreateUiObject("PopUp", canvas->transform()).gameObject();
        // Off before the component is added, so that it does not wake while its handlers and texts
        // are still unset.
        go.SetActive(false);
        auto& p = go.AddComponent<RewardedInterstitialHandler>();
        p._robotPowersHandler = robot;
        p._carPowersHandler = car;
        p._busPowersHandler = bus;
        (nitro ? p.shouldFillNitro : p.shouldRecoverHealth) = true;
        p.headingStr = nitro ? "NITRO" : "HEALTH";
        p.descriptionStr = "An ad in 3 seconds";
        p.headingText = &eng::CreateText("Heading", go.transform(), "");
        p.descriptionText = &eng::CreateText("Description", go.transform(), "");
        p.counterText = &eng::CreateText("Counter", go.transform(), "");
        return p;
    }
    eng::GameObject* canvas = nullptr;
    RefillJournal *robot = nullptr, *car = nullptr, *bus = nullptr;
};

TEST_F(RewardPopUpsTest, TheHealthPopUpCountsDownInGameTimeThenAsksTheRobotAndHides) {
    RewardedInterstitialHandler& p = PopUp(false);
    p.gameObject().SetActive(true);
    EXPECT_EQ(p.headingText->text, "HEALTH");
    // Readings in the middle of each second, half a second from any change of text, so rounding in
    // the frame times cannot tip them over.
    const struct {
        double at;
        const char* text;
    } counts[] = {{0.5, "2..."}, {1.5, "1..."}, {2.5, "0..."}};
    double t = 0;
    for (const auto& c : counts) {
        // The times count from the moment of showing, so each turn runs just the difference: 0.5
        // s, then 1.0, then 1.0.
        RunFor(c.at - t, 0.1);
        t = c.at;
        EXPECT_EQ(p.counterText->text, c.text) << c.at;
    }
    EXPECT_TRUE(robot->calls.empty());
    eng::Time::timeScale = 0.0f;
    // 2.5 s of the 3 are used up; 2 more real seconds would finish the count if it ignored
    // timeScale.
    RunFor(2.0, 0.1);
    EXPECT_TRUE(robot->calls.empty()) << "the count stops with the game";
    eng::Time::timeScale = 1.0f;
    RunFor(0.7, 0.1);
    EXPECT_EQ(robot->calls, std::vector<std::string>{"health"});
    EXPECT_FALSE(p.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(p.adCounter, 3.0f);
}

TEST_F(RewardPopUpsTest, CancellingTheNitroPopUpGivesTheActiveVehicleBackAndRestartsTheCount) {
    RewardedInterstitialHandler& p = PopUp(true);
    p.gameObject().SetActive(true);
    RunFor(2.0, 0.1);
    p.OnCancelRewardedInterstitialClick();
    EXPECT_FALSE(p.gameObject().activeSelf());
    EXPECT_FLOAT_EQ(p.adCounter, 3.0f);
    EXPECT_EQ(bus->calls, std::vector<std::string>{"cancel"});  // the car is not out: the bus is
    bus->calls.clear();
    p.gameObject().SetActive(true);
    // A count resumed from before the cancel would reach 2 + 2 = 4 s here and fire; a fresh one
    // still has a second to go.
    RunFor(2.0, 0.1);
    EXPECT_TRUE(bus->calls.empty()) << "counting from 3 again";
    RunFor(1.2, 0.1);
    EXPECT_EQ(bus->calls, std::vector<std::string>{"nitro"});
    EXPECT_TRUE(car->calls.empty());
}

TEST_F(RewardPopUpsTest, TheIconOpensTheAddressSettingOfTheIconItShows) {
    std::vector<std::string> opened;
    eng::LinkOpener::SetHandler([&](const std::string& a) {
        opened.push_back(a);
        return true;
    });
    eng::Settings::Override("links.iconA", "https://example.org/a");
    eng::Settings::Override("links.iconB", "https://example.org/b");
    canvas = &eng::CreateCanvas("Canvas").gameObject();
    eng::GameObject& go = eng::CreateUiObject("Icon", canvas->transform()).gameObject();
    go.SetActive(false);
    auto& image = go.AddComponent<eng::Image>();
    auto& button = go.AddComponent<eng::Button>();
    auto& icon = go.AddComponent<IconAdScrpt>();
    // Both lists go by the same index: randomNo 0 means the circle and links.iconA, 1 the white
    // sprite and links.iconB.
    icon.IconAdSprites = {eng::Sprites::Circle(), eng::Sprites::White()};
    icon.links = {"links.iconA", "links.iconB"};
    // The checks follow randomNo, whichever icon comes up. The repeats are there for the click
    // listener: if each showing added another one, the second round would already open two
    // addresses.
    for (int shown = 0; shown < 6; ++shown) {
        go.SetActive(true);
        EXPECT_EQ(image.sprite.texture, icon.IconAdSprites[static_cast<size_t>(icon.randomNo)].texture);
        opened.clear();
        button.Click();
        ASSERT_EQ(opened.size(), 1u) << "bound once, however often it is shown";
        EXPECT_EQ(opened[0], icon.randomNo == 0 ? "https://example.org/a" : "https://example.org/b");
        go.SetActive(false);
    }
}

}  // namespace
}  // namespace game::test
