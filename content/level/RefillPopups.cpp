/*
 * Builds the health and nitro countdown screens with their two offline notices, all beside the
 * pause panel, then links them in both directions. Each countdown's handler receives the
 * PowersHandlers of the robot, the car and the chosen bus, while those bodies receive the screens
 * that concern them: health for the robot, nitro for the vehicles. The screens come first because
 * the bodies are handed the finished objects.
 */
#include "content/level/RefillPopups.h"

#include "content/uikit/UiKit.h"
#include "engine/ui/Text.h"
#include "game/ads/RewardedInterstitialHandler.h"
#include "game/combat/PowersHandler.h"
#include "game/levelflow/MainManager.h"

#include <string>

namespace content {
namespace {

using game::PowersHandler;
using game::RewardedInterstitialHandler;
using namespace UiKit;

// Null when the reference is empty or the body has no PowersHandler, so callers test the result
// before writing through it.
PowersHandler* PowersOf(const eng::Ref<eng::GameObject>& body) {
    return body ? body->GetComponent<PowersHandler>() : nullptr;
}

/// A card counting down to the video; its handler asks the right PowersHandler when it ends.
RewardedInterstitialHandler& Countdown(const char* name, eng::Transform& panels, const char* heading,
                                       const char* description) {
    eng::GameObject& screen = Backdrop(name, panels, {0, 0, 0, 0.5f}, true).gameObject();
    eng::Image& card = Rounded("Card", screen.transform(), kCard, {0.5f, 0.5f}, {880, 460});
    eng::Text& title = LabelAt("Heading", card.transform(), "", 56, kGold, {0.5f, 1}, {800, 80}, {0, -70});
    eng::Text& text = LabelAt("Description", card.transform(), "", 34, eng::Color::White(), {0.5f, 0.5f}, {800, 80}, {0, 60});
    eng::Text& counter = LabelAt("Counter", card.transform(), "3...", 64, kCyan, {0.5f, 0.5f}, {300, 90}, {0, -30});
    // The handler lives on the card's screen, so it is wired before the screen first shows.
    screen.SetActive(false);
    auto& handler = screen.AddComponent<RewardedInterstitialHandler>();
    handler.headingStr = heading;
    handler.descriptionStr = description;
    handler.headingText = title;
    handler.descriptionText = text;
    handler.counterText = counter;
    // The button keeps its callback after this function returns, so the callback holds its own Ref
    // and tests it before the call.
    eng::Ref<RewardedInterstitialHandler> self = handler;
    Action("Cancel", card.transform(), "CANCEL", kBlue, {0.5f, 0}, {300, 100}, {0, 40}, [self] {
        if (self) self->OnCancelRewardedInterstitialClick();
    });
    return handler;
}

}  // namespace

// Each PowersHandler is looked up once, here: one added to a body later would stay unlinked.
// Without a pause panel, or a parent above it, nothing is built.
void BuildRefillPopups(game::MainManager& mm, int character) {
    eng::Transform* panels = mm.pausePanel ? mm.pausePanel->transform().parent() : nullptr;
    if (!panels) return;
    PowersHandler* robot = PowersOf(mm.Robot);
    PowersHandler* car = PowersOf(mm.CarTwo);
    // An index outside the bus list gives null instead of reading past its end: with three buses,
    // -1 and 3 both mean no bus.
    PowersHandler* bus = character >= 0 && character < static_cast<int>(mm.Bus.size()) ? PowersOf(mm.Bus[character]) : nullptr;

    RewardedInterstitialHandler& health =
        Countdown("RecoverHealthPopup", *panels, "HEALTH PORTAL", "A short video, then the portal heals you");
    // This flag and the nitro one below are what set the two otherwise alike handlers apart.
    health.shouldRecoverHealth = true;
    eng::GameObject& healthOffline = Notice("NoInternetForHealth", *panels, "NO CONNECTION",
                                            "The portal's next healing needs the internet", kRed);
    RewardedInterstitialHandler& nitro =
        Countdown("FillNitroPopup", *panels, "NITRO STATION", "A short video, then the station fills your tank");
    nitro.shouldFillNitro = true;
    eng::GameObject& nitroOffline = Notice("NoInternetForNitro", *panels, "NO CONNECTION",
                                           "The station's next fill needs the internet", kRed);
    // Null entries are passed on as they are, so a handler may hold fewer than three bodies.
    for (RewardedInterstitialHandler* h : {&health, &nitro}) {
        h->_robotPowersHandler = robot;
        h->_carPowersHandler = car;
        h->_busPowersHandler = bus;
    }
    if (robot) {
        robot->recoverHealthPopup = health.gameObject();
        robot->noInternetPopupForHealth = healthOffline;
    }
    // Car and bus share one nitro screen and one notice; a missing vehicle is skipped.
    for (PowersHandler* vehicle : {car, bus}) {
        if (!vehicle) continue;
        vehicle->fillUpNitroPopup = nitro.gameObject();
        vehicle->checkConnectionForNitroPopup = nitroOffline;
    }
}

}  // namespace content
