// Font baking with stb_truetype's packer: Latin, Latin-1 and Latin Extended-A, punctuation,
// the euro sign, arrows and a few symbols, at one size. Glyphs the font lacks are left out of
// the table so lookups fall back to '?'. The stb code is compiled static to this file so the
// renderer can use its own copy.
#include "engine/ui/Font.h"

#include "engine/core/Check.h"
#include "engine/core/Log.h"

#define STBRP_STATIC
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>
#define STBTT_STATIC
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb_truetype.h>


namespace eng {

namespace ui_generated {
extern const uint8_t kEmbeddedFont[];
extern const size_t kEmbeddedFontSize;
}  // namespace ui_generated

namespace {
struct Range {
    char32_t first;
    int count;
};
// The last code point of a range is first + count - 1, so {0xA0, 224} ends at 0x17F. '?' (0x3F)
// must stay covered by some range, because FromMemory returns null without it.
constexpr Range kRanges[] = {
    {0x20, 95},    // ASCII
    {0xA0, 224},   // Latin-1 supplement and Latin Extended-A
    {0x2010, 24},  // dashes, quotes, bullet, ellipsis
    {0x20AC, 1},   // euro
    {0x2190, 6},   // arrows
    {0x2605, 2},   // stars
    {0x2713, 5},   // check and cross marks
};
constexpr int kAtlasSize = 1024;

// The function-local static is built on the first call. Returning a reference lets Default() fill
// and ReleaseDefault() empty the same slot.
std::shared_ptr<Font>& DefaultSlot() {
    static std::shared_ptr<Font> font;
    return font;
}
}  // namespace

std::u32string DecodeUtf8(std::string_view s) {
    std::u32string out;
    // Each pushed code point uses up at least one byte, so the byte count is an upper bound and
    // the string never regrows.
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = 0;
        char32_t cp = 0;
        if (b < 0x80) cp = b;
        else if ((b & 0xE0) == 0xC0) { cp = b & 0x1F; extra = 1; }
        else if ((b & 0xF0) == 0xE0) { cp = b & 0x0F; extra = 2; }
        else if ((b & 0xF8) == 0xF0) { cp = b & 0x07; extra = 3; }
        else { out.push_back(0xFFFD); ++i; continue; }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            // Each continuation byte adds six low bits: for C3 A9 the lead leaves 3, then (3 << 6)
            // | 0x29 gives 0xE9.
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Steps over the lead byte alone, so the byte that broke the sequence is decoded
            // afresh: C3 41 yields U+FFFD, then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::shared_ptr<Font> Font::Default() {
    auto& slot = DefaultSlot();
    if (!slot) {
        slot = FromMemory(ui_generated::kEmbeddedFont, ui_generated::kEmbeddedFontSize);
        ENG_CHECK(slot, "the embedded UI font failed to bake: check IRONSHIFT_FONT_FILE points at a TrueType font");
    }
    return slot;
}

// Drops only the slot's reference: a Font still held elsewhere lives on, and the next Default()
// bakes a new one.
void Font::ReleaseDefault() { DefaultSlot().reset(); }

std::shared_ptr<Font> Font::FromMemory(const uint8_t* data, size_t size, float bakePixelHeight) {
    stbtt_fontinfo info;
    if (!data || size < 12 || !stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) {
        Log::Error("Font: the data ({} bytes) is not a TrueType font", size);
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    font->bakeSize_ = bakePixelHeight;
    // Font metrics come in the font's own design units; this factor turns them into bake pixels,
    // the unit of the glyph boxes and advances.
    const float scale = stbtt_ScaleForPixelHeight(&info, bakePixelHeight);
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    font->ascent_ = ascent * scale;
    font->descent_ = descent * scale;
    font->lineGap_ = gap * scale;

    std::vector<uint8_t> alpha(size_t(kAtlasSize) * kAtlasSize);
    stbtt_pack_context pack;
    if (!stbtt_PackBegin(&pack, alpha.data(), kAtlasSize, kAtlasSize, 0, 2, nullptr)) {
        Log::Error("Font: cannot start packing the atlas");
        return nullptr;
    }
    std::vector<std::vector<stbtt_packedchar>> packed;
    std::vector<stbtt_pack_range> ranges;
    // Entries start zeroed, and the final sizes are set here because the ranges below keep raw
    // pointers into these buffers.
    for (const Range& r : kRanges) packed.emplace_back(r.count);
    for (size_t i = 0; i < std::size(kRanges); ++i) {
        stbtt_pack_range pr{};
        pr.font_size = bakePixelHeight;
        pr.first_unicode_codepoint_in_range = static_cast<int>(kRanges[i].first);
        pr.num_chars = kRanges[i].count;
        pr.chardata_for_range = packed[i].data();
        ranges.push_back(pr);
    }
    // Fills both the coverage in alpha and the boxes in packed. A zero result is not fatal: glyphs
    // that found no room are dropped from the table below.
    const int fit = stbtt_PackFontRanges(&pack, data, 0, ranges.data(), static_cast<int>(ranges.size()));
    stbtt_PackEnd(&pack);
    if (!fit) Log::Warn("Font: the atlas is full at {} px; some glyphs will show as '?'", bakePixelHeight);

    for (size_t i = 0; i < std::size(kRanges); ++i) {
        for (int k = 0; k < kRanges[i].count; ++k) {
            const char32_t cp = kRanges[i].first + k;
            const stbtt_packedchar& pc = packed[i][k];
            // A glyph index of 0 is the font's "missing" box; leave it out so '?' stands in.
            if (stbtt_FindGlyphIndex(&info, static_cast<int>(cp)) == 0) continue;
            // An entry that was never packed is still all zeros and is skipped. A blank such as
            // U+00A0 also has an empty box, but its positive advance keeps it, so it still moves
            // the pen.
            if (pc.x1 <= pc.x0 && cp != ' ' && pc.xadvance <= 0) continue;
            Glyph g;
            g.min = {pc.xoff, pc.yoff};
            g.max = {pc.xoff2, pc.yoff2};
            g.uvMin = {pc.x0 / float(kAtlasSize), pc.y0 / float(kAtlasSize)};
            g.uvMax = {pc.x1 / float(kAtlasSize), pc.y1 / float(kAtlasSize)};
            g.advance = pc.xadvance;
            font->glyphs_[cp] = g;
        }
    }
    auto q = font->glyphs_.find(U'?');
    if (q == font->glyphs_.end()) {
        Log::Error("Font: the font has no '?' glyph to stand in for missing ones");
        return nullptr;
    }
    // A copy held by the Font, so GetGlyph can return a reference for a code point that is not in
    // the map.
    font->question_ = q->second;

    std::vector<uint8_t> rgba(alpha.size() * 4);
    for (size_t i = 0; i < alpha.size(); ++i) {
        // White everywhere, with the shape only in alpha, lets a text colour multiply in
        // unchanged.
        rgba[i * 4 + 0] = rgba[i * 4 + 1] = rgba[i * 4 + 2] = 255;
        rgba[i * 4 + 3] = alpha[i];
    }
    font->atlas_ = std::make_shared<Texture>(kAtlasSize, kAtlasSize, std::move(rgba));
    font->atlas_->repeat = false;
    return font;
}

const Font::Glyph& Font::GetGlyph(char32_t c) const {
    auto it = glyphs_.find(c);
    return it == glyphs_.end() ? question_ : it->second;
}

// Sums the pen steps without kerning, then scales from the bake size: advances of 30 and 30 baked
// at 48 measure 60 * 24 / 48 = 30 at size 24. A newline is not in the table and would count as a
// '?', so split lines first.
float Font::MeasureWidth(std::u32string_view line, float pixelSize) const {
    float w = 0;
    for (char32_t c : line) w += GetGlyph(c).advance;
    return w * pixelSize / bakeSize_;
}

}  // namespace eng
