// A headless engine with a known screen size, and helpers to press and release like a finger.
#pragma once

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/render/Draw2D.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiSystem.h"
#include "support/EngineFixture.h"

namespace eng::test {

class UiTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        SetHeadlessScreenSize({1920, 1080});
    }

    /// Queues one pointer event for the next frame and runs that frame.
    void Pointer(PointerPhase phase, Vec2 at, int id = 0) {
        Input::InjectPointer(PointerInput{id, phase, at});
        Tick();
    }
    void Tap(Vec2 at, int id = 0) {
        Input::InjectPointer(PointerInput{id, PointerPhase::Down, at});
        Input::InjectPointer(PointerInput{id, PointerPhase::Up, at});
        Tick();
    }
    static Vec2 CentreOf(const Component& c) { return c.GetComponent<RectTransform>()->GetScreenRect().center(); }

    /// An image of `size` canvas units whose centre sits `position` units from the parent's centre.
    static Image& Box(const char* name, Transform& parent, Vec2 position, Vec2 size, Color color = Color::White()) {
        Image& img = CreateImage(name, parent, color);
        auto& rt = *img.GetComponent<RectTransform>();
        rt.sizeDelta = size;
        rt.anchoredPosition = position;
        return img;
    }
    /// A button with a counter of its clicks.
    static Button& CountingButton(const char* name, Transform& parent, Vec2 position, int& clicks) {
        Image& img = Box(name, parent, position, {200, 100});
        Button& b = img.gameObject().AddComponent<Button>();
        b.onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
};

}  // namespace eng::test
