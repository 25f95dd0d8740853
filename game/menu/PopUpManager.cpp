/*
 * Runs one yes/no panel that serves four questions. Buttons send command words to
 * onMainButtonClicked: a bare word such as "Rate" fills in and opens the panel, and the same word
 * with "Yes" or "No" added is the answer, which returns through the same method. Start wires the
 * fixed menu buttons once, while the two answer buttons are wired again for each question.
 */
#include "game/menu/PopUpManager.h"

#include "engine/core/GameObject.h"
#include "engine/services/Application.h"
#include "engine/services/LinkOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/menu/MenuAds.h"

#include <array>

namespace game {
namespace {

struct Question {
    const char* name;
    const char* heading;
    const char* description;
};

// The names must match the commands tested in onMainButtonClicked, since the answers are built
// from them.
constexpr std::array<Question, 4> kQuestions{{
    {"Rate", "RATE US", "DO YOU WANT TO RATE THIS GAME?"},
    {"More", "MORE GAMES", "DO YOU WANT TO VISIT OUR MORE GAMES"},
    {"Privacy", "PRIVACY POLICY", "DO YOU WANT TO VISIT OUR PRIVACY POLICY?"},
    {"Exit", "EXIT GAME", "DO YOU WANT TO QUIT THE GAME?"},
}};

}  // namespace

const eng::OpTable& PopUpManager::Ops() const {
    static const eng::OpTable table{
        eng::Op<std::string>("onMainButtonClicked", &PopUpManager::onMainButtonClicked),
        eng::Op<std::string>("UpdatePopUpStatus", &PopUpManager::UpdatePopUpStatus),
    };
    return table;
}

// Adds a listener without removing earlier ones. The listener checks its reference first, as the
// button may outlive this object.
void PopUpManager::Wire(const eng::Ref<eng::Button>& button, std::string command) {
    eng::Button* b = button.get();
    if (!b) return;
    eng::Ref<PopUpManager> self(this);
    b->onClick.AddListener([self, command] {
        if (self) self->onMainButtonClicked(command);
    });
}

void PopUpManager::Start() {
    Wire(moreButton, "More");
    Wire(exitButton, "Exit");
    Wire(privacyButton, "Privacy");
}

void PopUpManager::ShowPanel(bool shown) {
    // The panel is the first child, so the child order matters, and this object itself stays
    // active while the panel is hidden.
    if (eng::Transform* panel = transform().GetChild(0)) panel->gameObject().SetActive(shown);
}

void PopUpManager::UpdatePopUpStatus(const std::string& question) {
    for (const Question& q : kQuestions) {
        // An unknown word matches no entry and leaves the texts and listeners as they were.
        if (question != q.name) continue;
        if (eng::Text* t = heading.get()) t->text = q.heading;
        if (eng::Text* t = description.get()) t->text = q.description;
        // Old answers go first; otherwise asking "Rate" and then "More" would leave a yes button
        // that does both.
        if (yes) yes->onClick.RemoveAllListeners();
        if (no) no->onClick.RemoveAllListeners();
        Wire(yes, question + "Yes");
        Wire(no, question + "No");
        return;
    }
}

void PopUpManager::onMainButtonClicked(const std::string& command) {
    if (command == "Rate" || command == "More" || command == "Privacy" || command == "Exit") {
        UpdatePopUpStatus(command);
        ShowPanel(true);
        if (command == "Exit") MenuAds::ShowInterstitial();
        return;
    }
    // The link is tried before this runs, as it is the argument, and the panel closes whether it
    // opened or was refused. Clearing the yes button keeps another tap from opening the page
    // again.
    auto openAndClose = [this](bool opened) {
        (void)opened;
        ShowPanel(false);
        if (yes) yes->onClick.RemoveAllListeners();
    };
    if (command == "RateYes") openAndClose(MenuLinks::OpenStorePage());
    else if (command == "MoreYes") openAndClose(eng::LinkOpener::OpenSetting(moreGamesLink));
    else if (command == "PrivacyYes") openAndClose(eng::LinkOpener::OpenSetting(privacyPolicyLink));
    else if (command == "ExitYes") eng::Application::Quit();
    else if (command == "RateNo" || command == "MoreNo" || command == "PrivacyNo" || command == "ExitNo") ShowPanel(false);
}

}  // namespace game
