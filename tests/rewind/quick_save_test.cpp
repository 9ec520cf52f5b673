// Quick save and load: one slot per cave and level with the exact state and its kept passes.
#include <gtest/gtest.h>

#include "core/quick_save.h"
#include "tests/rewind/rewind_run.h"

namespace quarrion::test {
namespace {

// Two rows drawn into cave 0 level 0; everything else is steel.
const std::vector<std::string> kFireflyCave = {"I..>", "...."};

// A save, then a death and a life given up, then a load: lives, alive state and the kept passes
// come back, and the play is marked as assisted.
TEST(QuickSave, ALoadAfterADeathAndTheCaveAgainGivesBackTheSavedPlay) {
  RewindRun run(kFireflyCave);
  QuickSaves saves;
  ASSERT_TRUE(run.PlayUntil([](const GameState& g) { return g.play.playerBorn == 1; }));
  run.Play("R..");
  const uint8_t lives = run.play().lives;
  ASSERT_TRUE(saves.Save(run.game(), run.shell, run.rewind));
  // The letters played up to the save, so the kept line can be put back to match the loaded state.
  const std::string saved = run.kept;

  run.Play("R....");
  ASSERT_EQ(run.play().playerAlive, 0);
  ESC(run.game(), run.shell);  // the life is given up: the cave starts again, covered
  ASSERT_EQ(run.play().lives, lives - 1);
  ASSERT_EQ(run.play().phase, PhaseCover);
  ASSERT_TRUE(saves.Has(run.game()));
  ASSERT_TRUE(saves.Load(run.game(), run.shell, run.rewind));
  // After the load, the run's letters must match the saved pass for the fresh-run comparison to
  // mean anything.
  run.kept = saved;

  EXPECT_EQ(run.play().lives, lives);
  EXPECT_EQ(run.play().playerAlive, 1);
  EXPECT_EQ(run.play().assistUsed, 1);
  ExpectSameAsFreshRun(run, kFireflyCave);
  run.Play("D.R.");
  ExpectSameAsFreshRun(run, kFireflyCave);
  // the passes before the save came with it: the rewind still reaches the cave's start
  run.RewindPasses(1000);
  EXPECT_EQ(run.history().Cursor(), 0);
  run.GoOn();
  ExpectSameAsFreshRun(run, kFireflyCave);
}

// The save takes the pass shown three passes back, not the latest one played.
TEST(QuickSave, SavingWhileRewoundKeepsThePassShown) {
  RewindRun run(kFireflyCave);
  QuickSaves saves;
  run.Play("......RD..");
  run.RewindPasses(3);
  ASSERT_TRUE(saves.Save(run.game(), run.shell, run.rewind));
  run.GoOn();
  run.Play("LL");
  ASSERT_TRUE(saves.Load(run.game(), run.shell, run.rewind));
  // RewindPasses already dropped the three undone letters, so only the two "L" letters played
  // after the save are cut here.
  run.kept.resize(run.kept.size() - 2);
  ExpectSameAsFreshRun(run, kFireflyCave);
}

// A slot is found by cave and level. A failed load on another level leaves the first slot in
// place.
TEST(QuickSave, EachCaveAndLevelHasItsOwnSlot) {
  RewindRun run(kFireflyCave);
  QuickSaves saves;
  run.Play("...");
  ASSERT_TRUE(saves.Save(run.game(), run.shell, run.rewind));
  run.play().levelNo = 1;
  EXPECT_FALSE(saves.Has(run.game()));
  EXPECT_FALSE(saves.Load(run.game(), run.shell, run.rewind));
  run.play().levelNo = 0;
  EXPECT_TRUE(saves.Has(run.game()));
}

// Cell (5,5) lies outside the drawn rows, so it was steel. Restoring it is not enough once a
// property differs: both cells and properties decide whether the slot still matches.
TEST(QuickSave, ASlotOfACaveEditedSinceIsNotLoaded) {
  RewindRun run(kFireflyCave);
  QuickSaves saves;
  run.Play("...");
  ASSERT_TRUE(saves.Save(run.game(), run.shell, run.rewind));
  run.game().caves.Cell(0, 0, 5, 5) = Diamond;
  EXPECT_FALSE(saves.Load(run.game(), run.shell, run.rewind));
  run.game().caves.Cell(0, 0, 5, 5) = SteelWall;
  run.game().caves.PropertyAt(0, 0, PropDiamondValue) = 9;
  EXPECT_FALSE(saves.Has(run.game()));
}

// The slot is only hidden by the editor flag, not removed. Demos, the time-bonus phase and the
// title screen each refuse it.
TEST(QuickSave, NoSlotIsUsedOutsidePlayOrInADemo) {
  RewindRun run(kFireflyCave);
  QuickSaves saves;
  run.Play("...");
  ASSERT_TRUE(saves.Save(run.game(), run.shell, run.rewind));
  // an editor's cave test keeps apart from the game's slots
  run.play().editorActive = 1;
  EXPECT_FALSE(saves.Has(run.game()));
  run.play().editorActive = 0;
  run.play().demoPlaying = 1;
  EXPECT_FALSE(saves.Save(run.game(), run.shell, run.rewind));
  EXPECT_FALSE(saves.Load(run.game(), run.shell, run.rewind));
  run.play().demoPlaying = 0;
  run.play().phase = PhaseTimeBonus;  // the exit was reached: the cave is over
  EXPECT_FALSE(saves.Save(run.game(), run.shell, run.rewind));
  EXPECT_FALSE(saves.Load(run.game(), run.shell, run.rewind));
  run.play().phase = PhasePlay;
  run.play().inGame = InGameTitle;
  EXPECT_FALSE(saves.Load(run.game(), run.shell, run.rewind));
}

TEST(QuickSave, ALoadedGameStoresNoHiScore) {
  const std::vector<std::string> rows = {"I.*"};
  RewindRun run(rows);
  QuickSaves saves;
  // With the stored hi-score lowered to 0, any score would beat it. The score of 5 after the load
  // must still leave both hi-scores at 0.
  StoreHiScore(run.game().caves, 0);
  run.play().hiScore = 0;
  ASSERT_TRUE(run.PlayUntil([](const GameState& g) { return g.play.playerBorn == 1; }));
  ASSERT_TRUE(saves.Save(run.game(), run.shell, run.rewind));
  ASSERT_TRUE(saves.Load(run.game(), run.shell, run.rewind));
  run.Play("RR");
  EXPECT_EQ(run.play().score, 5);
  EXPECT_EQ(run.play().hiScore, 0);
  EXPECT_EQ(StoredHiScore(run.game().caves), 0u);
}

}  // namespace
}  // namespace quarrion::test
