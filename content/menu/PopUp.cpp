// The confirmation pop-up: one panel for the rate, more-games, privacy and exit questions. The
// main menu's buttons are wired by PopUpManager when the scene starts (rate directly here).
#include "content/uikit/UiKit.h"
#include "content/menu/MenuParts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/PopUpManager.h"

namespace content {

using namespace UiKit;

void BuildPopUp(MenuParts& parts) {
    eng::GameObject& host = Screen("PopUp", parts.canvas->transform(), true);
    eng::Image& panel = Backdrop("Panel", host.transform(), {0, 0, 0, 0.65f}, false);  // first child: the pop-up
    auto& pop = host.AddComponent<game::PopUpManager>();
    eng::Image& box = Box("Box", panel.transform(), {1000, 520}, {0, 0}, kPanel);
    pop.heading = &Label("Heading", box.transform(), "", 64, {900, 90}, {0, 170}, kAccent);
    pop.description = &Label("Description", box.transform(), "", 38, {900, 150}, {0, 30});
    pop.yes = &Btn("YesButton", box.transform(), "YES", {320, 100}, {-190, -170}, kGood, nullptr);
    pop.no = &Btn("NoButton", box.transform(), "NO", {320, 100}, {190, -170}, kGrey, nullptr);

    eng::GameObject* mainMenu = parts.menu->MainMenu.get();
    auto button = [mainMenu](const char* name) -> eng::Button* {
        eng::Transform* t = mainMenu ? mainMenu->transform().Find(name) : nullptr;
        return t ? t->gameObject().GetComponent<eng::Button>() : nullptr;
    };
    pop.moreButton = button("MoreButton");
    pop.privacyButton = button("PrivacyButton");
    pop.exitButton = button("ExitButton");
    eng::Ref<game::PopUpManager> self(pop);
    if (eng::Button* rate = button("RateButton"))
        rate->onClick.AddListener([self] {
            if (self) self->onMainButtonClicked("Rate");
        });
}

}  // namespace content
