// The menu's one confirmation pop-up, reused for four questions: rate the game, more games,
// privacy policy and exit. Its answers are rewired for each question.
#pragma once

#include "engine/core/Behaviour.h"
#include "game/menu/MenuLinks.h"

#include <string>

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace game {

class PopUpManager final : public eng::Behaviour {
public:
    eng::Ref<eng::Button> moreButton, exitButton, privacyButton;  ///< menu buttons that open the pop-up
    eng::Ref<eng::Button> yes, no;                                ///< the pop-up's answers
    eng::Ref<eng::Text> heading, description;
    std::string moreGamesLink = MenuLinks::kMoreGames;            ///< setting holding the more-games address
    std::string privacyPolicyLink = MenuLinks::kPrivacyPolicy;    ///< setting holding the privacy address

    void Start() override;
    const eng::OpTable& Ops() const override;

    /// "Rate", "More", "Privacy", "Exit" ask; "RateYes" ... "ExitNo" answer. Other texts do nothing.
    void onMainButtonClicked(const std::string& command);
    /// Fills the pop-up for "Rate", "More", "Privacy" or "Exit" and wires its answers.
    void UpdatePopUpStatus(const std::string& question);

private:
    void ShowPanel(bool shown);
    void Wire(const eng::Ref<eng::Button>& button, std::string command);
};

}  // namespace game
