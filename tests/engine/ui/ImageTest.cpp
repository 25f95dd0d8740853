// Image quads: fills cover the share of the rect they should, sliced borders keep their size.
#include "engine/ui/Sprites.h"

#include <cmath>
#include "UiFixture.h"

namespace eng::test {
namespace {

// Checks the quads an Image sends out when it is filled, given a gradient or sliced. SetUp makes
// one canvas with a 400 by 200 image; each test changes that image, collects its quads straight
// from the UI system without a Tick, and compares their edges, colours or summed area with values
// worked out by hand. The last test looks at the pixels of the generated sprites instead.
class ImageQuads : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        canvas = &CreateCanvas("Canvas");
        image = &Box("Gauge", canvas->transform(), {0, 0}, {400, 200});
    }
    std::vector<Quad2D> Quads() {
        std::vector<Quad2D> q;
        UiSystem::Get().CollectQuads(q);
        return q;
    }
    // Adds up the min/max boxes, so overlapping quads count twice and a gap lowers the sum. This
    // lets a test check coverage without knowing how a shape is split.
    static float Area(const std::vector<Quad2D>& qs) {
        float a = 0;
        for (const Quad2D& q : qs) a += (q.max.x - q.min.x) * (q.max.y - q.min.y);
        return a;
    }
    Canvas* canvas = nullptr;
    Image* image = nullptr;
};

TEST_F(ImageQuads, LinearFillsCoverTheirShareFromTheirOrigin) {
    image->type = ImageType::Filled;
    image->fillAmount = 0.25f;
    const ScreenRect r = image->GetComponent<RectTransform>()->GetScreenRect();
    auto q = Quads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NEAR(q[0].min.x, r.min.x, 0.01f);
    EXPECT_NEAR(q[0].max.x, r.min.x + 100, 0.01f);
    // The texture is cut at the same share as the rect, so the picture is cropped rather than
    // squeezed.
    EXPECT_NEAR(q[0].uvMax.x, 0.25f, 1e-5f);

    image->fillMethod = FillMethod::Vertical;
    q = Quads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_NEAR(q[0].max.y, r.max.y, 0.01f) << "vertical fills rise from the bottom";
    // A quarter of the height of 200 is 50, measured up from max.y because y grows downwards.
    EXPECT_NEAR(q[0].min.y, r.max.y - 50, 0.01f);

    image->fillAmount = 0.0f;
    // An empty fill sends no quad at all, not one of zero size.
    EXPECT_TRUE(Quads().empty());
    image->fillAmount = 7.0f;  // out of range reads as full
    EXPECT_NEAR(Area(Quads()), 400 * 200, 0.5f);
}

// A gradient backdrop is drawn from colours at its corners, tinted like any sprite: a vertical
// fill shows the part of the blend it covers.
TEST_F(ImageQuads, AGradientGoesOutAsCornerColoursWithoutItsStrip) {
    image->sprite = Sprites::Gradient({1.0f, 0.5f, 0.0f, 1.0f}, {0.0f, 0.5f, 1.0f, 1.0f});
    image->color = {1.0f, 1.0f, 1.0f, 0.5f};
    auto q = Quads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_FALSE(q[0].texture) << "no texture read per pixel";
    ASSERT_TRUE(q[0].bottomColor.has_value());
    // The tint is multiplied in: the top colour keeps its channels and its alpha becomes 1 * 0.5.
    EXPECT_EQ(q[0].color, Color(1.0f, 0.5f, 0.0f, 0.5f));
    EXPECT_EQ(*q[0].bottomColor, Color(0.0f, 0.5f, 1.0f, 0.5f));

    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Vertical;
    image->fillAmount = 0.25f;  // the bottom quarter
    q = Quads();
    ASSERT_EQ(q.size(), 1u);
    // The visible part starts 0.75 of the way down, where red has fallen from 1 to 0.25 and blue
    // has risen from 0 to 0.75. The lower edge keeps the blend's end colour.
    EXPECT_NEAR(q[0].color.r, 0.25f, 1e-5f) << "three quarters of the way down the blend";
    EXPECT_NEAR(q[0].color.b, 0.75f, 1e-5f);
    EXPECT_NEAR(q[0].bottomColor->b, 1.0f, 1e-5f);

    image->sprite = Sprites::Circle();
    q = Quads();
    ASSERT_EQ(q.size(), 1u);
    EXPECT_TRUE(q[0].texture) << "other sprites keep their texture";
    EXPECT_FALSE(q[0].bottomColor.has_value());
}

