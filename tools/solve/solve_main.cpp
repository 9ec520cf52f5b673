// quarrion-solve FILE.qcv --cave K --level J [budget]: searches a key sequence that reaches the exit;
// --all runs the default search over every level of the set and prints a summary.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "core/cave_set_file.h"
#include "tools/sim/arguments.h"
#include "solver/demo_from_solution.h"
#include "solver/level_play.h"
#include "solver/route_check.h"
#include "solver/solver.h"
#include "tools/solve/hint_bench.h"
#include "tools/solve/route_report.h"
#include "tools/solve/solve_all.h"
#include "tools/solve/unseen_caves.h"

namespace {

// Passed to the argument helpers so their messages name the tool.
constexpr const char* kProgram = "quarrion-solve";
constexpr const char* kUsage =
    "usage: quarrion-solve FILE.qcv --cave K --level J [--passes N] [--seconds S] [--threads N] [--memory-mb M]\n"
    "       [--passes N]: passes simulated in all (the budget); [--seconds S]: a guard on the time besides\n"
    "       [--first-round N]: passes of each strategy's first try\n"
    "       [--max-simulations N] [--max-passes N] [--verbose]\n"
    "       [--weight W] [--diamond-cost C] [--max-stall N] [--keep-dirt] [--count-diamonds]:\n"
    "       one strategy instead of all, on one thread\n"
    "       or FILE.qcv --all [--routes] [--passes N] [--seconds S] [--threads N]: every level, counts, slowest,\n"
    "       total time; --routes prints each route found\n"
    "       or FILE.qcv --unseen [--passes N] [--threads N]: 50 caves made from fixed seeds, solved and replayed\n"
    "       or FILE.qcv --cave K --level J --verify KEYS: says whether KEYS reach the exit on their last pass\n"
    "       or FILE.qcv --check-routes SOLUTIONS.txt: every stored route and demo at every clock phase\n"
    "       or FILE.qcv --hint-bench SOLUTIONS.txt [--levels M1,L1,...] [--with-search]: hints along the routes\n"
    "  K is 0..19 or a letter A..T, J is 0..4; prints one key letter per pass (. U D L R u d l r)";

}  // namespace

