#include "core/rewind_history.h"

#include <algorithm>

namespace quarrion {

void RewindHistory::Begin(const GameState& game, ViewScroll view) {
  Clear();
  begun_ = true;
  caveStarts_ = game.play.caveStarts;
  TakeImage(game, view, image_);
}

void RewindHistory::Record(const GameState& game, ViewScroll view) {
  if (!begun_) {
    Begin(game, view);
    return;
  }
  DropFuture();
  TakeImage(game, view, scratch_);
  AppendDelta(image_, scratch_, deltas_);
  ends_.push_back(uint32_t(deltas_.size()));
  image_ = scratch_;
  ++cursor_;
  if (deltas_.size() > maxBytes_) ForgetOldest();
}

bool RewindHistory::StepBack() {
  if (cursor_ == 0) return false;
  const std::size_t start = DeltaStart(cursor_ - 1);
  // the differences are our own bytes; one that did not fit an image would be our fault
  if (!ApplyDelta(deltas_.data() + start, ends_[std::size_t(cursor_ - 1)] - start, image_)) return false;
  --cursor_;
  return true;
}

void RewindHistory::DropFuture() {
  ends_.resize(std::size_t(cursor_));
  deltas_.resize(DeltaStart(cursor_));
}

void RewindHistory::Clear() {
  begun_ = false;
  cursor_ = 0;
  forgotten_ = 0;
  deltas_.clear();
  ends_.clear();
}

void RewindHistory::ForgetOldest() {
  // the cursor is at the newest pass whenever a pass is kept, so the oldest can go
  const int drop = std::max(1, Passes() / 4);
  const uint32_t bytes = ends_[std::size_t(drop - 1)];
  deltas_.erase(deltas_.begin(), deltas_.begin() + std::ptrdiff_t(bytes));
  ends_.erase(ends_.begin(), ends_.begin() + drop);
  for (uint32_t& end : ends_) end -= bytes;
  cursor_ -= drop;
  forgotten_ += drop;
}

}  // namespace quarrion
