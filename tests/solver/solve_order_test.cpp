// The solver's answer rests on its settings alone: one worker or two, a busy machine or an idle
// one, the same status, keys and pass count.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

#include "solver/level_play.h"
#include "solver/solver.h"
#include "tests/solver/solver_test_support.h"

namespace quarrion::test {
namespace {

// Small first rounds, so the answer comes from a later try of some strategy and two workers
// have tries to run side by side.
SolveBudget SmallRounds(int threads) {
  SolveBudget budget;
  budget.threads = threads;
  budget.memoryBytes = std::size_t{64} << 20;
  budget.firstRoundSimulations = 300;
  budget.seconds = 120;  // a guard only
  return budget;
}

std::unique_ptr<CaveSet> WindingCave() {
  return CaveSetOf({"I...O....*..O....*..",
                    ".O.*...===.....O....",
                    "*..====..*..====.O..",
                    "..O....*....O..*....",
                    "=====.======..=====.",
                    "*.......O....*.....X"},
                   6);
}

void ExpectSameOutcome(const SolveOutcome& a, const SolveOutcome& b) {
  EXPECT_EQ(a.status, b.status);
  EXPECT_EQ(a.keys, b.keys);
  EXPECT_EQ(a.simulations, b.simulations);
  EXPECT_EQ(a.strategy, b.strategy);
}

TEST(SolveOrder, OneWorkerAndTwoGiveTheSameAnswer) {
  auto caves = WindingCave();
  const SolveOutcome one = SolveLevel(*caves, 0, 0, SmallRounds(1));
  ASSERT_EQ(one.status, SolveStatus::Solved);
  EXPECT_TRUE(SolutionReachesExit(*caves, 0, 0, one.keys));
  // the answer came from a later strategy, after tries that found nothing
  EXPECT_GT(one.strategy, 0);
  EXPECT_GT(one.simulations, 300);
  for (int run = 0; run < 3; ++run) {
    SCOPED_TRACE(run);
    ExpectSameOutcome(SolveLevel(*caves, 0, 0, SmallRounds(2)), one);
  }
}

TEST(SolveOrder, BusyMachineGivesTheSameAnswer) {
  auto caves = WindingCave();
  const SolveOutcome quiet = SolveLevel(*caves, 0, 0, SmallRounds(2));
  std::atomic<bool> spin{true};
  std::vector<std::thread> busy;
  for (int i = 0; i < 2; ++i)
    busy.emplace_back([&spin] {
      volatile unsigned long n = 0;
      while (spin.load(std::memory_order_relaxed)) n = n + 1;
    });
  const SolveOutcome loadedTwo = SolveLevel(*caves, 0, 0, SmallRounds(2));
  const SolveOutcome loadedOne = SolveLevel(*caves, 0, 0, SmallRounds(1));
  spin = false;
  for (std::thread& t : busy) t.join();
  ExpectSameOutcome(loadedTwo, quiet);
  ExpectSameOutcome(loadedOne, quiet);
}

TEST(SolveOrder, SpentPassesSayNotFound) {
  auto caves = WindingCave();
  SolveBudget budget = SmallRounds(2);
  budget.simulations = 500;
  const SolveOutcome outcome = SolveLevel(*caves, 0, 0, budget);
  EXPECT_EQ(outcome.status, SolveStatus::NotFound);
  EXPECT_TRUE(outcome.keys.empty());
  // a try stops within one expansion past its share: ten passes at most
  EXPECT_GT(outcome.simulations, 0);
  EXPECT_LE(outcome.simulations, budget.simulations + 10 * 6);
  ExpectSameOutcome(SolveLevel(*caves, 0, 0, [&] {
                      SolveBudget single = budget;
                      single.threads = 1;
                      return single;
                    }()),
                    outcome);
}

TEST(SolveOrder, SecondsGuardSaysItTimedOut) {
  std::vector<std::string> rows(20, std::string(38, ' '));
  rows[0][0] = 'I';
  rows[19][37] = 'X';
  for (int i = 0; i < 10; ++i) rows[std::size_t(2 + i)][std::size_t(3 * i + 2)] = '*';
  // twenty needed: the butterflies keep a look before the search from calling it impossible
  rows[15].replace(2, 5, "#d#d#");
  auto caves = CaveSetOf(rows, 20);
  SolveBudget budget;
  budget.seconds = 0.05;
  budget.simulations = 2000000000L;
  budget.memoryBytes = std::size_t{64} << 20;
  const SolveOutcome outcome = SolveLevel(*caves, 0, 0, budget);
  EXPECT_EQ(outcome.status, SolveStatus::TimedOut);
  EXPECT_TRUE(outcome.keys.empty());
  EXPECT_LT(outcome.seconds, 30.0);
}

}  // namespace
}  // namespace quarrion::test
