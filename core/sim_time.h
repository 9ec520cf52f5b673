// Simulated time for headless runs: a frame tick every Speed milliseconds and a cave clock tick
// every 1250 milliseconds of the same simulated time, so a run repeats exactly.
#pragma once
#include <cstdint>

#include "core/game_state.h"
#include "core/shell_hooks.h"
#include "core/tick_scheduler.h"

namespace quarrion {

constexpr int kDefaultSpeedMs = 14;

class SimTime {
 public:
  // A speed of 0 (as fast as the timer goes) is simulated as 1 ms, so the clock still advances.
  // In the window the clock starts with the first frame, wherever that falls: clockOffsetMs
  // (0..1249) puts its first tick that much later than 1250 ms, so the ticks fall elsewhere among
  // the frames.
  explicit SimTime(int speedMs = kDefaultSpeedMs, int clockOffsetMs = 0);

  // Moves time on to the next frame tick: the clock ticks due until then come first, in order.
  void Tick(GameState& game, ShellHooks& shell);

  int SpeedMs() const { return speedMs_; }
  int64_t NowMs() const { return nowMs_; }
  int64_t Frames() const { return scheduler_.Frames(); }
  int64_t ClockTicks() const { return scheduler_.ClockTicks(); }
  // Milliseconds from now to the next clock tick.
  int64_t MsToClockTick() const { return scheduler_.NextClockMs() - nowMs_; }

 private:
  int speedMs_;
  int64_t nowMs_ = 0;
  TickScheduler scheduler_;
};

}  // namespace quarrion
