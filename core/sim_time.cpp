/*
 * Advances simulated time one fixed Speed step per tick; the scheduler runs any clock ticks due,
 * then the frame.
 */
#include "core/sim_time.h"

#include <algorithm>

#include "core/game_clock.h"

namespace quarrion {

SimTime::SimTime(int speedMs, int clockOffsetMs) : speedMs_(std::max(speedMs, 1)) {
  scheduler_.StartClock(std::clamp(clockOffsetMs, 0, kClockTickMs - 1));
}

void SimTime::Tick(GameState& game, ShellHooks& shell) {
  nowMs_ += speedMs_;
  scheduler_.Frame(nowMs_, game, shell);
}

}  // namespace quarrion
