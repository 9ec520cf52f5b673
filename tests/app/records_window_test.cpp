// The records' dialogs in the window (offscreen): the hall of fame from F on the title with its
// name asked once, the cave browser with every level and a level started from it, and the replay
// viewer playing a run to the headless end on its own copy without touching the game.
#include <QCoreApplication>
#include <QDialog>
#include <QLineEdit>
#include <QListWidget>
#include <QTableWidget>
#include <QTimer>
#include <fstream>

#include "app/records/replay_player.h"
#include "app/records/set_identity.h"
#include "app/session/session_records.h"
#include "app/window/cave_browser_dialog.h"
#include "app/window/hall_of_fame_dialog.h"
#include "app/window/records_window.h"
#include "app/window/replay_viewer.h"
#include "tests/app/form_fixture.h"
#include "view/key_commands.h"

namespace quarrion::testing {
namespace {

// Returns the rest of the first line in solutions.txt that starts with the name and a space, so
// for "A1" a line "A1 xyz" gives "xyz"; rfind from position 0 only tests the prefix. A missing
// file or a name with no line gives an empty string, which the replay test rejects before it plays
// anything.
std::string SolutionOf(const std::string& name) {
  std::ifstream file(std::string(QUARRION_TEST_DATA) + "/solutions.txt");
  std::string line;
  while (std::getline(file, line))
    if (line.rfind(name + " ", 0) == 0) return line.substr(name.size() + 1);
  return {};
}

// Dialogs the records open during a test go through a hook, and shown_ counts how many the hook
// has answered.
class RecordsWindowTest : public FormTest {
 protected:
  // Each dialog the records open is handed to check, then closed by accept (or by its choice).
  void Answer(std::function<void(QDialog&)> check) {
    // Each call replaces the previous hook. The browser test calls Answer twice, so the
    // hall-of-fame check no longer runs when the browser opens.
    form_->Records().SetDialogHook([this, check](QDialog& dialog) {
      // A zero timer runs only once the dialog's own event loop turns, so the check sees the
      // dialog already shown. Passing the dialog as the context object drops the call if the
      // dialog is destroyed first.
      QTimer::singleShot(0, &dialog, [this, check, &dialog] {
        ++shown_;
        check(dialog);
        // A check that already closed the dialog, as activating a browser row does, must not be
        // followed by a second accept.
        if (dialog.isVisible()) dialog.accept();
      });
    });
  }
  // Pumps the event queue five times, so key handling that queues further work, such as opening a
  // dialog and firing its timer, can run before the test reads shown_.
  void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  }
  // The count is never reset between Answer calls, so it counts every dialog answered since the
  // test began.
  int shown_ = 0;
};

TEST_F(RecordsWindowTest, FOnTheTitleShowsTheHallOfFameAndBOpensTheBrowserWithEveryLevel) {
  Answer([](QDialog& dialog) { EXPECT_EQ(dialog.objectName(), "HallOfFame"); });
  form_->Session().KeyDown(VkLetter('F'), false, false);
  Settle();
  EXPECT_EQ(shown_, 1);

  int levels = 0;
  Answer([this, &levels](QDialog& dialog) {
    auto* browser = dynamic_cast<CaveBrowserDialog*>(&dialog);
    ASSERT_NE(browser, nullptr);
    levels = browser->LevelCount();
    // Looked up only after the browser opened, because the set's names are read at that point.
    const CaveName* caveA = form_->Session().Names().Find(0, 0);
    ASSERT_NE(caveA, nullptr) << "the bundled set's names are read when the browser opens";
    EXPECT_TRUE(browser->List()->item(0)->text().contains(QString::fromStdString(caveA->name)))
        << "each level shows its cave's name";
    // The browser's row 6 is the zero-based caveNo 1, levelNo 1 that the test checks once the
    // level starts.
    browser->Select(6);  // cave B, level 2
    // Emitting the signal directly stands in for a double-click or Enter on the chosen row.
    emit browser->List()->itemActivated(browser->List()->currentItem());
  });
  form_->Session().KeyDown(VkLetter('B'), false, false);
  Settle();
  // The expected count is worked out separately with IsCavePlayable over every cave and level, so
  // the browser must list exactly the playable ones.
  int playable = 0;
  for (int cave = 0; cave < kCaveCount; ++cave)
    for (int level = 0; level < kLevelCount; ++level) playable += IsCavePlayable(form_->Game().caves, cave, level) ? 1 : 0;
  EXPECT_EQ(levels, playable);
  EXPECT_EQ(form_->Game().play.inGame, InGamePlay) << "choosing a level starts it";
  EXPECT_EQ(form_->Game().play.caveNo, 1);
  EXPECT_EQ(form_->Game().play.levelNo, 1);
}

TEST_F(RecordsWindowTest, TheNewEntryAsksItsNameOnceOfferingTheOneGiven) {
  HallOfFameView view;
  // The first entry has an empty name. It is the new entry at place 1, which shows in table row 0,
  // so that row displays the offered name.
  view.entries = {GameRecord{1, 0, 900, 3, 1700000000, "", false}, GameRecord{2, 0, 400, 2, 1700000100, "Bo", false}};
  view.place = 1;
  view.askName = true;
  view.offeredName = "Ada Lovelace";
  HallOfFameDialog dialog(form_.get(), view);
  ASSERT_NE(dialog.NameField(), nullptr);
  EXPECT_EQ(dialog.NameField()->text(), "Ada Lovelace");
  EXPECT_EQ(dialog.Table()->rowCount(), 2);
  EXPECT_EQ(dialog.Table()->item(0, 1)->text(), "Ada Lovelace") << "the new entry shows the name being asked";
  EXPECT_EQ(dialog.Table()->item(1, 2)->text(), "400");
  // Name() trims the spaces around what is typed.
  dialog.NameField()->setText("  Ada  ");
  EXPECT_EQ(dialog.Name(), "Ada");
  // The same scores without askName: nothing is asked, so no field exists.
  view.askName = false;
  HallOfFameDialog looked(form_.get(), view);
  EXPECT_EQ(looked.NameField(), nullptr);
}

TEST_F(RecordsWindowTest, TheViewerPlaysARunToTheHeadlessEndOnItsOwnCopyAndExportsIt) {
  const std::string keys = SolutionOf("A1");
  ASSERT_FALSE(keys.empty());
  Replay replay;
  replay.set = IdentityOfSet(form_->Game().caves);
  replay.moves = keys;
  // The expected end comes from playing the replay on a separate headless state that holds a copy
  // of the caves. The viewer must reach the same outcome, score and pass count.
  GameState headless;
  headless.caves = form_->Game().caves;
  ReplayEnd expected;
  bool otherSet = false;
  ASSERT_TRUE(PlayReplay(headless, replay, expected, otherSet));
  ASSERT_EQ(expected.outcome, RunOutcome::Exit);

  // Snapshots taken before the viewer exists, so any change it made to the game's play or grids
  // would show below.
  const PlayState before = form_->Game().play;
  const Grids gridsBefore = form_->Game().grids;
  ReplayViewer viewer(form_.get(), replay, form_->Game(), form_->Session().MediaParts(), 0, 0);
  // Paused, the viewer advances only when stepped, which makes the single-pass count exact.
  viewer.SetPaused(true);
  viewer.StepPass();
  EXPECT_EQ(viewer.Player().PassesDone(), 1);
  viewer.Restart();
  EXPECT_EQ(viewer.Player().PassesDone(), 0) << "back to the start";
  // An empty result means no end was reached and fails the test.
  const std::optional<ReplayEnd> end = viewer.Player().PlayToEnd(200000);
  ASSERT_TRUE(end.has_value());
  EXPECT_EQ(end->outcome, expected.outcome);
  EXPECT_EQ(end->score, expected.score);
  EXPECT_EQ(end->passes, expected.passes);
  EXPECT_TRUE(form_->Game().play == before) << "the viewer never touches the game";
  EXPECT_TRUE(form_->Game().grids == gridsBefore);

  // The export is read back as a file, and its moves must equal the keys the replay was built
  // from.
  const fs::path path = folder_ / "a1.qrp";
  ASSERT_TRUE(viewer.ExportTo(path.string()));
  ReplayError error;
  const std::optional<Replay> read = ReadReplayFile(path.string(), error);
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(read->moves, keys);
}

}  // namespace
}  // namespace quarrion::testing
