// The embedded font: glyphs in the atlas, widths that grow with the text, '?' for what the
// font lacks, wrapping and alignment inside the rect.
#include "engine/ui/Text.h"

#include <cmath>
#include <set>
#include "UiFixture.h"

namespace eng::test {
namespace {

using TextLayout = UiTest;

// Looks at the atlas pixels as well as the glyph table, because a table entry alone would not show
// that anything was drawn into its cell.
TEST_F(TextLayout, TheAtlasHoldsRealGlyphsForLatinText) {
    auto font = Font::Default();
    ASSERT_TRUE(font);
    EXPECT_GT(font->glyphCount(), 300);
    for (char32_t c : {U'A', U'g', U'0', U'é', U'ß', U'€', U'…'}) EXPECT_TRUE(font->HasGlyph(c)) << uint32_t(c);
    // The 'A' cell of the atlas is inked, not blank.
    const Font::Glyph& a = font->GetGlyph(U'A');
    const Texture& atlas = *font->atlas();
    int inked = 0;
    // Glyph cells are stored as fractions of the atlas, so they are multiplied by its size to get
    // pixel bounds, with the upper bound left out. Each pixel whose alpha is above 128 adds one to
    // the count.
    for (int y = int(a.uvMin.y * atlas.height()); y < int(a.uvMax.y * atlas.height()); ++y)
        for (int x = int(a.uvMin.x * atlas.width()); x < int(a.uvMax.x * atlas.width()); ++x)
            inked += atlas.pixels()[(size_t(y) * atlas.width() + x) * 4 + 3] > 128;
    EXPECT_GT(inked, 100);
}

TEST_F(TextLayout, MoreCharactersMeasureWiderAndBiggerTextWiderStill) {
    Canvas& canvas = CreateCanvas("Canvas");
    Text& t = CreateText("Label", canvas.transform(), "Score", 40);
    const float five = t.PreferredWidth();
    t.text = "Score: 1200";
    const float eleven = t.PreferredWidth();
    EXPECT_GT(five, 0);
    EXPECT_GT(eleven, five);
    t.fontSize = 80;
    // Doubling the font size from 40 to 80 must double the width; the half pixel of tolerance
    // leaves room for rounding.
    EXPECT_NEAR(t.PreferredWidth(), eleven * 2, 0.5f);
}

TEST_F(TextLayout, MissingGlyphsAndBrokenUtf8DrawAsQuestionMarks) {
    auto font = Font::Default();
    EXPECT_FALSE(font->HasGlyph(U'中'));
    // The same corner in the atlas means the same cell, so the missing character is drawn with the
    // question mark's glyph.
    EXPECT_EQ(font->GetGlyph(U'中').uvMin, font->GetGlyph(U'?').uvMin);
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9z"), U"aéz");
    // The byte C3 announces a two-byte character, but z cannot be its second byte. C3 alone
    // becomes U+FFFD, and z is then read as a character of its own.
    EXPECT_EQ(DecodeUtf8("a\xC3z"), U"a\uFFFDz") << "a cut-off sequence costs one character, not the rest";
    EXPECT_EQ(DecodeUtf8("\xFF"), U"\uFFFD");
    // FF never occurs in valid UTF-8, so it decodes to U+FFFD, which in turn must measure like a
    // question mark.
    EXPECT_FLOAT_EQ(font->MeasureWidth("\xFF", 20), font->MeasureWidth("?", 20));
}

TEST_F(TextLayout, LongTextWrapsInsideANarrowRectAndAlignsRight) {
    Canvas& canvas = CreateCanvas("Canvas");
    RectTransform& box = CreateUiObject("Box", canvas.transform());
    box.sizeDelta = {300, 400};
    Text& t = CreateText("Label", box.transform(), "Collect coins to unlock the next vehicle", 40);
    t.alignment = TextAnchor::UpperRight;
    std::vector<Quad2D> quads;
    UiSystem::Get().CollectQuads(quads);
    ASSERT_FALSE(quads.empty());
    const ScreenRect r = box.GetScreenRect();
    std::set<float> rows;
    float right = -1e9f;
    for (const Quad2D& q : quads) {
        // Glyph bottoms are grouped in steps of 10 pixels, so 508 and 512 both count as 51, and
        // the set keeps each group once. The check below asks only for a minimum, since letters
        // that reach below the baseline can add groups.
        rows.insert(std::round(q.max.y / 10));  // baselines ~ one line height apart
        right = std::max(right, q.max.x);
        EXPECT_GE(q.min.x, r.min.x - 1) << "wrapped lines stay inside the rect";
        EXPECT_EQ(q.texture, Font::Default()->atlas());
    }
    EXPECT_GE(rows.size(), 3u);
    EXPECT_NEAR(right, r.max.x, 6.0f) << "right-aligned lines end at the rect's right edge";
}

TEST_F(TextLayout, AnOutlineDrawsBehindEveryGlyph) {
    Canvas& canvas = CreateCanvas("Canvas");
    Text& t = CreateText("Label", canvas.transform(), "GO", 60);
    std::vector<Quad2D> plain, outlined;
    UiSystem::Get().CollectQuads(plain);
    t.outlineWidth = 2;
    UiSystem::Get().CollectQuads(outlined);
    ASSERT_EQ(plain.size(), 2u);
    // Two letters give 2 quads plain and 18 outlined, which is eight extra quads per letter. The
    // outline has to come first in the list, because later quads are drawn on top.
    ASSERT_EQ(outlined.size(), 18u);
    EXPECT_EQ(outlined.back().color, t.color) << "the glyphs themselves come last, on top";
    EXPECT_EQ(outlined.front().color.r, t.outlineColor.r);
}

}  // namespace
}  // namespace eng::test
