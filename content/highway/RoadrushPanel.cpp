/*
 * Lays out the highway game's entry panel and connects it to an EntryPanel component. The
 * component gets the body list, the ownership test and the scene name, then references to the
 * labels that show its state. The choice buttons and PLAY just forward to it, so no selection is
 * kept here.
 */
#include "content/highway/RoadrushPanel.h"

#include "content/highway/RaceBodies.h"
#include "content/uikit/UiKit.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprites.h"
#include "engine/ui/Text.h"
#include "game/GameScenes.h"
#include "packages/highway/EntryPanel.h"

namespace content::highway {

using namespace UiKit;

eng::GameObject& BuildRoadrushPanel(eng::Transform& parent) {
    eng::Image& panel = Backdrop("RoadrushPanel", parent, eng::Color::White(), false);
    panel.sprite = eng::Sprites::Gradient({0.1f, 0.3f, 0.5f}, {0.02f, 0.06f, 0.12f});
    eng::Transform& t = panel.transform();
    auto& entry = panel.gameObject().AddComponent<::highway::EntryPanel>();
    // The list is in MakeRaceBody's order, so a position in it is also a body number: 3 is the bus
    // of character 1.
    entry.bodies = RaceBodyChoices();
    // Hands over the function, not its answers, so each call reads the saved unlocks afresh.
    entry.owns = OwnsCharacter;
    entry.sceneName = game::GameScenes::Highway;

    Label("Title", t, "HIGHWAY RUSH", 90, {1000, 110}, {0, 290}, kAccent);
    Label("Line", t, "Weave through traffic. Near misses in a row pay more. Beat the clock to each checkpoint.", 32,
          {1500, 44}, {0, 205}, {0.85f, 0.9f, 1, 1});

    eng::Image& scores = Box("BestRuns", t, {620, 470}, {-420, -60}, kPanel);
    Label("Caption", scores.transform(), "BEST RUNS", 44, {560, 60}, {0, 190}, kGold);
    eng::Text& list = Label("List", scores.transform(), "", 36, {560, 360}, {0, -30});
    entry.bestScores = &list;

    eng::Image& pick = Box("Choice", t, {760, 470}, {360, -60}, kPanel);
    Label("Caption", pick.transform(), "YOUR RIDE", 44, {700, 60}, {0, 190}, kGold);
    entry.bodyName = &Label("BodyName", pick.transform(), "", 54, {520, 70}, {0, 110});
    entry.bodyDetail = &Label("BodyDetail", pick.transform(), "", 28, {520, 40}, {0, 55}, kCyan);
    eng::Ref<::highway::EntryPanel> ref(entry);
    Btn("PreviousBody", pick.transform(), "<", {110, 100}, {-310, 100}, kBlue, [ref] {
        if (ref) ref->Previous();
    });
    Btn("NextBody", pick.transform(), ">", {110, 100}, {310, 100}, kBlue, [ref] {
        if (ref) ref->Next();
    });
    Label("TimeCaption", pick.transform(), "TIME OF DAY", 34, {400, 50}, {-150, -35}, {0.7f, 0.78f, 0.9f, 1});
    eng::Button& time = Btn("TimeOfDay", pick.transform(), "DAY", {240, 90}, {190, -35}, kGrey, [ref] {
        if (ref) ref->ToggleNight();
    });
    // The button's own label doubles as the display of day or night, so the component gets that
    // text.
    entry.timeOfDay = time.gameObject().GetComponentInChildren<eng::Text>();
    Btn("PlayButton", pick.transform(), "PLAY", {420, 110}, {0, -165}, kGood, [ref] {
        if (ref) ref->Play();
    });

    // Back to the mode selection, which stays open beneath this panel.
    eng::Ref<eng::GameObject> self(panel.gameObject());
    // Hides the panel without destroying it, so the component and its labels remain for the next
    // opening.
    eng::Button& back = Btn("BackButton", t, "BACK", {240, 90}, {0, 0}, kGrey, [self] {
        if (self) self->SetActive(false);
    });
    // Btn's position of {0, 0} is just a placeholder; this moves the button to the top left
    // corner.
    Pin(back.gameObject(), {0, 1}, {240, 90}, {160, kTopRow});
    return panel.gameObject();
}

}  // namespace content::highway
