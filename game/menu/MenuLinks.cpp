#include "game/menu/MenuLinks.h"

#include "engine/services/Application.h"
#include "engine/services/LinkOpener.h"
#include "engine/services/Settings.h"

#include <string>

namespace game::MenuLinks {

void RegisterDefaults() {
    eng::Settings::SetDefault(kStorePage, "market://details?id=" + eng::Application::identifier());
    eng::Settings::SetDefault(kMoreGames, "https://ironshift.example/games");
    eng::Settings::SetDefault(kPrivacyPolicy, "https://ironshift.example/privacy");
}

bool OpenStorePage() {
    // The identifier may come from settings.ini, read after the defaults were first registered.
    RegisterDefaults();
    return eng::LinkOpener::OpenSetting(kStorePage);
}

}  // namespace game::MenuLinks
