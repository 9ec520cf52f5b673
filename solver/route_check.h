// Routes that survive the clock: a route is good only when it reaches the exit at every phase of
// RoutePhases, and the check says how close to the clock it runs.
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "core/cave_set.h"
#include "core/game_state.h"
#include "solver/clock_phase.h"

namespace quarrion {

class LevelPlay;

struct RouteCheck {
  bool survives = false;  // the exit on the route's last pass at every phase checked
  int phasesChecked = 0;
  int failures = 0;
  ClockPhase firstFailure;
  long failedAfterPasses = 0;  // at the first failure: the passes played before the route died or ended
  // the least cave time (clock ticks) left when the exit is reached, over the phases that reach
  // it: how close the route runs to the clock; -1 when none does
  int marginTicks = -1;
  long passesSimulated = 0;  // every pass replayed, all phases together
};

// Holds the start of play at each phase, made once, so that checking many routes from the same
// start (as a search does) replays only the routes' own passes.
class RouteChecker {
 public:
  // From the start of the level (the cover and uncover played at each phase).
  RouteChecker(const CaveSet& caves, int cave, int level, const std::vector<ClockPhase>& phases = RoutePhases());
  // From a copy of a game in play, its clock restarted at each phase.
  explicit RouteChecker(const GameState& game, const std::vector<ClockPhase>& phases = RoutePhases());
  ~RouteChecker();
  RouteChecker(const RouteChecker&) = delete;
  RouteChecker& operator=(const RouteChecker&) = delete;

  // stopAtFailure ends the check at the first phase that fails. Safe from several threads.
  RouteCheck Check(const std::string& keys, bool stopAtFailure = false) const;
  // The same, the phases taken from first on round the list (where the last failure was).
  RouteCheck Check(const std::string& keys, bool stopAtFailure, std::size_t first) const;
  std::size_t PhaseCount() const { return starts_.size(); }
  // The index of a phase in the list.
  std::size_t IndexOf(const ClockPhase& phase) const;
  // The phase whose clock runs the cave time out in the fewest passes (the first such): the one a
  // search had best play, so that what it finds is cut short nowhere else.
  std::size_t Hardest() const;
  const LevelPlay& StartAt(std::size_t index) const { return *starts_[index]; }

 private:
  std::vector<ClockPhase> phases_;
  std::vector<std::unique_ptr<LevelPlay>> starts_;
};

// The passes play from here can take before the cave clock has counted the time left down to 0
// (the clock counts only once the player is born; bornAfter: the passes before the birth).
long PassesBeforeTimeOut(const LevelPlay& play, long bornAfter);

// Plays keys from the start of the level (the cover and uncover included) at each phase.
// stopAtFailure ends the check at the first phase that fails.
RouteCheck CheckLevelRoute(const CaveSet& caves, int cave, int level, const std::string& keys,
                           const std::vector<ClockPhase>& phases = RoutePhases(), bool stopAtFailure = false);

// Plays keys from a copy of a game in play, its clock restarted at each phase.
RouteCheck CheckRouteFrom(const GameState& game, const std::string& keys,
                          const std::vector<ClockPhase>& phases = RoutePhases(), bool stopAtFailure = false);

// Plays the stored demo of the cave at each phase, from the play command on: it survives when
// every playback ends with the player in the exit.
RouteCheck CheckDemo(const CaveSet& caves, int cave, const std::vector<ClockPhase>& phases = RoutePhases(),
                     bool stopAtFailure = false);

}  // namespace quarrion
