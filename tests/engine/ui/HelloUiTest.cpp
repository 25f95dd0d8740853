// The smallest UI: a canvas, a button, a tap. Start here.
#include "engine/ui/UiTesting.h"
#include "UiFixture.h"

namespace eng::test {
namespace {

using HelloUi = UiTest;

TEST_F(HelloUi, TappingAButtonByItsPathRunsItsClickListener) {
    Canvas& canvas = CreateCanvas("Canvas");
    Image& panel = Box("Panel", canvas.transform(), {0, 0}, {800, 600}, Color(0.1f, 0.1f, 0.1f));
    Button& play = CreateButton("PlayButton", panel.transform(), "Play");
    int clicks = 0;
    play.onClick.AddListener([&] { ++clicks; });

    ASSERT_TRUE(ui::TapObject("Canvas/Panel/PlayButton"));
    EXPECT_EQ(clicks, 0) << "the tap is queued as input and dispatched by the next frame";
    Tick();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace eng::test
