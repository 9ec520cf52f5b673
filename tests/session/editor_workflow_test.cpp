/*
 * Drives the editor's leave, save, new-set and close paths through a command context whose dialogs
 * answer from queues, and checks what each answer leaves in the editor, on disk and in the undo
 * steps. The fixture writes a reset set to a temporary folder, opens it through the open dialog,
 * enters the editor and makes one recorded edit, so every test starts with unsaved changes and one
 * undoable step. Reading the file back shows whether a save reached disk. MayCloseWindow is
 * checked beside LeaveEditorWorkflow to show that closing the window asks the same question.
 */
#include "app/session/editor_workflow.h"

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <memory>
#include <optional>

#include "core/cave_set_file.h"
#include "editor/editor_session.h"
#include "tests/temp_path.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// Scripted dialogs: each question takes the next queued answer, and an empty queue answers Cancel
// for the save question and no file for the open dialog.
struct AnsweringDialogs : CaveSetDialogs {
  std::deque<SaveAnswer> answers;
  std::deque<std::optional<std::string>> opens;
  int questions = 0;
  int failures = 0;
  // Pops the next queued path, so each LoadCaveSetCommand uses up one entry.
  std::optional<std::string> ChooseFileToOpen(const std::string&) override {
    if (opens.empty()) return std::nullopt;
    auto chosen = opens.front();
    opens.pop_front();
    return chosen;
  }
  // Never picks a name, so saving a set that has no file name writes nothing.
  std::optional<std::string> ChooseFileToSave(const std::string&) override { return std::nullopt; }
  SaveAnswer AskSaveChanges() override {
    ++questions;
    if (answers.empty()) return SaveAnswer::Cancel;
    const SaveAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // Always agrees to replace, so a save is never refused at this question.
  bool AskReplaceChangedFile(const std::string&) override { return true; }
  // Counts failed writes so a test can tell a failed save from a cancelled one.
  void ShowWriteFailure(const std::string&, const FileWriteResult&) override { ++failures; }
};

// The editor open on a set from a file, with one change made as a recorded step.
class EditorWorkflowTest : public ::testing::Test {
 protected:
  // A unique temporary folder, cleared first, holds only this test's set.
  void SetUp() override {
    dir_ = testing_support::UniqueTempPath("quarrion-workflow");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    path_ = (dir_ / "set.qcv").string();
    ResetCaves(game_->caves);
    // A reset set written to disk is the state that answering No must bring back.
    ASSERT_TRUE(WriteCaveSetFile(path_, game_->caves));
    dialogs_.opens.push_back(path_);
    // Takes the path queued just above as the chosen file.
    LoadCaveSetCommand(context_);
    EnterEditor(*game_, editor_);
    BeginEditStep(*game_, editor_);
    // XOR with 1 always gives a value different from the one on disk, and between the step calls
    // it becomes one undoable step.
    game_->caves.Cell(0, 0, 3, 3) ^= 1;
    EndEditStep(*game_, editor_);
    // The step calls alone leave the modified flag as it was, so it is set here to make the
    // question get asked.
    game_->caveSet.cavesModified = 1;
    changed_ = game_->caves.Cell(0, 0, 3, 3);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Reads the file into a fresh set and returns the edited cell, to show whether a save reached
  // disk.
  uint8_t OnDisk() const {
    auto caves = std::make_unique<CaveSet>();
    EXPECT_TRUE(ReadCaveSetFile(path_, *caves));
    return caves->Cell(0, 0, 3, 3);
  }

  fs::path dir_;
  std::string path_;
  std::unique_ptr<GameState> game_ = std::make_unique<GameState>();
  EditorState editor_;
  ShellHooks shell_;
  AnsweringDialogs dialogs_;
  // Holds references to game_, shell_ and dialogs_, so it must be declared after them: members are
  // built in the order they are declared.
  CaveSetCommandContext context_{*game_, shell_, dialogs_, ""};
  uint8_t changed_ = 0;
};

TEST_F(EditorWorkflowTest, CancelKeepsTheEditorOpenWithItsChangesAndSteps) {
  // No answers are queued, so the question gets Cancel and the editor stays.
  EXPECT_FALSE(LeaveEditorWorkflow(context_, editor_));
  EXPECT_EQ(game_->play.editorActive, 1);
  EXPECT_EQ(game_->caveSet.cavesModified, 1);
  EXPECT_TRUE(editor_.history.CanUndo());
  EXPECT_FALSE(MayCloseWindow(context_)) << "the close asks the same";
}

TEST_F(EditorWorkflowTest, YesSavesAndGoesToTheTitle) {
  dialogs_.answers = {SaveAnswer::Yes};
  EXPECT_TRUE(LeaveEditorWorkflow(context_, editor_));
  EXPECT_EQ(OnDisk(), changed_);
  EXPECT_EQ(game_->play.editorActive, 0);
  EXPECT_EQ(game_->play.inGame, InGameTitle);
  EXPECT_FALSE(editor_.history.CanUndo()) << "the steps end with the editor";
  EXPECT_EQ(game_->caveSet.caveSetLoaded, 1);
}

TEST_F(EditorWorkflowTest, NoPutsTheSetOnDiskBackInPlay) {
  dialogs_.answers = {SaveAnswer::No};
  EXPECT_TRUE(LeaveEditorWorkflow(context_, editor_));
  EXPECT_NE(game_->caves.Cell(0, 0, 3, 3), changed_);
  EXPECT_EQ(game_->caveSet.cavesModified, 0);
}

TEST_F(EditorWorkflowTest, AFailedSaveKeepsTheEditorOpen) {
  fs::remove(path_);
  // A folder where the file was makes the write fail; two Yes answers are queued because both the
  // leave and the close ask.
  fs::create_directory(path_);  // a folder where the set was: the save fails
  dialogs_.answers = {SaveAnswer::Yes, SaveAnswer::Yes};
  EXPECT_FALSE(LeaveEditorWorkflow(context_, editor_));
  EXPECT_EQ(dialogs_.failures, 1);
  EXPECT_EQ(game_->play.editorActive, 1);
  EXPECT_FALSE(MayCloseWindow(context_));
  EXPECT_EQ(game_->caveSet.cavesModified, 1);
}

TEST_F(EditorWorkflowTest, ANeverSavedSetLeavesPlayWithTheEditor) {
  // With no answers queued this first call gets Cancel.
  RunCaveSetCommand(context_, editor_, NewCaveSetCommand);  // asks first: Cancel keeps the set
  EXPECT_EQ(game_->caveSet.caveSetFileName, path_);
  EXPECT_TRUE(editor_.history.CanUndo()) << "a cancelled command keeps the steps";
  dialogs_.answers = {SaveAnswer::No};
  RunCaveSetCommand(context_, editor_, NewCaveSetCommand);
  EXPECT_TRUE(game_->caveSet.caveSetFileName.empty());
  EXPECT_FALSE(editor_.history.CanUndo()) << "another set takes its steps with it";
  EXPECT_TRUE(LeaveEditorWorkflow(context_, editor_));
  EXPECT_EQ(game_->caveSet.caveSetLoaded, 0);
}

// Yes to the question, then no name for a set never saved: neither Exit nor the close may drop it.
TEST_F(EditorWorkflowTest, YesWithNoNameChosenKeepsTheEditorAndTheWindowOpen) {
  // After No, the new set has no file name, so the Yes below can't save it anywhere.
  dialogs_.answers = {SaveAnswer::No};
  RunCaveSetCommand(context_, editor_, NewCaveSetCommand);
  game_->caves.Cell(0, 0, 3, 3) = 24;
  game_->caveSet.cavesModified = 1;
  dialogs_.answers = {SaveAnswer::Yes, SaveAnswer::Yes};
  EXPECT_FALSE(LeaveEditorWorkflow(context_, editor_));
  EXPECT_EQ(game_->play.editorActive, 1);
  EXPECT_EQ(game_->caveSet.caveSetLoaded, 1);
  EXPECT_FALSE(MayCloseWindow(context_));
  EXPECT_EQ(game_->caveSet.cavesModified, 1);
  EXPECT_EQ(game_->caves.Cell(0, 0, 3, 3), 24);
}

TEST_F(EditorWorkflowTest, ASaveKeepsTheStepsAndMarksWhereTheFileIs) {
  // The lambda wraps the save so it can be passed as a command.
  RunCaveSetCommand(context_, editor_, [](CaveSetCommandContext& c) { SaveCaveSetCommand(c); });
  EXPECT_EQ(OnDisk(), changed_);
  EXPECT_EQ(game_->caveSet.cavesModified, 0);
  EXPECT_TRUE(editor_.history.CanUndo());
  EXPECT_TRUE(MayCloseWindow(context_)) << "nothing left to ask";
}

}  // namespace
}  // namespace quarrion
