/*
 * Each test scripts the dialog's surroundings through FakeHost: the answers its choosers give, the
 * zoom, the game state and whether music is muted or opens. It then calls the click handlers
 * directly and checks three things: the config paths, the file names shown in the read-only
 * fields, and the calls the host recorded. Prepare and Finish bracket a showing. After Prepare the
 * timers are off and the music has been stopped once; after Finish the timers are back on, and the
 * title tune restarts only after OK on the title screen. A last group checks the free helpers
 * behind the filters, the centring and the shown names.
 */
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTimer>

#include "app/texts/language.h"
#include "app/texts/texts.h"
#include "tests/app/custom_game_fixture.h"

namespace quarrion::custom_game_test {
namespace {

TEST_F(CustomGameFormTest, EveryControlExistsAndTakesItsCaptionInEachLanguage) {
  for (const char* name : {"EditCustom24", "EditCustom32", "EditCustom40", "EditCustomFonts", "EditCustomSounds",
                           "EditCustomMusic"}) {
    ASSERT_NE(Find<QLineEdit>(name), nullptr) << name;
    EXPECT_TRUE(Find<QLineEdit>(name)->isReadOnly()) << name;
  }
  for (const char* name : {"BLoad24", "BLoad32", "BLoad40", "BLoadFonts", "BLoadSounds", "BLoadMusic", "PackButton",
                           "UnpackButton", "BCustomClose"})
    ASSERT_NE(Find<QPushButton>(name), nullptr) << name;
  // Every language gets its own Prepare and Finish, so each pass starts from a freshly prepared
  // dialog.
  for (int language = 0; language < kLanguageCount; ++language) {
    form_->Prepare(language);
    EXPECT_EQ(form_->windowTitle().toStdString(), Text(kTextCustomGame, language));
    for (const ControlText& text : CustomGameDialogTexts(language)) {
      // The control name is converted using its stored length rather than a terminator.
      const QString name = QString::fromUtf8(text.control.data(), qsizetype(text.control.size()));
      // The entry named after the form itself is its window title, which is checked just above,
      // not a child control.
      if (name == "TCustomGameForm") continue;
      QString shown;
      // Buttons are tried first, then labels, then group boxes; a name that matches none is
      // reported and then compared against an empty caption.
      if (auto* button = form_->findChild<QPushButton*>(name)) shown = button->text();
      else if (auto* label = form_->findChild<QLabel*>(name)) shown = label->text();
      else if (auto* box = form_->findChild<QGroupBox*>(name)) shown = box->title();
      else ADD_FAILURE() << "missing " << name.toStdString();
      EXPECT_EQ(shown.toStdString(), std::string(text.text)) << name.toStdString() << " in " << language;
    }
    // These captions are expected to be the same in every language.
    EXPECT_EQ(Find<QPushButton>("BCustomClose")->text(), QString("OK"));
    EXPECT_EQ(Find<QLabel>("CustomLabel24")->text(), QString("24x24"));
    EXPECT_EQ(Find<QLabel>("CustomLabel40")->text(), QString("40x40"));
    form_->Finish();
  }
}

TEST_F(CustomGameFormTest, ShowingStopsTheGameAndMusicUntilClosedAndOnlyOkOnTheTitleRestartsTheTune) {
  form_->Prepare(0);
  EXPECT_FALSE(host_.timersEnabled);
  EXPECT_EQ(host_.musicStops, 1);
  EXPECT_EQ(Field("EditCustom24"), QString("Graphics24.dxg")) << "names are shown without their folder";
  EXPECT_EQ(Field("EditCustomMusic"), QString("Quarrion.mid"));
  EXPECT_EQ(form_->focusWidget(), Find<QPushButton>("BCustomClose"));
  // reject stands for the close box. Finish still turns the timers back on, but the tune stays
  // stopped.
  form_->reject();  // the close box
  form_->Finish();
  EXPECT_TRUE(host_.timersEnabled);
  EXPECT_EQ(host_.musicRestarts, 0) << "only OK restarts the tune";

  host_.inGame = InGamePlay;
  form_->Prepare(0);
  form_->BCustomCloseClick();
  form_->Finish();
  EXPECT_EQ(host_.musicRestarts, 0) << "no title tune during a game";

  host_.inGame = InGameTitle;
  // A zero-delay timer fires once ShowFor's modal loop is running; the lambda checks the paused
  // state and then presses OK. Without it, ShowFor would not return.
  QTimer::singleShot(0, form_.get(), [this] {
    EXPECT_FALSE(host_.timersEnabled) << "the game stands still while the dialog is open";
    form_->BCustomCloseClick();
  });
  form_->ShowFor(2);
  EXPECT_TRUE(host_.timersEnabled);
  EXPECT_EQ(host_.musicRestarts, 1);
}

TEST_F(CustomGameFormTest, GraphicsPacksReloadOnlyWhenTheyAreTheOnesInUse) {
  // A Windows-style path: the shown name drops everything up to the last backslash as well.
  host_.config.graph32Path = "C:\\Games\\Quarrion\\data\\old\\Tiles32.dxg";
  form_->Prepare(0);
  EXPECT_EQ(Field("EditCustom32"), QString("Tiles32.dxg")) << "a folder written with backslashes is dropped too";
  // At zoom 1 the game draws with the 32-pixel pack, so a new 24-pixel pack is stored and shown
  // but not loaded.
  host_.zoom = 1;
  host_.answers = {"/packs/New24.dxg"};
  form_->BLoad24Click();
  EXPECT_EQ(host_.config.graph24Path, "/packs/New24.dxg");
  EXPECT_EQ(Field("EditCustom24"), QString("New24.dxg"));
  EXPECT_EQ(host_.graphicsLoads, 0) << "the 24-pixel pack waits for zoom 0";
  ASSERT_EQ(host_.requests.size(), 1u);
  // root_ holds data but no Data, so the chooser opens in the lower-case data folder.
  EXPECT_EQ(host_.requests[0].folder, Data()) << "no Data folder on this disk: the data folder";
  EXPECT_EQ(host_.requests[0].filter, "*.dxg (*.dxg)");

  host_.zoom = 0;
  host_.answers = {"/packs/Other24.dxg"};
  form_->BLoad24Click();
  EXPECT_EQ(host_.graphicsLoads, 1);

  // std::nullopt stands for a cancel and an empty string for an empty name; neither changes the
  // path or triggers a reload.
  host_.answers = {std::nullopt, std::string()};
  form_->BLoad24Click();
  form_->BLoad24Click();
  EXPECT_EQ(host_.config.graph24Path, "/packs/Other24.dxg") << "a cancel or an empty name is no choice";
  EXPECT_EQ(host_.graphicsLoads, 1);

  host_.zoom = 1;
  host_.answers = {"/packs/New32.dxg"};
  form_->BLoad32Click();
  EXPECT_EQ(host_.graphicsLoads, 2);

  // With the editor active and a game in play, a 24-pixel choice reloads even though zoom is 1,
  // unlike the first choice above.
  host_.editorActive = true;
  host_.inGame = InGamePlay;  // a cave test draws with the zoom's pack
  host_.answers = {"/packs/Test24.dxg"};
  form_->BLoad24Click();
  EXPECT_EQ(host_.graphicsLoads, 3);
}

TEST_F(CustomGameFormTest, AGraphicsPackThatFallsBackToTheDefaultShowsTheDefaultsName) {
  host_.zoom = 0;
  // The fallback is the default 24-pixel path, so after loading the config names the default
  // again, and the field must follow the config rather than the chooser's answer.
  host_.zoomFallback = host_.config.graph24Path;
  host_.answers = {"/packs/Broken24.dxg"};
  form_->BLoad24Click();
  EXPECT_EQ(Field("EditCustom24"), QString("Graphics24.dxg")) << "the field must name the pack in use";
}

// At zoom 2 in the editor view, a 40-pixel pack goes to LoadEditorImages instead of
// LoadGraphicsForZoom. During play it reloads instead, and at zoom 1 it does neither.
TEST_F(CustomGameFormTest, A40PixelPackInTheEditorViewGoesStraightIntoTheImages) {
  host_.zoom = 2;
  host_.editorActive = true;
  host_.inGame = InGameEditor;
  host_.answers = {"/packs/New40.dxg"};
  form_->BLoad40Click();
  EXPECT_EQ(host_.config.graph40Path, "/packs/New40.dxg");
  EXPECT_EQ(host_.editorImages, std::vector<std::string>{"/packs/New40.dxg"});
  EXPECT_EQ(host_.graphicsLoads, 0);

  host_.inGame = InGamePlay;
  host_.answers = {"/packs/Test40.dxg"};
  form_->BLoad40Click();
  EXPECT_EQ(host_.graphicsLoads, 1);

  host_.zoom = 1;
  host_.answers = {"/packs/Later40.dxg"};
  form_->BLoad40Click();
  EXPECT_EQ(host_.graphicsLoads, 1);
  EXPECT_EQ(host_.editorImages.size(), 1u);
  EXPECT_EQ(Field("EditCustom40"), QString("Later40.dxg"));
}

TEST_F(CustomGameFormTest, AFontOrSoundPackThatFailsKeepsTheOldPathFieldAndContents) {
  // A capitalised Data folder is made here so the chooser's preference for it can be checked
  // against the data folder SetUp made.
  fs::create_directories(root_ / "Data");
  const fs::path oldFonts = root_ / "old.dxg";
  const fs::path newFonts = root_ / "new.dxg";
  WriteImagePack(oldFonts, 3);
  WriteImagePack(newFonts, 5);
  host_.config.fontsPath = oldFonts.string();
  // The old fonts are loaded into the host first, so the count of 3 afterwards shows that the old
  // contents survived the failed load.
  ASSERT_TRUE(LoadImageList(oldFonts.string(), host_.fonts));
  // Four bytes that are not a pack, so reading fails on the contents rather than on a missing
  // file.
  Spit(root_ / "broken.dxg", {'n', 'o', 'p', 'e'});
  form_->Prepare(0);
  host_.answers = {(root_ / "broken.dxg").string()};
  form_->BLoadFontsClick();
  EXPECT_EQ(host_.requests.back().folder, (root_ / "Data").string()) << "a Data folder is preferred";
  EXPECT_EQ(host_.config.fontsPath, oldFonts.string());
  EXPECT_EQ(Field("EditCustomFonts"), QString("old.dxg"));
  EXPECT_EQ(host_.fonts.Count(), 3) << "the old fonts stay drawable";
  host_.answers = {newFonts.string()};
  form_->BLoadFontsClick();
  EXPECT_EQ(host_.config.fontsPath, newFonts.string());
  EXPECT_EQ(host_.fonts.Count(), 5);

  WriteSoundPack(root_ / "old.dxw", 0);
  host_.config.soundsPath = (root_ / "old.dxw").string();
  ASSERT_TRUE(LoadSoundList(host_.config.soundsPath, host_.waves));
  // broken.dxw is never written, so this load fails on a missing file.
  host_.answers = {(root_ / "broken.dxw").string()};
  form_->BLoadSoundsClick();
  EXPECT_EQ(host_.requests.back().filter, "*.dxw (*.dxw)");
  EXPECT_EQ(host_.config.soundsPath, (root_ / "old.dxw").string());
  EXPECT_EQ(Field("EditCustomSounds"), QString("old.dxw"));
  EXPECT_EQ(host_.waves.Count(), kPackedSounds);
}

TEST_F(CustomGameFormTest, ATuneThatFailsStaysChosenWithoutMusicAndTheTitleTuneAlwaysRestarts) {
  // A tune that will not open is still stored and shown; music is marked unavailable, and the tune
  // is restarted anyway.
  host_.musicOpens = false;
  host_.answers = {"/tunes/broken.mid"};
  form_->BLoadMusicClick();
  EXPECT_EQ(host_.requests.back().filter, "*.mid (*.mid)");
  EXPECT_EQ(host_.musicStops, 1);
  EXPECT_EQ(host_.openedMusic, std::vector<std::string>{"/tunes/broken.mid"});
  EXPECT_FALSE(host_.musicAvailable);
  EXPECT_EQ(host_.config.musicPath, "/tunes/broken.mid");
  EXPECT_EQ(Field("EditCustomMusic"), QString("broken.mid"));
  EXPECT_EQ(host_.musicRestarts, 1);

  host_.musicOpens = true;
  host_.answers = {"/tunes/good.mid"};
  form_->BLoadMusicClick();
  EXPECT_TRUE(host_.musicAvailable);
  EXPECT_EQ(host_.musicRestarts, 2);

  // The answers queue is empty, so the chooser returns nullopt; the stop before it and the restart
  // after it still happen.
  form_->BLoadMusicClick();  // cancelled
  EXPECT_EQ(host_.musicRestarts, 3) << "no choice still restarts the tune the dialog stopped";
  EXPECT_EQ(host_.musicStops, 2);

  // Both calls below leave musicRestarts at 3.
  host_.muted = true;
  form_->BLoadMusicClick();
  host_.muted = false;
  host_.inGame = InGamePlay;
  form_->BLoadMusicClick();
  EXPECT_EQ(host_.musicRestarts, 3) << "muted or in a game: no tune";
}

TEST(CustomGameFormHelpers, FiltersBecomeQtNameFiltersAndTheDialogCentresOverTheWindow) {
  EXPECT_EQ(QtFileFilter("*.dxg|*.dxg"), "*.dxg (*.dxg)");
  // Patterns separated by "; " are listed with spaces between them inside the brackets.
  EXPECT_EQ(QtFileFilter("*.bmp; *.wav|*.bmp; *.wav"), "*.bmp; *.wav (*.bmp *.wav)");
  EXPECT_EQ(QtFileFilter("*.mid"), "*.mid (*.mid)");
  // x = 100 + (808 - 400) / 2 = 304 and y = 50 + (560 - 300) / 2 = 180.
  EXPECT_EQ(CentredOver(QRect(100, 50, 808, 560), QSize(400, 300)), QPoint(304, 180));
  // (300 - 401) / 2 = -101 / 2, which truncates to -50, and likewise for the height.
  EXPECT_EQ(CentredOver(QRect(0, 0, 300, 200), QSize(401, 301)), QPoint(-50, -50)) << "div truncates toward zero";
  EXPECT_EQ(DisplayFileName("/a/b/Fonts.dxg"), "Fonts.dxg");
  EXPECT_EQ(DisplayFileName("Fonts.dxg"), "Fonts.dxg");
}

}  // namespace
}  // namespace quarrion::custom_game_test
