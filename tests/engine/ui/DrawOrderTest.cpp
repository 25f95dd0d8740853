// What the renderer receives: canvases by sort order, then each canvas's widgets parent before
// children, earlier siblings before later ones; hidden and disabled widgets send nothing.
#include "UiFixture.h"

namespace eng::test {
namespace {

using DrawOrder = UiTest;

TEST_F(DrawOrder, QuadsComeBySortOrderThenHierarchy) {
    const Color red(1, 0, 0), green(0, 1, 0), blue(0, 0, 1), grey(.5f, .5f, .5f), black(0, 0, 0);
    Canvas& front = CreateCanvas("Front", 2);
    Box("Red", front.transform(), {0, 0}, {10, 10}, red);
    Canvas& back = CreateCanvas("Back", 1);
    Image& panel = Box("Grey", back.transform(), {0, 0}, {100, 100}, grey);
    Box("Blue", panel.transform(), {0, 0}, {10, 10}, blue);
    Box("Green", back.transform(), {0, 0}, {10, 10}, green);
    Image& hidden = Box("Black", back.transform(), {0, 0}, {10, 10}, black);
    hidden.gameObject().SetActive(false);
    Image& off = Box("Off", back.transform(), {0, 0}, {10, 10}, black);
    off.SetEnabled(false);

    std::vector<Quad2D> quads;
    UiSystem::Get().CollectQuads(quads);
    std::vector<Color> order;
    for (const Quad2D& q : quads) order.push_back(q.color);
    EXPECT_EQ(order, (std::vector<Color>{grey, blue, green, red}));

    back.gameObject().SetActive(false);
    UiSystem::Get().CollectQuads(quads);
    EXPECT_EQ(quads.size(), 1u);
}

}  // namespace
}  // namespace eng::test
