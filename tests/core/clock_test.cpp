/*
 * Tests the game's timing. SimTime advances simulated time by a fixed number of milliseconds per
 * frame and gives a clock tick every 1250 ms. GameClock is one clock tick: it counts down the cave
 * time, the magic-wall time and the amoeba's slow time, and on the title it runs the idle
 * countdown that starts the demos. TickScheduler takes its clock ticks from the frames' own
 * millisecond times. ClockTest builds a small cave through GameRun, lets the player be born, and
 * then calls GameClock directly.
 */
#include <gtest/gtest.h>

#include "core/demo.h"
#include "core/game_clock.h"
#include "tests/core/game_run.h"

namespace quarrion {
namespace {

using test::GameRun;

TEST(SimTimeTest, FramesComeEverySpeedMillisecondsAndTheClockEvery1250) {
  GameState game;
  ShellHooks shell;
  SimTime time(14);
  // At 14 ms a frame, 1000 frames make 14000 ms. 14000 / 1250 = 11.2, so there are 11 clock ticks.
  for (int i = 0; i < 1000; ++i) time.Tick(game, shell);
  EXPECT_EQ(time.NowMs(), 14000);
  EXPECT_EQ(time.Frames(), 1000);
  EXPECT_EQ(time.ClockTicks(), 11);

  // A speed of 0 counts as 1 ms a frame, so 1250 frames make exactly one tick.
  SimTime fastest(0);
  for (int i = 0; i < 1250; ++i) fastest.Tick(game, shell);
  EXPECT_EQ(fastest.SpeedMs(), 1) << "speed 0 still lets simulated time pass";
  EXPECT_EQ(fastest.ClockTicks(), 1);
}

TEST(SimTimeTest, AnOffsetMovesEveryClockTickLaterByTheSameAmount) {
  GameState game;
  ShellHooks shell;
  SimTime early(14);
  SimTime late(14, 600);
  // the first tick at 1250 ms is due in frame 90 (1260 ms); 600 ms later it is due in frame 132
  for (int i = 0; i < 89; ++i) {
    early.Tick(game, shell);
    late.Tick(game, shell);
  }
  EXPECT_EQ(early.ClockTicks(), 0);
  early.Tick(game, shell);
  EXPECT_EQ(early.ClockTicks(), 1);
  EXPECT_EQ(late.MsToClockTick(), 1850 - 1246);
  for (int i = 89; i < 1000; ++i) late.Tick(game, shell);
  // Ticks fall at 1850 + 1250·k ms. k runs from 0 to 9 within 14000 ms, which makes 10 ticks.
  EXPECT_EQ(late.ClockTicks(), 10) << "ticks at 1850, 3100, ..., 13100 ms within 14 s";
  // An offset of 5000 is held to 1249 ms, so the first tick is due at 1250 + 1249 = 2499 ms.
  EXPECT_EQ(SimTime(14, 5000).MsToClockTick(), 1250 + 1249) << "an offset is less than one clock tick";
}

TEST(SimTimeTest, ExtraLifeFlashCountsDownOnEveryFrame) {
  GameState game;
  ShellHooks shell;
  SimTime time;
  game.play.extraLifeFlash = 3;
  // Five frames take the flash from 3 to 0, and it stays at 0 rather than going below.
  for (int i = 0; i < 5; ++i) time.Tick(game, shell);
  EXPECT_EQ(game.play.extraLifeFlash, 0);
}

class ClockTest : public ::testing::Test {
 protected:
  // A cave in play with the player born, for calling the clock directly.
  void InPlay() {
    run.Draw(0, 0, {"#####", "#I X#", "#####"});
    run.Property(0, 0, PropCaveTime) = 11;  // 12 units
    run.StartAt(0, 0);
    run.SkipToPlay();
    ASSERT_TRUE(run.TickUntil([](const GameState& g) { return g.play.playerBorn == 1; }));
  }
  void Clock(int n = 1) {
    for (int i = 0; i < n; ++i) GameClock(run.game(), run.shell);
  }
  GameRun run;
};

TEST_F(ClockTest, CountsTheCaveTimeOnlyInPlayAndSoundsBelowTen) {
  InPlay();
  ASSERT_EQ(run.game().params.caveTime, 12);
  // Two ticks go from 12 to 10 without sound 23. The tick that goes below ten, to 9, plays it
  // once.
  Clock(2);
  EXPECT_EQ(run.game().params.caveTime, 10);
  EXPECT_EQ(run.shell.Count(23), 0);
  Clock();
  EXPECT_EQ(run.game().params.caveTime, 9);
  EXPECT_EQ(run.shell.Count(23), 1);
  PauseKey(run.game(), run.shell);
  Clock(3);
  EXPECT_EQ(run.game().params.caveTime, 9) << "the clock stands still in the pause";
  PauseKey(run.game(), run.shell);
  // Twenty ticks from 9 end at 0, and the time stays there.
  Clock(20);
  EXPECT_EQ(run.game().params.caveTime, 0);
}

// magicWallState 0 is dormant, 1 active and 2 expired. The wall's time counts only in state 1, and
// the tick that reaches 0 moves the wall to state 2.
TEST_F(ClockTest, MagicWallTimeRunsOnlyWhileActiveAndEndsItInTheExpiredState) {
  InPlay();
  PlayState& s = run.play();
  run.game().params.magicWallTime = 2;
  Clock(3);
  EXPECT_EQ(run.game().params.magicWallTime, 2) << "a dormant wall keeps its time";
  s.magicWallState = 1;
  Clock();
  EXPECT_EQ(s.magicWallState, 1);
  Clock();
  EXPECT_EQ(s.magicWallState, 2);

  s.magicWallState = 1;
  run.game().params.magicWallTime = 0;
  Clock(5);
  EXPECT_EQ(s.magicWallState, 1) << "a magic wall time of 0 never expires";
}

// The slow time counts down only while the amoeba is active. The tick that reaches 0 leaves the
// growth chance alone; the next tick sets it to amoebaFastProb.
TEST_F(ClockTest, AmoebaGrowsFastOnceItsSlowTimeHasRunOutWhileActive) {
  InPlay();
  PlayState& s = run.play();
  CaveParams& p = run.game().params;
  p.amoebaSlowTime = 2;
  p.amoebaFastProb = 3;
  s.amoebaGrowthProb = 40;
  Clock();
  EXPECT_EQ(p.amoebaSlowTime, 2) << "the slow time waits for an active amoeba";
  s.amoebaActive = 1;
  const uint8_t timeBefore = p.caveTime;
  Clock(2);
  EXPECT_EQ(p.amoebaSlowTime, 0);
  EXPECT_EQ(s.amoebaGrowthProb, 40) << "the tick that counts the slow time ends there";
  EXPECT_EQ(p.caveTime, timeBefore - 2) << "the cave time counts before the amoeba";
  Clock();
  EXPECT_EQ(s.amoebaGrowthProb, 3);
  EXPECT_EQ(s.amoebaFast, 0) << "outside a demo the switch is not remembered";
}

TEST_F(ClockTest, DoesNotCountBeforeTheBirthOrOutsideAGame) {
  run.Draw(0, 0, {"#####", "#I X#", "#####"});
  // An inbox delay of 200 keeps the player unborn through the five ticks. Then a title state with
  // a born player must not count either.
  run.Property(0, 0, PropInboxDelay) = 200;
  run.StartAt(0, 0);
  run.SkipToPlay();
  const uint8_t full = run.game().params.caveTime;
  Clock(5);
  EXPECT_EQ(run.game().params.caveTime, full);
  run.play().inGame = InGameTitle;
  run.play().playerBorn = 1;
  Clock(5);
  EXPECT_EQ(run.game().params.caveTime, full);
}

// The demo header marks cave 2 as having a demo. After 13 ticks on a muted title, nothing has
// started. Five more ticks with sound on start nothing. The next muted tick starts the demo of
// cave 2 in attract mode.
TEST_F(ClockTest, AMutedIdleTitleStartsTheDemosWhenTheIdleCounterRunsDown) {
  run.Draw(2, 0, {"#####", "#I X#", "#####"});
  CaveSet& caves = run.game().caves;
  caves.DemoHeaderAt(2, DemoFlagColumn) = kDemoPresent;
  caves.DemoHeaderAt(2, DemoLevelColumn) = 0;
  run.play().idleCounter = kIdleClockTicks;
  Clock(13);
  EXPECT_EQ(run.play().inGame, 0);
  run.shell.muted = false;
  Clock(5);
  EXPECT_EQ(run.play().inGame, 0) << "with sound on the clock never starts the demos";
  run.shell.muted = true;
  Clock();
  EXPECT_EQ(run.play().inGame, 1);
  EXPECT_EQ(run.play().demoPlaying, 1);
  EXPECT_EQ(run.play().attractMode, 1);
  EXPECT_EQ(run.play().caveNo, 2);
}

TEST_F(ClockTest, TheEndOfTheTitleTuneStartsTheDemosOnlyWhenLeftAlone) {
  run.Draw(2, 0, {"#####", "#I X#", "#####"});
  run.game().caves.DemoHeaderAt(2, DemoFlagColumn) = kDemoPresent;
  run.play().idleCounter = kIdleClockTicks;
  // With the idle counter still full, the end of the tune restarts the music. Once the counter has
  // run down to 10, the end of the tune starts the demos instead.
  TitleMusicEnded(run.game(), run.shell);
  EXPECT_EQ(run.shell.musicRestarts, 1) << "someone is at the keys: the tune plays again";
  EXPECT_EQ(run.play().inGame, 0);
  run.play().idleCounter = 10;
  TitleMusicEnded(run.game(), run.shell);
  EXPECT_EQ(run.play().demoPlaying, 1);
}

// No cave has a demo, so nothing starts, and the idle counter is set back to 24.
TEST_F(ClockTest, WithoutADemoTheIdleTitleStaysPut) {
  run.shell.muted = true;
  run.play().idleCounter = 10;
  Clock();
  EXPECT_EQ(run.play().inGame, 0);
  EXPECT_EQ(run.play().attractMode, 0);
  EXPECT_EQ(run.play().idleCounter, 24);
}

}  // namespace
}  // namespace quarrion

