// Generated sprites, so panels, dials and buttons look finished without any art files. Each
// call with the same arguments returns the same texture (they are cached until ClearCache).
#pragma once

#include "engine/ui/Sprite.h"

namespace eng {

enum class ArrowDirection { Right, Left, Up, Down };

namespace Sprites {

/// White rounded rectangle with corners of `radius` canvas units; draw it with ImageType::Sliced.
Sprite RoundedRect(float radius);
/// White antialiased disc (for dials, round buttons, radial fills).
Sprite Circle();
/// Vertical gradient from `top` to `bottom` (a panel backdrop; multiply by the image colour).
Sprite Gradient(Color top, Color bottom);
/// White solid arrow head pointing in `direction`.
Sprite Arrow(ArrowDirection direction = ArrowDirection::Right);
/// A 1x1 white texture (tinted rectangles that must still go through a texture).
Sprite White();

/// Drops every cached texture (the UiSystem calls it when the engine goes, since GPU copies die with it).
void ClearCache();

}  // namespace Sprites
}  // namespace eng
