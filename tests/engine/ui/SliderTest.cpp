// Slider values stay in range, round when whole, and tell listeners about real changes only;
// dragging along the bar moves the value and the fill follows.
#include "engine/ui/Slider.h"
#include "engine/ui/UiTesting.h"
#include "UiFixture.h"

namespace eng::test {
namespace {

// Drives one slider both by direct calls and by simulated fingers, and records what its listener
// is told. The fixture creates the slider and appends each reported value to a list, which starts
// empty because every test gets a fresh fixture. Tests then compare the slider's value, that list
// and the rects of the fill and the handle. Drags are only queued by the helper, so a Tick must
// come before their effect is checked.
class SliderValue : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &CreateCanvas("Canvas");
        slider = &CreateSlider("Bar", canvas->transform(), {1000, 40});
        slider->onValueChanged.AddListener([this](float v) { heard.push_back(v); });
    }
    Canvas* canvas = nullptr;
    Slider* slider = nullptr;
    std::vector<float> heard;
};

struct ClampCase {
    float min, max;
    bool whole;
    float set;
    float expected;
};

TEST_F(SliderValue, ValuesAreClampedToTheRangeAndRoundedWhenWhole) {
    const ClampCase cases[] = {
        {0, 1, false, 0.25f, 0.25f},  {0, 1, false, 1.5f, 1.0f},    {0, 1, false, -3.0f, 0.0f},
        {0, 100, true, 41.6f, 42.0f}, {0, 100, true, 41.4f, 41.0f}, {0, 100, true, 250.0f, 100.0f},
        {0, 300, false, 299.5f, 299.5f}, {10, 20, false, 0.0f, 10.0f},
        {0, 1, false, std::numeric_limits<float>::quiet_NaN(), 0.0f},
    };
    for (const ClampCase& c : cases) {
        // The cases share one slider, so range and rounding are set before the value that is
        // judged by them. In the last case the new range 0 to 1 first pulls the old value 10 down
        // to 1, so the expected 0 shows that NaN is turned into the minimum and not just ignored.
        slider->SetRange(c.min, c.max);
        slider->SetWholeNumbers(c.whole);
        slider->SetValue(c.set);
        EXPECT_FLOAT_EQ(slider->value(), c.expected) << "range " << c.min << ".." << c.max << " set " << c.set;
    }
}

TEST_F(SliderValue, ListenersHearOnlyRealChanges) {
    slider->SetValue(0.5f);
    slider->SetValue(0.5f);
    slider->SetValue(2.0f);  // clamps to 1
    slider->SetValue(3.0f);  // still 1: nothing to tell
    slider->SetValueWithoutNotify(0.2f);
    // Of five calls only two are heard: 0.5 once, and 1 for the clamped 2.0. The repeat and the
    // 3.0 change nothing, and the silent setter changes the value without adding an entry.
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f}));
    EXPECT_FLOAT_EQ(slider->value(), 0.2f);

    // The value is 0.2 at this point, below the new minimum, so it moves to 0.5 and the listener
    // hears it.
    slider->SetRange(0.5f, 1.0f);  // shrinking the range pulls the value in, and says so
    EXPECT_FLOAT_EQ(slider->value(), 0.5f);
    EXPECT_EQ(heard.back(), 0.5f);
    const size_t before = heard.size();
    slider->SetMaxValue(300);  // widening leaves it where it is
    EXPECT_EQ(heard.size(), before);
}

TEST_F(SliderValue, DraggingAlongTheBarSetsTheValueAndMovesFillAndHandle) {
    slider->SetRange(0, 100);
    ASSERT_TRUE(ui::DragSlider("Canvas/Bar", 0.75f));
    Tick();
    EXPECT_NEAR(slider->value(), 75.0f, 0.01f);
    EXPECT_FALSE(heard.empty());
    // Fill and handle are placed by anchors, as a share of the bar: 0.75 for the value 75 in the
    // range 0 to 100.
    EXPECT_NEAR(slider->fillRect->anchorMax.x, 0.75f, 1e-4f);
    EXPECT_NEAR(slider->handleRect->anchorMin.x, 0.75f, 1e-4f);
    const ScreenRect bar = slider->GetComponent<RectTransform>()->GetScreenRect();
    EXPECT_NEAR(slider->fillRect->GetScreenRect().max.x, bar.min.x + 0.75f * bar.width(), 0.01f);

    // Pressing anywhere on the bar jumps there.
    Tap({bar.min.x + 0.1f * bar.width(), bar.center().y});
    // A tenth of the bar's width in the range 0 to 100 is 10. Tap has already run its frame, so no
    // further Tick is needed.
    EXPECT_NEAR(slider->value(), 10.0f, 0.01f);

    slider->interactable = false;
    // The helper still succeeds on a locked slider, so it is the slider that drops the input: the
    // value stays at 10 instead of going to 100.
    ASSERT_TRUE(ui::DragSlider("Canvas/Bar", 1.0f));
    Tick();
    EXPECT_NEAR(slider->value(), 10.0f, 0.01f) << "a locked slider ignores the finger";
}

TEST_F(SliderValue, AVerticalBarFillsFromTheBottom) {
    slider->direction = SliderDirection::BottomToTop;
    slider->GetComponent<RectTransform>()->sizeDelta = {40, 600};
    ASSERT_TRUE(ui::DragSlider("Bar", 0.25f));
    Tick();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-3f);
    const ScreenRect bar = slider->GetComponent<RectTransform>()->GetScreenRect();
    const ScreenRect fill = slider->fillRect->GetScreenRect();
    // The bottom of a rect is max.y, so the fill shares that edge with the bar and grows upwards,
    // to 150 of 600 units here.
    EXPECT_NEAR(fill.max.y, bar.max.y, 0.01f);
    EXPECT_NEAR(fill.height(), bar.height() * 0.25f, 0.01f);
}

}  // namespace
}  // namespace eng::test
