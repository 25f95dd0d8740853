// Generated textures for procedural art: no image files ship with the game.
#pragma once

#include "engine/core/Math.h"
#include "engine/render/Texture.h"

#include <cstdint>

namespace eng::TextureGen {

/// Square cells of `fill` outlined by `line`; `cells` a side, lines `lineWidth` pixels wide.
TexturePtr Grid(int size, int cells, const Color& line, const Color& fill, int lineWidth = 2);
/// `count` bands alternating a and b; vertical bands when `vertical`, else horizontal.
TexturePtr Stripes(int size, int count, const Color& a, const Color& b, bool vertical = true);
/// `cells` x `cells` checkerboard.
TexturePtr Checker(int size, int cells, const Color& a, const Color& b);
/// Smooth value noise (a few octaves, tiling) blended between a and b; `scale` is features a side.
TexturePtr Noise(int size, uint32_t seed, int scale, const Color& a, const Color& b);
/// A building facade: `columns` x `rows` windows on a wall, a share of them lit at random.
TexturePtr BuildingWindows(int width, int height, int columns, int rows, const Color& wall, const Color& litWindow,
                           const Color& darkWindow, uint32_t seed, float litShare = 0.35f);
/// A plain colour (tinting, placeholders); 4x4 pixels.
TexturePtr Solid(const Color& color);

}  // namespace eng::TextureGen
