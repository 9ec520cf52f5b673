/*
 * Measures the in-game hint against stored routes. For each level with a route, optionally only
 * the named ones, the route's keys are replayed to nine points from 10 % to 90 % of its length.
 * From each of those states the hint is timed with the known route. It is timed again after one
 * step off the route and two idle passes, and optionally the full search alone is run under the
 * game's hint budget. Each state prints one line and adds to one Tally per kind; a summary
 * follows, and the result is 0 only when every on-route state got an answer.
 */
#include "tools/solve/hint_bench.h"

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "core/key_letters.h"
#include "solver/hint.h"
#include "solver/level_play.h"
#include "solver/solver.h"

namespace quarrion {
namespace {

// The game's own hint budget (app/game_hint.h): passes first, the seconds only a guard.
constexpr long kGameHintPasses = 1500000;
constexpr double kGameHintSeconds = 4.0;
constexpr int kSamples = 9;  // 10 % to 90 % of the way

// Running totals for one kind of hint request. underOneSecond counts only answered requests, while
// slowest takes every request, answered or not.
struct Tally {
  int asked = 0;
  int found = 0;
  int underOneSecond = 0;
  double slowest = 0;
  long passes = 0;
  void Add(bool ok, double seconds, long simulated) {
    ++asked;
    found += ok;
    underOneSecond += ok && seconds < 1.0;
    slowest = std::max(slowest, seconds);
    passes += simulated;
  }
  void Print(const char* what) const {
    std::printf("%-22s %3d of %3d answered, %3d under 1 s, slowest %.2f s, %ld passes in all\n", what, found, asked,
                underOneSecond, slowest, passes);
  }
};

// Seconds, with fractions, elapsed since t on the monotonic clock.
double Since(std::chrono::steady_clock::time_point t) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t).count();
}

// The level played from its start with these keys; false when play ended on the way.
bool PlayTo(LevelPlay& play, const std::string& keys) {
  // An unknown key letter, a refused step, reaching the exit or losing each stop the replay with
  // false, so a sample whose prefix already ends the level is skipped.
  for (char letter : keys) {
    KeyFlags flags;
    if (!KeyFlagsOf(letter, flags) || !play.Step(flags) || play.ExitReached() || play.PlayerLost()) return false;
  }
  return play.InPlay();
}

}  // namespace

int HintBench(const CaveSet& caves, const Solutions& solutions, const std::vector<std::string>& levels,
              bool withSearch) {
  Tally onRoute;
  Tally aside;
  Tally search;
  for (int cave = 0; cave < kCaveCount; ++cave)
    for (int level = 0; level < kLevelCount; ++level) {
      const std::string name = LevelName(cave, level);
      const std::string& keys = solutions[std::size_t(cave)][std::size_t(level)];
      // Levels without a stored route are skipped; a non-empty levels list further keeps only the
      // names it holds.
      if (keys.empty() || (!levels.empty() && std::find(levels.begin(), levels.end(), name) == levels.end()))
        continue;
      // Built once per level and shared by all nine samples and by the off-route hints.
      const KnownRoute known = RouteFromLevelStart(caves, cave, level, keys);
      for (int s = 1; s <= kSamples; ++s) {
        // Integer division picks the prefix: a 47-key route at s = 3 gives 141 / 10 = 14 keys
        // played. Since s stops at 9, at stays below keys.size(), so keys[at] is the route's next
        // key.
        const std::size_t at = keys.size() * std::size_t(s) / 10;
        LevelPlay play(caves);
        play.Start(cave, level);
        if (!PlayTo(play, keys.substr(0, at))) continue;
        auto began = std::chrono::steady_clock::now();
        const RouteHint on = HintFromKnownRoute(play.Game(), known);
        const double onSeconds = Since(began);
        onRoute.Add(on.found, onSeconds, on.passesSimulated);
        // a step the route does not take, into whatever lies there, then a pause
        LevelPlay off(play);
        // The step never matches the route's next key: an up move ('U' or 'u') is answered with
        // 'D', and anything else with 'U'.
        const char step = keys[at] == 'U' || keys[at] == 'u' ? 'D' : 'U';
        double asideSeconds = -1;
        RouteHint away;
        // If the detour ends play, the aside tally is left alone and the line shows "dead".
        if (PlayTo(off, std::string(1, step) + "..")) {
          began = std::chrono::steady_clock::now();
          away = HintFromKnownRoute(off.Game(), known);
          asideSeconds = Since(began);
          aside.Add(away.found, asideSeconds, away.passesSimulated);
        }
        std::printf("%s %3d %% on route: %s %6.3f s %7ld passes | a step off: %s %6.3f s %7ld passes, detour %ld",
                    name.c_str(), s * 10, on.found ? "found" : "NONE ", onSeconds, on.passesSimulated,
                    away.found ? "found" : asideSeconds < 0 ? "dead " : "NONE ", std::max(asideSeconds, 0.0),
                    away.passesSimulated, away.detour);
        if (withSearch) {
          SolveBudget budget;
          budget.simulations = kGameHintPasses;
          budget.seconds = kGameHintSeconds;
          budget.memoryBytes = std::size_t{256} << 20;
          Solver solver;
          began = std::chrono::steady_clock::now();
          // The search starts from the on-route state, not the detoured one.
          solver.StartFrom(play.Game(), budget);
          const SolveOutcome outcome = solver.Wait();
          const bool ok = outcome.status == SolveStatus::Solved;
          search.Add(ok, Since(began), outcome.simulations);
          std::printf(" | search alone: %s %6.3f s %7ld passes", ok ? "found" : "NONE ", Since(began),
                      outcome.simulations);
        }
        std::printf("\n");
        std::fflush(stdout);
      }
    }
  onRoute.Print("on the route");
  aside.Print("a step off the route");
  if (withSearch) search.Print("search alone (4 s)");
  // With no sampled state at all, 0 of 0 still counts as every one answered.
  return onRoute.found == onRoute.asked ? 0 : 1;
}

}  // namespace quarrion
