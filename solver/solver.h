// The solver: finds key letters (one a pass) that take the player from a state of play to the exit,
// or shows that none can. It owns a worker thread (and a helper for a second core) and everything
// they touch: a copy of the cave set or of the game in play, its snapshots, trees and seen sets. The
// caller's game is never read after the start call, so play, the editor and drawing go on meanwhile.
// The search is a portfolio: several strategies of the best-first search in rounds of growing size,
// their sizes and the budget counted in simulated passes. The answer is the one the tries give
// taken one after another in their order, whether one worker or two run them: the same settings
// give the same answer, route and pass count on any machine and under any load.
#pragma once
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "core/cave_set.h"
#include "core/game_state.h"
#include "solver/proofs.h"
#include "solver/route_check.h"
#include "solver/search.h"

namespace quarrion {

// Passes a search may simulate when nothing else is said: every level of the default set is solved
// within it (the dearest, Magic Pebbles level 5, needs 4 041 940: a fifth to spare). One core
// simulates 170 000 to 400 000 passes a second on the dearest levels, so their answer costs 10 to
// 14 s of processor time, shared by two workers; the editor check's 10 s guard is kept apart.
inline constexpr long kDefaultSolveSimulations = 5000000;

struct SolveBudget {
  long simulations = kDefaultSolveSimulations;  // passes planned for all tries together
  std::size_t memoryBytes = std::size_t{1} << 30;  // half for each of two searches side by side
  int threads = 0;                                 // 0: one a core, two at most
  // each strategy's first try, later rounds four times more: long enough for most levels' first
  // answer, short enough that a strategy that cannot find one soon hands the passes to the next
  long firstRoundSimulations = 500000;
  // a guard for a waiting user, not part of the answer: 0 for none; when it strikes the outcome
  // is TimedOut, which says nothing of the level
  double seconds = 0;
  // a route counts only when it reaches the exit at every phase of RoutePhases; off, the clock's
  // phase of the search itself is enough (for measuring what the check costs)
  bool everyClockPhase = true;
};

// The workers a search with this budget runs on.
int WorkerThreads(const SolveBudget& budget);

// The strategies tried, the most often successful first; the last one is exact and small, to prove
// small levels impossible.
std::vector<Strategy> DefaultPortfolio();

struct SolveProgress {
  long simulations = 0;  // passes simulated so far, all workers together
  double seconds = 0;
  int triesStarted = 0;  // strategy runs begun
};

enum class SolveStatus {
  Solved,
  NotFound,    // the passes of the budget are spent (or every strategy's states, none of them exact)
  Impossible,  // the level cannot be solved: the reason says why
  TimedOut,    // the seconds' guard struck first
  Cancelled,
};

struct SolveOutcome {
  SolveStatus status = SolveStatus::NotFound;
  ImpossibleReason reason = ImpossibleReason::None;  // when impossible
  std::string keys;  // when solved: one letter a pass, the last pass ends in the exit
  double seconds = 0;
  long simulations = 0;  // passes of the tries that decided, in their order; the same on any machine
  int strategy = -1;     // index in the portfolio of the strategy that found it or proved it impossible
  // when solved: the least cave time left at the exit over the phases checked, in clock ticks
  int marginTicks = -1;
  long refusedRoutes = 0;  // ways into the exit the tries that decided found and the phase check refused
};

class Solver {
 public:
  Solver() = default;
  Solver(const Solver&) = delete;
  Solver& operator=(const Solver&) = delete;
  ~Solver();  // cancels and waits for the workers

  // Searches from the start of that level, as a new game on it; a solution found here also
  // records as a demo that ends in the exit.
  void StartLevel(const CaveSet& caves, int cave, int level, const SolveBudget& budget,
                  std::vector<Strategy> portfolio = DefaultPortfolio());
  // Searches from a copy of a game in play (taken now, before this returns).
  void StartFrom(const GameState& game, const SolveBudget& budget,
                 std::vector<Strategy> portfolio = DefaultPortfolio());

  bool Finished() const { return finished_.load(); }
  SolveProgress Progress() const;
  // Ends the search as soon as the workers look (within a few passes); Wait then says Cancelled.
  void Cancel();
  // Waits for the workers and gives the outcome; also after Finished, any number of times.
  SolveOutcome Wait();

 private:
  struct Start;
  // Plays a route from where the search started, at every phase of the clock.
  static RouteCheck CheckStartRoute(const Start& start, const std::string& keys, bool stopAtFailure);
  // One try: a strategy's round, run once its turn in the order is planned.
  struct Try {
    bool done = false;
    bool skipped = false;  // its strategy had no states left by then
    SearchResult result;
  };
  static constexpr int kRounds = 8;
  static constexpr int kMaxWorkers = 2;

  void Launch(std::unique_ptr<Start> start, const SolveBudget& budget, std::vector<Strategy> portfolio);
  void Run(std::unique_ptr<Start> start, SolveBudget budget, std::vector<Strategy> portfolio);
  void Worker(int slot, const Start& start, const SolveBudget& budget, const std::vector<Strategy>& portfolio);
  long PlannedPasses(int k, const std::vector<Strategy>& portfolio, const SolveBudget& budget) const;
  bool PlanReady(int k, int count) const;
  void Decide(const std::vector<Strategy>& portfolio);

  std::thread thread_;
  std::atomic<bool> cancelled_{false};
  std::atomic<bool> finished_{false};
  std::atomic<long> simulations_{0};
  std::atomic<int> tries_{0};
  std::chrono::steady_clock::time_point began_;
  std::chrono::steady_clock::time_point deadline_;

  std::mutex mutex_;  // guards what follows
  std::condition_variable tryDone_;
  int nextTry_ = 0;
  int decisive_ = 0;  // no try after the first one that found, proved or timed out is begun
  std::vector<Try> plan_;
  std::array<std::atomic<bool>, kMaxWorkers> stopTry_{};
  std::array<int, kMaxWorkers> running_{};  // the try each worker runs, -1 none
  SolveOutcome outcome_;
};

// Searches the level from its start and waits for the answer.
SolveOutcome SolveLevel(const CaveSet& caves, int cave, int level, const SolveBudget& budget,
                        std::vector<Strategy> portfolio = DefaultPortfolio());

}  // namespace quarrion
