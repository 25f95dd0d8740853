// Drags go to the first IDragHandler up from the widget pressed, after a small threshold; a
// drag that starts on a button inside a draggable area is not a click on the button.
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/UiTesting.h"
#include "UiFixture.h"

namespace eng::test {
namespace {

class DragPad : public Behaviour, public IDragHandler {
public:
    std::vector<std::string> calls;
    Vec2 last{0, 0};
    void OnBeginDrag(const PointerEvent&) override { calls.push_back("begin"); }
    void OnDrag(const PointerEvent& e) override {
        calls.push_back("drag");
        last = e.position;
    }
    void OnEndDrag(const PointerEvent&) override { calls.push_back("end"); }
};

using Drag = UiTest;

TEST_F(Drag, ASmallJitterIsATapAndALongerMoveIsADragThatCancelsTheClick) {
    Canvas& canvas = CreateCanvas("Canvas");
    Image& list = Box("List", canvas.transform(), {0, 0}, {800, 800});
    DragPad& pad = list.gameObject().AddComponent<DragPad>();
    int clicks = 0;
    Button& item = CountingButton("Item", list.transform(), {0, 0}, clicks);
    const Vec2 c = CentreOf(item);

    Pointer(PointerPhase::Down, c);
    Pointer(PointerPhase::Move, c + Vec2(4, 0));
    Pointer(PointerPhase::Up, c + Vec2(4, 0));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(pad.calls.empty());

    ASSERT_TRUE(ui::DragObject("Canvas/List/Item", {0, 120}, 3));
    Tick();
    EXPECT_EQ(clicks, 1) << "the list scrolled; the item was not chosen";
    EXPECT_EQ(pad.calls, (std::vector<std::string>{"begin", "drag", "drag", "drag", "end"}));
    EXPECT_NEAR(pad.last.y, c.y + 120, 0.01f);
    EXPECT_FALSE(item.isPressed());
}

}  // namespace
}  // namespace eng::test
