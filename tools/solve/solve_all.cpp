/*
 * Runs SolveLevel on every level of every cave in turn with one shared budget, replays each found
 * route from the level's start, and prints a line per level as it ends. Each line is flushed so
 * that progress shows at once. The timings gathered in LevelTime feed the slowest list after the
 * sweep. OutcomeText turns any non-solution into words, for these lines and for the single-level
 * tool. The result is 0 only when every level is solved.
 */
#include "tools/solve/solve_all.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "solver/level_play.h"
#include "solver/solution_file.h"

namespace quarrion {
namespace {

// One level's entry for the slowest list: its search time and whether the replayed route counted.
struct LevelTime {
  std::string name;
  double seconds;
  bool solved;
};

constexpr std::size_t kSlowestShown = 8;

// None has no text of its own and falls through to the general words, as does any value outside
// the cases.
const char* ReasonText(ImpossibleReason reason) {
  switch (reason) {
    case ImpossibleReason::NoExit: return "no exit";
    case ImpossibleReason::ExitWalledOff: return "exit walled off by steel";
    case ImpossibleReason::TooFewDiamonds: return "too few diamonds";
    case ImpossibleReason::DiesBeforeMoving: return "the player dies before his first move";
    case ImpossibleReason::EveryStateSearched: return "every state searched";
    case ImpossibleReason::None: break;
  }
  return "no reason given";
}

}  // namespace

std::string OutcomeText(const SolveOutcome& outcome) {
  switch (outcome.status) {
    case SolveStatus::Solved: return "solved";
    case SolveStatus::Impossible: return std::string("impossible: ") + ReasonText(outcome.reason);
    case SolveStatus::NotFound: return "no solution within the budget of passes";
    case SolveStatus::TimedOut: return "no answer within the seconds allowed";
    case SolveStatus::Cancelled: return "cancelled";
  }
  // Reached only for a status outside the listed cases.
  return "?";
}

int SolveAllLevels(const CaveSet& caves, const SolveBudget& budget, bool printRoutes) {
  const auto began = std::chrono::steady_clock::now();
  std::vector<LevelTime> times;
  std::string unsolved;
  long impossible = 0;
  long notFound = 0;
  long timedOut = 0;
  long passes = 0;
  for (int cave = 0; cave < kCaveCount; ++cave) {
    for (int level = 0; level < kLevelCount; ++level) {
      const SolveOutcome outcome = SolveLevel(caves, cave, level, budget);
      // a solution counts only when it plays to the exit from the start, as a stored one would
      const bool solved =
          outcome.status == SolveStatus::Solved && SolutionReachesExit(caves, cave, level, outcome.keys);
      // A Solved outcome whose replay misses the exit falls into none of these three counts, so
      // they need not add up to the unsolved levels.
      impossible += outcome.status == SolveStatus::Impossible;
      notFound += outcome.status == SolveStatus::NotFound;
      timedOut += outcome.status == SolveStatus::TimedOut;
      passes += outcome.simulations;
      const std::string name = LevelName(cave, level);
      times.push_back({name, outcome.seconds, solved});
      if (!solved) unsolved += " " + name;
      std::printf("%s %s %6.2f s %9ld passes simulated", name.c_str(), solved ? "solved    " : "NOT SOLVED",
                  outcome.seconds, outcome.simulations);
      // Each key letter is one pass, so the key count is the route's length in passes.
      if (solved) std::printf(", %zu passes, strategy %d", outcome.keys.size(), outcome.strategy);
      if (!solved) std::printf(", %s", OutcomeText(outcome).c_str());
      // Keys are printed for unsolved levels too whenever some came back, as with a Solved outcome
      // that failed the replay.
      if (printRoutes && !outcome.keys.empty()) std::printf(", route %s", outcome.keys.c_str());
      std::printf("\n");
      std::fflush(stdout);
    }
  }
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  const auto solvedCount = std::count_if(times.begin(), times.end(), [](const LevelTime& t) { return t.solved; });
  std::printf("solved %ld, impossible %ld, not found %ld, timed out %ld of %zu levels in %.1f s, %ld passes "
              "(budget %ld passes a level, guard %.0f s, %d threads)\n",
              long(solvedCount), impossible, notFound, timedOut, times.size(), total, passes, budget.simulations,
              budget.seconds, WorkerThreads(budget));
  // Sorting happens after every line is printed, so the per-level lines keep cave and level order.
  std::sort(times.begin(), times.end(), [](const LevelTime& a, const LevelTime& b) { return a.seconds > b.seconds; });
  std::printf("slowest:");
  for (std::size_t i = 0; i < std::min(kSlowestShown, times.size()); ++i)
    std::printf(" %s %.2f s%s", times[i].name.c_str(), times[i].seconds, i + 1 < kSlowestShown ? "," : "");
  std::printf("\nnot solved:%s\n", unsolved.empty() ? " none" : unsolved.c_str());
  return unsolved.empty() ? 0 : 1;
}

}  // namespace quarrion
