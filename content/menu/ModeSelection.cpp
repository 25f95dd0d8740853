// The mode selection: nine cards (a gradient, a title and a line each) with their highlight
// frames, the video counter on card 1, lock icons and prices on cards 3 and 8, the select-mode
// and back buttons, and the advanced-mode panel that card 3 opens once it is bought.
#include "content/uikit/UiKit.h"
#include "content/menu/MenuParts.h"
#include "content/menu/MenuTuning.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "game/menu/MainMenuManager.h"

#include <array>
#include <string>

namespace content {
namespace {

using namespace UiKit;
using eng::Color;
using eng::Vec2;

// Base colour of each card, indexed by the same zero-based number that the card passes to
// onSelectMode. Entry 3 also colours the jets card in the advanced panel, so the two match.
constexpr std::array<eng::Color, 9> kCardColors{{{0.85f, 0.45f, 0.1f}, {0.35f, 0.25f, 0.75f}, {0.15f, 0.55f, 0.8f},
                                                 {0.55f, 0.15f, 0.2f}, {0.2f, 0.55f, 0.3f}, {0.7f, 0.2f, 0.45f},
                                                 {0.15f, 0.18f, 0.4f}, {0.6f, 0.55f, 0.12f}, {0.1f, 0.45f, 0.45f}}};

/// A lock badge: a padlock, "LOCKED" and the price with its currency.
eng::GameObject& Lock(eng::Transform& card, int price, Currency currency) {
    const eng::Color shade{0.04f, 0.05f, 0.08f, 0.92f};
    eng::Image& lock = Box("Lock", card, {284, 130}, {0, -25}, shade);
    // The badge lies over the middle of its card, so its box ignores pointer rays and leaves the
    // press to the card's button.
    lock.raycastTarget = false;
    Padlock(lock.transform(), 70, {-95, 0}, shade);
    Label("Locked", lock.transform(), "LOCKED", 32, {180, 46}, {40, 28});
    Price("Price", lock.transform(), currency, std::to_string(price), 32, {0.5f, 0.5f}, {40, -26});
    return lock.gameObject();
}

}  // namespace

// Builds the panel under the canvas and hands the manager references to the parts it drives. The
// menu and canvas in parts are dereferenced unchecked, so both must exist before this runs.
void BuildModeSelection(MenuParts& parts) {
    game::MainMenuManager& m = *parts.menu;
    // The button callbacks run long after this function has returned, so they capture this
    // reference by value and test it before each call.
    eng::Ref<game::MainMenuManager> menu(m);
    eng::Image& panel = Backdrop("ModeSelection", parts.canvas->transform(), eng::Color::White(), false);
    panel.sprite = eng::Sprites::Gradient({0.1f, 0.14f, 0.26f}, {0.03f, 0.04f, 0.08f});
    m.ModeSelection = panel.gameObject();
    eng::Text& heading = Label("Heading", panel.transform(), "SELECT MODE", 64, {900, 90}, {0, 0}, kAccent);
    // Pin anchors the heading to the top left corner and replaces the size and position that Label
    // was given.
    Pin(heading.gameObject(), {0, 1}, {560, 90}, {310, kTopRow});
    m.CoinsText.emplace_back(&Counter("Coins", panel.transform(), {1, 1}, {-390, kTopRow}, Currency::Coins, nullptr));
    m.DiamondText.emplace_back(&Counter("Diamonds", panel.transform(), {1, 1}, {-40, kTopRow}, Currency::Diamonds, nullptr));

    // Five cards on the top row and four below, narrow enough for a 4:3 window (1660 units wide).
    const Vec2 cardSize{304, 280};
    // Cards are 304 wide, so a pitch of 320 leaves a gap of 16. A highlight reaches 14 past its
    // card on each side and so stays clear of the neighbouring card.
    constexpr float kPitch = 320.0f;
    for (int k = 0; k < 9; ++k) {
        const int row = k < 5 ? 0 : 1, col = k < 5 ? k : k - 5;
        // Centres each row on the panel: card 0 lands at (0 - 2) * 320 = -640, while card 8 is
        // column 3 of the lower row and lands at (3 - 1.5) * 320 = 480.
        const float x = (row == 0 ? (col - 2) * kPitch : (col - 1.5f) * kPitch);
        const float y = row == 0 ? 165.0f : -150.0f;
        const eng::Color c = kCardColors[k];
        // The highlight is a frame just behind the card, so it is made first.
        eng::Image& frame = Box("ModeHighlight" + std::to_string(k), panel.transform(), cardSize + Vec2(28, 28), {x, y}, kAccent);
        frame.raycastTarget = false;
        frame.gameObject().SetActive(false);
        // Added in card order, so in a list that starts empty, entry k is the frame of card k.
        m.modeHighligters.emplace_back(frame.gameObject());
        eng::Button& card = Btn("ModeCard" + std::to_string(k), panel.transform(), "", cardSize, {x, y}, eng::Color::White(),
                                [menu, k] {
                                    if (menu) menu->onSelectMode(k);
                                });
        auto* img = card.GetComponent<eng::Image>();
        // The gradient runs from a lighter to a darker shade of the base colour: card 1's blue of
        // 0.75 gives 0.975 and 0.3375. The button itself is white so that it does not tint these
        // colours.
        img->sprite = eng::Sprites::Gradient(Color(c.r * 1.3f, c.g * 1.3f, c.b * 1.3f), Color(c.r * 0.45f, c.g * 0.45f, c.b * 0.45f));
        img->type = eng::ImageType::Simple;
        Label("Title", card.transform(), MenuTuning::ModeTitles[k], 31, {290, 56}, {0, 95});
        Label("Line", card.transform(), MenuTuning::ModeLines[k], 22, {290, 40}, {0, 52}, {0.9f, 0.9f, 0.9f});
        // The printed number counts from 1 while the code counts from 0, so the card with index 3
        // shows 4.
        Label("Number", card.transform(), std::to_string(k + 1), 90, {200, 110}, {0, -40}, {1, 1, 1, 0.35f});

        if (k == 1) {
            // This button is a child of the card but has its own callback: it asks for the video
            // instead of selecting the mode.
            eng::Button& watch = Btn("WatchVideoButton", card.transform(), "", {260, 80}, {0, -90}, kGood, [menu] {
                if (menu) menu->WatchVideoToUnlockMode();
            });
            Label("Watch", watch.transform(), "WATCH", 26, {120, 60}, {-55, 0});
            m.WatchVideoCounterText = &Label("Counter", watch.transform(), "0/5", 34, {120, 60}, {60, 0});
            m.WatchVideoTounlockModeBtn = watch.gameObject();
        } else if (k == 3) {
            // The badge prints the price from MenuTuning, while the purchase question in
            // SidePanels.cpp prints the manager's advanceModePrice. The two figures have to agree,
            // and the same goes for the helicopter mode.
            m.advancedModeLockedIcon = Lock(card.transform(), MenuTuning::advanceModePrice, Currency::Coins);
        } else if (k == 8) {
            m.heliModeLockedIcon = Lock(card.transform(), MenuTuning::heliModePrice, Currency::Diamonds);
        }
    }

    eng::Button& select = Btn("SelectModeButton", panel.transform(), "SELECT", {360, 120}, {0, 0}, kGood, [menu] {
        if (menu) menu->SelectMode();
    });
    Pin(select.gameObject(), {1, 0}, {360, 110}, {-120, 40});
    // Starts hidden; the manager receives the object below and nothing in this function shows it.
    select.gameObject().SetActive(false);
    m.selectModeBtn = select.gameObject();
    eng::Button& back = Btn("BackButton", panel.transform(), "BACK", {240, 90}, {0, 0}, kGrey, [menu] {
        if (menu) menu->ModeBack();
    });
    Pin(back.gameObject(), {0, 1}, {240, 90}, {40, kTopRow});

    // What card 3 opens once bought: the jets war card.
    eng::Image& adv = Backdrop("AdvancedModeSelection", panel.transform(), {0, 0, 0, 0.7f}, false);
    // As a child of the mode panel this disappears with it, and being built last it is drawn over
    // the cards and buttons.
    m.advancedModeSelection = adv.gameObject();
    eng::Image& advBox = Box("Box", adv.transform(), {900, 560}, {0, 0}, kPanel);
    Label("Title", advBox.transform(), "ADVANCED MODES", 56, {820, 80}, {0, 210}, kAccent);
    eng::Button& jets = Btn("JetsWarCard", advBox.transform(), MenuTuning::ModeNames[3], {420, 200}, {0, 30}, kCardColors[3], [menu] {
        if (menu) menu->onSelectAdvancedMode();
    });
    Label("Line", jets.transform(), "Shoot down the jet squadrons", 26, {400, 40}, {0, -60});
    // CLOSE hides just this panel and does not go through the manager.
    eng::Ref<eng::GameObject> advRef(adv.gameObject());
    Btn("CloseButton", advBox.transform(), "CLOSE", {260, 90}, {0, -200}, kGrey, [advRef] {
        if (advRef) advRef->SetActive(false);
    });
}

}  // namespace content
