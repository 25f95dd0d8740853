// A picture for an Image: a texture, the part of it to show, and the border that stays
// unstretched when the image is drawn sliced (rounded panels at any size).
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

namespace eng {

struct Sprite {
    TexturePtr texture;              ///< nullptr: plain colour
    Vec2 uvMin{0, 0};                ///< top-left of the shown part, normalised texture coordinates
    Vec2 uvMax{1, 1};                ///< bottom-right
    Vec4 border{0, 0, 0, 0};         ///< left, bottom, right, top, in texture pixels; kept unscaled when sliced
    float pixelsPerUnit = 1.0f;      ///< texture pixels per canvas unit for the border; default 1
    /// The texture is a vertical blend from gradientTop to gradientBottom (Sprites::Gradient): an
    /// image draws it with those colours at its corners instead of sampling the texture.
    bool verticalGradient = false;
    Color gradientTop, gradientBottom;

    explicit operator bool() const { return texture != nullptr; }
    bool hasBorder() const { return border.x > 0 || border.y > 0 || border.z > 0 || border.w > 0; }
    /// Size of the shown part in texture pixels (0 when there is no texture).
    Vec2 pixelSize() const {
        if (!texture) return {0, 0};
        return {(uvMax.x - uvMin.x) * texture->width(), (uvMax.y - uvMin.y) * texture->height()};
    }
};

}  // namespace eng
