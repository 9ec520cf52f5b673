// The kept passes of the cave in play: the image before its first pass and after every pass since,
// held as one current image and the differences between neighbours. A difference XORed into the
// image at the cursor gives the pass before, so a step back costs only what that pass changed.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/game_state.h"
#include "core/state_image.h"

namespace quarrion {

class RewindHistory {
 public:
  // Beyond this many bytes of differences the oldest passes are forgotten, a quarter at a time.
  static constexpr std::size_t kDefaultMaxBytes = std::size_t{32} << 20;

  explicit RewindHistory(std::size_t maxBytes = kDefaultMaxBytes) : maxBytes_(maxBytes) {}

  // Starts the history of the cave in play from the image before its first pass.
  void Begin(const GameState& game, ViewScroll view);
  // Keeps the pass just played as the newest; passes after the cursor are dropped first.
  void Record(const GameState& game, ViewScroll view);
  // Moves the cursor one pass back; false at the oldest pass kept (the cave's start).
  bool StepBack();
  // Play goes on from the cursor: the passes after it are forgotten.
  void DropFuture();
  void Clear();

  // Begun for the cave started as the caveStarts-th start.
  bool IsFor(const PlayState& s) const { return begun_ && caveStarts_ == s.caveStarts; }
  bool Begun() const { return begun_; }
  // The image of the pass at the cursor.
  const StateImage& Current() const { return image_; }
  // Passes kept after the oldest image, and the cursor's place among them (0 = the oldest).
  int Passes() const { return int(ends_.size()); }
  int Cursor() const { return cursor_; }
  // Passes forgotten at the old end because the history grew past its bound.
  int Forgotten() const { return forgotten_; }
  // Bytes held for the passes: differences, their index and the current image.
  std::size_t BytesKept() const {
    return deltas_.size() + ends_.size() * sizeof(uint32_t) + sizeof(image_) + sizeof(scratch_);
  }

 private:
  std::size_t DeltaStart(int pass) const { return pass == 0 ? 0 : ends_[std::size_t(pass - 1)]; }
  void ForgetOldest();

  std::size_t maxBytes_;
  bool begun_ = false;
  uint16_t caveStarts_ = 0;
  int cursor_ = 0;
  int forgotten_ = 0;
  StateImage image_{};
  StateImage scratch_{};
  // the difference between pass k and k + 1 is deltas_[DeltaStart(k), ends_[k])
  std::vector<uint8_t> deltas_;
  std::vector<uint32_t> ends_;
};

}  // namespace quarrion
