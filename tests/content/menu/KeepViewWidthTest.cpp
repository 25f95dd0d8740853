// The yard's camera keeps its side-to-side view in every window shape: narrower windows open the
// vertical angle just enough, wider ones keep the framed angle.
#include "content/menu/KeepViewWidth.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using content::KeepViewWidth;

TEST(KeepViewWidth, OpensTheVerticalAngleOnlyForWindowsNarrowerThanTheFraming) {
    struct Case {
        float aspect, expected;
        const char* window;
    };
    const Case cases[] = {
        {16.0f / 9.0f, 60.0f, "the framed 16:9"},
        {21.0f / 9.0f, 60.0f, "a wider window"},
        {4.0f / 3.0f, 75.1782f, "4:3"},
        {1.0f, 91.4928f, "a square window"},
        {0.0f, 60.0f, "no window yet"},
    };
    for (const Case& c : cases) EXPECT_NEAR(KeepViewWidth::FieldOfViewFor(60.0f, 16.0f / 9.0f, c.aspect), c.expected, 1e-3f) << c.window;
    // The width seen at the subject's distance is the framed one whatever the shape.
    const float framedHalfWidth = std::tan(30.0f * 3.14159265f / 180.0f) * 16.0f / 9.0f;
    for (float aspect : {1.0f, 1.25f, 4.0f / 3.0f, 1.6f}) {
        const float fov = KeepViewWidth::FieldOfViewFor(60.0f, 16.0f / 9.0f, aspect);
        EXPECT_NEAR(std::tan(fov * 0.5f * 3.14159265f / 180.0f) * aspect, framedHalfWidth, 1e-4f) << aspect;
    }
}

}  // namespace
