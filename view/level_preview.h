// A level of the set as a small picture: one block of colour a cell, each element by its kind, so
// a hundred levels draw in a few milliseconds for the cave browser. Only the level's own area.
#pragma once
#include <cstdint>
#include <vector>

#include "core/cave_set.h"

namespace quarrion {

struct LevelPreview {
  int width = 0;   // pixels
  int height = 0;
  std::vector<uint32_t> pixels;  // 0xAARRGGBB, row by row
};

// The colour a cell of this element shows in a preview.
uint32_t PreviewColour(uint8_t element);

// The level's area (40 × 22 cells, 20 × 12 in a small cave) at cellPixels a cell (1..16).
LevelPreview DrawLevelPreview(const CaveSet& caves, int cave, int level, int cellPixels);

}  // namespace quarrion
