// The window when files go wrong at its edges: a cave set refused at start is named to the player
// and kept in Quarrion.ini; a stop signal closes without questions and keeps unsaved editor
// changes, which the next start offers back.
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QThread>
#include <csignal>
#include <fstream>
#include <sys/stat.h>

#include "app/settings/config.h"
#include "app/settings/recovery.h"
#include "core/cave_set_file.h"
#include "tests/app/form_fixture.h"

namespace quarrion::testing {
namespace {

// Reads the whole file as bytes. A missing file gives an empty string.
std::string ReadText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

class StartupFilesTest : public FormTest {
 protected:
  // The window made again with these arguments and this Quarrion.ini.
  void Restart(const std::vector<std::string>& arguments, const std::string& ini) {
    // The old window is destroyed before the new Quarrion.ini is written, so the window created
    // next reads the test's ini.
    form_.reset();
    std::ofstream(folder_ / "Quarrion.ini", std::ios::binary) << ini;
    form_ = std::make_unique<TQuarrionForm>(folder_.string(), arguments);
    ASSERT_TRUE(form_->Creation());
    form_->CreateDialogs();
  }
  // Finds a message box by its object name, and returns nullptr when the window made none.
  QMessageBox* Box(const char* name) const { return form_->findChild<QMessageBox*>(name); }
  std::string Bundled() const { return (folder_ / "Levels" / "Quarrion.qcv").string(); }
};

TEST_F(StartupFilesTest, ARefusedSetIsNamedOnceAndItsOpenLineKept) {
  // A named pipe in the Levels folder: a path that exists but is not a regular file.
  const std::string fifo = (folder_ / "Levels" / "stuck.qcv").string();
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Open= names the pipe, so the refusal happens at start-up. The expected note below is in
  // German, which shows the Language= line is honoured.
  Restart({}, "[Config]\nOpen=" + fifo + "\nLanguage=1\n");

  QMessageBox* note = Box("StartupNote");
  ASSERT_NE(note, nullptr) << "the player is told";
  EXPECT_TRUE(note->isVisible());
  const std::string text = note->text().toStdString();
  EXPECT_NE(text.find(fifo), std::string::npos) << text;
  EXPECT_NE(text.find("Es ist keine gewöhnliche Datei."), std::string::npos) << text;
  EXPECT_EQ(form_->Game().caveSet.caveSetFileName, Bundled()) << "the bundled set is open instead";
  EXPECT_EQ(form_->Game().caveSet.caveSetLoaded, 1);

  note->button(QMessageBox::Ok)->click();
  form_->close();
  // The ini is read back through ParseConfig, as the program reads it.
  EXPECT_EQ(ParseConfig(ReadText(folder_ / "Quarrion.ini"), folder_.string()).lastCaveSetPath, fifo)
      << "Open= still names the refused set until another is opened";
}

TEST_F(StartupFilesTest, ASetOfTheWrongLengthOnTheCommandLineIsNamedWithItsLength) {
  const fs::path shortSet = folder_ / "short.qcv";
  // The text is 14 characters long, which is the length the note must report against a full set's
  // 96000 bytes.
  std::ofstream(shortSet, std::ios::binary) << "not a cave set";
  // The command line names the short file, and Open= names the bundled set. When the short file is
  // refused, the set from Open= opens.
  Restart({shortSet.string()}, "[Config]\nOpen=" + Bundled() + "\n");
  QMessageBox* note = Box("StartupNote");
  ASSERT_NE(note, nullptr);
  EXPECT_NE(note->text().toStdString().find("It holds 14 bytes; a cave set holds 96000."), std::string::npos);
  EXPECT_EQ(form_->Game().caveSet.caveSetFileName, Bundled()) << "the set used last opens instead";
}

TEST_F(StartupFilesTest, AGoodStartShowsNoNote) {
  RestartWithDefaultSet();
  EXPECT_EQ(Box("StartupNote"), nullptr);
  // A good start neither warns nor offers kept changes.
  EXPECT_EQ(Box("RecoveryQuestion"), nullptr);
}

class RecoveryTest : public StartupFilesTest {
 protected:
  // Unsaved changes kept by a stopped run: the bundled set with one cell changed.
  void KeepChanges() {
    auto caves = std::make_unique<CaveSet>();
    ASSERT_TRUE(ReadCaveSetFile(Bundled(), *caves));
    // Flipping the lowest bit always makes the cell differ from the bundled set, and changed_
    // records the value the editor must show.
    caves->Cell(2, 1, 5, 5) ^= 0x01;
    changed_ = caves->Cell(2, 1, 5, 5);
    CaveSetState set;
    set.caveSetFileName = Bundled();
    // Written to the Recovery folder, where the next start looks for kept changes.
    ASSERT_TRUE(KeepUnsavedChanges((folder_ / "Recovery").string(), set, *caves));
  }
  uint8_t changed_ = 0;
};

TEST_F(RecoveryTest, KeptChangesAreOfferedAndOpenInTheEditorMarkedUnsaved) {
  KeepChanges();
  const std::string before = ReadText(Bundled());
  RestartWithDefaultSet();
  QMessageBox* question = Box("RecoveryQuestion");
  ASSERT_NE(question, nullptr);
  EXPECT_NE(question->text().toStdString().find(Bundled()), std::string::npos);
  question->button(QMessageBox::Yes)->click();
  // Lets the work that the answer triggers run before the game's state is read.
  QApplication::processEvents();

  const GameState& game = form_->Game();
  EXPECT_EQ(game.play.editorActive, 1);
  EXPECT_EQ(game.caveSet.cavesModified, 1);
  EXPECT_EQ(game.caveSet.caveSetFileName, Bundled());
  EXPECT_EQ(game.caves.Cell(2, 1, 5, 5), changed_);
  EXPECT_EQ(ReadText(Bundled()), before) << "nothing is written until the player saves";
  EXPECT_FALSE(fs::exists(folder_ / "Recovery" / "Unsaved.qcv")) << "offered once";
}

TEST_F(RecoveryTest, KeptChangesRefusedAreDropped) {
  KeepChanges();
  RestartWithDefaultSet();
  QMessageBox* question = Box("RecoveryQuestion");
  ASSERT_NE(question, nullptr);
  question->button(QMessageBox::No)->click();
  QApplication::processEvents();
  EXPECT_EQ(form_->Game().play.editorActive, 0);
  // After No, the cell keeps the bundled value, not the changed one.
  EXPECT_NE(form_->Game().caves.Cell(2, 1, 5, 5), changed_);
  EXPECT_FALSE(fs::exists(folder_ / "Recovery" / "Unsaved.qcv"));
}

// The real program, stopped by a signal as a logout or `timeout` does.
class StopSignalTest : public ::testing::Test {
 protected:
  // Runs the built program as its own process, so a real signal can be sent to it.
  void SetUp() override {
    testing_support::EnsureQtApplication();
    testing_support::MakeProgramFolder("quarrion-stop", folder_);
    if (HasFatalFailure()) return;
  }
  void TearDown() override {
    if (!folder_.empty()) fs::remove_all(folder_);
  }
  // Starts the program with a script, lets it run, sends the signal and waits for the end.
  void RunAndStop(const QString& script, int signal) {
    QProcess game;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("SDL_AUDIODRIVER", "dummy");
    env.insert("QUARRION_SCRIPT", script);
    game.setProcessEnvironment(env);
    game.setProgram(QString::fromStdString((folder_ / "quarrion").string()));
    game.setArguments({QString::fromStdString(Set())});
    game.start();
    ASSERT_TRUE(game.waitForStarted(10000));
    // the script has finished its steps long before; a stop must not wait for its last one
    QThread::msleep(4000);
    ::kill(pid_t(game.processId()), signal);
    const bool ended = game.waitForFinished(20000);
    log_ = game.readAllStandardError().toStdString();
    // A program that ignored the signal is killed, so no process outlives the test.
    if (!ended) game.kill();
    ASSERT_TRUE(ended) << "the signal did not end the program\n" << log_;
    // A normal exit with code 0 shows the program handled the signal and shut down by itself.
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit) << log_;
    EXPECT_EQ(game.exitCode(), 0) << log_;
  }
  std::string Set() const { return (folder_ / "Levels" / "Quarrion.qcv").string(); }
  fs::path folder_;
  std::string log_;
};

TEST_F(StopSignalTest, TermInTheEditorWritesTheSettingsAndKeepsTheChangesAside) {
  const std::string before = ReadText(Set());
  // the boulder from the palette, painted into the cave
  RunAndStop("wait 500; menu GameMenu_CavesEditor; wait 500; click 88 450; click 50 50; wait 600000", SIGTERM);
  EXPECT_TRUE(fs::exists(folder_ / "Quarrion.ini")) << log_;
  EXPECT_EQ(ReadText(Set()), before) << "the set itself is never written without the player";
  const KeptChanges kept = FindKeptChanges((folder_ / "Recovery").string());
  ASSERT_NE(kept.caves, nullptr) << log_;
  EXPECT_EQ(kept.setPath, Set());
  // The kept set must differ from the file on disk, proving the painted change was kept.
  EXPECT_NE(std::string(kept.caves->bytes.begin(), kept.caves->bytes.end()), before) << "the painted boulder is kept";
}

TEST_F(StopSignalTest, InterruptOnTheTitleWritesTheSettingsAndKeepsNothing) {
  RunAndStop("wait 600000", SIGINT);
  // Even when stopped on the title, the settings are written with Open= naming the set given on
  // the command line.
  EXPECT_NE(ReadText(folder_ / "Quarrion.ini").find("Open=" + Set()), std::string::npos) << log_;
  EXPECT_FALSE(fs::exists(folder_ / "Recovery" / "Unsaved.qcv"));
}

}  // namespace
}  // namespace quarrion::testing
