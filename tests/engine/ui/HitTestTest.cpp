// Which widget a tap lands on: the canvas with the higher sort order, then later siblings and
// children over earlier ones; images that take no taps let them through, full-screen ones block.
#include "UiFixture.h"

namespace eng::test {
namespace {

using HitTest = UiTest;
// This is the middle of the 1920x1080 screen the fixture sets. At scale 1, a 300x300 box placed at
// {0, 0} under a canvas covers x 810 to 1110 and y 390 to 690 around it.
const Vec2 kCentre{960, 540};

TEST_F(HitTest, HigherSortOrderWinsAndEqualOrdersGoByCreation) {
    Canvas& top = CreateCanvas("Top", 5);
    Image& onTop = Box("OnTop", top.transform(), {0, 0}, {300, 300});
    Canvas& low = CreateCanvas("Low", 1);  // created later, still underneath
    Box("Below", low.transform(), {0, 0}, {300, 300});
    EXPECT_EQ(UiSystem::Get().Raycast(kCentre), &onTop);

    // No frame runs between this write and the raycast, so the new order has to count at once. Top
    // drops from 5 to 0, which puts it under Low at 1.
    top.sortOrder = 0;
    EXPECT_EQ(UiSystem::Get().Raycast(kCentre)->name(), "Below");
    low.sortOrder = 0;  // a tie: the later canvas is on top
    EXPECT_EQ(UiSystem::Get().Raycast(kCentre)->name(), "Below");
}

TEST_F(HitTest, LaterSiblingsAndChildrenAreOnTop) {
    Canvas& canvas = CreateCanvas("Canvas");
    Image& first = Box("First", canvas.transform(), {0, 0}, {300, 300});
    // The shift of 50 makes Second cover x 860 to 1160 while First covers 810 to 1110. The centre
    // lies in both, so only their order decides who is hit there.
    Image& second = Box("Second", canvas.transform(), {50, 0}, {300, 300});
    EXPECT_EQ(UiSystem::Get().Raycast(kCentre), &second);
    second.transform().SetAsFirstSibling();
    EXPECT_EQ(UiSystem::Get().Raycast(kCentre), &first);

    Image& child = Box("Child", first.transform(), {0, 0}, {50, 50});
    EXPECT_EQ(UiSystem::Get().Raycast(kCentre), &child);
    // Child is 50 wide and ends at x 985, so 1060 misses it but is still inside First. The next
    // probe, 1150, is past First's edge at 1110 and inside Second's at 1160.
    EXPECT_EQ(UiSystem::Get().Raycast({960 + 100, 540}), &first) << "outside the child, on its parent";
    EXPECT_EQ(UiSystem::Get().Raycast({960 + 190, 540}), &second) << "only the shifted sibling reaches there";
}

TEST_F(HitTest, NonTargetsPassTapsThroughAndHiddenThingsTakeNone) {
    Canvas& canvas = CreateCanvas("Canvas");
    Image& under = Box("Under", canvas.transform(), {0, 0}, {300, 300});
    Image& glass = Box("Glass", canvas.transform(), {0, 0}, {300, 300});
    glass.raycastTarget = false;
    EXPECT_EQ(UiSystem::Get().Raycast(kCentre), &under);

    // Glass stays active over this point, so a null result shows that it is skipped altogether,
    // not merely ranked below Under.
    under.gameObject().SetActive(false);
    EXPECT_EQ(UiSystem::Get().Raycast(kCentre), nullptr);
    EXPECT_FALSE(UiSystem::Get().IsPointerOverUi(kCentre));
    under.gameObject().SetActive(true);
    EXPECT_TRUE(UiSystem::Get().IsPointerOverUi(kCentre));
    EXPECT_FALSE(UiSystem::Get().IsPointerOverUi({10, 10})) << "empty screen: a tap for the 3D world";

    canvas.gameObject().SetActive(false);
    EXPECT_FALSE(UiSystem::Get().IsPointerOverUi(kCentre));
}

TEST_F(HitTest, AFullScreenBlockerStopsTapsOnButtonsUnderIt) {
    Canvas& hud = CreateCanvas("Hud");
    int clicks = 0;
    CountingButton("Fire", hud.transform(), {0, 0}, clicks);
    Canvas& overlay = CreateCanvas("Overlay", 10);
    Image& blocker = CreateImage("Blocker", overlay.transform(), Color(0, 0, 0, 0.5f));
    blocker.GetComponent<RectTransform>()->StretchToParent();

    Tap(kCentre);
    EXPECT_EQ(clicks, 0);
    // The same tap now reaches the button, which shows that the earlier count of 0 was due to the
    // blocker and not to a tap that missed.
    blocker.gameObject().SetActive(false);
    Tap(kCentre);
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng::test