// Share of the rect a radial sweep encloses: whole quarters, plus the triangle-like part of the
// last one cut by the sweep line (measured in the rect's normalised space, as the image draws).
float RadialShare(float fill) {
    // A fill of 0.3 is 108 degrees: one whole quarter and 18 degrees of the next. tan(18°) is
    // about 0.325, so the partial quarter is 0.162 and the share 1.162 / 4, about 0.29. A full
    // fill gives four quarters and a partial of 0.
    const float degrees = fill * 360.0f;
    const float whole = std::floor(degrees / 90.0f);
    const float phi = (degrees - whole * 90.0f) * Mathf::Deg2Rad;
    const float t = std::tan(phi);
    // Treats the quarter as a unit square. Up to 45 degrees the sweep encloses a triangle of area
    // t / 2; past that, the part not yet covered is a triangle of area 1 / (2t). Both give one
    // half at 45 degrees, so rounding at the boundary does no harm.
    const float partial = phi <= Mathf::PI / 4 ? t / 2 : 1 - 1 / (2 * t);
    return (whole + partial) / 4;
}

TEST_F(ImageQuads, RadialFillCoversTheAreaItsSweepEnclosesInBothDirections) {
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    const ScreenRect r = image->GetComponent<RectTransform>()->GetScreenRect();
    for (bool clockwise : {true, false}) {
        image->fillClockwise = clockwise;
        // These reach both branches of RadialShare: 0.9 ends 54 degrees into its quarter, 0.3 only
        // 18, and 0.5 exactly on a quarter's edge.
        for (float f : {0.05f, 0.125f, 0.3f, 0.5f, 0.62f, 0.9f}) {
            image->fillAmount = f;
            const auto q = Quads();
            EXPECT_NEAR(Area(q) / (400 * 200), RadialShare(f), 2e-3f) << "fill " << f << (clockwise ? " cw" : " ccw");
            for (const Quad2D& quad : q) {
                EXPECT_GE(quad.min.x, r.min.x - 0.01f);
                EXPECT_LE(quad.max.x, r.max.x + 0.01f);
            }
        }
        // A quarter sweep from 12 o'clock covers the top-right (clockwise) or top-left quarter.
        image->fillAmount = 0.25f;
        const auto q = Quads();
        ASSERT_EQ(q.size(), 1u);
        EXPECT_NEAR(q[0].min.x, clockwise ? r.center().x : r.min.x, 0.01f);
        EXPECT_NEAR(q[0].max.y, r.center().y, 0.01f);
    }
}

TEST_F(ImageQuads, SlicedSpritesKeepTheirCornersAtCanvasScale) {
    image->sprite = Sprites::RoundedRect(20);
    image->type = ImageType::Sliced;
    for (Vec2 screen : {Vec2(1920, 1080), Vec2(3840, 2160)}) {
        SetHeadlessScreenSize(screen);
        // The canvas is laid out for a width of 1920, so the wider screen doubles everything: a
        // 20-unit corner becomes 40 pixels.
        const float scale = screen.x / 1920;
        const auto q = Quads();
        ASSERT_EQ(q.size(), 9u);
        EXPECT_NEAR(q[0].max.x - q[0].min.x, 20 * scale, 0.01f) << "top-left corner";
        EXPECT_NEAR(q[8].max.y - q[8].min.y, 20 * scale, 0.01f) << "bottom-right corner";
        EXPECT_NEAR(Area(q), 400 * 200 * scale * scale, 1.0f) << "the nine parts tile the rect";
        // The parts go row by row from the top left, which makes index 4 the middle one.
        EXPECT_EQ(q[4].texture, image->sprite.texture);
    }
}

TEST_F(ImageQuads, GeneratedSpritesAreCachedAndShaped) {
    EXPECT_EQ(Sprites::Circle().texture, Sprites::Circle().texture);
    // The sprite returned here is a temporary, so this reference relies on the cache keeping the
    // texture alive.
    const Texture& disc = *Sprites::Circle().texture;
    // Pixels are four bytes each, row by row, with alpha last.
    auto alphaAt = [&](int x, int y) { return disc.pixels()[(size_t(y) * disc.width() + x) * 4 + 3]; };
    EXPECT_EQ(alphaAt(disc.width() / 2, disc.height() / 2), 255);
    EXPECT_EQ(alphaAt(1, 1), 0) << "corners of a disc are clear";
    const Texture& right = *Sprites::Arrow(ArrowDirection::Right).texture;
    const Texture& left = *Sprites::Arrow(ArrowDirection::Left).texture;
    auto a = [](const Texture& t, int x, int y) { return t.pixels()[(size_t(y) * t.width() + x) * 4 + 3]; };
    EXPECT_GT(a(right, 12, 32), 200) << "a right arrow is wide at its left end";
    EXPECT_LT(a(right, 60, 10), 20);
    // Column 51 mirrors column 12 in a picture 64 wide, since 63 - 12 = 51.
    EXPECT_GT(a(left, 51, 32), 200) << "and the left arrow mirrors it";
}

}  // namespace
}  // namespace eng::test
