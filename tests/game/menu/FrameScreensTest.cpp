// The splash screen, the confirmation pop-up and the star rating.
#include "MenuFixture.h"

#include "engine/core/Prefab.h"
#include "game/menu/PopUpManager.h"
#include "game/menu/Rate_Us_script.h"
#include "game/menu/SplashScreen.h"

namespace game::test {
namespace {

// Drives three small menu screens by clicking their buttons or calling their handlers, then reads
// the panels, texts, opened addresses and quit request. The screens are built by hand on top of
// MenuTest, which supplies the canvas, the list of opened addresses and the ad network. Components
// that act on being enabled are added to an inactive object and switched on once their fields are
// set. Loops that need a fresh engine per case call TearDown and SetUp themselves.
class FrameScreensTest : public MenuTest {};

TEST_F(FrameScreensTest, TheSplashLoadsTheMenuWhenTheBarIsFullWhateverTextShows) {
    struct Case { float speed; double loadsBy; const char* lastText; };
    // The load comes about 1 / speed + 1 seconds after the start: 2 s at speed 1 and 11 s at speed
    // 0.1. The fast bar fills while an early text is still up, the slow one gets as far as the
    // last text listed.
    const Case cases[] = {{1.0f, 2.0, "Connecting To Server..."}, {0.1f, 11.0, "Loading Game..."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.speed);
        // Registered inside the loop because each round ends with a full TearDown and SetUp.
        eng::SceneManager::RegisterScene("MAINMENU", 1, [](eng::SceneBuild& b) { b.Step([] { eng::GameObject::Create("Menu"); }); });
        canvas = &eng::CreateCanvas("SplashCanvas").gameObject();
        eng::Slider& bar = eng::CreateSlider("Bar", canvas->transform());
        eng::Text& text = eng::CreateText("Status", canvas->transform(), "");
        eng::GameObject& host = eng::GameObject::Create("Splash");
        // Kept inactive until the slider, text and speed are assigned, so the component does not
        // start with empty fields.
        host.SetActive(false);
        auto& s = host.AddComponent<SplashScreen>();
        s.loadingSlider = &bar;
        s.loadingText = &text;
        s.fillerSpeed = c.speed;
        host.SetActive(true);
        std::vector<std::string> seen;
        double t = 0;
        // The limit of 20 seconds ends the loop when the menu does not load, and the scene check
        // below then fails.
        while (t < 20 && eng::SceneManager::GetActiveScene().name() != "MAINMENU") {
            // Records a text when it differs from the last one, so the list holds the changes and
            // its last entry is what showed before the menu took over.
            if (seen.empty() || seen.back() != text.text) seen.push_back(text.text);
            Tick();
            t += 1.0 / 60.0;
        }
        EXPECT_EQ(eng::SceneManager::GetActiveScene().name(), "MAINMENU");
        // The tolerance of 0.15 s is nine frames of 1/60 s.
        EXPECT_NEAR(t, c.loadsBy, 0.15);
        EXPECT_EQ(seen.back(), c.lastText);
        // The closing SetUp leaves a fixture in place for the TearDown that the test framework
        // runs after the last round.
        TearDown();
        SetUp();
    }
}

class PopUpTest : public MenuTest {
protected:
    PopUpManager& Build() {
        canvas = &eng::CreateCanvas("MenuCanvas").gameObject();
        eng::GameObject& root = eng::CreateUiObject("PopUp", canvas->transform()).gameObject();
        panel = &eng::CreateUiObject("Panel", root.transform()).gameObject();
        // The panel alone is hidden; the component sits on the active root, so its Start still
        // runs and can wire the buttons.
        panel->SetActive(false);
        auto& p = root.AddComponent<PopUpManager>();
        p.yes = &eng::CreateButton("Yes", panel->transform(), "YES");
        p.no = &eng::CreateButton("No", panel->transform(), "NO");
        p.heading = &eng::CreateText("Heading", panel->transform(), "");
        p.description = &eng::CreateText("Description", panel->transform(), "");
        p.moreButton = &eng::CreateButton("More", canvas->transform(), "MORE");
        p.exitButton = &eng::CreateButton("Exit", canvas->transform(), "EXIT");
        p.privacyButton = &eng::CreateButton("Privacy", canvas->transform(), "PRIVACY");
        Tick();  // Start wires the three menu buttons
        return p;
    }
    eng::GameObject* panel = nullptr;
};

TEST_F(PopUpTest, EachQuestionFillsThePanelAndItsYesOpensTheRightAddressOnce) {
    // The store address for rating is made from this identifier, so it is fixed before the pop-up
    // is used.
    eng::Settings::Override("app.identifier", "com.example.robots");
    struct Case { const char* opener; const char* heading; std::string address; };
    const Case cases[] = {
        {"More", "MORE GAMES", "https://ironshift.example/games"},
        {"Privacy", "PRIVACY POLICY", "https://ironshift.example/privacy"},
        {"Rate", "RATE US", "market://details?id=com.example.robots"},
    };
    PopUpManager& p = Build();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.opener);
        // Starting from an empty list lets the comparison below prove that exactly one address was
        // opened for this question.
        opened.clear();
        // None of the three menu buttons asks for a rating, so that question is raised by its
        // name.
        if (std::string(c.opener) == "Rate") p.onMainButtonClicked("Rate");
        else (std::string(c.opener) == "More" ? p.moreButton : p.privacyButton)->Click();
        EXPECT_TRUE(panel->activeSelf());
        EXPECT_EQ(p.heading->text, c.heading);
        EXPECT_EQ(p.yes->onClick.listenerCount(), 1) << "a question rewires its answers, it does not add to them";
        p.yes->Click();
        EXPECT_EQ(opened, std::vector<std::string>{c.address});
        EXPECT_FALSE(panel->activeSelf());
        // Answering also unhooks the button, so a later click on a hidden Yes cannot repeat the
        // action.
        EXPECT_EQ(p.yes->onClick.listenerCount(), 0);
    }
    p.onMainButtonClicked("Rate");
    p.no->Click();
    EXPECT_FALSE(panel->activeSelf());
    // An unknown name must leave the closed panel closed.
    p.onMainButtonClicked("Nonsense");
    EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PopUpTest, ExitAsksWithAnInterstitialAndYesQuits) {
    // The ads are started before the click on Exit so that an interstitial is ready to show.
    StartAds();
    PopUpManager& p = Build();
    p.exitButton->Click();
    EXPECT_TRUE(panel->activeSelf());
    EXPECT_EQ(p.description->text, "DO YOU WANT TO QUIT THE GAME?");
    EXPECT_TRUE(net->Called("show interstitial"));
    EXPECT_FALSE(eng::Application::quitRequested());
    p.yes->Click();
    EXPECT_TRUE(eng::Application::quitRequested());
}

