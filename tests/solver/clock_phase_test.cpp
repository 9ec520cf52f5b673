// Routes held to the clock: the solver returns only a route that reaches the exit at every phase
// of the clock, the same one with one worker or two, and says how much time it leaves.
#include <gtest/gtest.h>

#include "solver/level_play.h"
#include "solver/route_check.h"
#include "solver/solver.h"
#include "tests/solver/solver_test_support.h"

namespace quarrion::test {
namespace {

// A straight run of dirt to the exit with the cave time given: the one route takes the same
// passes at every phase, so only the clock decides whether it gets there.
std::unique_ptr<CaveSet> Corridor(int caveTime) {
  auto caves = CaveSetOf({"I" + std::string(36, '.') + "X"}, 0);
  caves->PropertyAt(0, 0, PropCaveTime) = uint8_t(caveTime);
  return caves;
}

SolveBudget Small(int threads, bool everyPhase) {
  SolveBudget budget;
  budget.threads = threads;
  budget.simulations = 200000;
  budget.memoryBytes = std::size_t{64} << 20;
  budget.everyClockPhase = everyPhase;
  budget.firstRoundSimulations = 5000;  // every strategy gets its turn, the exact one too
  return budget;
}

// Three ticks of cave time: the run fits at some phases of the clock and not at others.
constexpr int kTightTime = 3;

TEST(ClockPhase, ARouteOnlySomePhasesAllowIsNeverReturned) {
  auto caves = Corridor(kTightTime);
  const SolveOutcome plain = SolveLevel(*caves, 0, 0, Small(1, false));
  ASSERT_EQ(plain.status, SolveStatus::Solved) << "the search's own clock lets the run through";
  const RouteCheck check = CheckLevelRoute(*caves, 0, 0, plain.keys);
  EXPECT_GT(check.failures, 0);
  EXPECT_LT(check.failures, check.phasesChecked);
  // held to every phase, there is no answer to give: the searches at the hardest clock die on
  // the way, the exact one at the plain clock finds the route and it is refused; a way out left
  // aside, nothing is claimed impossible either
  const SolveOutcome held = SolveLevel(*caves, 0, 0, Small(1, true));
  EXPECT_EQ(held.status, SolveStatus::NotFound);
  EXPECT_TRUE(held.keys.empty());
  EXPECT_GT(held.refusedRoutes, 0);
}

TEST(ClockPhase, TheRouteReturnedReachesTheExitAtEveryPhaseWithItsMargin) {
  for (int caveTime : {kTightTime + 1, kTightTime + 3}) {
    SCOPED_TRACE(caveTime);
    auto caves = Corridor(caveTime);
    const SolveOutcome outcome = SolveLevel(*caves, 0, 0, Small(1, true));
    ASSERT_EQ(outcome.status, SolveStatus::Solved);
    const RouteCheck check = CheckLevelRoute(*caves, 0, 0, outcome.keys);
    EXPECT_TRUE(check.survives);
    EXPECT_EQ(check.phasesChecked, int(RoutePhases().size()));
    // the margin is what the worst phase leaves: at the plain clock there is more
    EXPECT_EQ(outcome.marginTicks, check.marginTicks);
    EXPECT_GT(outcome.marginTicks, 0);
    LevelPlay plain(*caves);
    plain.Start(0, 0);
    ASSERT_TRUE(PlayToExit(plain, outcome.keys));
    EXPECT_GE(plain.Game().params.caveTime, outcome.marginTicks);
  }
  EXPECT_EQ(SolveLevel(*Corridor(kTightTime + 3), 0, 0, Small(1, true)).marginTicks,
            SolveLevel(*Corridor(kTightTime + 1), 0, 0, Small(1, true)).marginTicks + 2);
}

TEST(ClockPhase, OneWorkerAndTwoRefuseAndFindAlike) {
  for (int caveTime : {kTightTime, kTightTime + 1}) {
    SCOPED_TRACE(caveTime);
    auto caves = Corridor(caveTime);
    SolveBudget one = Small(1, true);
    SolveBudget two = Small(2, true);
    one.firstRoundSimulations = two.firstRoundSimulations = 2000;  // many tries, side by side
    const SolveOutcome a = SolveLevel(*caves, 0, 0, one);
    const SolveOutcome b = SolveLevel(*caves, 0, 0, two);
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.keys, b.keys);
    EXPECT_EQ(a.simulations, b.simulations);
    EXPECT_EQ(a.refusedRoutes, b.refusedRoutes);
  }
}

TEST(ClockPhase, TheSearchPlaysTheClockThatLeavesTheLeastTime) {
  auto caves = Corridor(kTightTime + 1);
  const RouteChecker checker(*caves, 0, 0);
  const std::size_t hardest = checker.Hardest();
  EXPECT_EQ(RoutePhases()[hardest].speedMs, kSlowestCheckedSpeedMs) << "the slowest frames give the fewest passes a tick";
  LevelPlay born(checker.StartAt(0));
  while (!born.PlayerBorn()) ASSERT_TRUE(born.Step(KeyFlags{}));
  for (std::size_t i = 0; i < checker.PhaseCount(); ++i)
    EXPECT_LE(PassesBeforeTimeOut(checker.StartAt(hardest), born.Passes()),
              PassesBeforeTimeOut(checker.StartAt(i), born.Passes()));
  // waited out at that phase, the cave time ends exactly where the count says
  LevelPlay waiting(checker.StartAt(hardest));
  const long expected = PassesBeforeTimeOut(waiting, born.Passes());
  while (waiting.Step(KeyFlags{}) && !waiting.PlayerLost()) {
  }
  EXPECT_NEAR(double(waiting.Passes()), double(expected), 1.0);
}

}  // namespace
}  // namespace quarrion::test
