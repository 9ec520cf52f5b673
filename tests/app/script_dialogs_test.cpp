// A scripted run must never wait on a person: the built program runs on the offscreen platform
// with a script that opens modal dialogs by key and menu, answers them and quits with unsaved
// editor changes. A run that hangs is killed and fails; a step that finds no dialog to answer says
// so on stderr, which fails too.
#include <gtest/gtest.h>

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "tests/app/program_folder.h"
#include "tests/app/qt_application.h"
#include "tests/temp_path.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// Far longer than any of these scripts, far shorter than CTest's own limit.
constexpr int kRunLimitMs = 90000;

// The editor opened and one cell of the cave drawn over, so the set has unsaved changes.
const QString kEditorChanged =
    "wait 1500; menu GameMenu_CavesEditor; wait 800; click 39 450; click 410 210; click 65 450; click 430 210; wait 300; ";

std::string Bytes(const fs::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

class ScriptDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testing_support::EnsureQtApplication();
    // a program folder and a home of its own: the run writes its settings and may save caves
    testing_support::MakeProgramFolder("quarrion-script", folder_);
    if (HasFatalFailure()) return;
    fs::create_directories(folder_ / "home");
    caves_ = folder_ / "Levels/Quarrion.qcv";
    before_ = Bytes(caves_);
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }

  // Runs the program on the copied caves with a script; true when it ended by itself in time.
  bool Run(const QString& script) {
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    const QString home = QString::fromStdString((folder_ / "home").string());
    env.insert("HOME", home);
    env.insert("XDG_CONFIG_HOME", home + "/config");
    env.insert("XDG_DATA_HOME", home + "/data");
    env.insert("QUARRION_SCRIPT", script);
    game.setProcessEnvironment(env);
    game.setProgram(QString::fromStdString((folder_ / "quarrion").string()));
    game.setArguments({QString::fromStdString(caves_.string())});
    game.start();
    const bool ended = game.waitForFinished(kRunLimitMs);
    if (!ended) {
      game.kill();
      game.waitForFinished();
    }
    log_ = game.readAllStandardError().toStdString();
    exitCode_ = game.exitStatus() == QProcess::NormalExit ? game.exitCode() : -1;
    return ended;
  }

  bool ScriptComplained() const { return log_.find("quarrion script:") != std::string::npos; }

  fs::path folder_;
  fs::path caves_;
  std::string before_;
  std::string log_;
  int exitCode_ = -1;
};

TEST_F(ScriptDialogsTest, HelpAndLoadDialogsOpenedByKeysAreAnsweredAndTheRunEnds) {
  const QString caves = QString::fromStdString(caves_.string());
  ASSERT_TRUE(Run("wait 1500; key H; wait 600; answer ok; wait 300; key L; wait 800; answer cancel; wait 300; "
                  "key L; wait 800; close; wait 300; key L; wait 800; answer " + caves + "; wait 800; "
                  "key H; wait 600; close; wait 300; quit"))
      << "the script waited on a dialog\n" << log_;
  EXPECT_EQ(exitCode_, 0) << log_;
  EXPECT_FALSE(ScriptComplained()) << "a step found no dialog to answer\n" << log_;
}

TEST_F(ScriptDialogsTest, AnAnswerWithNoDialogInFrontIsReported) {
  ASSERT_TRUE(Run("wait 1500; answer yes; wait 300; quit")) << log_;
  EXPECT_EQ(exitCode_, 0) << log_;
  EXPECT_TRUE(ScriptComplained()) << log_;
}

TEST_F(ScriptDialogsTest, QuitWithUnsavedEditorChangesEndsWithoutSaving) {
  ASSERT_TRUE(Run(kEditorChanged + "quit")) << "the save question held the run\n" << log_;
  EXPECT_EQ(exitCode_, 0) << log_;
  EXPECT_FALSE(ScriptComplained()) << log_;
  EXPECT_EQ(Bytes(caves_), before_) << "a scripted quit saved the caves unasked";
}

TEST_F(ScriptDialogsTest, TheSaveQuestionAnsweredYesSavesAndTheRunEnds) {
  ASSERT_TRUE(Run(kEditorChanged + "menu GameMenu_Exit; wait 800; answer yes; wait 800; quit"))
      << "the save question held the run\n" << log_;
  EXPECT_EQ(exitCode_, 0) << log_;
  EXPECT_FALSE(ScriptComplained()) << log_;
  EXPECT_NE(Bytes(caves_), before_) << "the question was never asked, or yes did not save";
}

TEST_F(ScriptDialogsTest, QuitPastAnotherDialogStillAnswersTheSaveQuestion) {
  // the speed dialog is closed first; the save question comes only at the second try
  ASSERT_TRUE(Run(kEditorChanged + "key S; wait 800; quit")) << "the save question held the run\n" << log_;
  EXPECT_EQ(exitCode_, 0) << log_;
  EXPECT_FALSE(ScriptComplained()) << log_;
  EXPECT_EQ(Bytes(caves_), before_);
}

TEST_F(ScriptDialogsTest, QuitWhileTheSaveQuestionIsOpenEndsWithoutSaving) {
  ASSERT_TRUE(Run(kEditorChanged + "menu GameMenu_Exit; wait 800; quit")) << log_;
  EXPECT_EQ(exitCode_, 0) << log_;
  EXPECT_EQ(Bytes(caves_), before_);
}

}  // namespace
}  // namespace quarrion
