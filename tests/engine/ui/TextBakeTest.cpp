// Big outlined text drawn from a picture of itself: the picture blends its quads as the 2D pass
// would, it is made only once the text stands still, and on a real GL surface the baked text
// shows the same pixels as the nine copies it replaces, in far fewer quads.
#include "engine/ui/TextBake.h"

#include "engine/render/Display.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/ui/Text.h"
#include "UiFixture.h"

#include <cmath>
#include <cstdlib>

namespace eng::test {
namespace {

/// A 4x4 atlas: fully inked, or inked only in its left half.
TexturePtr Atlas(bool halfInked = false) {
    // Every channel starts at 255, so a fully inked atlas leaves the quad's own colour unchanged.
    // Half inking clears the alpha of columns 2 and 3 and leaves their colour white.
    std::vector<uint8_t> px(4 * 4 * 4, 255);
    if (halfInked)
        for (int y = 0; y < 4; ++y)
            for (int x = 2; x < 4; ++x) px[(y * 4 + x) * 4 + 3] = 0;
    auto t = std::make_shared<Texture>(4, 4, std::move(px));
    // Without this, sampling near one edge could blend in texels from the opposite edge.
    t->repeat = false;
    return t;
}

Quad2D QuadAt(Vec2 min, Vec2 max, Color color, const TexturePtr& atlas) {
    Quad2D q;
    q.min = min;
    q.max = max;
    q.color = color;
    q.texture = atlas;
    return q;
}

Vec4 PixelAt(const Texture& t, int x, int y) {
    const uint8_t* p = &t.pixels()[(static_cast<size_t>(y) * t.width() + x) * 4];
    return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

// Source-over blending with straight alpha: src must not already be multiplied by a.
Vec3 Over(Vec3 dst, Vec3 src, float a) { return src * a + dst * (1 - a); }

TEST(TextBakePaint, ThePictureOverABackgroundGivesWhatTheLayersGiveInTurn) {
    struct Case {
        const char* name;
        Color outline, glyph;
        Vec3 background;
    };
    const Case cases[] = {
        {"half-black outline, orange glyph, on dark blue", {0, 0, 0, 0.5f}, {0.98f, 0.62f, 0.12f, 1}, {0.1f, 0.1f, 0.3f}},
        {"half-black outline, orange glyph, on white", {0, 0, 0, 0.5f}, {0.98f, 0.62f, 0.12f, 1}, {1, 1, 1}},
        {"see-through glyph over a red outline, on grey", {1, 0, 0, 0.8f}, {0, 1, 0, 0.4f}, {0.5f, 0.5f, 0.5f}},
        {"faint both, on black", {0, 0, 1, 0.2f}, {1, 1, 1, 0.3f}, {0, 0, 0}},
    };
    const TexturePtr atlas = Atlas();
    for (const Case& c : cases) {
        // Order matters: the outline goes first so that the glyph lands on top of it.
        const std::vector<Quad2D> quads{QuadAt({0, 0}, {4, 4}, c.outline, atlas), QuadAt({0, 0}, {4, 4}, c.glyph, atlas)};
        const TexturePtr picture = TextBake::Paint(quads, {0, 0}, 4, 4);
        ASSERT_EQ(picture->width(), 4);
        const Vec4 p = PixelAt(*picture, 1, 1);
        // In the third case red goes from 0.5 to 0.9 under the outline (1 * 0.8 + 0.5 * 0.2), then
        // to 0.54 under the glyph (0.9 * 0.6).
        const Vec3 inTurn = Over(Over(c.background, Vec3(c.outline.r, c.outline.g, c.outline.b), c.outline.a),
                                 Vec3(c.glyph.r, c.glyph.g, c.glyph.b), c.glyph.a);
        // The picture must reach the same result in one step, so it has to hold straight colour
        // and combined alpha. In the third case that is alpha 1 - 0.2 * 0.6 = 0.88 and red 0.48 /
        // 0.88, which over grey gives 0.48 + 0.5 * 0.12 = 0.54 again.
        const Vec3 baked = Over(c.background, Vec3(p), p.w);
        // Two byte steps of slack, as the picture stores its channels as rounded bytes.
        for (int ch = 0; ch < 3; ++ch) EXPECT_NEAR(baked[ch], inTurn[ch], 2.0f / 255.0f) << c.name << ", channel " << ch;
    }
}

TEST(TextBakePaint, PixelsAreThoseWhoseCentresTheQuadsCoverAndTheInkIsSampledInPlace) {
    const TexturePtr atlas = Atlas(true);
    // A quad from x = 0.5 to 8.5: pixel 0's centre (0.5) is on it, pixel 8's (8.5) is not.
    const TexturePtr picture = TextBake::Paint({QuadAt({0.5f, 0}, {8.5f, 2}, Color::White(), atlas)}, {0, 0}, 10, 2);
    EXPECT_GT(PixelAt(*picture, 0, 0).w, 0.99f) << "the atlas's inked left half, at the quad's left edge";
    // The quad stretches 4 texels over 8 pixels. This pixel's centre is 2 pixels into the quad,
    // between the first two texels, and both are inked.
    EXPECT_GT(PixelAt(*picture, 2, 0).w, 0.99f);
    EXPECT_LT(PixelAt(*picture, 7, 0).w, 0.01f) << "its blank right half";
    EXPECT_EQ(PixelAt(*picture, 8, 0).w, 0.0f) << "outside the quad";
    EXPECT_EQ(PixelAt(*picture, 9, 1).w, 0.0f);
    // The edge between ink and blank is blended, as a linear sampler does.
    const float edge = PixelAt(*picture, 4, 0).w;
    EXPECT_GT(edge, 0.05f);
    EXPECT_LT(edge, 0.95f);
    EXPECT_FALSE(picture->linearFilter) << "drawn pixel for pixel, never resampled";
}

TEST(TextBakeUse, AStillTextBecomesOneQuadAndAChangeBringsBackItsQuads) {
    const TexturePtr atlas = Atlas();
    auto text = [&](Vec2 at, Color glyph) {
        std::vector<Quad2D> q{QuadAt({0, 0}, {1, 1}, Color::Black(), atlas)};  // something drawn before the text
        // Two half-black copies, one pixel to the left and one to the right, stand in for an
        // outline, with the glyph on top. With the earlier quad that makes four.
        for (Vec2 d : {Vec2(-1, 0), Vec2(1, 0)}) q.push_back(QuadAt(at + d, at + d + Vec2(10, 12), {0, 0, 0, 0.5f}, atlas));
        q.push_back(QuadAt(at, at + Vec2(10, 12), glyph, atlas));
        return q;
    };
    TextBake bake;
    std::vector<Quad2D> frame = text({100.25f, 50}, Color::White());
    // The second argument is the index where the text's quads begin; whatever lies before it must
    // stay as it is.
    bake.Use(frame, 1);
    EXPECT_EQ(frame.size(), 4u) << "the first frame of a text draws its quads";
    EXPECT_FALSE(bake.texture());

    frame = text({100.25f, 50}, Color::White());
    bake.Use(frame, 1);
    ASSERT_EQ(frame.size(), 2u) << "standing still, it is one quad";
    EXPECT_EQ(frame[0].color, Color::Black()) << "what came before the text is untouched";
    ASSERT_TRUE(bake.texture());
    EXPECT_EQ(frame[1].texture, bake.texture());
    EXPECT_EQ(frame[1].min, Vec2(99, 50)) << "at the whole pixel left of the outline's edge";
    // The copies span x from 99.25 to 111.25. Widened to whole pixels that is 99 to 112, hence a
    // width of 13.
    EXPECT_EQ(frame[1].max, Vec2(99 + 13, 62));
    const Texture* picture = bake.texture().get();

    // A shift of (30, -30) leaves the 0.25 fraction of x as it was, so every painted pixel still
    // fits and the picture can be reused.
    frame = text({130.25f, 20}, Color::White());
    bake.Use(frame, 1);
    ASSERT_EQ(frame.size(), 2u) << "moved by whole pixels: the same picture, somewhere else";
    EXPECT_EQ(frame[1].texture.get(), picture);
    EXPECT_EQ(frame[1].min, Vec2(129, 20));

    struct Change {
        const char* name;
        Vec2 at;
        Color glyph;
    };
    for (const Change& c : {Change{"a new colour", {130.25f, 20}, {1, 0, 0, 1}}, Change{"part of a pixel", {130.5f, 20}, Color::White()}}) {
        // The first pass lets the bake remember the quads and the second turns them into a
        // picture. Each change therefore starts from a baked text, whatever the previous round
        // left behind.
        for (int still = 0; still < 2; ++still) bake.Use(frame = text({130.25f, 20}, Color::White()), 1);
        ASSERT_EQ(frame.size(), 2u);
        frame = text(c.at, c.glyph);
        bake.Use(frame, 1);
        EXPECT_EQ(frame.size(), 4u) << c.name << ": drawn as quads again";
        EXPECT_FALSE(bake.texture()) << c.name;
    }
}

/// The same text on a real GL surface, drawn as quads and from its picture.
class TextBakeOnScreen : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        // Has to be set before the display opens. The final 0 keeps a driver that is already
        // chosen in the environment.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        display = Display::Open({640, 360, false, "text bake test", false});
        // Opening may fail where no GL context can be had; display then stays null and the test
        // skips itself.
        if (display) InstallRenderer(*engine, display.get()).SetViewportSize(640, 360);
    }
    void TearDown() override {
        engine.reset();  // the renderer goes before its context
        display.reset();
        UiTest::TearDown();
    }
    std::vector<uint8_t> Frame() {
        // The pixels are read back right after the Tick that drew them, so each call returns a
        // frame of its own.
        Tick();
        std::vector<uint8_t> rgba;
        int w = 0, h = 0;
        EXPECT_TRUE(display->ReadPixels(rgba, w, h));
        return rgba;
    }
    std::unique_ptr<Display> display;
};

TEST_F(TextBakeOnScreen, TheBakedTitleLooksLikeItsNineCopiesInOneQuad) {
    if (!display) GTEST_SKIP() << "the offscreen video driver could not create a GL ES 3 context here";
    Canvas& canvas = CreateCanvas("Canvas");
    Image& back = CreateImage("Back", canvas.transform(), {0.2f, 0.3f, 0.6f, 1});
    back.GetComponent<RectTransform>()->StretchToParent();
    Text& title = CreateText("Title", canvas.transform(), "IRONSHIFT", 170, {0.98f, 0.62f, 0.12f});
    title.outlineWidth = 6;
    title.bakeOutline = false;
    Frame();
    const std::vector<uint8_t> copies = Frame();
    // Read before baking is switched on, because the next frame replaces the stats.
    const int copiesQuads = Renderer::Instance()->stats().quads2D;

    title.bakeOutline = true;
    Frame();  // the first frame that may bake draws quads and remembers them
    const std::vector<uint8_t> baked = Frame();
    EXPECT_EQ(Renderer::Instance()->stats().quads2D, 2) << "the backdrop and the title's picture";
    // One backdrop quad, then nine glyphs drawn nine times each: 82 in all.
    EXPECT_EQ(copiesQuads, 1 + 9 * 9) << "nine copies of nine glyphs before";

    ASSERT_EQ(baked.size(), copies.size());
    int worst = 0, differing = 0, inked = 0;
    for (size_t i = 0; i < baked.size(); i += 4) {
        int d = 0;
        // Keeps the largest difference among red, green and blue; alpha is left out.
        for (int c = 0; c < 3; ++c) d = std::max(d, std::abs(int(baked[i + c]) - int(copies[i + c])));
        worst = std::max(worst, d);
        differing += d > 2;
        // Red tells the two apart: about 250 in the glyphs and 51 in the backdrop.
        inked += copies[i] > 128;  // the orange glyphs over the blue backdrop
    }
    EXPECT_GT(inked, 2000) << "the title is on the screen";
    EXPECT_LE(worst, 6) << "no pixel far from what the copies drew";
    // At most about half a percent of the glyph pixels may differ by more than two steps. The
    // check on inked above keeps this limit from shrinking to zero on an empty screen.
    EXPECT_LT(differing, inked / 200) << "and nearly all within rounding";
}

}  // namespace
}  // namespace eng::test
