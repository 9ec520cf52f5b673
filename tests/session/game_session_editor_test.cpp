/*
 * Checks the editor as the session shows it, through a fake port that records menus, layout,
 * caption, questions and answers and returns queued answers. Each test opens the editor in SetUp,
 * then compares the current level's cells as a string before and after clearing, undoing, leaving
 * or making a new set. The queued answers (yes/no, save choice) must be pushed before the call
 * that asks, because the port answers each question from them in order. Covers keeping unsaved
 * changes on a stop by signal and restoring them in a fresh session, and the question asked before
 * testing a level with no exits.
 */
#include <gtest/gtest.h>

#include "app/settings/recovery.h"
#include "app/settings/user_data.h"
#include "tests/session/session_fixture.h"

namespace quarrion::testing {
namespace {

class SessionEditorTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    session_->Editor();
  }
  // The cave's cells as a string, to see whether a change happened or was undone.
  std::string Cells() {
    // Row by row over a 40 by 22 grid of the shown cave and level, one char per cell, so any
    // change to a cell changes the string.
    std::string cells;
    for (int y = 0; y < 22; ++y)
      for (int x = 0; x < 40; ++x) cells += char(Game().caves.Cell(Game().play.caveNo, Game().play.levelNo, x, y));
    return cells;
  }
  // Clear the level, answering the question yes.
  void ClearLevel() {
    // Queued before the click because the button asks its question during the call.
    port_.yesNo_.push_back(true);
    session_->ClickPanelButton("Editor_Button_ClearCave");
  }
};

TEST_F(SessionEditorTest, OpeningShowsThePanelTheEditorsMenusAndLayout) {
  EXPECT_TRUE(port_.controlsActive_);
  EXPECT_EQ(port_.layout_, "editor");
  EXPECT_EQ(port_.width_, 800);
  EXPECT_TRUE(port_.Menu("GameMenu_SaveCaves").visible);
  EXPECT_FALSE(port_.Menu("GameMenu_Start").visible);
  EXPECT_FALSE(port_.Menu("EditMenu_Undo").enabled) << "nothing to undo yet";
  EXPECT_FALSE(port_.caveLevel_.empty());
  EXPECT_EQ(port_.caption_.find(" *"), std::string::npos);
}

TEST_F(SessionEditorTest, AnEditMarksTheCaptionEnablesUndoAndUndoTakesItBack) {
  const std::string before = Cells();
  ClearLevel();
  ASSERT_EQ(port_.questions_.size(), 1u);
  EXPECT_NE(Cells(), before);
  EXPECT_TRUE(port_.caption_.ends_with(" *"));
  EXPECT_TRUE(port_.Menu("EditMenu_Undo").enabled);
  session_->EditorUndo();
  EXPECT_EQ(Cells(), before);
  EXPECT_TRUE(port_.Menu("EditMenu_Redo").enabled);
}

TEST_F(SessionEditorTest, QuestionsAnsweredNoChangeNothingAndPasteWithNothingCopiedAsksNothing) {
  const std::string before = Cells();
  port_.yesNo_.push_back(false);
  // No to the question leaves the cave as it was.
  session_->ClickPanelButton("Editor_Button_GenerateCave");
  EXPECT_EQ(Cells(), before);
  // With nothing copied, Paste asks nothing, so the question count stays at the one from Generate.
  session_->ClickPanelButton("Editor_Button_Paste");
  EXPECT_EQ(port_.questions_.size(), 1u);
}

TEST_F(SessionEditorTest, LeavingWithUnsavedChangesFollowsEachAnswer) {
  ClearLevel();
  const std::string cleared = Cells();
  // Cancel keeps the editor and the cleared cells; the next No leaves to the title and drops the
  // changes.
  port_.saves_.push_back(SaveAnswer::Cancel);
  session_->ExitCommand();
  EXPECT_EQ(Game().play.inGame, InGameEditor) << "Cancel stays";
  EXPECT_EQ(Cells(), cleared);

  port_.saves_.push_back(SaveAnswer::No);
  session_->ExitCommand();
  EXPECT_EQ(Game().play.inGame, InGameTitle);
  EXPECT_FALSE(port_.controlsActive_);
  EXPECT_EQ(port_.layout_, "game");
  EXPECT_EQ(port_.caption_, "Quarrion");
  EXPECT_EQ(Game().caveSet.cavesModified, 0);
  session_->Editor();
  // Opening the editor again shows the file's cells, not the cleared ones.
  EXPECT_NE(Cells(), cleared) << "No reads the set again from its file";
}

