// The cross-promotion icon on the main menu: one of three game icons, a new one each time the
// menu comes back, each opening its page (addresses are settings, like every link).
#include "content/menu/MenuParts.h"
#include "content/uikit/UiKit.h"
#include "engine/services/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/ads/IconAdScrpt.h"
#include "game/menu/MainMenuManager.h"
#include "game/menu/MenuLinks.h"

#include <string>

namespace content {

using namespace UiKit;

void BuildPromoIcon(MenuParts& parts) {
    eng::GameObject& menu = *parts.menu->MainMenu;
    const struct {
        const char* key;
        eng::Color top, bottom;
    } icons[] = {
        {"links.promo0", {0.95f, 0.35f, 0.3f}, {0.45f, 0.08f, 0.2f}},
        {"links.promo1", {0.3f, 0.85f, 0.55f}, {0.05f, 0.3f, 0.35f}},
        {"links.promo2", {0.55f, 0.5f, 1.0f}, {0.15f, 0.1f, 0.4f}},
    };
    eng::Image& icon = eng::CreateImage("PromoIcon", menu.transform());
    icon.GetComponent<eng::RectTransform>()->PinTo({1, 1}, {140, 140}, {-40, kTopRow - 110});
    icon.gameObject().AddComponent<eng::Button>();
    auto& promo = icon.gameObject().AddComponent<game::IconAdScrpt>();
    for (const auto& i : icons) {
        // Until a store build names the pages, every icon leads to the studio's games page.
        eng::Settings::SetDefault(i.key, eng::Settings::GetOr(game::MenuLinks::kMoreGames, ""));
        promo.IconAdSprites.push_back(eng::Sprites::Gradient(i.top, i.bottom));
        promo.links.emplace_back(i.key);
    }
    eng::Text& label = Label("Label", icon.transform(), "NEW GAMES", 24, {170, 36}, {0, -92});
    label.raycastTarget = false;
}

}  // namespace content
