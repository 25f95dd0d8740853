// A font baked once into a texture atlas, and the UTF-8 measuring and glyph lookup texts use.
// The default font (DejaVu Sans) is compiled into the program, so texts work with no files.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace eng {

/// Code points of a UTF-8 text; malformed bytes become U+FFFD (drawn as '?').
std::u32string DecodeUtf8(std::string_view text);

class Font {
public:
    struct Glyph {
        Vec2 min{0, 0};        ///< quad corners relative to the pen on the baseline, bake pixels, y down
        Vec2 max{0, 0};
        Vec2 uvMin{0, 0};
        Vec2 uvMax{0, 0};
        float advance = 0;     ///< pen step, bake pixels
    };

    /// The embedded DejaVu Sans, baked on first use (a few milliseconds).
    static std::shared_ptr<Font> Default();
    /// Forgets the default font's atlas (its GPU copy dies with the renderer).
    static void ReleaseDefault();
    /// Bakes a TrueType font held in memory; the bytes must outlive the Font. Null (with a log
    /// line) when the data is not a font or the atlas cannot hold it.
    static std::shared_ptr<Font> FromMemory(const uint8_t* data, size_t size, float bakePixelHeight = 48.0f);

    /// The white glyph atlas (alpha = coverage).
    const TexturePtr& atlas() const { return atlas_; }
    /// Pixel height the atlas was baked at; other sizes scale its quads.
    float bakeSize() const { return bakeSize_; }
    /// True when the code point has a real glyph (others are drawn as '?').
    bool HasGlyph(char32_t c) const { return glyphs_.count(c) != 0; }
    /// The glyph for `c`, or the '?' glyph when the font has none.
    const Glyph& GetGlyph(char32_t c) const;
    int glyphCount() const { return static_cast<int>(glyphs_.size()); }

    /// Baseline to top of the tallest glyphs, at `pixelSize`.
    float Ascent(float pixelSize) const { return ascent_ * pixelSize / bakeSize_; }
    /// Distance between baselines of two lines, at `pixelSize`.
    float LineHeight(float pixelSize) const { return (ascent_ - descent_ + lineGap_) * pixelSize / bakeSize_; }
    /// Width of one line of code points, at `pixelSize`.
    float MeasureWidth(std::u32string_view line, float pixelSize) const;
    float MeasureWidth(std::string_view utf8, float pixelSize) const { return MeasureWidth(DecodeUtf8(utf8), pixelSize); }

private:
    TexturePtr atlas_;
    float bakeSize_ = 48.0f;
    float ascent_ = 0, descent_ = 0, lineGap_ = 0;  // bake pixels; descent is negative
    std::unordered_map<char32_t, Glyph> glyphs_;
    Glyph question_;
};

}  // namespace eng
