/*
 * Turns one level of a cave set into a plain pixel picture held in memory. DrawLevelPreview walks
 * the level's cells, asks PreviewColour for each element's colour and fills a square block of that
 * colour, with no surface or media involved.
 */
#include "view/level_preview.h"

#include <algorithm>

#include "core/elements.h"

namespace quarrion {

// Each listed kind, together with its falling, moved or new forms, maps to one fixed colour;
// anything unlisted falls through to the checks below.
uint32_t PreviewColour(uint8_t element) {
  switch (element) {
    case Space: return 0xFF000000;
    case Dirt: return 0xFF7A4A1C;
    case BrickWall: return 0xFF9A9A9A;
    case MagicWall: return 0xFF4A8AD8;
    case OutBox:
    case OutBoxOpen: return 0xFFFFE040;
    case SteelWall: return 0xFF505A6A;
    case HExpandingWall:
    case HExpandingWallNew:
    case VExpandingWall:
    case VExpandingWallNew: return 0xFFB8B8D8;
    case Boulder:
    case BoulderPushedRight:
    case BoulderFalling:
    case BoulderFallingMoved: return 0xFFC8A878;
    case Diamond:
    case DiamondFalling:
    case DiamondFallingMoved: return 0xFF40F0F0;
    case Amoeba:
    case AmoebaNew: return 0xFF30C030;
    case Slime: return 0xFF20A080;
    case InBox: return 0xFF40FF40;
    default: break;
  }
  // Fireflies and butterflies are matched as ranges of element codes, so every code between the
  // named ends gets the same colour.
  if (element >= FireflyRightMoved && element <= FireflyDown) return 0xFFFF6020;
  if (element >= ButterflyDownMoved && element <= ButterflyRight) return 0xFFE040E0;
  if (element == Player || element == PlayerMoved || element == PlayerDummy) return 0xFFFFFFFF;
  return 0xFF303030;  // explosions and anything a hand-made set may hold
}

LevelPreview DrawLevelPreview(const CaveSet& caves, int cave, int level, int cellPixels) {
  // Example: cellPixels 4 on a large cave gives a 160 × 88 picture; zero or negative becomes 1,
  // anything over 16 becomes 16.
  const int cell = std::clamp(cellPixels, 1, 16);
  const bool small = IsSmallCave(cave);
  const int columns = small ? 20 : 40;
  const int rows = small ? 12 : 22;
  LevelPreview preview;
  preview.width = columns * cell;
  preview.height = rows * cell;
  preview.pixels.resize(std::size_t(preview.width) * std::size_t(preview.height));
  for (int cy = 0; cy < rows; ++cy) {
    for (int cx = 0; cx < columns; ++cx) {
      const uint32_t colour = PreviewColour(caves.Cell(cave, level, cx, cy));
      // The block's top-left pixel lies cy * cell rows down and cx * cell across; the inner loop
      // fills cell pixels, then steps one picture width down.
      uint32_t* row = preview.pixels.data() + std::size_t(cy * cell) * std::size_t(preview.width) + std::size_t(cx * cell);
      for (int y = 0; y < cell; ++y, row += preview.width) std::fill(row, row + cell, colour);
    }
  }
  return preview;
}

}  // namespace quarrion
