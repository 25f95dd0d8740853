// The level grid every mode shares: four pages of four level buttons (each with its lock, label,
// mode-7 marker and highlight, in that order), page arrows, the career bar, a description of the
// selected level and the play button.
#include "content/uikit/UiKit.h"
#include "content/menu/MenuParts.h"
#include "content/menu/MenuTuning.h"
#include "content/menu/ModeNameLabel.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprites.h"
#include "game/menu/ContentHandler.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/ModesProgressManager.h"

#include <string>

namespace content {
namespace {

using namespace UiKit;
using eng::Vec2;

/// Side of a level button and the distance between neighbours: four of them and the page arrows
/// fit a 4:3 window (1660 units wide).
constexpr float kLevelSize = 300.0f;
constexpr float kLevelPitch = 330.0f;

eng::Button& LevelButton(int i, eng::Transform& page, float x) {
    const float s = kLevelSize;
    eng::RectTransform& rt = eng::CreateUiObject("Level" + std::to_string(i + 1), page);
    rt.PinTo({0.5f, 0.5f}, {s, s}, {x, 0});
    eng::Image& face = rt.gameObject().AddComponent<eng::Image>();
    face.sprite = eng::Sprites::RoundedRect(28);
    face.type = eng::ImageType::Sliced;
    face.color = {0.22f, 0.42f, 0.78f};
    eng::Button& b = rt.gameObject().AddComponent<eng::Button>();
    // Children in the order the menu expects: 0 lock, 1 label, 2 marker, 3 highlight.
    // The lock covers the face (opaque, so the padlock's holes can show its colour).
    const eng::Color shade{0.07f, 0.08f, 0.13f, 1.0f};
    eng::Image& lock = Box("Lock", rt.transform(), {s, s}, {0, 0}, shade);
    lock.raycastTarget = false;
    Padlock(lock.transform(), 120, {0, -5}, shade);
    Label("LockText", lock.transform(), "LOCKED", 36, {s - 20, 56}, {0, -95}, {0.8f, 0.8f, 0.85f});
    Label("Label", rt.transform(), "LEVEL " + std::to_string(i + 1), 44, {s - 20, 70}, {0, 90});
    eng::Image& marker = Box("Marker", rt.transform(), {200, 50}, {0, -40}, kGood);
    marker.raycastTarget = false;
    Label("Text", marker.transform(), "MARKED", 26, {190, 44}, {0, 0});
    marker.gameObject().SetActive(false);
    eng::Image& glow = Box("Highlight", rt.transform(), {s - 20, 64}, {0, -110}, kAccent);
    glow.raycastTarget = false;
    Label("Text", glow.transform(), "SELECTED", 30, {s - 30, 56}, {0, 0});
    glow.gameObject().SetActive(false);
    return b;
}

}  // namespace

void BuildLevelPanel(MenuParts& parts) {
    game::MainMenuManager& m = *parts.menu;
    eng::Ref<game::MainMenuManager> menu(m);
    eng::Image& panel = Backdrop("LevelPanel", parts.canvas->transform(), eng::Color::White(), false);
    panel.sprite = eng::Sprites::Gradient({0.08f, 0.2f, 0.3f}, {0.02f, 0.05f, 0.08f});
    m.levelPanel = panel.gameObject();
    eng::Text& heading = Label("Heading", panel.transform(), "SELECT LEVEL", 64, {900, 90}, {0, 0}, kAccent);
    Pin(heading.gameObject(), {0.5f, 1}, {900, 90}, {0, kTopRow});
    eng::Text& modeName = Label("ModeName", panel.transform(), "", 40, {900, 56}, {0, 0});
    Pin(modeName.gameObject(), {0.5f, 1}, {900, 56}, {0, kTopRow - 90});
    panel.gameObject().AddComponent<ModeNameLabel>().label = &modeName;

    eng::GameObject& pages = Screen("Pages", panel.transform(), true);
    auto& handler = pages.AddComponent<game::ContentHandler>();
    const int pageCount = MenuTuning::LevelButtons / MenuTuning::LevelsPerPage;
    for (int p = 0; p < pageCount; ++p) {
        eng::GameObject& page = Screen("Page" + std::to_string(p + 1), pages.transform(), p == 0);
        Pin(page, {0.5f, 0.5f}, {1500, 340}, {0, 110});
        for (int j = 0; j < MenuTuning::LevelsPerPage; ++j) {
            const int i = p * MenuTuning::LevelsPerPage + j;
            m.levelButtons.emplace_back(LevelButton(i, page.transform(), (j - 1.5f) * kLevelPitch));
        }
        handler.contents.emplace_back(page);
    }
    eng::Ref<game::ContentHandler> pager(handler);
    const float arrowX = 1.5f * kLevelPitch + kLevelSize * 0.5f + 30.0f + 55.0f;
    Btn("PrevPage", panel.transform(), "<", {110, 110}, {-arrowX, 110}, kGrey, [pager] {
        if (pager) pager->prevContent();
    });
    Btn("NextPage", panel.transform(), ">", {110, 110}, {arrowX, 110}, kGrey, [pager] {
        if (pager) pager->nextContent();
    });

    eng::Text& description = Label("Description", panel.transform(), "", 34, {1200, 110}, {0, -170});
    description.wrap = true;
    m.levelDescriptionText = &description;

    // The career bar: mode 0's share of levels done.
    eng::Slider& bar = eng::CreateSlider("CareerBar", panel.transform(), {600, 34}, 0, 100, 0);
    bar.interactable = false;
    // Bottom left, clear of the play button on the right down to 4:3.
    bar.GetComponent<eng::RectTransform>()->PinTo({0, 0}, {600, 34}, {120, 90});
    eng::Text& pct = Label("CareerPercent", panel.transform(), "0%", 34, {160, 50}, {0, 0});
    Pin(pct.gameObject(), {0, 0}, {160, 50}, {740, 82});
    eng::Text& careerLabel = Label("CareerLabel", panel.transform(), "CAREER", 30, {300, 44}, {0, 0});
    Pin(careerLabel.gameObject(), {0, 0}, {300, 44}, {120, 140});
    auto& career = bar.gameObject().AddComponent<game::ModesProgressManager>();
    career.isCareerMode = true;
    career.totalLevels = MenuTuning::LevelButtons;
    career.progressSlider = &bar;
    career.progressPercentageText = &pct;

    eng::Button& play = Btn("PlayLevelButton", panel.transform(), "PLAY", {360, 120}, {0, 0}, kGood, [menu] {
        if (menu) menu->SelectButtonLevel();
    });
    Pin(play.gameObject(), {1, 0}, {360, 120}, {-230, 100});
    play.gameObject().SetActive(false);
    m.selectBtnLevel = play.gameObject();
    eng::Button& back = Btn("BackButton", panel.transform(), "BACK", {240, 90}, {0, 0}, kGrey, [menu] {
        if (menu) menu->LevelBack();
    });
    Pin(back.gameObject(), {0, 1}, {240, 90}, {40, kTopRow});
}

}  // namespace content
