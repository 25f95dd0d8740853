/*
 * Builds the results and pause panels, both hidden at first, and ties the end of the run to them.
 * When the racer reports its end, the handler has RunResults pay the run's summary and then shows
 * the results; the onPaid callback writes the figures into the labels. Pausing sets the global
 * time scale to 0, so the ways out of a pause put it back to 1: Toggle, ToScene and
 * RacePause::OnDestroy. The callbacks outlive BuildRaceResults, so they hold Refs and test them
 * before use.
 */
#include "content/highway/RaceResultsScreen.h"

#include "content/uikit/UiKit.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameScenes.h"
#include "packages/highway/HighwayRacer.h"
#include "packages/highway/RunResults.h"

#include <memory>
#include <string>

namespace content::highway {
namespace {

using namespace UiKit;

/// Escape pauses and resumes; the pause panel shows while paused.
class RacePause final : public eng::Behaviour {
public:
    eng::Ref<eng::GameObject> panel;
    eng::Ref<::highway::HighwayRacer> racer;

    // The panel's own active state serves as the paused flag, so the two cannot disagree. Resuming
    // is allowed at any time, but pausing is refused once the run has ended or the racer is gone,
    // which keeps the clock from stopping behind the results.
    void Toggle() {
        eng::GameObject* p = panel.get();
        if (!p) return;
        const bool pause = !p->activeSelf();
        if (pause && (!racer || racer->phase() == ::highway::RunPhase::Ended)) return;
        p->SetActive(pause);
        eng::Time::timeScale = pause ? 0.0f : 1.0f;
    }
    void Update() override {
        if (eng::Input::GetKeyDown("escape")) Toggle();
    }
    // The time scale is global and outlasts this object. Without the reset, a scene left while
    // paused would hand a stopped clock to the next one.
    void OnDestroy() override { eng::Time::timeScale = 1.0f; }
};

// Puts the caption left of the middle and the value right of it, at the same height. The value
// label is returned because it is the one filled in later.
eng::Text& Row(eng::Transform& parent, const std::string& name, const std::string& caption, float y) {
    LabelAt(name + "Caption", parent, caption, 34, {0.7f, 0.78f, 0.9f, 1}, {0.5f, 0.5f}, {360, 46}, {-170, y});
    return LabelAt(name, parent, "0", 38, eng::Color::White(), {0.5f, 0.5f}, {300, 46}, {190, y});
}

void ToScene(const char* name) {
    eng::Time::timeScale = 1.0f;
    eng::SceneManager::LoadScene(name);
}

}  // namespace

void BuildRaceResults(::highway::HighwayRacer& racer, int body) {
    eng::Canvas& canvas = eng::CreateCanvas("RaceScreens", 20);
    eng::Transform& root = canvas.transform();

    eng::Image& dim = Backdrop("RaceResults", root, {0, 0, 0, 0.55f}, false);
    eng::Image& card = Box("Card", dim.transform(), {980, 860}, {0, -20}, kCard);
    eng::Text& title = Label("Title", card.transform(), "CRASHED!", 80, {900, 110}, {0, 350}, kAccent);
    eng::Text& score = Label("Score", card.transform(), "0", 110, {900, 130}, {0, 235});
    eng::Text& best = Label("Best", card.transform(), "", 38, {900, 50}, {0, 150}, kGold);
    eng::Text& metres = Row(card.transform(), "Distance", "DISTANCE", 80);
    eng::Text& overtakes = Row(card.transform(), "Overtakes", "OVERTAKES", 28);
    eng::Text& nearMisses = Row(card.transform(), "NearMisses", "NEAR MISSES", -24);
    eng::Text& wrecked = Row(card.transform(), "Wrecked", "CARS WRECKED", -76);
    LabelAt("EarnedCaption", card.transform(), "YOU EARNED", 34, {0.7f, 0.78f, 0.9f, 1}, {0.5f, 0.5f}, {600, 46}, {0, -148});
    eng::GameObject& coins = Price("Coins", card.transform(), Currency::Coins, "0", 52, {0.5f, 0.5f}, {-170, -215});
    eng::GameObject& gems = Price("Diamonds", card.transform(), Currency::Diamonds, "0", 52, {0.5f, 0.5f}, {170, -215});
    Btn("AgainButton", card.transform(), "RACE AGAIN", {400, 110}, {-220, -340}, kGood, [] { ToScene(game::GameScenes::Highway); });
    Btn("MenuButton", card.transform(), "MENU", {400, 110}, {220, -340}, kGrey, [] { ToScene(game::GameScenes::Menu); });

    auto& results = dim.gameObject().AddComponent<::highway::RunResults>();
    eng::Ref<eng::Text> titleRef(title), scoreRef(score), bestRef(best), metresRef(metres), overRef(overtakes), nearRef(nearMisses),
        wreckRef(wrecked);
    eng::Ref<eng::GameObject> coinsRef(coins), gemsRef(gems);
    // Copies the Refs, since the locals they were made from are gone when this runs. A rank of 0
    // is a new record, a higher rank is counted from one for the player (2 reads "No. 3"), and a
    // negative rank shows just the best score.
    results.onPaid = [=](const ::highway::RunSummary& run, int rank, int top) {
        auto set = [](const eng::Ref<eng::Text>& t, const std::string& s) {
            if (eng::Text* x = t.get()) x->text = s;
        };
        set(titleRef, run.end == ::highway::RunEnd::Crashed ? "CRASHED!" : "TIME UP!");
        set(scoreRef, std::to_string(run.score));
        set(bestRef, rank == 0 ? std::string("NEW RECORD!") : rank > 0 ? "No. " + std::to_string(rank + 1) + " of your best runs - best " + std::to_string(top)
                                                                  : "BEST " + std::to_string(top));
        set(metresRef, std::to_string(run.metres) + " m");
        set(overRef, std::to_string(run.overtakes));
        set(nearRef, std::to_string(run.nearMisses));
        set(wreckRef, std::to_string(run.destroyed));
        // Coins and diamonds go the same way: the number sits in a child named "Amount" under each
        // price. If that child or its text is not found, the amount is left as it was.
        for (auto [ref, amount] : {std::pair{coinsRef, run.coins}, std::pair{gemsRef, run.diamonds}})
            if (eng::GameObject* g = ref.get())
                if (eng::Transform* a = g->transform().Find("Amount"))
                    if (auto* t = a->gameObject().GetComponent<eng::Text>()) t->text = std::to_string(amount);
    };
    eng::Ref<::highway::RunResults> resultsRef(results);
    eng::Ref<eng::GameObject> panel(dim.gameObject());
    eng::Ref<::highway::HighwayRacer> racerRef(racer);
    // The pause button is built last, after the handler that hides it. A plain Ref copied into the
    // handler now would stay empty; the shared one is filled in at the end of the function.
    auto pauseButton = std::make_shared<eng::Ref<eng::GameObject>>();
    racer.onRunEnded = [resultsRef, panel, racerRef, body, pauseButton](::highway::RunEnd) {
        if (!resultsRef || !racerRef) return;
        // Pays before showing the panel, so the summary is taken and handed over before the player
        // sees the results.
        resultsRef->Pay(::highway::SummaryOf(*racerRef, body));
        if (panel) panel->SetActive(true);
        if (eng::GameObject* b = pauseButton->get()) b->SetActive(false);
    };

    // Pause: resume, or end the run here and bank what it earned.
    eng::Image& pauseDim = Backdrop("RacePause", root, {0, 0, 0, 0.6f}, false);
    eng::Image& pauseCard = Box("Card", pauseDim.transform(), {700, 480}, {0, 0}, kCard);
    Label("Title", pauseCard.transform(), "PAUSED", 80, {600, 110}, {0, 150}, kAccent);
    // Sits on the canvas and not on the panel it hides, so listening for Escape does not depend on
    // that panel being active.
    auto& pause = canvas.gameObject().AddComponent<RacePause>();
    pause.panel = pauseDim.gameObject();
    pause.racer = racer;
    eng::Ref<RacePause> pauseRef(pause);
    Btn("ResumeButton", pauseCard.transform(), "RESUME", {440, 110}, {0, 10}, kGood, [pauseRef] {
        if (pauseRef) pauseRef->Toggle();
    });
    // Unpauses first, so the pause panel is closed and time runs again when End is called. Ending
    // with TimedOut makes the title read "TIME UP!", the same as when the clock runs out.
    Btn("EndRunButton", pauseCard.transform(), "END RUN", {440, 110}, {0, -140}, kBad, [pauseRef, racerRef] {
        if (pauseRef) pauseRef->Toggle();
        if (racerRef) racerRef->End(::highway::RunEnd::TimedOut);
    });
    eng::Button& pauseButtonWidget = Action("PauseButton", root, "II", kGrey, {1, 1}, {110, 90}, {-420, -30 - kBannerBand - 45}, [pauseRef] {
        if (pauseRef) pauseRef->Toggle();
    });
    *pauseButton = pauseButtonWidget.gameObject();
}

}  // namespace content::highway
