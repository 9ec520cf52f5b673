/*
 * Replays a key route, or a cave's stored demo, at each clock phase and sums the results into a
 * RouteCheck. RouteChecker sets up the start of play once per phase. Check then copies each start
 * and plays the keys on the copy through CheckAtPhases, which counts passes and failures and
 * records the least cave time left. Hardest uses PassesBeforeTimeOut to pick the phase whose clock
 * runs the cave time out first, by counting clock ticks against frames instead of playing each
 * phase.
 */
#include "solver/route_check.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "core/demo.h"
#include "core/game_clock.h"
#include "core/game_phases.h"
#include "solver/level_play.h"

namespace quarrion {
namespace {

// More passes than 400 runs of a demo can hold: a playback that has not ended by then never will.
constexpr long kMaxDemoPasses = 400L * 50L + 10L;
// An inbox waits a few dozen passes at most before the player comes out.
constexpr long kMaxPassesToBirth = 1000;

// One play per phase: start makes it at that phase, play plays it on and says whether the exit
// was reached (the game left standing there).
RouteCheck CheckAtPhases(const std::vector<ClockPhase>& phases, bool stopAtFailure,
                         const std::function<std::unique_ptr<LevelPlay>(const ClockPhase&)>& start,
                         const std::function<bool(LevelPlay&)>& play) {
  RouteCheck check;
  for (const ClockPhase& phase : phases) {
    const std::unique_ptr<LevelPlay> replay = start(phase);
    const long before = replay->Passes();
    const bool reached = play(*replay);
    ++check.phasesChecked;
    check.passesSimulated += replay->Passes() - before;
    if (reached) {
      const int left = replay->Game().params.caveTime;
      // marginTicks starts at -1, so the first phase that reaches the exit sets it and later ones
      // keep the minimum: phases leaving 30 and then 12 ticks give 12.
      check.marginTicks = check.marginTicks < 0 ? left : std::min(check.marginTicks, left);
      continue;
    }
    // The post-increment makes only the first failure record its phase and pass count, while every
    // failure is still counted.
    if (check.failures++ == 0) {
      check.firstFailure = phase;
      check.failedAfterPasses = replay->Passes() - before;
    }
    if (stopAtFailure) break;
  }
  // An empty phase list gives false, not a vacuous success.
  check.survives = check.failures == 0 && check.phasesChecked > 0;
  return check;
}

}  // namespace

const std::vector<ClockPhase>& RoutePhases() {
  static const std::vector<ClockPhase> phases = [] {
    std::vector<ClockPhase> all;
    // The default speed goes first, so its phases lead the list and it is not added twice by the
    // loop below.
    std::vector<int> speeds{kDefaultSpeedMs};
    for (int speed = kFastestCheckedSpeedMs; speed <= kSlowestCheckedSpeedMs; ++speed)
      if (speed != kDefaultSpeedMs) speeds.push_back(speed);
    for (int speed : speeds)
      for (int i = 0; i < kPhasesPerSpeed; ++i) all.push_back({speed, i * kClockTickMs / kPhasesPerSpeed});
    return all;
  }();
  return phases;
}

RouteChecker::RouteChecker(const CaveSet& caves, int cave, int level, const std::vector<ClockPhase>& phases)
    : phases_(phases) {
  for (const ClockPhase& phase : phases) {
    starts_.push_back(std::make_unique<LevelPlay>(caves, phase));
    // Each copy starts the level on its own, because the cover and uncover already run at that
    // copy's phase.
    starts_.back()->Start(cave, level);
  }
}

RouteChecker::RouteChecker(const GameState& game, const std::vector<ClockPhase>& phases) : phases_(phases) {
  for (const ClockPhase& phase : phases) starts_.push_back(std::make_unique<LevelPlay>(game, phase));
}

RouteChecker::~RouteChecker() = default;

long PassesBeforeTimeOut(const LevelPlay& play, long bornAfter) {
  const SimTime& time = play.Time();
  const int ticks = play.Game().params.caveTime;
  int subFrame = play.Game().play.subFrame;
  int64_t now = 0;
  // Frames advance now by the speed. Each tick passed once bornAfter passes have gone counts down
  // one unit of cave time, and the pass count is returned when the last unit is used.
  int64_t nextTick = time.MsToClockTick();
  long passes = 0;
  int counted = 0;
  // the cave time is at most 255 ticks: a few thousand frames
  for (;;) {
    now += time.SpeedMs();
    for (; nextTick <= now; nextTick += kClockTickMs)
      if (passes >= bornAfter && ++counted >= ticks) return passes;
    // A pass ends only when subFrame wraps to 0, so kTicksPerPass frames make one pass.
    if (subFrame == 0) ++passes;
    subFrame = (subFrame + 1) % kTicksPerPass;
  }
}

std::size_t RouteChecker::Hardest() const {
  if (starts_.empty()) return 0;
  // the birth comes after the same passes at every phase: the inbox counts passes, not the clock
  LevelPlay born(*starts_.front());
  while (!born.PlayerBorn() && born.Passes() < kMaxPassesToBirth && born.Step(KeyFlags{})) {
  }
  std::size_t hardest = 0;
  long fewest = -1;
  for (std::size_t i = 0; i < starts_.size(); ++i) {
    const long passes = PassesBeforeTimeOut(*starts_[i], born.Passes());
    // The strict comparison keeps the earliest index when two phases tie.
    if (fewest < 0 || passes < fewest) {
      fewest = passes;
      hardest = i;
    }
  }
  return hardest;
}

std::size_t RouteChecker::IndexOf(const ClockPhase& phase) const {
  for (std::size_t i = 0; i < phases_.size(); ++i)
    if (phases_[i].speedMs == phase.speedMs && phases_[i].offsetMs == phase.offsetMs) return i;
  // A phase not in the list falls back to index 0.
  return 0;
}

RouteCheck RouteChecker::Check(const std::string& keys, bool stopAtFailure) const {
  return Check(keys, stopAtFailure, 0);
}

RouteCheck RouteChecker::Check(const std::string& keys, bool stopAtFailure, std::size_t first) const {
  std::vector<ClockPhase> order;
  // The list is rotated to start at first: with first 2 and five phases the order is 2, 3, 4, 0,
  // 1.
  for (std::size_t i = 0; i < phases_.size(); ++i) order.push_back(phases_[(first + i) % phases_.size()]);
  std::size_t next = first;
  return CheckAtPhases(
      order, stopAtFailure,
      [&](const ClockPhase&) { return std::make_unique<LevelPlay>(*starts_[next++ % starts_.size()]); },
      [&](LevelPlay& replay) {
        const long before = replay.Passes();
        // The exit must be reached exactly on the last key; reaching it sooner or later than
        // keys.size() passes counts as a failure.
        return PlayToExit(replay, keys) && replay.Passes() - before == long(keys.size());
      });
}

RouteCheck CheckLevelRoute(const CaveSet& caves, int cave, int level, const std::string& keys,
                           const std::vector<ClockPhase>& phases, bool stopAtFailure) {
  return RouteChecker(caves, cave, level, phases).Check(keys, stopAtFailure);
}

RouteCheck CheckRouteFrom(const GameState& game, const std::string& keys, const std::vector<ClockPhase>& phases,
                          bool stopAtFailure) {
  return RouteChecker(game, phases).Check(keys, stopAtFailure);
}

RouteCheck CheckDemo(const CaveSet& caves, int cave, const std::vector<ClockPhase>& phases, bool stopAtFailure) {
  return CheckAtPhases(
      phases, stopAtFailure,
      [&](const ClockPhase& phase) {
        auto replay = std::make_unique<LevelPlay>(caves, phase);
        replay->StartDemo(cave, 0);
        return replay;
      },
      [](LevelPlay& replay) {
        // Playback ends at the pass cap, when StepDemo fails, or when the demo ends; only an ended
        // demo with the exit reached succeeds.
        while (replay.Passes() < kMaxDemoPasses && replay.StepDemo() && !DemoHasEnded(replay.Game().play)) {
        }
        return DemoHasEnded(replay.Game().play) && replay.ExitReached();
      });
}

}  // namespace quarrion