namespace quarrion {
namespace {

// The one time line the window and the simulator share: its clock ticks come from the frames'
// own times, so a stopped clock, a restarted period and a stalled process all read as intended.
class TickSchedulerTest : public ClockTest {
 protected:
  // Each Frame passes the frame's own time in milliseconds. Ticks fall due 1250 ms after
  // StartClock and then every 1250 ms.
  void Frame(int64_t nowMs) { scheduler.Frame(nowMs, run.game(), run.shell); }
  uint8_t CaveTime() { return run.game().params.caveTime; }
  TickScheduler scheduler;
};

TEST_F(TickSchedulerTest, ClockTicksComeFromTheFramesTimesAndOnlyWhileTheClockRuns) {
  InPlay();
  Frame(5000);
  EXPECT_EQ(CaveTime(), 12) << "a clock never started does not tick";
  scheduler.StartClock(5000);
  Frame(6249);
  EXPECT_EQ(CaveTime(), 12);
  Frame(6250);
  EXPECT_EQ(CaveTime(), 11) << "a tick due at the frame's millisecond comes with it";
  scheduler.StopClock();
  Frame(20000);
  EXPECT_EQ(CaveTime(), 11);
  scheduler.StartClock(20000);
  Frame(21000);
  Frame(21250);
  EXPECT_EQ(CaveTime(), 10);
  // After a long gap, a single tick comes and the period starts again from this frame. The next
  // tick is therefore due at 61250.
  Frame(60000);  // a stopped process: one tick, not thirty
  EXPECT_EQ(CaveTime(), 9);
  Frame(61249);
  EXPECT_EQ(CaveTime(), 9);
  Frame(61250);
  EXPECT_EQ(CaveTime(), 8);
  EXPECT_EQ(scheduler.ClockTicks(), 4);
  // Frames counts every Frame call, including those made while the clock was stopped.
  EXPECT_EQ(scheduler.Frames(), 9);
}

}  // namespace
}  // namespace quarrion
