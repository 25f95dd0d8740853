// A label on a canvas: UTF-8 text in the embedded font, sized in canvas units, aligned in its
// rect, wrapped at spaces, with an optional outline so it reads over the 3D world.
#pragma once

#include "engine/ui/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/TextBake.h"

#include <memory>
#include <string>

namespace eng {

enum class TextAnchor {
    UpperLeft, UpperCenter, UpperRight,
    MiddleLeft, MiddleCenter, MiddleRight,
    LowerLeft, LowerCenter, LowerRight,
};

class Text final : public Cloneable<Text, Graphic> {
public:
    Text() { raycastTarget = false; }

    std::string text;                                ///< UTF-8; '\n' breaks lines; glyphs the font lacks show as '?'
    float fontSize = 14.0f;                          ///< glyph height in canvas units; default 14
    TextAnchor alignment = TextAnchor::UpperLeft;    ///< default upper left
    bool wrap = true;                                ///< break lines at spaces to fit the rect's width; default on
    float lineSpacing = 1.0f;                        ///< multiplies the font's line height; default 1
    Color outlineColor{0, 0, 0, 0.5f};               ///< default half-transparent black
    float outlineWidth = 0.0f;                       ///< canvas units; 0 (default) draws no outline
    std::shared_ptr<Font> font;                      ///< null: the embedded default font
    /// An outlined text drawn at or above the font's bake size is drawn from a picture of
    /// itself once it stands still for a frame (one quad instead of nine copies); default on.
    bool bakeOutline = true;
    // Texts take no taps by default, so a label on a button or over a panel never steals one.

    /// The font in use (the default when none is set).
    const Font& GetFont() const;
    /// Width of the widest line without wrapping, in canvas units.
    float PreferredWidth() const;
    /// Height of all lines without wrapping, in canvas units.
    float PreferredHeight() const;

    void Populate(const UiElement& element, std::vector<Quad2D>& out) const override;

    /// The lines `text` breaks into at `maxWidth` (same units as `size`; <= 0: no wrapping).
    static std::vector<std::u32string> BreakLines(const Font& f, std::u32string_view text, float size, float maxWidth);

private:
    // Each copy of a text bakes its own picture.
    struct BakeSlot {
        TextBake bake;
        BakeSlot() = default;
        BakeSlot(const BakeSlot&) {}
        BakeSlot& operator=(const BakeSlot&) {
            bake = TextBake();
            return *this;
        }
    };
    mutable BakeSlot bake_;
};

/// Adds a Text to a new UI object under `parent`, stretched over it and centred.
Text& CreateText(std::string name, Transform& parent, std::string text, float fontSize = 36.0f,
                 Color color = Color::White());

}  // namespace eng
