// Levels that cannot be solved: said so before the search where a look is enough, by the exact
// search where every state must be seen, and never on a guess.
#include <gtest/gtest.h>

#include "core/cave_start.h"
#include "solver/level_play.h"
#include "solver/proofs.h"
#include "solver/solver.h"
#include "tests/solver/solver_test_support.h"

namespace quarrion::test {
namespace {

SolveBudget ProofBudget() {
  SolveBudget budget;
  budget.seconds = 60;  // a guard only: a hang shows as TimedOut
  budget.memoryBytes = std::size_t{64} << 20;
  return budget;
}

// The level as play starts it, the player not yet born.
LevelPlay Started(const CaveSet& caves) {
  LevelPlay play(caves);
  play.Start(0, 0);
  return play;
}

TEST(Proofs, PlayerKilledAtHisBirthCannotSolveIt) {
  // the firefly beside the inbox is held by the brick and touches the player the pass he is born
  auto caves = CaveSetOf({"I>=X"}, 0);
  EXPECT_EQ(CheapImpossibility(Started(*caves).Game()), ImpossibleReason::None);
  const SolveOutcome outcome = SolveLevel(*caves, 0, 0, ProofBudget());
  EXPECT_EQ(outcome.status, SolveStatus::Impossible);
  EXPECT_EQ(outcome.reason, ImpossibleReason::DiesBeforeMoving);
  EXPECT_TRUE(outcome.keys.empty());
  EXPECT_GT(outcome.simulations, 0);
}

TEST(Proofs, FewerDiamondsThanTheExitNeedsIsSeenWithoutASearch) {
  auto caves = CaveSetOf({"I.*.*.X"}, 3);
  const SolveOutcome outcome = SolveLevel(*caves, 0, 0, ProofBudget());
  EXPECT_EQ(outcome.status, SolveStatus::Impossible);
  EXPECT_EQ(outcome.reason, ImpossibleReason::TooFewDiamonds);
  EXPECT_EQ(outcome.simulations, 0);
  // with enough of them the same cave is solved
  EXPECT_EQ(SolveLevel(*CaveSetOf({"I.*.*.X"}, 2), 0, 0, ProofBudget()).status, SolveStatus::Solved);
}

TEST(Proofs, DiamondsToBeMadeAreCountedGenerously) {
  // two at rest, nine from the butterfly
  EXPECT_EQ(DiamondsObtainableAtMost(Started(*CaveSetOf({"I.*.*.X", "d======"}, 3)).Game()), 11);
  // a magic wall may turn each boulder into one
  EXPECT_EQ(DiamondsObtainableAtMost(Started(*CaveSetOf({"I.*OO.X", "...M..."}, 3)).Game()), 3);
  // without the wall the boulders stay boulders
  EXPECT_EQ(DiamondsObtainableAtMost(Started(*CaveSetOf({"I.*OO.X"}, 3)).Game()), 1);
  // an amoeba may turn into any number of them: no bound is claimed
  EXPECT_EQ(DiamondsObtainableAtMost(Started(*CaveSetOf({"I.*.A.X"}, 3)).Game()), -1);
  auto withAmoeba = CaveSetOf({"I.*.A.X"}, 30);
  EXPECT_EQ(CheapImpossibility(Started(*withAmoeba).Game()), ImpossibleReason::None);
}

TEST(Proofs, ExitBehindSteelIsWalledOff) {
  auto caves = CaveSetOf({"I...###",
                          "....#X#",
                          "....###"},
                         0);
  const SolveOutcome outcome = SolveLevel(*caves, 0, 0, ProofBudget());
  EXPECT_EQ(outcome.status, SolveStatus::Impossible);
  EXPECT_EQ(outcome.reason, ImpossibleReason::ExitWalledOff);
  EXPECT_EQ(outcome.simulations, 0);
  EXPECT_EQ(SolveLevel(*CaveSetOf({"I...."}, 0), 0, 0, ProofBudget()).reason, ImpossibleReason::NoExit);
}

TEST(Proofs, ExitIsSoughtFromTheInboxWhateverTheStartPositionSays) {
  auto caves = CaveSetOf({"#####",
                          "#I.X#",
                          "#####"},
                         0);
  LevelPlay play = Started(*caves);
  ASSERT_FALSE(play.PlayerBorn());
  // a start position on steel, as a small cave may keep from the map beyond its room
  play.Game().play.playerX = 0;
  play.Game().play.playerY = 0;
  EXPECT_TRUE(ExitWithinReach(play.Game()));
  EXPECT_EQ(CheapImpossibility(play.Game()), ImpossibleReason::None);
}

TEST(Proofs, ExitBehindBrickIsNoCheapProof) {
  // brick might be blown open: only steel counts as a wall for good
  auto caves = CaveSetOf({"I...===",
                          "....=X=",
                          "....==="},
                         0);
  EXPECT_TRUE(ExitWithinReach(Started(*caves).Game()));
  EXPECT_EQ(CheapImpossibility(Started(*caves).Game()), ImpossibleReason::None);
}

TEST(Proofs, SmallClosedRoomIsProvedByExhaustingEveryState) {
  // nothing here opens the brick: every walk and wait until the time runs out must be seen
  auto caves = CaveSetOf({"I  =X",
                          "   =="},
                         0);
  caves->PropertyAt(0, 0, PropCaveTime) = 1;  // one tick of the cave clock keeps the space small
  const SolveOutcome outcome = SolveLevel(*caves, 0, 0, ProofBudget());
  EXPECT_EQ(outcome.status, SolveStatus::Impossible);
  EXPECT_EQ(outcome.reason, ImpossibleReason::EveryStateSearched);
  const std::vector<Strategy> portfolio = DefaultPortfolio();
  EXPECT_TRUE(portfolio[std::size_t(outcome.strategy)].exact);

  // the exact search went through many more states than the room has cells
  LevelPlay play = Started(*caves);
  SearchResult exhausted = Search(play.Game(), play.Time(), portfolio[std::size_t(outcome.strategy)], SearchLimits{});
  EXPECT_EQ(exhausted.end, SearchEnd::Exhausted);
  EXPECT_FALSE(exhausted.pruned);
  EXPECT_GT(exhausted.distinctStates, 100);
  EXPECT_GT(exhausted.bornStates, 0);
}

TEST(Proofs, SearchThatLeavesStatesOutProvesNothing) {
  auto caves = CaveSetOf({"I  =X",
                          "   =="},
                         0);
  caves->PropertyAt(0, 0, PropCaveTime) = 1;
  // the strategies that tell states apart loosely run out of states too, having dropped idle passes
  std::vector<Strategy> loose = DefaultPortfolio();
  loose.pop_back();
  ASSERT_FALSE(loose.back().exact);
  const SolveOutcome outcome = SolveLevel(*caves, 0, 0, ProofBudget(), loose);
  EXPECT_EQ(outcome.status, SolveStatus::NotFound);
  EXPECT_EQ(outcome.reason, ImpossibleReason::None);
  LevelPlay play = Started(*caves);
  const SearchResult result = Search(play.Game(), play.Time(), loose.front(), SearchLimits{});
  EXPECT_EQ(result.end, SearchEnd::Exhausted);
  EXPECT_TRUE(result.pruned);
}

}  // namespace
}  // namespace quarrion::test
