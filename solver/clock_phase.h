// Where the cave clock's ticks fall among the passes. In the window the clock runs on its own
// 1250 ms timer, so that differs from game to game, and the player may have set any speed; a pass
// is eight frames, 96 to 128 ms at speeds 12 to 16, so a clock tick is 9.8 to 13 passes and its
// place among them shifts from tick to tick. The phases a route is held to are eight offsets of
// the clock spread over one of its ticks, at the default speed and at every speed from 12 to 16.
#pragma once
#include <vector>

#include "core/sim_time.h"

namespace quarrion {

struct ClockPhase {
  int speedMs = kDefaultSpeedMs;  // the frame timer's interval
  int offsetMs = 0;  // how much later than 1250 ms the clock's first tick comes, 0..1249
};

constexpr int kPhasesPerSpeed = 8;
constexpr int kSlowestCheckedSpeedMs = 16;
constexpr int kFastestCheckedSpeedMs = 12;

// The phases every route must survive, the default speed's first and the plain clock (the phase
// the search itself plays) the very first.
const std::vector<ClockPhase>& RoutePhases();

inline SimTime TimeAt(const ClockPhase& phase) { return SimTime(phase.speedMs, phase.offsetMs); }

}  // namespace quarrion
