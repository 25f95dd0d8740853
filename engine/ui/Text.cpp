// Text quads: lines are broken greedily at spaces, each line placed by the alignment, each
// glyph one quad from the atlas. The outline is the same quads drawn first at eight offsets;
// large outlined text that stands still is drawn from a picture of those quads (TextBake).
#include "engine/ui/Text.h"

#include "engine/core/GameObject.h"
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

namespace eng {

const Font& Text::GetFont() const { return font ? *font : *Font::Default(); }

// Newlines split the text into paragraphs, and only a paragraph wider than maxWidth goes through
// the word loop. At least one line comes back: empty text gives one empty line, and "a\n" gives
// "a" and an empty line.
std::vector<std::u32string> Text::BreakLines(const Font& f, std::u32string_view text, float size, float maxWidth) {
    std::vector<std::u32string> lines;
    size_t start = 0;
    for (;;) {
        const size_t nl = text.find(U'\n', start);
        std::u32string_view para = text.substr(start, nl == std::u32string_view::npos ? text.npos : nl - start);
        if (maxWidth <= 0 || f.MeasureWidth(para, size) <= maxWidth) {
            lines.emplace_back(para);
        } else {
            // Greedy: take words while they fit; a word wider than the rect stands alone.
            std::u32string line;
            size_t i = 0;
            // The bound is <= so that a space at the end still yields a last, empty word. Spaces
            // at the start of a wrapped paragraph are lost, because an empty line takes the next
            // word without a separator.
            while (i <= para.size()) {
                size_t sp = para.find(U' ', i);
                if (sp == para.npos) sp = para.size();
                std::u32string_view word = para.substr(i, sp - i);
                std::u32string candidate = line.empty() ? std::u32string(word) : line + U' ' + std::u32string(word);
                // Without the empty check, a first word that is too wide would push a blank line
                // ahead of itself.
                if (!line.empty() && f.MeasureWidth(candidate, size) > maxWidth) {
                    lines.push_back(line);
                    line = std::u32string(word);
                } else {
                    line = std::move(candidate);
                }
                i = sp + 1;
            }
            lines.push_back(line);
        }
        if (nl == std::u32string_view::npos) break;
        start = nl + 1;
    }
    return lines;
}

float Text::PreferredWidth() const {
    const Font& f = GetFont();
    float w = 0;
    // A maxWidth of 0 turns wrapping off, so only newlines break lines here and the rect plays no
    // part.
    for (const auto& line : BreakLines(f, DecodeUtf8(text), fontSize, 0)) w = std::max(w, f.MeasureWidth(line, fontSize));
    return w;
}

float Text::PreferredHeight() const {
    const Font& f = GetFont();
    const auto lines = BreakLines(f, DecodeUtf8(text), fontSize, 0);
    return f.LineHeight(fontSize) * lineSpacing * static_cast<float>(lines.size());
}

void Text::Populate(const UiElement& e, std::vector<Quad2D>& out) const {
    if (text.empty() || fontSize <= 0 || drawColor().a <= 0.0f) return;
    const Font& f = GetFont();
    const float px = fontSize * e.pixelsPerUnit;
    if (px < 0.5f) return;
    // Glyph boxes and advances are in pixels at the bake size, and k scales them to the screen.
    // With fontSize 24, 2 pixels per unit and a bake size of 32, px is 48 and k is 1.5.
    const float k = px / f.bakeSize();
    const auto lines = BreakLines(f, DecodeUtf8(text), px, wrap ? e.rect.width() : 0.0f);
    const float lineHeight = f.LineHeight(px) * lineSpacing;
    const float blockHeight = lineHeight * static_cast<float>(lines.size());
    const int a = static_cast<int>(alignment);
    // The enumerators run in rows of three, so LowerCenter, value 7, gives column 1 and row 2.
    // Reordering TextAnchor would break this.
    const int column = a % 3, row = a / 3;
    float top = e.rect.min.y;
    if (row == 1) top = e.rect.center().y - blockHeight * 0.5f;
    if (row == 2) top = e.rect.max.y - blockHeight;

    // The outline fades with the text: outline alpha 0.5 under text alpha 0.5 gives 0.25.
    const Color outline{outlineColor.r, outlineColor.g, outlineColor.b, outlineColor.a * drawColor().a};
    const float ow = outlineWidth * e.pixelsPerUnit;
    const bool hasOutline = ow > 0.0f && outline.a > 0.0f;
    // The list may already hold other widgets' quads; those from this index on belong to this
    // text.
    const size_t first = out.size();
    std::vector<Quad2D> glyphs;
    for (size_t i = 0; i < lines.size(); ++i) {
        const float width = f.MeasureWidth(lines[i], px);
        float x = e.rect.min.x;
        if (column == 1) x = e.rect.center().x - width * 0.5f;
        if (column == 2) x = e.rect.max.x - width;
        const float baseline = std::round(top + lineHeight * float(i) + f.Ascent(px));
        // Only the start of the line is rounded to a whole pixel; the advances then add up
        // unrounded, so rounding errors don't pile up along the line.
        x = std::round(x);
        for (char32_t c : lines[i]) {
            const Font::Glyph& g = f.GetGlyph(c);
            // A glyph with an empty box adds no quad but still moves x on by its advance.
            if (g.max.x > g.min.x && g.max.y > g.min.y) {
                Quad2D q;
                q.min = {x + g.min.x * k, baseline + g.min.y * k};
                q.max = {x + g.max.x * k, baseline + g.max.y * k};
                q.uvMin = g.uvMin;
                q.uvMax = g.uvMax;
                q.color = drawColor();
                q.texture = f.atlas();
                if (e.clipped) q.clip = {e.clip.min.x, e.clip.min.y, e.clip.width(), e.clip.height()};
                glyphs.push_back(std::move(q));
            }
            x += g.advance * k;
        }
    }
    if (hasOutline) {
        static const Vec2 kOffsets[8] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}};
        out.reserve(first + glyphs.size() * 9);
        // Every outline copy goes in before any face, otherwise a letter's outline would cover its
        // neighbour's face.
        for (const Vec2& d : kOffsets) {
            for (const Quad2D& g : glyphs) {
                Quad2D q = g;
                q.min += d * ow;
                q.max += d * ow;
                q.color = outline;
                out.push_back(std::move(q));
            }
        }
    }
    // The outline loop copies from these quads, so they can be moved out only after it.
    for (Quad2D& g : glyphs) out.push_back(std::move(g));
    // Only where something draws: a headless run would bake pictures nobody sees. Smaller text
    // stays as quads: its atlas is read minified, which the picture's plain samples would alias.
    const Renderer* renderer = Renderer::Instance();
    if (hasOutline && bakeOutline && k >= 1.0f && renderer && renderer->hasGpu()) bake_.bake.Use(out, first);
}

Text& CreateText(std::string name, Transform& parent, std::string text, float fontSize, Color color) {
    RectTransform& rt = CreateUiObject(std::move(name), parent);
    rt.StretchToParent();
    Text& t = rt.gameObject().AddComponent<Text>();
    t.text = std::move(text);
    t.fontSize = fontSize;
    t.color = color;
    // With the rect stretched over the parent, this puts the text at the parent's centre.
    t.alignment = TextAnchor::MiddleCenter;
    return t;
}

}  // namespace eng
