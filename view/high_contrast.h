// SPDX-License-Identifier: GPL-3.0-or-later
// The high-contrast tiles: dirt, brick, boulders, steel, creatures and diamonds each brought to a
// lightness of their own, far enough apart that they tell apart without their hues, in every cave
// palette and for any graphics pack. Each picture keeps its hue and its shading (shapes and
// outlines stay), only compressed around its class's lightness. Pictures of no class stay as they are.
#pragma once
#include <optional>

#include "app/media/media_types.h"

namespace quarrion {

enum class TileClass { Dirt, Brick, Boulder, Steel, Creature, Diamond };
inline constexpr int kTileClassCount = 6;

// The class an item of Images belongs to; none for the rest (player, amoeba, slime, explosions...).
std::optional<TileClass> TileClassOf(int item);

// The mean relative luminance (0..1, of the linear sRGB light) each class is brought to. They step
// by a factor of 1.6 in WCAG's (L + 0.05), from the black of an empty cell up.
double TargetLuminance(TileClass tileClass);

// WCAG 2's relative luminance of a 0xRRGGBB colour.
double RelativeLuminance(uint32_t rgb);
// The mean relative luminance of an item's opaque pixels, -1 for an item without any.
double MeanLuminance(const ImageItem& item);

// The same pictures with the classes' items recoloured.
ImageListData HighContrastTiles(const ImageListData& normal);

}  // namespace quarrion
