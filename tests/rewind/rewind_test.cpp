// Hold to rewind: the kept passes give back exactly the play that the kept moves give, across
// deaths, diamonds, amoeba and magic walls, drawn as it was, silently, and never for a hi-score.
#include <gtest/gtest.h>

#include <random>

#include "core/demo.h"
#include "tests/rewind/rewind_run.h"

namespace quarrion::test {
namespace {

// A wide cave with every kind of change a pass makes: falling and rolling objects, creatures, an
// amoeba with room to grow, a magic wall under a boulder, and room to walk far enough to scroll.
const std::vector<std::string> kBusyCave = {
    "I.......O...*......O....*...............",
    "..........O.......*.....O.....   .......",
    "....  ....*.....  >  .......  O  ....*..",
    "....  ..........     ...M...     .......",
    ".... A.....O....  *  ...........  r  ...",
    ".........*......O.....O.........     ...",
    "====....====....*...........====....====",
    "........................................",
};

// Seed 27 makes the draws the same on every run. Each of 40 rounds plays 1 to 12 letters (1 +
// draw() % 12), each picked from letters, where repeats weight the pick: 7 of its 18 characters
// are 'R'. The round then rewinds 0 to 9 passes and goes on, so later rounds are played and
// rewound over passes already replayed after earlier rewinds.
TEST(Rewind, AnyRewindsAndGoingsOnEndAsAFreshRunOfTheKeptMoves) {
  RewindRun run(kBusyCave);
  std::mt19937 draw(27);
  const std::string letters = "..UDLRRRRRDDLRuRdF";
  for (int round = 0; round < 40; ++round) {
    std::string moves;
    const int n = 1 + int(draw() % 12);
    for (int i = 0; i < n; ++i) moves += letters[draw() % letters.size()];
    run.Play(moves);
    // Before this round's rewind the history holds one pass per kept letter; the ASSERT stops at
    // the first round where the two counts differ.
    ASSERT_EQ(run.history().Passes(), int(run.kept.size()));
    // A draw of 0 rewinds nothing, so GoOn must also work after an empty rewind.
    run.RewindPasses(int(draw() % 10));
    run.GoOn();
  }
  // Letters played after the last GoOn make the comparison cover play that carries on past a
  // rewind, not only the point where it ended.
  run.Play("RRRR");
  ExpectSameAsFreshRun(run, kBusyCave);
}

TEST(Rewind, BackToTheCaveStartAndOnAgainIsTheFirstPassOnceMore) {
  RewindRun run(kBusyCave);
  run.Play("RRDD");
  // 100 is more than the 4 passes played: the cursor stops at 0 and kept shrinks with it, here to
  // empty.
  run.RewindPasses(100);
  EXPECT_EQ(run.history().Cursor(), 0);
  EXPECT_EQ(run.kept, "");
  run.GoOn();
  ExpectSameAsFreshRun(run, kBusyCave);
  run.Play("DR");
  ExpectSameAsFreshRun(run, kBusyCave);
}

TEST(Rewind, ADeathIsTakenBack) {
  const std::vector<std::string> rows = {"I..>"};
  RewindRun run(rows);
  ASSERT_TRUE(run.PlayUntil([](const GameState& g) { return g.play.playerBorn == 1; }));
  run.Play("RR");
  ASSERT_TRUE(run.PlayUntil([](const GameState& g) { return g.play.playerAlive == 0; }));
  run.Play("....");
  // Rewinds to just after the first letter of "RR". With "RR" at index 10 in 20 kept letters, 20 -
  // 10 - 1 = 9 passes go back, leaving 11 letters that end with that first 'R'. The second 'R' and
  // everything after it, the death included, are undone.
  run.RewindPasses(int(run.kept.size()) - int(run.kept.find("RR")) - 1);
  run.GoOn();
  EXPECT_EQ(run.play().playerAlive, 1);
  // find gives npos unless the cell at (4, 1) holds one of the four characters in "<^>v".
  EXPECT_NE(std::string("<^>v").find(CharOf(run.game().grids.playfield(4, 1))), std::string::npos);
  ExpectSameAsFreshRun(run, rows);
  run.Play("L...");
  EXPECT_EQ(run.play().playerAlive, 1);
  ExpectSameAsFreshRun(run, rows);
}

TEST(Rewind, ACollectedDiamondGoesBackWithItsScore) {
  const std::vector<std::string> rows = {"I.*."};
  RewindRun run(rows);
  ASSERT_TRUE(run.PlayUntil([](const GameState& g) { return g.play.playerBorn == 1; }));
  run.Play("RR.");
  ASSERT_EQ(run.play().diamondsCollected, 1);
  ASSERT_EQ(run.play().score, 5);
  // Two passes back from "RR." leaves only the first 'R', before the diamond was taken.
  run.RewindPasses(2);
  run.GoOn();
  EXPECT_EQ(run.play().diamondsCollected, 0);
  EXPECT_EQ(run.play().score, 0);
  EXPECT_EQ(CharOf(run.game().grids.playfield(3, 1)), '*');
  ExpectSameAsFreshRun(run, rows);
}

TEST(Rewind, AnAmoebaTurnedToDiamondsIsAmoebaAgain) {
  const std::vector<std::string> rows = {"I...", "#A.#"};
  RewindRun run(rows);
  ASSERT_TRUE(run.PlayUntil([](const GameState& g) { return g.grids.playfield(2, 2) == Diamond; }));
  // The cursor at the pass where the turn shows. Two more passes then a rewind of 4 end 4 - 2 = 2
  // passes before it, as the check after GoOn expects.
  const int turnedAt = run.history().Cursor();
  run.Play("..");
  run.RewindPasses(4);
  run.GoOn();
  EXPECT_EQ(run.history().Cursor(), turnedAt - 2);
  EXPECT_EQ(CharOf(run.game().grids.playfield(2, 2)), 'A');
  EXPECT_EQ(run.play().amoebaToDiamonds, 0);
  ExpectSameAsFreshRun(run, rows);
  run.Play("...");
  ExpectSameAsFreshRun(run, rows);
}

TEST(Rewind, AMagicWallWokenAndCountingSleepsAgain) {
  const std::vector<std::string> rows = {"I.O", "...", "..M", "   "};
  RewindRun run(rows);
  ASSERT_TRUE(run.PlayUntil([](const GameState& g) { return g.play.playerBorn == 1; }));
  run.Play("RDRL");
  // kept at this point marks the pass to return to: rewinding kept.size() - before.size() passes
  // undoes the wait for the wall and the 30 idle passes together.
  const std::string before = run.kept;
  ASSERT_TRUE(run.PlayUntil([](const GameState& g) { return g.play.magicWallState == 1; }));
  run.Play(std::string(30, '.'));
  ASSERT_LT(run.game().params.magicWallTime, 20);  // the clock counted it down
  run.RewindPasses(int(run.kept.size() - before.size()));
  run.GoOn();
  EXPECT_EQ(run.play().magicWallState, 0);
  EXPECT_EQ(run.game().params.magicWallTime, 20);
  ExpectSameAsFreshRun(run, rows);
  // Going on from the sleeping wall wakes it again within 30 passes.
  run.Play(std::string(30, '.'));
  EXPECT_EQ(run.play().magicWallState, 1);
  ExpectSameAsFreshRun(run, rows);
}

TEST(Rewind, RunsAtTwiceTheStepRateAndStopsAtTheCaveStart) {
  RewindRun run(kBusyCave);
  run.Play("RRRRR");
  // KeyDown returns true when a rewind can start. From then on each tick steps the cursor back,
  // with no RewindPasses call.
  ASSERT_TRUE(run.rewind.KeyDown(run.game(), run.shell));
  std::vector<int> cursors;
  for (int i = 0; i < 28; ++i) {
    run.Tick();
    cursors.push_back(run.history().Cursor());
  }
  // Each pass stays on screen for four ticks before the cursor steps back, from 5 down to 0 in 20
  // ticks. The last 8 ticks stay at 0, the cave start.
  const std::vector<int> expected = {5, 5, 5, 5, 4, 4, 4, 4, 3, 3, 3, 3, 2, 2, 2, 2,
                                     1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0};
  EXPECT_EQ(cursors, expected);
  // standing still: the clock counts nothing while rewinding or paused by it
  const uint8_t caveTime = run.game().params.caveTime;
  // One clock call while the key is held and one after KeyUp; the cave time must not change after
  // either.
  GameClock(run.game(), run.shell);
  run.rewind.KeyUp();
  run.Tick();
  GameClock(run.game(), run.shell);
  run.Tick();
  EXPECT_EQ(run.game().params.caveTime, caveTime);
  // Letting go of the key does not resume play: the rewind stays paused until play goes on.
  EXPECT_EQ(run.rewind.State(), Rewind::Mode::Paused);
}

TEST(Rewind, TheWorldIsDrawnAsItWasSlidingBack) {
  const std::vector<std::string> rows = {
      "I.......................................",
      "........................................",
      "..     ...........O.....................",
      ".. >   ...........  ...........*........",
      "..     ....................... r .......",
  };
  RewindRun run(rows);
  ASSERT_TRUE(run.PlayUntil([](const GameState& g) { return g.play.playerBorn == 1; }));
  // far enough right that the camera scrolls, with a boulder and creatures moving all the while
  run.Play(std::string(24, 'R') + "......");
  // Every frame drawn going forward is copied before the list is cleared, so only the rewind's
  // frames remain to compare.
  const std::vector<Frame> forward = run.shell.frames;
  ASSERT_GT(forward.back().scrollX, 0);
  run.shell.frames.clear();
  run.RewindPasses(30);
  ASSERT_GT(run.shell.frames.size(), std::size_t{100});
  int compared = 0;
  // Each rewind frame is matched with the forward frame of the same pass and sub frame and must
  // equal it. compared counts the matches, so the test fails if no frames are compared.
  for (const Frame& back : run.shell.frames) {
    for (const Frame& f : forward) {
      if (f.pass != back.pass || f.subFrame != back.subFrame) continue;
      EXPECT_EQ(f, back) << "pass " << back.pass << " sub frame " << int(back.subFrame);
      ++compared;
    }
  }
  EXPECT_GT(compared, 100);
  // the frames go backwards: sub frames 6, 4, 2, 0 of each pass, then the pass before
  EXPECT_EQ(run.shell.frames[0].subFrame, 6);
  EXPECT_EQ(run.shell.frames[3].subFrame, 0);
  EXPECT_EQ(run.shell.frames[4].pass, run.shell.frames[0].pass - 1);
}

TEST(Rewind, IsSilentAndGivesTheLoopsBackOnGoingOn) {
  const std::vector<std::string> rows = {"I.......", "#A.   ..", "#  ...##"};
  RewindRun run(rows);
  // Waits until the amoeba's loop is on, so the rewind has a loop to stop and GoOn has one to
  // start again.
  ASSERT_TRUE(run.PlayUntil([](const GameState& g) { return g.play.amoebaSoundOn == 1; }));
  run.Play("........");
  run.shell.played.clear();
  run.shell.looped.clear();
  const int stops = run.shell.loopStops;
  run.RewindPasses(3);
  // The rewind stops the loops once and plays no one-shot sound.
  EXPECT_EQ(run.shell.loopStops, stops + 1);
  EXPECT_TRUE(run.shell.played.empty());
  run.GoOn();
  ASSERT_EQ(run.play().amoebaSoundOn, 1);
  // GoOn starts again only the loop that the state says is on.
  EXPECT_EQ(run.shell.looped, std::vector<int>{13});
}

TEST(Rewind, TheFirstRewindEndsADemoBeingRecorded) {
  RewindRun run(kBusyCave);
  // Starts recording, then plays 12 ticks with 'R' as the shell's letter.
  RecordDemoCommand(run.game(), run.shell);
  run.ToNextPass();
  for (int i = 0; i < 12; ++i) {
    run.shell.letter = 'R';
    run.Tick();
  }
  ASSERT_EQ(run.play().demoRecording, 1);
  // KeyDown refuses the rewind but ends the recording: the phase moves to the demo's end and the
  // set's header for demo 0 is flagged present.
  EXPECT_FALSE(run.rewind.KeyDown(run.game(), run.shell));
  EXPECT_EQ(run.play().phase, PhaseDemoEnd);
  EXPECT_EQ(run.game().caves.DemoHeaderAt(0, DemoFlagColumn), kDemoPresent);
  EXPECT_FALSE(run.rewind.Active());
}

TEST(Rewind, AGameRewoundStoresNoHiScoreUntilTheNextStart) {
  const std::vector<std::string> rows = {"I.*.**"};
  RewindRun run(rows);
  // Hi-score 4 is set in both the cave set and the play state, so both can be checked below.
  StoreHiScore(run.game().caves, 4);
  run.play().hiScore = 4;
  ASSERT_TRUE(run.PlayUntil([](const GameState& g) { return g.play.playerBorn == 1; }));
  run.Play("R");
  // A rewind of even one pass marks the game as assisted.
  run.RewindPasses(1);
  run.GoOn();
  EXPECT_EQ(run.play().assistUsed, 1);
  run.Play("RRRRR");
  // Score 25 beats the stored 4, yet while assistUsed is set neither the shown nor the stored
  // hi-score moves.
  ASSERT_EQ(run.play().score, 5 + 10 + 10);
  EXPECT_EQ(run.play().hiScore, 4);
  EXPECT_EQ(StoredHiScore(run.game().caves), 4u);

  // a new game is a new chance
  Start(run.game(), run.shell);
  EXPECT_EQ(run.play().assistUsed, 0);
  run.kept.clear();
  ASSERT_TRUE(run.PlayUntil([](const GameState& g) { return g.play.playerBorn == 1; }));
  run.Play("RR");
  EXPECT_EQ(run.play().hiScore, 5);
  EXPECT_EQ(StoredHiScore(run.game().caves), 5u);
}

TEST(Rewind, AHiScoreReachedBeforeTheRewindStaysInTheSet) {
  const std::vector<std::string> rows = {"I.*."};
  RewindRun run(rows);
  StoreHiScore(run.game().caves, 0);
  run.play().hiScore = 0;
  ASSERT_TRUE(run.PlayUntil([](const GameState& g) { return g.play.playerBorn == 1; }));
  run.Play("RR");
  ASSERT_EQ(run.play().hiScore, 5);
  run.RewindPasses(2);
  run.GoOn();
  EXPECT_EQ(run.play().score, 0);
  // A hi-score reached before the rewind stays even though the rewind takes the score back to 0.
  EXPECT_EQ(run.play().hiScore, 5);  // the strip does not show a hi-score the set no longer has
}

TEST(Rewind, ThePauseKeyGoesOnAsExactlyAsADirection) {
  RewindRun run(kBusyCave);
  run.Play("RRRDDRRR");
  run.RewindPasses(3);
  // The ordinary pause key acts as the resume. The tick after it must match a fresh run of kept
  // followed by one tick.
  PauseKey(run.game(), run.shell);  // the ordinary pause's resume
  run.Tick();
  EXPECT_FALSE(run.rewind.Active());
  // the tick went on from the shown pass: one tick after it, as a fresh run is
  RewindRun fresh(kBusyCave, false);
  fresh.Play(run.kept);
  fresh.Tick();
  ExpectSameState(run.game(), fresh.game(), run.shell.view, fresh.shell.view);
}

TEST(Rewind, NothingToRewindOutsidePlay) {
  RewindRun run(kBusyCave);
  Stop(run.game(), run.shell);  // back to the title
  // At the title, and while a demo plays, KeyDown refuses and starts no rewind.
  EXPECT_FALSE(run.rewind.KeyDown(run.game(), run.shell));
  RewindRun demo(kBusyCave);
  demo.play().demoPlaying = 1;
  EXPECT_FALSE(demo.rewind.KeyDown(demo.game(), demo.shell));
}

}  // namespace
}  // namespace quarrion::test
