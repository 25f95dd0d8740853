// The showroom panel answers a player: taps count, the slider drives both gauges, the knob
// follows a drag.
#include "content/showroomui/ShowroomUi.h"
#include "engine/core/GameObject.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiSystem.h"
#include "engine/ui/UiTesting.h"
#include "support/EngineFixture.h"

namespace content {
namespace {

using namespace eng;

// Drives the panel with simulated taps and drags and reads the outcome from its labels, fill
// amounts and screen positions. SetUp fixes the headless screen size before it builds the panel
// under a fresh root, then ticks once before a test sends input. The input tests tick again before
// they read results.
class ShowroomPanel : public eng::test::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetHeadlessScreenSize({1280, 720});
        root = &GameObject::Create("Showroom");
        ui = &BuildShowroomUi(root->transform());
        Tick();
    }
    GameObject* root = nullptr;
    ShowroomUi* ui = nullptr;
};

TEST_F(ShowroomPanel, TapsAreCountedOnTheLabel) {
    ASSERT_TRUE(ui::TapObject("ShowroomCanvas/Panel/TapButton"));
    Tick();
    ASSERT_TRUE(ui::TapObject("ShowroomCanvas/Panel/TapButton/Text")) << "the label passes taps to its button";
    Tick();
    EXPECT_EQ(ui->taps, 2);
    EXPECT_EQ(ui->tapLabel->text, "Taps: 2");
}

TEST_F(ShowroomPanel, TheSliderDrivesTheDialAndTheGauge) {
    ASSERT_TRUE(ui::DragSlider("Panel/Slider", 0.6f));
    Tick();
    Slider* slider = GameObject::Find("Panel/Slider")->GetComponent<Slider>();
    // Dragging to 0.6 of the track must give exactly 60, while both fills are that value over a
    // hundred, with a little room for rounding.
    EXPECT_EQ(slider->value(), 60.0f);
    EXPECT_NEAR(ui->dial->fillAmount, 0.6f, 1e-5f);
    EXPECT_NEAR(ui->gauge->fillAmount, 0.6f, 1e-5f);
    EXPECT_EQ(ui->sliderLabel->text, "Power 60%");
}

TEST_F(ShowroomPanel, TheKnobFollowsTheFinger) {
    GameObject* knob = GameObject::Find("Panel/Knob");
    const Vec2 before = knob->GetComponent<RectTransform>()->GetScreenRect().center();
    ASSERT_TRUE(ui::DragObject("Panel/Knob", {150, -60}, 5));
    Tick();
    const Vec2 after = knob->GetComponent<RectTransform>()->GetScreenRect().center();
    // Comparing the centres before and after keeps the check independent of where the layout first
    // put the knob.
    EXPECT_NEAR(after.x - before.x, 150, 0.5f);
    EXPECT_NEAR(after.y - before.y, -60, 0.5f);
    EXPECT_EQ(knob->GetComponent<ShowroomDragKnob>()->drags, 1);
}

TEST_F(ShowroomPanel, HidingTheRootHidesThePanel) {
    // No tick follows, so hiding the root has to stop taps and pointer hits at once.
    root->SetActive(false);
    EXPECT_FALSE(ui::TapObject("ShowroomCanvas/Panel/TapButton"));
    EXPECT_FALSE(UiSystem::Get().IsPointerOverUi({100, 360}));
}

}  // namespace
}  // namespace content