// New Caves asks the question Exit asks; a Yes whose save writes nothing (no name chosen for a
// set never saved) must keep the edits rather than wipe them.
TEST_F(SessionEditorTest, NewCavesOnAModifiedSetAsksAndKeepsItUnlessTheAnswerIsNo) {
  // Starting from a set with no file name makes the later Yes a save that has nowhere to write.
  session_->NewCaves();  // a fresh set, never saved
  ASSERT_TRUE(Game().caveSet.caveSetFileName.empty());
  // The key is pressed four times before the click, and the click must mark the set modified.
  for (int press = 0; press < 4; ++press) session_->KeyDown(VkPeriod, false, false);  // a boulder
  session_->EditorMouseDownWith(1, 100, 100, 0);
  session_->EditorMouseUp(1, 100, 100);
  ASSERT_EQ(Game().caveSet.cavesModified, 1);
  const std::string edited = Cells();
  const std::size_t asked = port_.questions_.size();

  port_.saves_.push_back(SaveAnswer::Cancel);
  session_->NewCaves();
  EXPECT_EQ(port_.questions_.size(), asked + 1);
  // Compared in full, trailing spaces included, so the text must match the one Exit uses.
  EXPECT_EQ(port_.questions_.back(), "Caves are modified. Save changes?   ") << "the question Exit asks";
  EXPECT_EQ(Cells(), edited);

  port_.saves_.push_back(SaveAnswer::Yes);  // and then no file name chosen
  session_->NewCaves();
  EXPECT_EQ(port_.questions_.size(), asked + 2);
  EXPECT_EQ(Cells(), edited) << "the edits are kept";
  EXPECT_EQ(Game().caveSet.cavesModified, 1);
  EXPECT_TRUE(port_.caption_.ends_with(" *"));

  port_.saves_.push_back(SaveAnswer::Yes);  // Exit keeps them the same way
  session_->ExitCommand();
  EXPECT_EQ(Game().play.inGame, InGameEditor);
  EXPECT_EQ(Cells(), edited);

  port_.saves_.push_back(SaveAnswer::No);
  session_->NewCaves();
  EXPECT_NE(Cells(), edited) << "No drops them";
  EXPECT_EQ(Game().caveSet.cavesModified, 0);
}

TEST_F(SessionEditorTest, TheCursorLineNamesTheCellUnderTheMouseAndGoesWhenItLeaves) {
  session_->EditorMouseMove(0, 25, 45);  // cell (1, 2)
  EXPECT_FALSE(port_.cursorLine_.empty());
  session_->MouseLeftSurface();
  // The cursor line is checked only after the timer tick that follows the mouse leaving the
  // surface.
  session_->GameTimer();
  EXPECT_TRUE(port_.cursorLine_.empty());
}

TEST_F(SessionEditorTest, AStopBySignalKeepsTheUnsavedChangesForTheNextStart) {
  ClearLevel();
  const std::string cleared = Cells();
  // Writes the unsaved set to the recovery folder; Make then builds a new session, and restoring
  // from what was found must bring back the cleared cells and keep them marked unsaved.
  session_->KeepForStop();
  const KeptChanges kept = FindKeptChanges(RecoveryFolder(session_->ProgramFolder()));
  ASSERT_TRUE(kept.caves);
  Make();
  session_->RestoreKeptChanges(kept);
  EXPECT_EQ(Game().play.inGame, InGameEditor);
  EXPECT_EQ(Cells(), cleared);
  EXPECT_EQ(Game().caveSet.cavesModified, 1) << "still unsaved on disk";
}

TEST_F(SessionEditorTest, TestingALevelWithoutExitsAsksFirst) {
  ClearLevel();  // a cleared level has neither inbox nor outbox
  // Answering No to the missing-exits question keeps the editor open; the two questions are the
  // clear's and this one.
  port_.yesNo_.push_back(false);
  session_->ClickPanelButton("Editor_Button_TestCave");
  EXPECT_EQ(Game().play.inGame, InGameEditor);
  EXPECT_EQ(port_.questions_.size(), 2u);
  // Whether the exits are confirmed is asked separately for a held key, which must not get past
  // the question either.
  EXPECT_FALSE(session_->ExitsConfirmedForKey(true)) << "a held T never slips through";
}

}  // namespace
}  // namespace quarrion::testing
