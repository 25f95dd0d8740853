// A frame of clears and 2D quads equal to the last one drawn keeps the picture; anything that
// changes what the screen would show, or that the check cannot see into, draws again.
#include "engine/render/FrameReuse.h"
#include "engine/render/Renderer.h"
#include "engine/render/RenderTexture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace eng {
namespace {

// Drives FrameReuse through its calls: Remember stores the frame just drawn, Matches tells whether
// a new one may be skipped, and Forget drops the record. Frame bundles the arguments that Matches
// and Remember share, and Splash fills it with a baseline that qualifies for reuse. The first test
// remembers one baseline, alters a second and compares the answer with a table. The other keeps
// the splash as it is and moves the clock instead, then tries Forget and a frame with 3D in it.
// Times are passed in as numbers, so no test has to wait.
struct Frame {
    FramePlan plan;
    std::vector<Quad2D> quads;
    bool billboards = false;
    Vec2 viewport{1280, 720};
};

// The caller supplies the texture because a fresh one on each call would already count as a
// change, and the untouched frame would no longer match.
Frame Splash(const TexturePtr& glyphs) {
    Frame f;
    CameraPass clear;
    clear.clear = CameraClearFlags::SolidColor;
    clear.background = {0.02f, 0.02f, 0.04f};
    clear.pixelRect = {0, 0, 1280, 720};
    f.plan.passes.push_back(clear);
    Quad2D back;
    back.max = {1280, 720};
    back.color = {0.14f, 0.16f, 0.26f};
    back.bottomColor = Color(0.01f, 0.01f, 0.03f);
    Quad2D bar;
    bar.min = {90, 456};
    bar.max = {500, 500};
    Quad2D glyph;
    glyph.min = {600, 200};
    glyph.max = {640, 260};
    glyph.texture = glyphs;
    // The cases pick quads by position: 0 is the gradient backdrop, 1 the flat bar, 2 the textured
    // glyph.
    f.quads = {back, bar, glyph};
    return f;
}

TEST(FrameReuse, KeepsThePictureOnlyWhileNothingOnTheScreenChanges) {
    struct Case {
        const char* change;
        std::function<void(Frame&)> apply;
        bool reused;
    };
    // The first row is the control: without it, a Matches that refused everything would pass.
    const Case cases[] = {
        {"nothing", [](Frame&) {}, true},
        {"the bar grows", [](Frame& f) { f.quads[1].max.x += 1; }, false},
        {"a colour", [](Frame& f) { f.quads[1].color.a = 0.5f; }, false},
        {"a gradient's bottom", [](Frame& f) { f.quads[0].bottomColor = Color::Black(); }, false},
        {"a gradient becomes flat", [](Frame& f) { f.quads[0].bottomColor.reset(); }, false},
        {"the atlas gains glyphs", [](Frame& f) { f.quads[2].texture->MarkDirty(); }, false},
        {"another texture", [](Frame& f) { f.quads[2].texture = std::make_shared<Texture>(4, 4); }, false},
        {"a clip", [](Frame& f) { f.quads[2].clip = {0, 0, 10, 10}; }, false},
        {"a turn", [](Frame& f) { f.quads[2].rotation = 3; }, false},
        {"one quad more", [](Frame& f) { f.quads.push_back(f.quads[1]); }, false},
        {"the clear colour", [](Frame& f) { f.plan.passes[0].background = Color::White(); }, false},
        {"a second camera", [](Frame& f) { f.plan.passes.push_back(f.plan.passes[0]); }, false},
        {"the window's size", [](Frame& f) { f.viewport = {1920, 1080}; }, false},
        {"billboards", [](Frame& f) { f.billboards = true; }, false},
        {"a mesh in view", [](Frame& f) { f.plan.passes[0].items.emplace_back(); }, false},
        {"a sky", [](Frame& f) { f.plan.passes[0].sky = Material::Create(Color::White(), "sky"); }, false},
        {"a camera drawing to a texture", [](Frame& f) { f.plan.passes[0].target = std::make_shared<RenderTexture>(8, 8); }, false},
        {"a GPU-drawn picture on a quad",
         [](Frame& f) { f.quads[2].texture = std::make_shared<Texture>(8, 8, Texture::GpuOnly{}); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        // Both frames share this texture, so after MarkDirty the pointers are still equal and
        // comparing them alone would miss the new glyphs. It is made anew for each case so that
        // one row's edit cannot reach the next.
        const TexturePtr glyphs = std::make_shared<Texture>(4, 4);
        FrameReuse reuse;
        Frame drawn = Splash(glyphs);
        const bool first = reuse.Matches(drawn.plan, drawn.quads, drawn.billboards, drawn.viewport, 1.0);
        EXPECT_FALSE(first) << "nothing was drawn yet";
        reuse.Remember(drawn.plan, drawn.quads, drawn.billboards, drawn.viewport, 1.0);
        Frame next = Splash(glyphs);
        c.apply(next);
        // Only 0.1 s has passed since Remember, so a refusal here comes from the content and not
        // from the picture's age.
        EXPECT_EQ(reuse.Matches(next.plan, next.quads, next.billboards, next.viewport, 1.1), c.reused);
    }
}

TEST(FrameReuse, APictureStandsHalfASecondAtMostAndNotAfterForget) {
    const TexturePtr glyphs = std::make_shared<Texture>(4, 4);
    const Frame f = Splash(glyphs);
    FrameReuse reuse;
    reuse.Remember(f.plan, f.quads, f.billboards, f.viewport, 10.0);
    EXPECT_TRUE(reuse.Matches(f.plan, f.quads, f.billboards, f.viewport, 10.49));
    // The limit itself is already too old: an age of 0.49 is kept, 0.5 is not.
    EXPECT_FALSE(reuse.Matches(f.plan, f.quads, f.billboards, f.viewport, 10.5)) << "drawn again now and then";
    EXPECT_FALSE(reuse.Matches(f.plan, f.quads, f.billboards, f.viewport, 9.0)) << "a clock that went back";
    reuse.Forget();
    // At 10.1 the picture would still be young enough, so only Forget explains the refusal.
    EXPECT_FALSE(reuse.Matches(f.plan, f.quads, f.billboards, f.viewport, 10.1));

    // A frame with 3D in it is never remembered, so the same frame after it draws too.
    Frame with3d = Splash(glyphs);
    with3d.plan.passes[0].items.emplace_back();
    reuse.Remember(with3d.plan, with3d.quads, with3d.billboards, with3d.viewport, 20.0);
    EXPECT_FALSE(reuse.Matches(f.plan, f.quads, f.billboards, f.viewport, 20.1));
}

}  // namespace
}  // namespace eng
