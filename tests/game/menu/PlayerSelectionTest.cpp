// The character screen: ownership, prices in coins or diamonds, browsing and the played character.
#include "MenuFixture.h"

#include "engine/render/Camera.h"

namespace game::test {
namespace {

using eng::PlayerPrefs;

// Drives the character screen through its public buttons and checks saved progress, widgets and
// two static indexes: `playerIndex` for the character on show and `selectedPlayerIndex` for the
// last owned one. A test writes its saved values first, then calls BuildScreen, then Open, because
// opening is what makes the screen read them. The price list gives each character a role: 0 is
// owned on opening, 1 and 3 cost coins, 2 costs diamonds, and 4 is not for sale.
class PlayerSelectionTest : public MenuTest {
protected:
    /// The screen with prices {0, 1000, 40, 2000, 0}, built hidden; Open() shows it.
    PlayerSelection& BuildScreen() {
        // Set before any Panel call, since Panel parents to it. When BuildMenu ran earlier, this
        // replaces the menu's canvas pointer, but the menu's panels stay where they are.
        canvas = &eng::CreateCanvas("MenuCanvas").gameObject();
        camera = &eng::GameObject::Create("Main Camera").AddComponent<eng::Camera>();
        // The panel starts hidden, so the component added to it is not enabled until Open, when
        // its prices, models and texts are in place.
        screen = Panel("PlayerSelectionPanel");
        auto& s = screen->AddComponent<PlayerSelection>();
        s.playerPrice = {0, 1000, 40, 2000, 0};
        s.TeamNames = {"A", "B", "C", "D", "E"};
        // Every model starts shown, so the screen itself has to hide the ones not being browsed.
        for (int i = 0; i < 5; ++i) s.players.push_back(Panel("Model" + std::to_string(i), true));
        s.TeamnameTxt = &eng::CreateText("Name", screen->transform(), "");
        s.coinsText = &eng::CreateText("Coins", screen->transform(), "");
        for (auto* f : {&s.nextBtn, &s.buyButtonByCoins, &s.buyButtonByGems, &s.purchasedSuccessfully,
                        &s.insufficientCoins, &s.insufficientGems})
            *f = Panel("Widget");
        s.priceTextByCoins = &eng::CreateText("CoinPrice", screen->transform(), "").gameObject();
        s.priceTextByGems = &eng::CreateText("GemPrice", screen->transform(), "").gameObject();
        s.Main_Camera = camera;
        return s;
    }
    PlayerSelection& Open() {
        screen->SetActive(true);
        return *screen->GetComponent<PlayerSelection>();
    }
    std::string Price(const eng::Ref<eng::GameObject>& t) { return t->GetComponent<eng::Text>()->text; }

