// A coloured rectangle or sprite on a canvas: plain, sliced (border kept, middle stretched) or
// filled (health bars, nitro gauges, radial cool-downs).
#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/Sprite.h"

namespace eng {

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image final : public Cloneable<Image, Graphic> {
public:
    Sprite sprite;                              ///< none: plain colour
    ImageType type = ImageType::Simple;         ///< default Simple
    FillMethod fillMethod = FillMethod::Horizontal;  ///< used when type is Filled
    float fillAmount = 1.0f;                    ///< 0..1 share shown when Filled (values outside are clamped); default 1
    int fillOrigin = 0;                         ///< Horizontal: 0 left, 1 right; Vertical: 0 bottom, 1 top; Radial: 0 top
    bool fillClockwise = true;                  ///< Radial360 direction; default clockwise
    bool preserveAspect = false;                ///< Simple: fit the sprite inside the rect without stretching

    /// Sets fillAmount clamped to 0..1.
    void SetFillAmount(float amount) { fillAmount = Mathf::Clamp01(amount); }

    void Populate(const UiElement& element, std::vector<Quad2D>& out) const override;

private:
    void PopulateSimple(const UiElement& e, std::vector<Quad2D>& out) const;
    void PopulateSliced(const UiElement& e, std::vector<Quad2D>& out) const;
    void PopulateFilled(const UiElement& e, std::vector<Quad2D>& out) const;
    void PopulateRadial(const UiElement& e, float amount, std::vector<Quad2D>& out) const;
    /// A quad for the part of the rect between normalised points a and b (y down), with
    /// texture coordinates interpolated to match.
    void AddPart(const UiElement& e, const ScreenRect& r, Vec2 a, Vec2 b, std::vector<Quad2D>& out) const;
};

/// Adds an Image to a new UI object under `parent`.
Image& CreateImage(std::string name, Transform& parent, Color color = Color::White());

}  // namespace eng
