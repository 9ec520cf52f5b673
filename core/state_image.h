// A cave's play as one fixed block of bytes: the four grids, the level's parameters, the play state,
// camera, sound events, keys, random state and the view's scroll cell. The rewind keeps its passes
// as differences between such blocks; a quick save keeps one whole.
#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/game_state.h"

namespace quarrion {

// Where the view stood; the presentation keeps it outside GameState.
struct ViewScroll {
  int32_t x = 0;
  int32_t y = 0;
  bool operator==(const ViewScroll&) const = default;
};

inline constexpr std::size_t kStateImageBytes = 4 * kGridCells + sizeof(CaveParams) + sizeof(PlayState) +
                                                sizeof(Camera) + sizeof(SoundEvents) + sizeof(KeyFlags) +
                                                sizeof(uint32_t) + sizeof(ViewScroll);
using StateImage = std::array<uint8_t, kStateImageBytes>;

// Copies everything a pass can change, and the view's scroll, into image.
void TakeImage(const GameState& game, ViewScroll view, StateImage& image);
// Puts every byte of the image back; returns the view's scroll it held.
ViewScroll PutImage(const StateImage& image, GameState& game);

// Appends what changed from one image to the other: runs of changed bytes, each the XOR of the two.
void AppendDelta(const StateImage& from, const StateImage& to, std::vector<uint8_t>& out);
// XORs a delta into an image, which turns either image of the pair into the other. False, and the
// image only partly changed, when the delta does not fit an image.
bool ApplyDelta(const uint8_t* delta, std::size_t size, StateImage& image);

}  // namespace quarrion