class RatingTest : public MenuTest {
protected:
    Rate_Us_script& Build(bool inMenu) {
        rating = &eng::GameObject::Create("RatePanel");
        // Inactive while the stars and the menu flag are filled in, because what the panel does on
        // opening depends on that flag.
        rating->SetActive(false);
        auto& r = rating->AddComponent<Rate_Us_script>();
        for (int i = 0; i < 5; ++i) r.Stars.emplace_back(eng::GameObject::Create("Star", rating->transform()));
        r.IsMainMenu = inMenu;
        rating->SetActive(true);
        return r;
    }
    eng::GameObject* rating = nullptr;
};

TEST_F(RatingTest, StarsFromTheFourthOpenTheStoreAndThePanelClosesASecondLater) {
    struct Case { int star; size_t opens; int lit; };
    // Stars are zero-based and light up to and including the chosen one: 2 lights three and opens
    // nothing, 3 lights four and opens the store. Out of range, 9 lights all five and opens the
    // store, while -1 lights none.
    const Case cases[] = {{0, 0, 1}, {2, 0, 3}, {3, 1, 4}, {4, 1, 5}, {9, 1, 5}, {-1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.star);
        Rate_Us_script& r = Build(true);
        opened.clear();
        r.setRate(c.star);
        EXPECT_EQ(opened.size(), c.opens);
        int lit = 0;
        for (const auto& s : r.Stars) lit += s->activeSelf();
        EXPECT_EQ(lit, c.lit);
        // The raw value is kept, so 9 stays 9 even though five stars are lit.
        EXPECT_EQ(r.rateCount, c.star);
        RunFor(0.9);
        EXPECT_TRUE(rating->activeSelf());
        // The checks at 0.9 s and 1.1 s enclose the one-second delay.
        RunFor(0.2);
        EXPECT_FALSE(rating->activeSelf());
        TearDown();
        SetUp();
    }
}

TEST_F(RatingTest, ConfirmingWithinTheSecondOpensTheStoreAgain) {
    Rate_Us_script& r = Build(true);
    r.setRate(3);
    RunFor(0.5);
    r.Rate_yes();
    // One opening comes from the fourth star and one from the confirmation, which also closes the
    // panel without waiting for the rest of the second.
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_FALSE(rating->activeSelf());
}

TEST_F(RatingTest, APanelOpenedInALevelHidesItselfAfterSevenRealSeconds) {
    Build(false);
    eng::Time::timeScale = 0;  // the level-end screen pauses the game
    // With the time scale at 0, scaled time stands still, so the hiding at seven seconds has to
    // count real time; the checks at 6.9 s and 7.1 s enclose it.
    RunFor(6.9);
    EXPECT_TRUE(rating->activeSelf());
    RunFor(0.2);
    EXPECT_FALSE(rating->activeSelf());
    // Restored because the scale is static and outlives this test.
    eng::Time::timeScale = 1;
}

}  // namespace
}  // namespace game::test
