/*
 * Tests which cause lifeLost keeps when a life ends. A boulder kill stays the cause when the clock
 * later runs out, and running out of time on a living player sets its own cause a tick late. The
 * next start clears it, and game over moves the score into finalScore.
 */
#include <gtest/gtest.h>

#include "core/elements.h"
#include "tests/core/game_run.h"

namespace quarrion {
namespace {

using test::GameRun;

// The player is born under dirt that holds a boulder: up into the dirt, then down again, and the
// boulder falls after the player.
const std::vector<std::string> kBoulderCave = {"#####", "#.O.#", "#...#", "#.I.#", "#X..#", "#####"};

// The player steps up into the dirt and back down, and the boulder falling after it kills it; the
// phase stays PhasePlay until the clock runs out.
TEST(LifeLostTest, ABoulderKillsAndTheClockRunningOutLaterKeepsThatCause) {
  GameRun run;
  run.Draw(0, 0, kBoulderCave);
  run.Property(0, 0, PropCaveTime) = 3;
  run.StartAt(0, 0, "....UD");
  ASSERT_TRUE(run.TickUntil([](const GameState& g) { return g.play.playerBorn && !g.play.playerAlive; }, 4000));
  EXPECT_EQ(run.play().lifeLost, LifeLostKilled);
  EXPECT_EQ(run.play().phase, PhasePlay) << "a killed player's clock runs on";
  ASSERT_TRUE(run.TickUntilPhase(PhaseOutOfTime));
  run.Tick();
  EXPECT_EQ(run.play().lifeLost, LifeLostKilled) << "the clock ran out on a player killed before";
}

TEST(LifeLostTest, TheClockRunningOutOnALivingPlayerIsOutOfTimeAndTheNextStartClearsIt) {
  GameRun run;
  run.Draw(0, 0, {"######", "#I  X#", "######"});
  // With caveTime 0 the clock runs out quickly; ESC afterwards starts the next life and clears the
  // cause.
  run.Property(0, 0, PropCaveTime) = 0;
  run.StartAt(0, 0);
  ASSERT_TRUE(run.TickUntilPhase(PhaseOutOfTime));
  EXPECT_EQ(run.play().lifeLost, LifeNotLost) << "the cause is set when the life ends, a tick later";
  run.Tick();
  EXPECT_EQ(run.play().lifeLost, LifeLostOutOfTime);
  ESC(run.game(), run.shell);
  EXPECT_EQ(run.play().lifeLost, LifeNotLost);
  EXPECT_EQ(run.play().lives, 2);
}

TEST(LifeLostTest, GameOverKeepsTheFinalScoreWhileTheScoreIsCleared) {
  GameRun run;
  run.Draw(0, 0, {"######", "#I  X#", "######"});
  run.StartAt(0, 0);
  run.play().score = 1234;
  // With one life left, ending the life with ESC is game over.
  run.play().lives = 1;
  run.SkipToPlay();
  ESC(run.game(), run.shell);
  EXPECT_EQ(run.play().phase, PhaseGameOver);
  EXPECT_EQ(run.play().score, 0);
  EXPECT_EQ(run.play().finalScore, 1234);
}

}  // namespace
}  // namespace quarrion
