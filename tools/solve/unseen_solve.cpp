// The sweep over the unseen caves: the default search on each, every route replayed at every clock
// phase before it counts.
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>

#include "solver/route_check.h"
#include "solver/solution_file.h"
#include "tools/solve/solve_all.h"
#include "tools/solve/unseen_caves.h"

namespace quarrion {

// Each of the kUnseenCaveCount caves is built, solved and, when solved, replayed on its own copy
// of the defaults. The result is one table line per cave, then a summary, then the impossible
// caves counted by reason.
int SolveUnseenCaves(const CaveSet& defaults, const SolveBudget& budget, uint64_t seed) {
  const auto began = std::chrono::steady_clock::now();
  int verified = 0;
  int refused = 0;
  int notFound = 0;
  int timedOut = 0;
  // Sums every cave's simulations over the whole sweep, hence long and not int.
  long passes = 0;
  // Keyed by OutcomeText, so impossible caves are grouped by the reason their proof gives; the
  // impossible total is summed from it later.
  std::map<std::string, int> proofs;
  std::printf("%2s %-13s %-4s %-52s %-36s %10s %7s %5s %6s\n", "#", "kind", "slot", "cave", "answer",
              "simulated", "wall s", "route", "margin");
  for (int index = 0; index < kUnseenCaveCount; ++index) {
    // MakeUnseenCave writes the cave into the set it is given, so every index starts from a fresh
    // copy of the defaults rather than carrying earlier caves' changes.
    auto caves = std::make_unique<CaveSet>(defaults);
    const UnseenCave u = MakeUnseenCave(*caves, index, seed);
    // Times only the search; building the cave and the replay fall outside the wall column.
    const auto start = std::chrono::steady_clock::now();
    const SolveOutcome outcome = SolveLevel(*caves, u.cave, u.level, budget);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    passes += outcome.simulations;
    std::string answer = OutcomeText(outcome);
    std::string route = "-";
    std::string margin = "-";
    // Only a solved cave has keys to replay; for every other status route and margin stay "-" and
    // the answer is OutcomeText's.
    if (outcome.status == SolveStatus::Solved) {
      // the solver's own check is not taken on trust: the route is played again from the start
      const RouteCheck check = CheckLevelRoute(*caves, u.cave, u.level, outcome.keys);
      route = std::to_string(outcome.keys.size());
      margin = std::to_string(check.marginTicks);
      if (check.survives) {
        ++verified;
        answer = "solved, verified at " + std::to_string(check.phasesChecked) + " phases";
      } else {
        ++refused;
        answer = "solved, FAILS at " + std::to_string(check.failures) + " of " + std::to_string(check.phasesChecked) +
                 " phases";
      }
    }
    if (outcome.status == SolveStatus::Impossible) ++proofs[answer];
    // A comparison adds 1 when it holds and 0 otherwise.
    notFound += outcome.status == SolveStatus::NotFound;
    timedOut += outcome.status == SolveStatus::TimedOut;
    std::printf("%2d %-13s %s %-52s %-36s %10ld %7.2f %5s %6s\n", index + 1, UnseenKindName(u.kind),
                LevelName(u.cave, u.level).c_str(), u.what.c_str(), answer.c_str(), outcome.simulations, wall,
                route.c_str(), margin.c_str());
    // Each line shows as soon as its cave is done, even when output is piped during a long sweep.
    std::fflush(stdout);
  }
  const double total = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
  int impossible = 0;
  for (const auto& [reason, count] : proofs) impossible += count;
  std::printf("unseen caves: %d; solved and verified %d, solved but failing the replay %d, proved impossible %d, "
              "not found within the budget %d, timed out %d; %ld passes simulated in %.1f s "
              "(budget %ld passes a cave, %d threads)\n",
              kUnseenCaveCount, verified, refused, impossible, notFound, timedOut, passes, total, budget.simulations,
              WorkerThreads(budget));
  for (const auto& [reason, count] : proofs) std::printf("  %s: %d\n", reason.c_str(), count);
  // Only a route that fails the replay makes the exit code 1; not found, timed out and impossible
  // caves leave it at 0.
  return refused == 0 ? 0 : 1;
}

}  // namespace quarrion
