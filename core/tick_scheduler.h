// The one time line of a running game: a frame tick at each firing of the frame timer and a cave
// clock tick every 1250 ms of the same time, the clock's ticks due by a frame coming first. The
// window, the simulator and the tests all step the game through it.
#pragma once
#include <cstdint>

#include "core/game_state.h"
#include "core/shell_hooks.h"

namespace quarrion {

// The frame tick as the window's frame timer gives it, without drawing a title: the extra-life
// flash counts down, and a running game takes its step.
void FrameTick(GameState& game, ShellHooks& shell);

class TickScheduler {
 public:
  // The clock's next tick one period after nowMs; a running clock starts its period again.
  void StartClock(int64_t nowMs);
  void StopClock() { clockRunning_ = false; }
  bool ClockRunning() const { return clockRunning_; }
  int64_t NextClockMs() const { return nextClockMs_; }

  // The clock ticks due by nowMs, in order, then one frame tick. A time line that stalled for
  // more than a period (a stopped process) takes one clock tick, not a burst of them.
  void Frame(int64_t nowMs, GameState& game, ShellHooks& shell);
  // Only the clock ticks due by nowMs, for a caller whose frame step is its own (the rewind's).
  void Clock(int64_t nowMs, GameState& game, ShellHooks& shell);

  int64_t Frames() const { return frames_; }
  int64_t ClockTicks() const { return clockTicks_; }

 private:
  bool clockRunning_ = false;
  int64_t nextClockMs_ = 0;
  int64_t frames_ = 0;
  int64_t clockTicks_ = 0;
};

}  // namespace quarrion