    eng::Ref<eng::GameObject> screen;
    eng::Camera* camera = nullptr;
};

TEST_F(PlayerSelectionTest, OpeningTheScreenOwnsCharacterZeroAndSelectsIt) {
    // Leftover values from an earlier visit; both must be back at 0 after opening.
    PlayerSelection::selectedPlayerIndex = 3;
    PlayerSelection::playerIndex = 2;
    BuildScreen();
    PlayerSelection& s = Open();
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockPlayer0", 0), 1);
    EXPECT_EQ(PlayerSelection::playerIndex, 0);
    EXPECT_EQ(PlayerSelection::selectedPlayerIndex, 0);
    EXPECT_TRUE(Shown(s.nextBtn));
    EXPECT_TRUE(Shown(s.players[0]));
    EXPECT_FALSE(Shown(s.players[1]));
    EXPECT_EQ(s.TeamnameTxt->text, "A");
    EXPECT_FALSE(camera->enabled()) << "the menu camera is off while the screen is open";
    screen->SetActive(false);
    EXPECT_TRUE(camera->enabled());
    EXPECT_FALSE(Shown(s.players[0]));
}

TEST_F(PlayerSelectionTest, EachCharacterShowsTheRightWayToGetIt) {
    struct Case { int character; bool coinButton; bool gemButton; const char* price; };
    // Character 4 shows that a price of 0 means not for sale, not free: neither button appears.
    // Character 0 has the same price but is owned as soon as the screen opens.
    const Case cases[] = {{1, true, false, "1000"}, {2, false, true, "40"}, {3, true, false, "2000"}, {4, false, false, ""}};
    BuildScreen();
    PlayerSelection& s = Open();
    // The cases follow browsing order, so each one needs a single press of Right from the one
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        while (PlayerSelection::playerIndex != c.character) s.Right();
        EXPECT_EQ(Shown(s.buyButtonByCoins), c.coinButton);
        EXPECT_EQ(Shown(s.priceTextByCoins), c.coinButton);
        EXPECT_EQ(Shown(s.buyButtonByGems), c.gemButton);
        EXPECT_EQ(Shown(s.priceTextByGems), c.gemButton);
        if (c.coinButton) {
            EXPECT_EQ(Price(s.priceTextByCoins), c.price);
        }
        if (c.gemButton) {
            EXPECT_EQ(Price(s.priceTextByGems), c.price);
        }
        EXPECT_FALSE(Shown(s.nextBtn)) << "a character not owned cannot be played";
        // Runs past the 1 s delay of the continue button, so a late appearance would be caught
        // too.
        RunFor(1.5);
        EXPECT_FALSE(Shown(s.nextBtn));
    }
}

TEST_F(PlayerSelectionTest, BrowsingWrapsAndKeepsTheLastOwnedCharacterSelected) {
    PlayerPrefs::SetInt("UnlockPlayer1", 1);
    BuildScreen();
    PlayerSelection& s = Open();
    // The shown index goes 0, 4, 0, 1, 2 in this test, crossing the end of the list in both
    // directions.
    s.Left();
    EXPECT_EQ(PlayerSelection::playerIndex, 4);
    s.Right();
    EXPECT_EQ(PlayerSelection::playerIndex, 0);
    s.Right();  // 1, owned
    EXPECT_EQ(PlayerSelection::selectedPlayerIndex, 1);
    s.Right();  // 2, not owned
    EXPECT_EQ(PlayerSelection::playerIndex, 2);
    EXPECT_EQ(PlayerSelection::selectedPlayerIndex, 1);
    EXPECT_FALSE(Shown(s.nextBtn));
}

TEST_F(PlayerSelectionTest, TheDelayedContinueButtonIsCancelledByTheNextBrowse) {
    PlayerPrefs::SetInt("UnlockPlayer1", 1);
    BuildScreen();
    PlayerSelection& s = Open();
    s.Right();
    s.NextBtnsActive(1);  // the showcase animation's event: owned, so the button shows 1 s later
    // Browsing to an owned character has already shown the button. Hiding it by hand means that
    // only the delayed call could bring it back.
    s.nextBtn->SetActive(false);
    RunFor(0.5);
    s.Right();  // onto character 2, not owned
    // With the 0.5 s before the browse this makes 1.5 s, well past the moment when the cancelled
    // call would have fired.
    RunFor(1.0);
    EXPECT_FALSE(Shown(s.nextBtn));
    s.Left();
    s.NextBtnsActive(1);
    s.nextBtn->SetActive(false);
    RunFor(1.1);
    EXPECT_TRUE(Shown(s.nextBtn));
    s.NextBtnsActive(0);
    EXPECT_FALSE(Shown(s.nextBtn));
}

TEST_F(PlayerSelectionTest, ABuyThatTheBalanceDoesNotCoverChangesNothing) {
    // Just short of each price: 900 coins against 1000, and 39 diamonds against 40.
    PlayerPrefs::SetInt("CashEarned", 900);
    PlayerPrefs::SetInt("DiamondsEarned", 39);
    BuildScreen();
    PlayerSelection& s = Open();
    s.Right();
    s.Buy();
    EXPECT_TRUE(Shown(s.insufficientCoins));
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", 0), 900);
    // Asks for the key itself, so even a stored 0 would count as a change.
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockPlayer1"));
    EXPECT_EQ(PlayerSelection::playerIndex, 1);
    EXPECT_EQ(PlayerSelection::selectedPlayerIndex, 0);
    s.Right();
    s.BuyByGems();
    EXPECT_TRUE(Shown(s.insufficientGems));
    EXPECT_EQ(PlayerPrefs::GetInt("DiamondsEarned", 0), 39);
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockPlayer2"));
}

TEST_F(PlayerSelectionTest, BuyingTakesTheRightCurrencyOnceAndSelectsTheCharacter) {
    PlayerPrefs::SetInt("CashEarned", 2500);
    PlayerPrefs::SetInt("DiamondsEarned", 45);
    BuildScreen();
    PlayerSelection& s = Open();
    s.Right();
    s.Buy();
    // The 1500 coins left would cover another 1000, so a shortage cannot be what stops the second
    // charge.
    s.Buy();  // a second tap on the same frame
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", 0), 1500);
    EXPECT_EQ(PlayerPrefs::GetInt("UnlockPlayer1", 0), 1);
    EXPECT_EQ(PlayerSelection::selectedPlayerIndex, 1);
    EXPECT_TRUE(Shown(s.nextBtn));
    EXPECT_TRUE(Shown(s.purchasedSuccessfully));
    EXPECT_EQ(s.coinsText->text, "1500");
    s.Right();
    // 1500 coins are far more than the price of 40, so the refusal comes from the currency and not
    // from the balance.
    s.Buy();  // character 2 is sold for diamonds only
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", 0), 1500);
    s.BuyByGems();
    EXPECT_EQ(PlayerPrefs::GetInt("DiamondsEarned", 0), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", 0), 1500);
    EXPECT_EQ(PlayerSelection::selectedPlayerIndex, 2);
    s.Right();
    s.Right();  // 4: earned in play, never sold
    // Any balance covers a price of 0, so these calls prove that an unsold character is refused
    // for some other reason than money.
    s.Buy();
    s.BuyByGems();
    EXPECT_FALSE(PlayerPrefs::HasKey("UnlockPlayer4"));
    EXPECT_EQ(PlayerPrefs::GetInt("CashEarned", 0), 1500);
}

TEST_F(PlayerSelectionTest, TheEarnedCharacterCanBePlayedOnceTheLevelFlowOwnsIt) {
    PlayerPrefs::SetInt("UnlockPlayer4", 1);
    BuildScreen();
    PlayerSelection& s = Open();
    // One step left of character 0 wraps round to 4.
    s.Left();
    EXPECT_EQ(PlayerSelection::selectedPlayerIndex, 4);
    EXPECT_TRUE(Shown(s.nextBtn));
    EXPECT_FALSE(Shown(s.buyButtonByCoins));
}

TEST_F(PlayerSelectionTest, ContinuingOpensTheModeSelectionOfTheMenu) {
    MainMenuManager& m = BuildMenu();
    // Gives the menu its first frame before the character screen is built, since continuing has to
    // reach the menu's own panel.
    Tick();
    BuildScreen();
    PlayerSelection& s = Open();
    s.OnCharacterSelectionPlay();
    EXPECT_TRUE(Shown(m.ModeSelection));
    EXPECT_TRUE(eng::Log::CapturedContains("Selected Player Index is: 0"));
}

}  // namespace
}  // namespace game::test
