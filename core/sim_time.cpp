#include "core/sim_time.h"

#include <algorithm>

namespace quarrion {

SimTime::SimTime(int speedMs) : speedMs_(std::max(speedMs, 1)) { scheduler_.StartClock(0); }

void SimTime::Tick(GameState& game, ShellHooks& shell) {
  nowMs_ += speedMs_;
  scheduler_.Frame(nowMs_, game, shell);
}

}  // namespace quarrion
