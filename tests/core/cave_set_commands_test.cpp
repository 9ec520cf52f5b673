/*
 * Tests the cave-set menu commands Load, Save, Save As and New against a GameState.
 * ScriptedDialogs answers file choosers and questions from queues, and WindowShell records what
 * each command asks the window to do. Each test gets a fresh temporary folder. Files are written
 * by WriteSet and told apart on disk by a marker byte at cell (0, 0, 1, 1). The tests cover the
 * save question before a modified set is replaced, a failed write that is reported and leaves the
 * set modified, files beside the set written before the set, and the question before overwriting a
 * file that took the loaded file's place.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <deque>
#include <fstream>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/cave_set_commands.h"
#include "core/cave_set_file.h"
#include "core/elements.h"
#include "tests/temp_path.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// An empty queue answers as a cancel: the file choosers return nullopt and the save question
// returns Cancel. A test that queues nothing therefore sees every dialog cancelled.
struct ScriptedDialogs : CaveSetDialogs {
  std::deque<std::optional<std::string>> openAnswers;
  std::deque<std::optional<std::string>> saveAnswers;
  std::deque<SaveAnswer> questionAnswers;
  // The counters and lastFolder let a test check which dialogs a command opened and in which
  // folder.
  int opens = 0;
  int saves = 0;
  int questions = 0;
  std::string lastFolder;

  std::optional<std::string> ChooseFileToOpen(const std::string& folder) override {
    ++opens;
    lastFolder = folder;
    return Take(openAnswers);
  }
  std::optional<std::string> ChooseFileToSave(const std::string& folder) override {
    ++saves;
    lastFolder = folder;
    return Take(saveAnswers);
  }
  SaveAnswer AskSaveChanges() override {
    ++questions;
    if (questionAnswers.empty()) return SaveAnswer::Cancel;
    const SaveAnswer answer = questionAnswers.front();
    questionAnswers.pop_front();
    return answer;
  }
  // Records the path and returns replaceAnswer, which is false unless a test sets it.
  bool AskReplaceChangedFile(const std::string& path) override {
    replaceQuestions.push_back(path);
    return replaceAnswer;
  }
  std::vector<std::string> replaceQuestions;
  bool replaceAnswer = false;
  // Stored as "path: reason", so tests can compare against the path plus the strerror text.
  void ShowWriteFailure(const std::string& path, const FileWriteResult& failure) override {
    failures.push_back(path + ": " + failure.Reason());
  }
  std::vector<std::string> failures;
  // Records each path the beside-files step was asked for. besideWritten set to false makes that
  // step fail.
  bool WriteBesideCaveSet(const std::string& path) override {
    besides.push_back(path);
    return besideWritten;
  }
  std::vector<std::string> besides;
  bool besideWritten = true;
  static std::optional<std::string> Take(std::deque<std::optional<std::string>>& answers) {
    if (answers.empty()) return std::nullopt;
    auto answer = answers.front();
    answers.pop_front();
    return answer;
  }
};

// The calls are recorded in order, so a test can check the sequence of a command. paletteIndex
// starts at 5, so a command that sets -1 shows.
struct WindowShell : ShellHooks {
  std::vector<std::string> captions;
  std::vector<std::string> calls;
  int paletteIndex = 5;
  void SetCaption(const std::string& caption) override { captions.push_back(caption); }
  void SetPaletteIndex(int index) override { paletteIndex = index; }
  void StoreEditorFields() override { calls.push_back("store"); }
  void LoadEditorFields() override { calls.push_back("load-fields"); }
  void ShowCaveLevel() override { calls.push_back("show-level"); }
  void ReturnToTitle() override { calls.push_back("title"); }
  void RestartMusic() override { calls.push_back("music"); }
  void StopLoopedSounds() override { calls.push_back("stop-loops"); }
  void EnableStartStopMenus() override { calls.push_back("start-stop"); }
  void EnableDemoMenus() override { calls.push_back("demo-menus"); }
};

class CaveSetCommands : public ::testing::Test {
 protected:
  // Removes whatever is at the path before creating it, so each test starts with an empty folder.
  // The default folder dir_/Levels is never created; it only has to come back in lastFolder.
  void SetUp() override {
    dir_ = fs::path(testing_support::UniqueTempPath("quarrion-commands"));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    game_ = std::make_unique<GameState>();
    // The context holds references to game_, shell_ and dialogs_. It is declared last, so it is
    // destroyed before any of them.
    context_ = std::make_unique<CaveSetCommandContext>(
        CaveSetCommandContext{*game_, shell_, dialogs_, (dir_ / "Levels").string()});
  }
  void TearDown() override { fs::remove_all(dir_); }

  // Starts from the ResetCaves contents and changes only the marker cell, so two sets written here
  // differ in that byte alone.
  std::string WriteSet(const std::string& name, uint8_t marker) {
    CaveSet caves;
    ResetCaves(caves);
    caves.Cell(0, 0, 1, 1) = marker;
    const std::string path = (dir_ / name).string();
    EXPECT_TRUE(WriteCaveSetFile(path, caves));
    return path;
  }
  uint8_t MarkerOnDisk(const std::string& path) {
    CaveSet caves;
    EXPECT_TRUE(ReadCaveSetFile(path, caves));
    return caves.Cell(0, 0, 1, 1);
  }

  fs::path dir_;
  std::unique_ptr<GameState> game_;
  WindowShell shell_;
  ScriptedDialogs dialogs_;
  std::unique_ptr<CaveSetCommandContext> context_;
};

TEST_F(CaveSetCommands, LoadOutsideTheEditorTakesTheSetAndGoesToTheTitle) {
  // The set's name is the file name without its folder and extension: "my set.qcv" gives "my set".
  const std::string path = WriteSet("my set.qcv", Diamond);
  game_->play.caveNo = 5;
  game_->play.score = 300;
  game_->play.demoPlaying = 1;
  game_->play.inGame = InGamePlay;
  dialogs_.openAnswers.push_back(path);
  LoadCaveSetCommand(*context_);
  EXPECT_EQ(dialogs_.lastFolder, (dir_ / "Levels").string());
  EXPECT_EQ(game_->caves.Cell(0, 0, 1, 1), Diamond);
  EXPECT_EQ(game_->caveSet.caveSetFileName, path);
  EXPECT_EQ(game_->caveSet.caveSetName, "my set");
  EXPECT_EQ(game_->caveSet.caveSetLoaded, 1);
  EXPECT_EQ(game_->play.caveNo, 0);
  EXPECT_EQ(game_->play.score, 0);
  EXPECT_EQ(game_->play.demoPlaying, 0);
  EXPECT_EQ(game_->play.inGame, 0);
  // Loading resets the play state: cave 0, score 0, no demo, not in a game, and an idle counter of
  // 24.
  EXPECT_EQ(game_->play.idleCounter, 24);
  EXPECT_EQ(shell_.paletteIndex, -1);
  EXPECT_TRUE(shell_.captions.empty()) << "the caption changes only in the editor";
  // This is the exact order of the shell calls for a load outside the editor.
  const std::vector<std::string> expected = {"stop-loops", "demo-menus", "show-level", "start-stop", "title", "music"};
  EXPECT_EQ(shell_.calls, expected);
}

TEST_F(CaveSetCommands, ALoadThatIsCancelledOrRefusedChangesOnlyThePalette) {
  game_->caves.bytes.fill(9);
  game_->caveSet.caveSetFileName = "old.qcv";
  // No answer is queued, so this load is cancelled. The second load gets a file of 95999 bytes,
  // which the reader refuses.
  LoadCaveSetCommand(*context_);  // cancelled
  const std::string bad = (dir_ / "short.qcv").string();
  { std::ofstream(bad, std::ios::binary) << std::string(95999, 'x'); }
  dialogs_.openAnswers.push_back(bad);
  LoadCaveSetCommand(*context_);
  EXPECT_EQ(dialogs_.opens, 2);
  // Neither load touches the caves, file name or loaded flag; only the palette goes to -1.
  EXPECT_EQ(game_->caves.Cell(3, 3, 3, 3), 9);
  EXPECT_EQ(game_->caveSet.caveSetFileName, "old.qcv");
  EXPECT_EQ(game_->caveSet.caveSetLoaded, 0);
  EXPECT_EQ(shell_.paletteIndex, -1);
}

// In the editor, a modified set is asked about before anything else. Cancel stops the command
// before the open dialog.
TEST_F(CaveSetCommands, LoadInTheEditorAsksFirstAndCancelStopsEverything) {
  game_->play.editorActive = 1;
  game_->caveSet.cavesModified = 1;
  dialogs_.questionAnswers.push_back(SaveAnswer::Cancel);
  dialogs_.openAnswers.push_back(WriteSet("a.qcv", Diamond));
  LoadCaveSetCommand(*context_);
  EXPECT_EQ(dialogs_.questions, 1);
  EXPECT_EQ(dialogs_.opens, 0);
  EXPECT_EQ(game_->caveSet.cavesModified, 1);
}

// No drops the changes and loads the new set. The caption shows the set's name with ".qcv", even
// though the file loaded was x.dat.
TEST_F(CaveSetCommands, LoadInTheEditorSetsTheCaptionAndReloadsThePanel) {
  game_->play.editorActive = 1;
  game_->caveSet.cavesModified = 1;
  dialogs_.questionAnswers.push_back(SaveAnswer::No);
  dialogs_.openAnswers.push_back(WriteSet("x.dat", Diamond));
  LoadCaveSetCommand(*context_);
  EXPECT_EQ(game_->caveSet.cavesModified, 0);
  EXPECT_EQ(game_->caveSet.caveSetName, "x");
  EXPECT_EQ(shell_.captions, std::vector<std::string>{"Quarrion - x.qcv"});
  EXPECT_EQ(shell_.calls.back(), "load-fields");
}

TEST_F(CaveSetCommands, SaveWritesToTheKnownFileAndClearsTheFlag) {
  const std::string path = WriteSet("s.qcv", Dirt);
  game_->caveSet.caveSetFileName = path;
  game_->caveSet.cavesModified = 1;
  ResetCaves(game_->caves);
  game_->caves.Cell(0, 0, 1, 1) = Boulder;
  SaveCaveSetCommand(*context_);
  // With a known file name, Save writes there without a dialog.
  EXPECT_EQ(dialogs_.saves, 0);
  EXPECT_EQ(game_->caveSet.cavesModified, 0);
  EXPECT_EQ(MarkerOnDisk(path), Boulder);
}

// A cancelled Save As clears the file name and set name. The following Save has no file, so it
// opens the save dialog again, which makes two dialogs. The caption is left as it was.
TEST_F(CaveSetCommands, ACancelledSaveAsForgetsTheFileNameButKeepsTheCaption) {
  game_->caveSet.caveSetFileName = "/somewhere/old.qcv";
  game_->caveSet.caveSetName = "old";
  game_->caveSet.cavesModified = 1;
  SaveCaveSetAsCommand(*context_);
  EXPECT_EQ(game_->caveSet.caveSetFileName, "");
  EXPECT_EQ(game_->caveSet.caveSetName, "");
  EXPECT_TRUE(shell_.captions.empty());
  EXPECT_EQ(game_->caveSet.cavesModified, 1) << "nothing was written";
  SaveCaveSetCommand(*context_);
  EXPECT_EQ(dialogs_.saves, 2) << "the next save asks for a name again";
}

// The chosen path names the set and sets the caption from the file's base name.
TEST_F(CaveSetCommands, SaveAsWritesTheChosenFileAndNamesTheSet) {
  const std::string path = (dir_ / "new one.qcv").string();
  dialogs_.saveAnswers.push_back(path);
  game_->caveSet.cavesModified = 1;
  game_->caves.Cell(0, 0, 1, 1) = Amoeba;
  SaveCaveSetAsCommand(*context_);
  EXPECT_EQ(MarkerOnDisk(path), Amoeba);
  EXPECT_EQ(game_->caveSet.caveSetFileName, path);
  EXPECT_EQ(shell_.captions, std::vector<std::string>{"Quarrion - new one.qcv"});
  EXPECT_EQ(game_->caveSet.cavesModified, 0);
}

// A save the player asked for that wrote nothing must say so: otherwise the next close asks
// nothing and the edits are gone.
TEST_F(CaveSetCommands, ASaveToAReadOnlyFileIsReportedAndTheSetStaysModified) {
  const std::string path = WriteSet("ro.qcv", Dirt);
  // Owner read only: the write fails with EACCES. The command returns Failed, and the old contents
  // stay on disk.
  fs::permissions(path, fs::perms::owner_read);
  game_->caveSet.caveSetFileName = path;
  game_->caveSet.cavesModified = 1;
  game_->caves.Cell(0, 0, 1, 1) = Boulder;
  EXPECT_EQ(SaveCaveSetCommand(*context_), SaveOutcome::Failed);
  EXPECT_EQ(game_->caveSet.cavesModified, 1);
  EXPECT_EQ(MarkerOnDisk(path), Dirt);
  ASSERT_EQ(dialogs_.failures.size(), 1u);
  EXPECT_EQ(dialogs_.failures[0], path + ": " + std::strerror(EACCES));
}

// A folder that does not exist fails with ENOENT. The old file name and caption stay.
TEST_F(CaveSetCommands, AFailedSaveAsKeepsTheOldFileNameAndCaption) {
  game_->caveSet.caveSetFileName = "/somewhere/old.qcv";
  game_->caveSet.caveSetName = "old";
  game_->caveSet.cavesModified = 1;
  const std::string gone = (dir_ / "no such folder" / "new.qcv").string();
  dialogs_.saveAnswers.push_back(gone);
  EXPECT_EQ(SaveCaveSetAsCommand(*context_), SaveOutcome::Failed);
  EXPECT_EQ(game_->caveSet.caveSetFileName, "/somewhere/old.qcv");
  EXPECT_TRUE(shell_.captions.empty());
  EXPECT_EQ(game_->caveSet.cavesModified, 1);
  ASSERT_EQ(dialogs_.failures.size(), 1u);
  EXPECT_EQ(dialogs_.failures[0], gone + ": " + std::strerror(ENOENT));
}

// Yes to the save question with a save that fails must not go on to drop the changes.
TEST_F(CaveSetCommands, AFailedSaveAfterYesStopsTheCommandThatAsked) {
  // Yes leads to the save, the save fails, and New stops there. The failure is reported once and
  // the old set stays loaded and marked modified.
  const std::string path = WriteSet("ro.qcv", Dirt);
  fs::permissions(path, fs::perms::owner_read);
  game_->caveSet.caveSetFileName = path;
  game_->caveSet.cavesModified = 1;
  game_->caves.Cell(0, 0, 1, 1) = Boulder;
  dialogs_.questionAnswers.push_back(SaveAnswer::Yes);
  NewCaveSetCommand(*context_);
  EXPECT_EQ(dialogs_.failures.size(), 1u);
  EXPECT_EQ(game_->caveSet.cavesModified, 1);
  EXPECT_EQ(game_->caveSet.caveSetFileName, path) << "the set was not replaced";
  EXPECT_EQ(game_->caves.Cell(0, 0, 1, 1), Boulder);
}

// What goes beside the set is written first; when it cannot be, the set is not written either and
// the question's command stops as after any failed save.
TEST_F(CaveSetCommands, WhatGoesBesideTheSetIsWrittenFirstAndItsFailureWritesNothing) {
  // The beside step fails, so the set file keeps its old marker, and New stops with the edited
  // caves still loaded.
  const std::string path = WriteSet("s.qcv", Dirt);
  game_->caveSet.caveSetFileName = path;
  game_->caveSet.cavesModified = 1;
  game_->caves.Cell(0, 0, 1, 1) = Boulder;
  dialogs_.besideWritten = false;
  dialogs_.questionAnswers.push_back(SaveAnswer::Yes);
  NewCaveSetCommand(*context_);
  EXPECT_EQ(dialogs_.besides, std::vector<std::string>{path});
  EXPECT_EQ(MarkerOnDisk(path), Dirt);
  EXPECT_EQ(game_->caveSet.cavesModified, 1);
  EXPECT_EQ(game_->caves.Cell(0, 0, 1, 1), Boulder) << "the set was not replaced";

  // With the beside step working again, Save As calls it with the newly chosen path before writing
  // the set there.
  dialogs_.besideWritten = true;
  const std::string other = (dir_ / "other.qcv").string();
  dialogs_.saveAnswers.push_back(other);
  EXPECT_EQ(SaveCaveSetAsCommand(*context_), SaveOutcome::Saved);
  EXPECT_EQ(dialogs_.besides.back(), other) << "the new file's neighbours, not the old one's";
  EXPECT_EQ(MarkerOnDisk(other), Boulder);
}

// The set is unmodified, so New asks nothing. It resets the caves to their defaults (Dirt at the
// marker cell, a cave time of 120), clears the name and caption, and marks the set as loaded and
// unmodified.
TEST_F(CaveSetCommands, NewGivesAFreshUnnamedSetThatCountsAsSaved) {
  game_->caveSet.caveSetFileName = "/x/y.qcv";
  game_->caveSet.caveSetName = "y";
  game_->play.caveNo = 9;
  game_->caves.bytes.fill(3);
  NewCaveSetCommand(*context_);
  EXPECT_EQ(dialogs_.questions, 0) << "an unmodified set is not asked about";
  EXPECT_EQ(game_->caveSet.caveSetFileName, "");
  EXPECT_EQ(game_->caveSet.caveSetName, "");
  EXPECT_EQ(shell_.captions, std::vector<std::string>{"Quarrion"});
  EXPECT_EQ(game_->caves.Cell(0, 0, 1, 1), Dirt);
  EXPECT_EQ(game_->caves.PropertyAt(4, 4, PropCaveTime), 120);
  EXPECT_EQ(game_->play.caveNo, 0);
  EXPECT_EQ(game_->caveSet.cavesModified, 0);
  EXPECT_EQ(game_->caveSet.caveSetLoaded, 1);
}

// Yes means "keep my changes": a save that then writes nothing must not let New wipe them.
TEST_F(CaveSetCommands, YesThenACancelledSaveAsKeepsTheModifiedSet) {
  // There is no file name, so Yes opens the Save As dialog. Its queue is empty, so it cancels, and
  // New must stop.
  game_->caveSet.cavesModified = 1;
  dialogs_.questionAnswers.push_back(SaveAnswer::Yes);
  game_->caves.bytes.fill(3);
  NewCaveSetCommand(*context_);
  EXPECT_EQ(dialogs_.saves, 1);
  EXPECT_EQ(game_->caveSet.cavesModified, 1);
  EXPECT_EQ(game_->caves.Cell(0, 0, 1, 1), 3) << "the unsaved changes are kept";
}

// Cancel keeps both the caves and the modified flag.
TEST_F(CaveSetCommands, CancelOnTheQuestionKeepsTheModifiedSet) {
  game_->caveSet.cavesModified = 1;
  game_->caves.bytes.fill(3);
  dialogs_.questionAnswers.push_back(SaveAnswer::Cancel);
  NewCaveSetCommand(*context_);
  EXPECT_EQ(game_->caves.Cell(0, 0, 1, 1), 3);
  EXPECT_EQ(game_->caveSet.cavesModified, 1);
}

}  // namespace
}  // namespace quarrion

namespace quarrion {
namespace {

// Another program put a different file where the set was loaded from: a save asks before it
// replaces it, and keeps the changes marked when the answer is no.
TEST_F(CaveSetCommands, SaveAsksBeforeReplacingAFileThatTookTheSetsPlace) {
  // Load takes the file as the set's home. The old file is renamed and kept, and a new file is
  // written under the old name. The next save must notice that the file at the path is no longer
  // the one it loaded.
  const std::string path = WriteSet("mine.qcv", 3);
  dialogs_.openAnswers.push_back(path);
  LoadCaveSetCommand(*context_);
  game_->caveSet.cavesModified = 1;
  fs::rename(path, path + ".moved");  // kept, so the new file cannot reuse its inode
  WriteSet("mine.qcv", 9);            // a new file under the old name

  dialogs_.replaceAnswer = false;
  // No cancels the save: the other file keeps its marker 9 and the set stays modified.
  EXPECT_EQ(SaveCaveSetCommand(*context_), SaveOutcome::Cancelled);
  EXPECT_EQ(dialogs_.replaceQuestions, std::vector<std::string>{path});
  EXPECT_EQ(MarkerOnDisk(path), 9) << "the other file is kept";
  EXPECT_EQ(game_->caveSet.cavesModified, 1);

  dialogs_.replaceAnswer = true;
  // Yes overwrites the file with the set's marker 3. From then on the file just written counts as
  // the set's file, so the third save asks nothing and the question count stays at 2.
  EXPECT_EQ(SaveCaveSetCommand(*context_), SaveOutcome::Saved);
  EXPECT_EQ(MarkerOnDisk(path), 3);
  // the set now lives in the file just written: the next save asks nothing
  game_->caveSet.cavesModified = 1;
  EXPECT_EQ(SaveCaveSetCommand(*context_), SaveOutcome::Saved);
  EXPECT_EQ(dialogs_.replaceQuestions.size(), 2u);
}

// Saving into the loaded file itself asks nothing. Nor does saving after that file was deleted:
// the save writes it anew with marker 3.
TEST_F(CaveSetCommands, SaveIntoTheLoadedOrAMissingFileAsksNothing) {
  const std::string path = WriteSet("mine.qcv", 3);
  dialogs_.openAnswers.push_back(path);
  LoadCaveSetCommand(*context_);
  EXPECT_EQ(SaveCaveSetCommand(*context_), SaveOutcome::Saved);
  fs::remove(path);
  EXPECT_EQ(SaveCaveSetCommand(*context_), SaveOutcome::Saved) << "a missing file loses nothing";
  EXPECT_TRUE(dialogs_.replaceQuestions.empty());
  EXPECT_EQ(MarkerOnDisk(path), 3);
}

}  // namespace
}  // namespace quarrion
