/*
 * Holds the table of power buttons for each character and turns it into hidden UI buttons that
 * start powers on the robot. BuildPowerButtons walks the five groups, lays each out over the same
 * spot of one canvas, and files the buttons both in the manager's list for that character and in
 * the handler's jump-lock list. A click runs StartPower, which passes the power on to the manager,
 * the handler or the event component beside the handler. Since the groups overlap on screen, only
 * one should be active at a time.
 */
#include "content/combat/PowerButtons.h"

#include "engine/core/Check.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/combat/PowerEffectEvents.h"
#include "game/combat/PowersHandler.h"
#include "game/levelflow/MainManager.h"

#include <string>

namespace content {
namespace {

using S = PowerButtonDef::Start;

// Indexed by character; the order within a group decides the place on screen. The third value is
// given just for Trigger entries, since the other starts don't read it.
const std::vector<PowerButtonDef> kGroups[5] = {
    {{"SPIN", S::Trigger, "SpinAttack"}, {"HAMMER", S::Trigger, "newPower1"}, {"SLAM", S::SuperKick}, {"FIRE BALL", S::FireBall}},
    {{"FLY HIT", S::Trigger, "SuperFlyHit"}, {"LIFT", S::Trigger, "newPower2"}, {"HIGH JUMP", S::HighJump}},
    {{"CRUSH", S::Trigger, "newPower3"}, {"SPIN", S::Trigger, "SpinAttack"}, {"SHOCK JUMP", S::NewJump}},
    {{"FLY HIT", S::Trigger, "SuperFlyHit"}, {"HAMMER", S::Trigger, "newPower1"}, {"SKY STRIKE", S::HighJump2}},
    {{"LIFT", S::Trigger, "newPower2"}, {"SLAM", S::SuperKick}, {"SPIN", S::Trigger, "SpinAttack"}, {"FIRE BALL", S::FireBall}},
};

// Any number outside 0..3 falls to the fifth list, so callers keep `character` within 0..4.
std::vector<eng::Ref<eng::GameObject>>& GroupOf(game::MainManager& mm, int character) {
    switch (character) {
        case 0: return mm.powerBtns_Player1;
        case 1: return mm.powerBtns_Player2;
        case 2: return mm.powerBtns_Player3;
        case 3: return mm.powerBtns_Player4;
        default: return mm.powerBtns_Player5;
    }
}

}  // namespace

const std::vector<PowerButtonDef>& PowerButtonsOf(int character) {
    ENG_CHECK_OR_RETURN_V(character >= 0 && character < 5, kGroups[0], "PowerButtonsOf({}): characters are 0..4",
                          character);
    return kGroups[character];
}

void StartPower(const PowerButtonDef& def, game::MainManager& mm, game::PowersHandler& powers) {
    // Looked up at each start; without this component HighJump2 and NewJump do nothing, while the
    // other starts still work.
    auto* events = powers.GetComponent<game::PowerEffectEvents>();
    switch (def.start) {
        case S::Trigger: powers.TriggerSuperPower(def.trigger); break;
        case S::SuperKick: powers.TriggerSuperKick(); break;
        case S::HighJump: mm.highJump(); break;
        case S::FireBall: mm.FireBallUp(); break;
        case S::HighJump2:
            if (events) events->highJump();
            break;
        case S::NewJump:
            if (events) events->AttackNewJump();
            break;
    }
}

void BuildPowerButtons(game::MainManager& mm, game::PowersHandler& powers) {
    // Under the robot's controls when there are any, so the powers go away with them in a vehicle.
    eng::Canvas& canvas = mm.robotCanvas ? eng::CreateCanvas("PowerCanvas", mm.robotCanvas->transform(), 6)
                                         : eng::CreateCanvas("PowerCanvas", 6);
    // The listeners live on after this function returns, so they hold these references and test
    // both before use.
    eng::Ref<game::MainManager> manager = mm;
    eng::Ref<game::PowersHandler> handler = powers;
    for (int character = 0; character < 5; ++character) {
        const auto& defs = PowerButtonsOf(character);
        for (size_t i = 0; i < defs.size(); ++i) {
            const std::string name = "Power" + std::to_string(character + 1) + "_" + std::to_string(i);
            eng::Button& button = eng::CreateButton(name, canvas.transform(), defs[i].label, {230, 84});
            auto* rect = button.GetComponent<eng::RectTransform>();
            // Anchored at the bottom right, two buttons per row, rows going up: button 3 sits at x
            // = -820 - 245 = -1065 and y = 110 + 95 = 205.
            rect->anchorMin = rect->anchorMax = {1.0f, 0.0f};
            // Two columns left of the jump and fire buttons, clear of the stick on the far left.
            rect->anchoredPosition = {-820.0f - 245.0f * static_cast<float>(i % 2), 110.0f + 95.0f * static_cast<float>(i / 2)};
            const PowerButtonDef def = defs[i];
            button.onClick.AddListener([manager, handler, def] {
                if (manager && handler) StartPower(def, *manager, *handler);
            });
            button.gameObject().SetActive(false);
            // The lists are only added to here, so a second call would double every group.
            GroupOf(mm, character).push_back(button.gameObject());
            powers.controlsForJump.push_back(button);
        }
    }
}

}  // namespace content