int main(int argc, char** argv) {
  using namespace quarrion;
  std::string file;
  // -1 means not given; the check after parsing demands both cave and level only for the
  // single-level modes.
  long cave = -1;
  long level = -1;
  // Starts as the default Strategy; each strategy option both edits it and sets ownStrategy, which
  // selects the one-strategy search below.
  Strategy strategy;
  bool ownStrategy = false;
  bool all = false;
  bool verbose = false;
  long maxSimulations = 0;
  long maxPasses = 0;
  // Megabytes, moved into the budget as bytes only after parsing, so 1024 gives 1 GiB.
  long memoryMb = 1024;
  // 0 when --threads is not given, and passed to the budget as it stands.
  long threads = 0;
  SolveBudget budget;
  std::string verify;
  std::string routesFile;
  std::string hintFile;
  std::vector<std::string> hintLevels;
  bool withSearch = false;
  bool routes = false;
  bool unseen = false;
  // Names listed in flags take no value and go to onFlag; options with a value go to onOption,
  // which rejects one by returning false with why filled.
  cli::ArgumentHandlers handlers;
  handlers.flags = {"--keep-dirt", "--count-diamonds", "--verbose", "--all", "--with-search", "--routes", "--unseen"};
  handlers.onFlag = [&](const std::string& flag) {
    // The chained assignment sets both the strategy field and ownStrategy to true.
    if (flag == "--keep-dirt") strategy.keepDirt = ownStrategy = true;
    if (flag == "--count-diamonds") strategy.countDiamondsOnly = ownStrategy = true;
    if (flag == "--verbose") verbose = true;
    if (flag == "--all") all = true;
    if (flag == "--with-search") withSearch = true;
    if (flag == "--routes") routes = true;
    if (flag == "--unseen") unseen = true;
  };
  handlers.onOption = [&](const std::string& name, const std::string& value, std::string& why) {
    long number = 0;
    if (name == "--cave") {
      // A single capital letter A..T is taken as a cave letter, so "C" gives cave 2; any other
      // text must be a number in 0..kCaveCount-1.
      if (value.size() == 1 && value[0] >= 'A' && value[0] <= 'T') {
        cave = value[0] - 'A';
        return true;
      }
      return cli::NumberOption(kProgram, name, value, 0, kCaveCount - 1, cave, why);
    }
    if (name == "--hint-bench") {
      hintFile = value;
      return true;
    }
    if (name == "--levels") {
      // Splits on commas and drops empty pieces, so "M1,,L1" gives M1 and L1. find returning npos
      // is clamped to the end, and the loop runs while from <= size, so the last piece is read
      // though no comma follows it.
      for (std::size_t from = 0; from <= value.size();) {
        const std::size_t comma = std::min(value.find(',', from), value.size());
        if (comma > from) hintLevels.push_back(value.substr(from, comma - from));
        from = comma + 1;
      }
      return true;
    }
    if (name == "--check-routes") {
      routesFile = value;
      return true;
    }
    if (name == "--verify") {
      verify = value;
      return true;
    }
    if (name == "--level") return cli::NumberOption(kProgram, name, value, 0, kLevelCount - 1, level, why);
    if (name == "--max-simulations")
      return cli::NumberOption(kProgram, name, value, 1, 2000000000L, maxSimulations, why);
    if (name == "--max-passes") return cli::NumberOption(kProgram, name, value, 1, 60000L, maxPasses, why);
    if (name == "--memory-mb") return cli::NumberOption(kProgram, name, value, 16, 65536L, memoryMb, why);
    // Only 1 or 2 threads are accepted.
    if (name == "--threads") return cli::NumberOption(kProgram, name, value, 1, 2, threads, why);
    if (name == "--passes") return cli::NumberOption(kProgram, name, value, 1, 2000000000L, budget.simulations, why);
    if (name == "--first-round")
      return cli::NumberOption(kProgram, name, value, 1000, 100000000L, budget.firstRoundSimulations, why);
    if (name == "--seconds") {
      // Only whole seconds are accepted, then stored as a double.
      if (!cli::NumberOption(kProgram, name, value, 1, 86400L, number, why)) return false;
      budget.seconds = double(number);
      return true;
    }
    if (name == "--max-stall") {
      if (!cli::NumberOption(kProgram, name, value, 0, 200, number, why)) return false;
      strategy.maxStall = int(number);
      ownStrategy = true;
      return true;
    }
    if (name == "--diamond-cost") {
      if (!cli::NumberOption(kProgram, name, value, 0, 1000, number, why)) return false;
      strategy.diamondCost = int(number);
      ownStrategy = true;
      return true;
    }
    if (name == "--weight") {
      char* end = nullptr;
      strategy.weight = std::strtod(value.c_str(), &end);
      ownStrategy = true;
      // The whole text must parse, with *end at the terminator, and lie within 0..1000.
      // ownStrategy is set before the check, but a rejected value ends the run anyway.
      if (!value.empty() && *end == '\0' && strategy.weight >= 0 && strategy.weight <= 1000) return true;
      why = "quarrion-solve: --weight must be 0..1000";
      return false;
    }
    why = "quarrion-solve: unknown option " + name;
    return false;
  };
  std::string error;
  const std::vector<std::string> args(argv + 1, argv + argc);
  // Exit code 2 is kept for usage and input errors; 1 means a level was not solved or verified.
  if (!cli::ReadArguments(args, kProgram, handlers, file, error)) {
    std::fprintf(stderr, "%s\n%s\n", error.c_str(), kUsage);
    return 2;
  }
  // A cave and level are needed unless a mode covers many levels: --all, --unseen, --check-routes
  // or --hint-bench. --verify and both searches need them.
  if (file.empty() || (!all && !unseen && routesFile.empty() && hintFile.empty() && (cave < 0 || level < 0))) {
    std::fprintf(stderr, "%s\n", kUsage);
    return 2;
  }
  auto caves = std::make_unique<CaveSet>();
  if (!ReadCaveSetFile(file, *caves)) {
    std::fprintf(stderr, "quarrion-solve: cannot read a cave set from %s\n", file.c_str());
    return 2;
  }
  // The route files come before every other mode; when both are given, the --check-routes file is
  // read and ReportRoutes runs.
  if (!routesFile.empty() || !hintFile.empty()) {
    Solutions solutions;
    std::vector<std::string> errors;
    if (!ReadSolutions(routesFile.empty() ? hintFile : routesFile, solutions, errors)) {
      for (const std::string& e : errors) std::fprintf(stderr, "%s\n", e.c_str());
      return 2;
    }
    return routesFile.empty() ? HintBench(*caves, solutions, hintLevels, withSearch) : ReportRoutes(*caves, solutions);
  }
  if (!verify.empty()) {
    long passes = 0;
    const bool reached = SolutionReachesExit(*caves, int(cave), int(level), verify, &passes);
    // Only an exit on the last key counts. Keys "RRD." that reach the exit on pass 3 give 3
    // against 4, print "exit before the keys end" and return 1.
    const bool exact = reached && passes == long(verify.size());
    std::printf("%s\n", exact ? "exit" : reached ? "exit before the keys end" : "no exit");
    return exact ? 0 : 1;
  }
  // Set only here, after the route and verify modes have returned, since only the modes below read
  // these fields.
  budget.memoryBytes = std::size_t(memoryMb) << 20;
  budget.threads = int(threads);
  // --all wins over --unseen when both are given; neither reads --cave or --level.
  if (all) return SolveAllLevels(*caves, budget, routes);
  if (unseen) return SolveUnseenCaves(*caves, budget);
  // Any strategy option, search limit or --verbose replaces SolveLevel with a single Search, which
  // takes only the memory part of the budget.
  if (ownStrategy || maxSimulations > 0 || maxPasses > 0 || verbose) {
    // one strategy, searched to its limits on this thread: for experiments
    // held to every phase of the clock, searched at the one that leaves the least time, as the solver does
    const RouteChecker checker(*caves, int(cave), int(level));
    // The search runs from the start at the phase the checker calls hardest, while acceptRoute
    // still holds each found route to every phase.
    const LevelPlay play(checker.StartAt(checker.Hardest()));
    SearchLimits limits;
    // Accepts a route only when it survives the check, and reports through replayed the passes
    // spent checking it.
    limits.acceptRoute = [&checker](const std::string& keys, long& replayed) {
      const RouteCheck check = checker.Check(keys, true);
      replayed = check.passesSimulated;
      return check.survives;
    };
    if (maxSimulations > 0) limits.maxSimulations = maxSimulations;
    if (maxPasses > 0) limits.maxPasses = maxPasses;
    limits.memoryBytes = budget.memoryBytes;
    limits.verbose = verbose;
    const SearchResult result = Search(play.Game(), play.Time(), strategy, limits);
    if (result.end != SearchEnd::Found) {
      std::fprintf(stderr, "quarrion-solve: no solution within the limits (%ld passes simulated, %ld states)\n",
                   result.simulations, result.distinctStates);
      return 1;
    }
    // Only the keys go to stdout and the figures go to stderr, so the route can be piped or saved
    // on its own.
    std::printf("%s\n", result.keys.c_str());
    std::fprintf(stderr, "quarrion-solve: %zu passes, %d demo runs, %ld passes simulated, %ld states\n",
                 result.keys.size(), DemoRunsOf(result.keys), result.simulations, result.distinctStates);
    return 0;
  }
  // The default path: SolveLevel with the whole budget, threads and memory included.
  const SolveOutcome outcome = SolveLevel(*caves, int(cave), int(level), budget);
  if (outcome.status != SolveStatus::Solved) {
    std::fprintf(stderr, "quarrion-solve: %s (%ld passes simulated in %.1f s)\n", OutcomeText(outcome).c_str(),
                 outcome.simulations, outcome.seconds);
    return 1;
  }
  std::printf("%s\n", outcome.keys.c_str());
  std::fprintf(stderr,
               "quarrion-solve: %zu passes, %d demo runs, %ld passes simulated in %.1f s, strategy %d, margin %d "
               "clock ticks at the worst of %zu phases, %ld ways out refused for a phase\n",
               outcome.keys.size(), DemoRunsOf(outcome.keys), outcome.simulations, outcome.seconds,
               outcome.strategy, outcome.marginTicks, RoutePhases().size(), outcome.refusedRoutes);
  return 0;
}
