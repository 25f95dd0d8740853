// Anchor layout at two aspect ratios: 16:9 at the reference size (scale 1) and a square
// 2160x2160 screen, whose canvas scale blends 2160/1920 and 2160/1080 to 1.5 (1440x1440 units).
#include "UiFixture.h"

namespace eng::test {
namespace {

// Checks where rects end up on screen, given their anchors, pivot, size and offset. Each case
// holds the layout fields and the pixel rects expected on a wide and on a square screen; the first
// test builds one object per case and measures it on both. The other tests cover the canvas scale,
// scaled parents and objects without a rect of their own. Offsets count y upwards, while the
// expected screen rects count it downwards from the top.
struct LayoutCase {
    const char* name;
    bool underCentrePanel;  // child of a 200x100 panel pinned at the canvas centre
    Vec2 anchorMin, anchorMax, pivot, sizeDelta, anchoredPosition;
    ScreenRect wide;    // expected at 1920x1080
    ScreenRect square;  // expected at 2160x2160
};

// Take the top-right row. Anchor and pivot (1, 1) put the rect's top-right corner on the screen's,
// and the offset (-10, -20) moves it to x 1910, y 20; the size 100x50 then gives 1810 to 1910 by
// 20 to 70. On the square screen the lengths grow by 1.5: the right edge is 2160 - 15 = 2145 and
// the width 150, so the left edge is 1995. Where anchors are apart, sizeDelta is added to the span
// between them: the bottom bar is 1920 - 40 = 1880 wide.
const LayoutCase kCases[] = {
    {"centre pinned", false, {.5f, .5f}, {.5f, .5f}, {.5f, .5f}, {200, 100}, {0, 0},
     {{860, 490}, {1060, 590}}, {{930, 1005}, {1230, 1155}}},
    {"top-right corner, inset (y up)", false, {1, 1}, {1, 1}, {1, 1}, {100, 50}, {-10, -20},
     {{1810, 20}, {1910, 70}}, {{1995, 30}, {2145, 105}}},
    {"bottom bar stretched across", false, {0, 0}, {1, 0}, {.5f, 0}, {-40, 120}, {0, 10},
     {{20, 950}, {1900, 1070}}, {{30, 1965}, {2130, 2145}}},
    {"full stretch with margins", false, {0, 0}, {1, 1}, {.5f, .5f}, {-100, -100}, {0, 0},
     {{50, 50}, {1870, 1030}}, {{75, 75}, {2085, 2085}}},
    {"bottom-left of a centred panel", true, {0, 0}, {0, 0}, {0, 0}, {50, 50}, {10, 10},
     {{870, 530}, {920, 580}}, {{945, 1065}, {1020, 1140}}},
};

using Layout = UiTest;

TEST_F(Layout, AnchorsPivotsAndOffsetsPlaceRectsAtBothAspectRatios) {
    Canvas& canvas = CreateCanvas("Canvas");
    RectTransform& panel = CreateUiObject("Panel", canvas.transform());
    // Centred on the wide screen, the panel covers 860 to 1060 by 490 to 590. Its bottom-left
    // corner (860, 590) is the origin for the last case, whose offset of (10, 10) leads to x 870
    // and bottom edge 580.
    panel.sizeDelta = {200, 100};
    for (const LayoutCase& c : kCases) {
        RectTransform& rt = CreateUiObject(c.name, c.underCentrePanel ? panel.transform() : canvas.transform());
        rt.anchorMin = c.anchorMin;
        rt.anchorMax = c.anchorMax;
        rt.pivot = c.pivot;
        rt.sizeDelta = c.sizeDelta;
        rt.anchoredPosition = c.anchoredPosition;
        for (auto [screen, expected] : {std::pair{Vec2(1920, 1080), c.wide}, std::pair{Vec2(2160, 2160), c.square}}) {
            // The rect is read straight after the resize without a frame, so the layout has to
            // follow the current screen size when asked.
            SetHeadlessScreenSize(screen);
            const ScreenRect r = rt.GetScreenRect();
            SCOPED_TRACE(testing::Message() << c.name << " at " << screen.x << "x" << screen.y);
            EXPECT_NEAR(r.min.x, expected.min.x, 0.01f);
            EXPECT_NEAR(r.min.y, expected.min.y, 0.01f);
            EXPECT_NEAR(r.max.x, expected.max.x, 0.01f);
            EXPECT_NEAR(r.max.y, expected.max.y, 0.01f);
        }
    }
}

TEST_F(Layout, CanvasScaleMatchesWidthHeightOrABlend) {
    Canvas& canvas = CreateCanvas("Canvas");
    SetHeadlessScreenSize({3840, 1080});  // twice as wide, as tall
    canvas.matchWidthOrHeight = 0.0f;
    EXPECT_NEAR(canvas.ScaleFactor(), 2.0f, 1e-4f);
    canvas.matchWidthOrHeight = 1.0f;
    EXPECT_NEAR(canvas.ScaleFactor(), 1.0f, 1e-4f);
    // The blend is geometric: the ratios 2 and 1 give the square root of 2, about 1.414, where a
    // plain average would give 1.5. In the same way the square screen's 1.125 and 2 give 1.5
    // exactly.
    canvas.matchWidthOrHeight = 0.5f;
    EXPECT_NEAR(canvas.ScaleFactor(), std::sqrt(2.0f), 1e-4f);
}

TEST_F(Layout, AScaledPanelShrinksAboutItsPivotAndTakesItsChildrenAlong) {
    Canvas& canvas = CreateCanvas("Canvas");
    RectTransform& panel = CreateUiObject("Panel", canvas.transform());
    panel.sizeDelta = {400, 200};
    RectTransform& child = CreateUiObject("Child", panel.transform());
    child.anchorMin = child.anchorMax = child.pivot = {1, 1};  // the panel's top-right corner
    child.sizeDelta = {40, 40};
    // The panel shrinks to 200x100 around its centre, to 860 to 1060 by 490 to 590. The child must
    // shrink from 40 to 20 and stay in the corner at (1060, 490), so the parent's scale has to
    // reach both its size and its position.
    panel.transform().SetLocalScale({0.5f, 0.5f, 1});

    const ScreenRect p = panel.GetScreenRect();
    EXPECT_NEAR(p.width(), 200, 0.01f);
    EXPECT_NEAR(p.center().x, 960, 0.01f);
    EXPECT_NEAR(p.center().y, 540, 0.01f);
    const ScreenRect c = child.GetScreenRect();
    EXPECT_NEAR(c.width(), 20, 0.01f);
    EXPECT_NEAR(c.max.x, p.max.x, 0.01f);
    EXPECT_NEAR(c.min.y, p.min.y, 0.01f);
}

TEST_F(Layout, APlainObjectBetweenRectsPassesItsParentsRectThrough) {
    Canvas& canvas = CreateCanvas("Canvas");
    RectTransform& panel = CreateUiObject("Panel", canvas.transform());
    panel.sizeDelta = {400, 200};
    // Group is created as a bare GameObject, not through CreateUiObject. Inner must therefore
    // stretch to the rect of Panel, one level further up.
    GameObject& group = GameObject::Create("Group", panel.transform());
    RectTransform& inner = CreateUiObject("Inner", group.transform());
    inner.StretchToParent();
    const ScreenRect a = panel.GetScreenRect(), b = inner.GetScreenRect();
    EXPECT_EQ(a.min, b.min);
    EXPECT_EQ(a.max, b.max);
}

}  // namespace
}  // namespace eng::test
