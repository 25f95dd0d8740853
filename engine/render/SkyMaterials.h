// Ready-made sky materials for RenderSettings::skybox; cameras that clear with the sky draw them.
#pragma once

#include "engine/render/Material.h"

#include <cstdint>

namespace eng::SkyMaterials {

/// Daylight: `top` overhead, `horizon` at eye level, `bottom` below; a sun glow where the sun is.
MaterialPtr DayGradient(const Color& top, const Color& horizon, const Color& bottom);
/// Space: stars of several sizes, a faint milky band and nebula tinted by `tint`; same seed, same sky.
MaterialPtr Galaxy(uint32_t seed, const Color& tint);

}  // namespace eng::SkyMaterials
