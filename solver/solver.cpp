#include "solver/solver.h"

#include <algorithm>

#include "solver/demo_from_solution.h"
#include "solver/level_play.h"

namespace quarrion {

// The state the workers search from, made on the worker thread for a level and on the caller's
// thread for a game in play.
struct Solver::Start {
  std::unique_ptr<CaveSet> caves;
  int cave = -1;
  int level = -1;
  std::unique_ptr<LevelPlay> play;      // at the plain clock
  std::unique_ptr<LevelPlay> hardest;   // at the phase that leaves the least time, when held to every phase
  std::unique_ptr<RouteChecker> checker;  // the start at every phase, when routes are held to them
};

RouteCheck Solver::CheckStartRoute(const Start& start, const std::string& keys, bool stopAtFailure) {
  if (start.checker) return start.checker->Check(keys, stopAtFailure);
  if (start.caves) return CheckLevelRoute(*start.caves, start.cave, start.level, keys, RoutePhases(), stopAtFailure);
  return CheckRouteFrom(start.play->Game(), keys, RoutePhases(), stopAtFailure);
}

std::vector<Strategy> DefaultPortfolio() {
  // measured one strategy at a time on every level of the default set: a strong pull toward the
  // diamonds solves most caves at once; a low weight with dear diamonds finds the long ways round
  // that greed walks past (growing walls, the finale); patience (passes that change nothing kept
  // longer) opens slime and magic walls; telling states apart by the number of diamonds alone opens
  // the magic mill. Together they leave no default level unsolved within the first round. The
  // exact search comes last with fewer passes: it rarely solves a level the others cannot, but it
  // is the one that can show a small level has no way out.
  Strategy exact{1.0, 10, true, false, 12, 0.4};
  exact.exact = true;
  return {
      {3.0, 10, false, false, 12, 1.0},
      {1.5, 20, false, false, 12, 1.0},
      {6.0, 30, false, false, 40, 1.0},
      {2.5, 40, false, true, 40, 1.0},
      {2.0, 20, false, true, 30, 1.0},
      exact,
  };
}

int WorkerThreads(const SolveBudget& budget) {
  if (budget.threads > 0) return std::min(budget.threads, 2);
  return int(std::clamp(std::thread::hardware_concurrency(), 1u, 2u));
}

Solver::~Solver() {
  Cancel();
  if (thread_.joinable()) thread_.join();
}

void Solver::Cancel() {
  cancelled_ = true;
  std::lock_guard lock(mutex_);
  for (std::atomic<bool>& stop : stopTry_) stop = true;
  tryDone_.notify_all();
}

void Solver::StartLevel(const CaveSet& caves, int cave, int level, const SolveBudget& budget,
                        std::vector<Strategy> portfolio) {
  auto start = std::make_unique<Start>();
  start->caves = std::make_unique<CaveSet>(caves);
  start->cave = cave;
  start->level = level;
  Launch(std::move(start), budget, std::move(portfolio));
}

void Solver::StartFrom(const GameState& game, const SolveBudget& budget, std::vector<Strategy> portfolio) {
  auto start = std::make_unique<Start>();
  start->play = std::make_unique<LevelPlay>(game);
  Launch(std::move(start), budget, std::move(portfolio));
}

void Solver::Launch(std::unique_ptr<Start> start, const SolveBudget& budget, std::vector<Strategy> portfolio) {
  Cancel();
  if (thread_.joinable()) thread_.join();
  cancelled_ = false;
  finished_ = false;
  simulations_ = 0;
  tries_ = 0;
  nextTry_ = 0;
  plan_.assign(portfolio.size() * kRounds, Try{});
  decisive_ = int(plan_.size());
  for (std::atomic<bool>& stop : stopTry_) stop = false;
  running_.fill(-1);
  outcome_ = SolveOutcome{};
  began_ = std::chrono::steady_clock::now();
  deadline_ = budget.seconds > 0 ? began_ + std::chrono::microseconds(long(budget.seconds * 1e6))
                                 : std::chrono::steady_clock::time_point::max();
  thread_ = std::thread(&Solver::Run, this, std::move(start), budget, std::move(portfolio));
}

SolveProgress Solver::Progress() const {
  SolveProgress p;
  p.simulations = simulations_.load();
  p.triesStarted = tries_.load();
  p.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
  return p;
}

SolveOutcome Solver::Wait() {
  if (thread_.joinable()) thread_.join();
  std::lock_guard lock(mutex_);
  return outcome_;
}

// The tries go round the strategies; each round gives every strategy four times the passes of the
// round before, starting afresh (the lost work is a third at most). A strategy that ran out of
// states is left out of later rounds, and the budget is planned out try by try in this order. So
// the passes of try k rest only on how the tries a round before it ended: 0 leaves it out, -1 says
// no try from here on fits the budget.
long Solver::PlannedPasses(int k, const std::vector<Strategy>& portfolio, const SolveBudget& budget) const {
  const int count = int(portfolio.size());
  std::vector<bool> exhausted(portfolio.size(), false);
  long planned = 0;
  for (int j = 0; j <= k; ++j) {
    const std::size_t strategy = std::size_t(j % count);
    if (exhausted[strategy]) {
      if (j == k) return 0;
      continue;
    }
    long passes = std::max(1L, long(double(budget.firstRoundSimulations) * portfolio[strategy].effort));
    for (int r = 0; r < j / count; ++r) passes *= 4;
    passes = std::min(passes, budget.simulations - planned);
    if (passes <= 0) return -1;
    if (j == k) return passes;
    planned += passes;
    const Try& earlier = plan_[std::size_t(j)];
    if (earlier.done && earlier.result.end == SearchEnd::Exhausted) exhausted[strategy] = true;
  }
  return -1;
}

bool Solver::PlanReady(int k, int count) const {
  for (int j = 0; j <= k - count; ++j)
    if (!plan_[std::size_t(j)].done) return false;
  return true;
}

// Workers take the tries in order and may run two side by side, but a try is planned only when the
// tries it rests on have ended, and a try that decides stops only the tries after it: an earlier
// one still running may yet decide first.
void Solver::Worker(int slot, const Start& start, const SolveBudget& budget, const std::vector<Strategy>& portfolio) {
  const int count = int(portfolio.size());
  std::unique_lock lock(mutex_);
  for (;;) {
    const int k = nextTry_;
    if (cancelled_ || k >= int(plan_.size()) || k > decisive_) return;
    ++nextTry_;
    tryDone_.wait(lock, [&] { return cancelled_ || k > decisive_ || PlanReady(k, count); });
    if (cancelled_ || k > decisive_) return;
    Try& next = plan_[std::size_t(k)];
    const long passes = PlannedPasses(k, portfolio, budget);
    if (passes < 0) {
      decisive_ = std::min(decisive_, k - 1);  // the budget is planned out
      tryDone_.notify_all();
      return;
    }
    if (passes == 0) {
      next.skipped = next.done = true;
      tryDone_.notify_all();
      continue;
    }
    if (std::chrono::steady_clock::now() >= deadline_) {
      next.result.end = SearchEnd::OutOfTime;
      next.done = true;
      decisive_ = std::min(decisive_, k);
      tryDone_.notify_all();
      continue;
    }
    const Strategy& strategy = portfolio[std::size_t(k % count)];
    running_[std::size_t(slot)] = k;
    stopTry_[std::size_t(slot)] = false;
    ++tries_;
    lock.unlock();
    SearchLimits limits;
    limits.maxSimulations = passes;
    // the same memory whether one search runs or two: it decides where a search stops
    limits.memoryBytes = budget.memoryBytes / kMaxWorkers;
    limits.deadline = deadline_;
    limits.stop = &stopTry_[std::size_t(slot)];
    limits.simulatedTotal = &simulations_;
    // the phase that refused the try's last route is tried first on the next: the ways out one
    // search finds are much alike
    std::size_t firstPhase = 0;
    if (start.checker)
      limits.acceptRoute = [&start, &firstPhase](const std::string& keys, long& replayed) {
        const RouteCheck check = start.checker->Check(keys, true, firstPhase);
        replayed = check.passesSimulated;
        if (!check.survives) firstPhase = start.checker->IndexOf(check.firstFailure);
        return check.survives;
      };
    // the strategies that look for a way play the hardest clock; the exact one plays the plain
    // clock, so that running out of states there still proves no way exists
    const LevelPlay& from = start.hardest && !strategy.exact ? *start.hardest : *start.play;
    SearchResult result = Search(from.Game(), from.Time(), strategy, limits);
    lock.lock();
    running_[std::size_t(slot)] = -1;
    const bool proof = result.end == SearchEnd::Exhausted && strategy.exact && !result.pruned;
    const bool decides = result.end == SearchEnd::Found || result.end == SearchEnd::OutOfTime || proof;
    next.result = std::move(result);
    next.done = true;
    if (decides && k < decisive_) {
      decisive_ = k;
      for (int other = 0; other < kMaxWorkers; ++other)
        if (running_[std::size_t(other)] > k) stopTry_[std::size_t(other)] = true;
    }
    tryDone_.notify_all();
  }
}

// The outcome the tries give taken one after another: the first that decides, and the passes of
// every try up to it.
void Solver::Decide(const std::vector<Strategy>& portfolio) {
  const int count = int(portfolio.size());
  long passes = 0;
  for (std::size_t k = 0; k < plan_.size(); ++k) {
    const Try& t = plan_[k];
    if (!t.done) break;
    if (t.skipped) continue;
    passes += t.result.simulations;
    outcome_.refusedRoutes += t.result.refusedRoutes;
    const SearchEnd end = t.result.end;
    const int strategy = int(k) % count;
    if (end == SearchEnd::Found) {
      outcome_.status = SolveStatus::Solved;
      outcome_.keys = t.result.keys;
      outcome_.strategy = strategy;
      break;
    }
    if (end == SearchEnd::OutOfTime) {
      outcome_.status = SolveStatus::TimedOut;
      break;
    }
    if (end == SearchEnd::Stopped) break;  // only a cancel stops a try before the one that decides
    if (end == SearchEnd::Exhausted && portfolio[std::size_t(strategy)].exact && !t.result.pruned) {
      outcome_.status = SolveStatus::Impossible;
      // no state with the player born and alive: whatever he does, he dies before his first move
      outcome_.reason =
          t.result.bornStates == 0 ? ImpossibleReason::DiesBeforeMoving : ImpossibleReason::EveryStateSearched;
      outcome_.strategy = strategy;
      break;
    }
  }
  outcome_.simulations = passes;
}

void Solver::Run(std::unique_ptr<Start> start, SolveBudget budget, std::vector<Strategy> portfolio) {
  if (!start->play) {
    start->play = std::make_unique<LevelPlay>(*start->caves);
    start->play->Start(start->cave, start->level);
  }
  budget.threads = WorkerThreads(budget);
  if (budget.everyClockPhase && start->play->InPlay())
    start->checker = start->caves ? std::make_unique<RouteChecker>(*start->caves, start->cave, start->level)
                                  : std::make_unique<RouteChecker>(start->play->Game());
  // the search plays the clock that leaves the least time: its routes need no more elsewhere
  if (start->checker) start->hardest = std::make_unique<LevelPlay>(start->checker->StartAt(start->checker->Hardest()));
  const ImpossibleReason seen =
      start->play->InPlay() ? CheapImpossibility(start->play->Game()) : ImpossibleReason::None;
  if (seen != ImpossibleReason::None) {
    std::lock_guard lock(mutex_);
    outcome_.status = SolveStatus::Impossible;
    outcome_.reason = seen;
  } else if (start->play->InPlay() && !portfolio.empty()) {
    std::vector<std::thread> helpers;
    for (int i = 1; i < budget.threads; ++i)
      helpers.emplace_back(&Solver::Worker, this, i, std::cref(*start), std::cref(budget), std::cref(portfolio));
    Worker(0, *start, budget, portfolio);
    for (std::thread& t : helpers) t.join();
    std::lock_guard lock(mutex_);
    Decide(portfolio);
  }
  std::lock_guard lock(mutex_);
  if (cancelled_) {
    outcome_.status = SolveStatus::Cancelled;
    outcome_.keys.clear();
  } else if (outcome_.status == SolveStatus::Solved) {
    if (start->caves) {
      // ready to be recorded as a demo, if the changed last step still gets there at every phase
      const std::string demoReady = WithExitOnItsOwnRun(outcome_.keys);
      if (demoReady != outcome_.keys &&
          (budget.everyClockPhase ? CheckStartRoute(*start, demoReady, true).survives
                                  : SolutionReachesExit(*start->caves, start->cave, start->level, demoReady)))
        outcome_.keys = demoReady;
    }
    outcome_.marginTicks = CheckStartRoute(*start, outcome_.keys, false).marginTicks;
  }
  outcome_.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - began_).count();
  finished_ = true;
}

SolveOutcome SolveLevel(const CaveSet& caves, int cave, int level, const SolveBudget& budget,
                        std::vector<Strategy> portfolio) {
  Solver solver;
  solver.StartLevel(caves, cave, level, budget, std::move(portfolio));
  return solver.Wait();
}

}  // namespace quarrion
