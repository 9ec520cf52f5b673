// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "app/media/bmp.h"
#include "app/texts/screen_texts.h"
#include "core/game_phases.h"
#include "tests/session/session_fixture.h"

namespace quarrion::testing {
namespace {

// Adds helpers to the session fixture for the ask-before-ending option, the text on the strip, the
// screen texts in each language and key presses.
class ScreenOptionsTest : public SessionTest {
 protected:
  void AskingOn() {
    // This only toggles when the option is off, so calling it twice still leaves asking on.
    if (!session_->Settings().askBeforeEnding) session_->ToggleAskBeforeEnding();
  }
  std::string Note() {
    // One frame runs first, so the note reflects the keys and state changes just made.
    Run(14);
    return session_->Extras().stripNote;
  }
  static std::string Said(ScreenText text, int language = 0) { return std::string(ScreenTextOf(text, language)); }
  // KeyDown with an auto-repeat flag, so tests can send a held key apart from a new press.
  void Key(int key, bool autoRepeat = false) { session_->KeyDown(key, false, false, autoRepeat); }
  // With QUARRION_SCREENSHOT_DIR set, the surface as a picture to be looked at.
  void KeepPicture(const std::string& name) {
    const char* folder = std::getenv("QUARRION_SCREENSHOT_DIR");
    // Without the environment variable no file is written, and the test does not depend on it.
    if (folder == nullptr) return;
    const SoftwareSurface& surface = media_.surface;
    Bitmap picture{surface.Width(), surface.Height(), {}};
    for (const uint16_t c : surface.Pixels())
      picture.pixels.push_back(uint32_t(c >> 11) << 19 | uint32_t((c >> 5) & 63) << 10 | uint32_t(c & 31) << 3);
    const std::vector<uint8_t> bytes = EncodeBmpFile(picture);
    // The file is opened in binary mode so the bitmap's bytes are written unchanged.
    std::ofstream(std::string(folder) + "/" + name + ".bmp", std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
  }
};

TEST_F(ScreenOptionsTest, TheThreeOptionsAreCheckedInTheMenusAndKeptForTheNextStart) {
  for (const char* item : {"OptionsMenu_ClassicScreens", "OptionsMenu_AskBeforeEnding", "OptionsMenu_LabelledStrip"})
    EXPECT_FALSE(port_.Menu(item).checked) << item << " is off at first";
  session_->ToggleClassicScreens();
  session_->ToggleAskBeforeEnding();
  // The labelled strip is toggled twice, so it ends off, as it began.
  session_->ToggleLabelledStrip();
  session_->ToggleLabelledStrip();
  EXPECT_TRUE(port_.Menu("OptionsMenu_ClassicScreens").checked);
  EXPECT_TRUE(port_.Menu("OptionsMenu_AskBeforeEnding").checked);
  EXPECT_FALSE(port_.Menu("OptionsMenu_LabelledStrip").checked);
  // The settings are written explicitly before the new start, so all three states come back from
  // the file.
  session_->WriteSettings();
  Make();
  EXPECT_TRUE(port_.Menu("OptionsMenu_ClassicScreens").checked);
  EXPECT_TRUE(port_.Menu("OptionsMenu_AskBeforeEnding").checked);
  EXPECT_FALSE(port_.Menu("OptionsMenu_LabelledStrip").checked);
  // A frame must run before the extras reflect the classic option.
  Run(14);
  EXPECT_TRUE(session_->Extras().classic);
}

TEST_F(ScreenOptionsTest, EscAsksFirstAndASecondEscGivesUpTheLife) {
  PlayUntilBorn();
  AskingOn();
  Key(VkEscape);
  // The game starts with three lives, so a count of 3 means no life was taken.
  EXPECT_EQ(Game().play.lives, 3) << "the first press only asks";
  EXPECT_EQ(Game().play.phase, PhasePlay);
  EXPECT_EQ(Note(), Said(ScreenText::AskEsc));
  // An auto-repeated Esc counts as the same press as the one that asked, so the question stays
  // open.
  Key(VkEscape, true);
  EXPECT_EQ(Game().play.lives, 3) << "a key held down is still the first press";
  Key(VkEscape);
  EXPECT_EQ(Game().play.lives, 2);
  // The second press, not auto-repeated, answers the question: a life is lost and the cover phase
  // follows.
  EXPECT_EQ(Game().play.phase, PhaseCover);
  EXPECT_EQ(Note(), "") << "the question is gone with the life";
}

TEST_F(ScreenOptionsTest, AnotherKeyOrAFewSecondsLetTheQuestionGo) {
  PlayUntilBorn();
  AskingOn();
  Key(VkEscape);
  // Any other key in the game's key map drops the question, so the next Esc only asks again.
  Key(VkLeft);
  EXPECT_EQ(Note(), "");
  Key(VkEscape);
  EXPECT_EQ(Game().play.lives, 3) << "asked again after the other key";
  // Waiting past kAskMs clears the question in the same way.
  Run(ScreenNotes::kAskMs + 100);
  EXPECT_EQ(Note(), "");
  Key(VkEscape);
  EXPECT_EQ(Game().play.lives, 3) << "asked again after the time ran out";
  // keys outside the game's key map: the hint and the quick save
  Run(ScreenNotes::kAskMs + 100);
  // F1 and F5 arrive through KeyPressed rather than KeyDown, and they too must clear a pending
  // question.
  for (const int qtKey : {int(qtkey::F1), int(qtkey::F5)}) {
    Key(VkEscape);
    ASSERT_EQ(Note(), Said(ScreenText::AskEsc));
    session_->KeyPressed(qtKey, false, 0, false, false, false);
    EXPECT_EQ(Note(), "") << qtKey;
    Key(VkEscape);
    EXPECT_EQ(Game().play.lives, 3) << "asked again after " << qtKey;
    Run(ScreenNotes::kAskMs + 100);
  }
  // Q asks its own question, and a second Q quits to the title.
  Key(VkLetter('Q'));
  EXPECT_EQ(Note(), Said(ScreenText::AskQuit)) << "another asking key asks its own question";
  Key(VkLetter('Q'));
  EXPECT_EQ(Game().play.inGame, InGameTitle);
}

TEST_F(ScreenOptionsTest, NAndDAskAndWithTheOptionOffEveryKeyActsAtOnce) {
  PlayUntilBorn();
  AskingOn();
  // The score is set to a known value, so the reset on the second N can be seen.
  Game().play.score = 77;
  Key(VkLetter('N'));
  EXPECT_EQ(Game().play.score, 77);
  EXPECT_EQ(Note(), Said(ScreenText::AskNextCave));
  Key(VkLetter('N'));
  EXPECT_EQ(Game().play.score, 0) << "the second N resets the score and goes on";

  Make();  // the option was not written: off again
  PlayUntilBorn();
  // The D test needs a demo for this cave, so the set is checked first.
  ASSERT_EQ(Game().caves.DemoHeaderAt(Game().play.caveNo, DemoFlagColumn), kDemoPresent) << "the set has a demo here";
  Key(VkEscape);
  EXPECT_EQ(Game().play.lives, 2) << "off, Esc costs the life at once as it always did";
  // This waits at most 400 frames, about 5.6 s, for play to come back after the life is lost.
  for (int frames = 0; frames < 400 && Game().play.phase != PhasePlay; ++frames) Run(14);
  AskingOn();
  Key(VkLetter('D'));
  EXPECT_EQ(Game().play.demoPlaying, 0);
  EXPECT_EQ(Note(), Said(ScreenText::AskDemo));
  Key(VkLetter('D'));
  EXPECT_EQ(Game().play.demoPlaying, 1);
}

TEST_F(ScreenOptionsTest, AfterADeathTheStripSaysWhichAndHowToGoOn) {
  PlayUntilBorn();
  Game().play.playerAlive = 0;
  Game().play.lifeLost = LifeLostKilled;
  // The count shown is the lives left after this one. Three lives give "2 LIVES LEFT", and one
  // life gives the end of the game.
  EXPECT_EQ(Note(), "KILLED. FIRE - TRY AGAIN, 2 LIVES LEFT");
  Game().play.lives = 2;
  EXPECT_EQ(Note(), "KILLED. FIRE - TRY AGAIN, 1 LIFE LEFT");
  Game().play.lives = 1;
  EXPECT_EQ(Note(), "KILLED. FIRE - END OF THE GAME");
  session_->SetLanguage(2);
  Game().play.lives = 6;
  // Polish uses different plural forms: six lives give "5 ŻYĆ", and three lives give "2 ŻYCIA".
  EXPECT_EQ(Note(), "ŚMIERĆ. OGIEŃ - JESZCZE RAZ, 5 ŻYĆ");
  Game().play.lives = 3;
  EXPECT_EQ(Note(), "ŚMIERĆ. OGIEŃ - JESZCZE RAZ, 2 ŻYCIA");
  session_->SetLanguage(1);
  EXPECT_EQ(Note(), "ERWISCHT. FEUER - NOCHMAL, NOCH 2 LEBEN");
  // Space acts as fire. It takes the life, as the line says, and the note clears.
  Key(VkSpace);
  EXPECT_EQ(Game().play.lives, 2) << "fire goes on as the line says";
  EXPECT_EQ(Note(), "");
}

TEST_F(ScreenOptionsTest, TheClockRunningOutSaysOutOfTimeAndGameOverShowsTheScoreAndTheBest) {
  PlayUntilBorn();
  // One unit of cave time and a single life: the clock runs out within the 3000 ms below, and the
  // next fire ends the game.
  Game().params.caveTime = 1;
  Game().play.lives = 1;
  Game().play.score = 321;
  Game().play.hiScore = 4500;
  Run(3000);
  ASSERT_EQ(Game().play.phase, PhaseOutOfTime);
  EXPECT_EQ(Note(), "TIME UP. FIRE - END OF THE GAME");
  Key(VkSpace);
  ASSERT_EQ(Game().play.phase, PhaseGameOver);
  // Both the score and the best are padded with zeros to six digits.
  EXPECT_EQ(Note(), "GAME OVER - SCORE 000321  BEST 004500");
  Run(3000);
  ASSERT_EQ(Game().play.inGame, InGameTitle);
  EXPECT_EQ(session_->Extras().prompt, "LAST GAME 000321    BEST 004500") << "the title keeps the score until a key";
  // Ten more seconds without a key do not clear the title line.
  Run(10000);
  EXPECT_EQ(session_->Extras().prompt.find("LAST GAME"), 0u);
  // Any key, here Left, clears the last-game line on the next frame.
  Key(VkLeft);
  Run(14);
  EXPECT_EQ(session_->Extras().prompt.find("LAST GAME"), std::string::npos);
}

TEST_F(ScreenOptionsTest, TheHintsPriceShowsTheFirstTimeInEachGame) {
  PlayUntilBorn();
  Game().play.hintUsed = 1;  // as the hint marks the game
  EXPECT_EQ(Note(), Said(ScreenText::HintPrice));
  // The price note lasts kHintPriceMs, and after that it is gone.
  Run(ScreenNotes::kHintPriceMs);
  EXPECT_EQ(Note(), "");
  // With asking off, a single Q quits at once, and PlayUntilBorn then starts a new game.
  Key(VkLetter('Q'));
  PlayUntilBorn();
  EXPECT_EQ(Note(), "") << "a new game has not asked for a hint yet";
  Game().play.hintUsed = 1;
  EXPECT_EQ(Note(), Said(ScreenText::HintPrice));
}

TEST_F(ScreenOptionsTest, LosingTheFocusInPlayDrawsThePauseSignOverTheLastFrame) {
  PlayUntilBorn();
  const std::vector<uint16_t> frame = media_.surface.Pixels();
  session_->FocusChanged(false);
  // Losing focus redraws the surface with the sign over the last frame, so the pixels differ.
  EXPECT_NE(media_.surface.Pixels(), frame) << "the sign is drawn";
  EXPECT_EQ(session_->Extras().pauseSign, "PAUSE");
  session_->FocusChanged(true);
  // For each of the three languages one frame is drawn and the pause sign shown. A picture is kept
  // only when the screenshot folder is set.
  for (int language = 0; language < 3; ++language) {
    session_->SetLanguage(language);
    Run(14);
    session_->FocusChanged(false);
    KeepPicture("pause_" + std::to_string(language));
    session_->FocusChanged(true);
  }

  session_->ToggleClassicScreens();
  Run(14);
  const std::vector<uint16_t> classic = media_.surface.Pixels();
  session_->FocusChanged(false);
  // With classic screens on, losing focus leaves the frame's pixels unchanged.
  EXPECT_EQ(media_.surface.Pixels(), classic) << "classic screens draw no sign";
}

TEST_F(ScreenOptionsTest, TheCloseButtonDuringAGameAsksOnlyWithAskingOn) {
  PlayUntilBorn();
  // With asking off, closing during a game needs no question.
  EXPECT_TRUE(session_->MayClose());
  EXPECT_TRUE(port_.questions_.empty());
  AskingOn();
  // The port answers the next yes/no question from this queue. Once it is empty, the answer is no.
  port_.yesNo_ = {false};
  EXPECT_FALSE(session_->MayClose()) << "No keeps the game";
  ASSERT_EQ(port_.questions_.size(), 1u);
  EXPECT_EQ(port_.questions_[0], Said(ScreenText::CloseDuringGame));
  port_.yesNo_ = {true};
  EXPECT_TRUE(session_->MayClose());
  // With asking on, the first Q asks and the second quits to the title.
  Key(VkLetter('Q'));
  Key(VkLetter('Q'));
  port_.questions_.clear();
  EXPECT_TRUE(session_->MayClose()) << "on the title nothing is asked";
  EXPECT_TRUE(port_.questions_.empty());
}

TEST_F(ScreenOptionsTest, TheCardNamesTheCaveFromTheNamesBesideTheSetOrByItsLetter) {
  Run(14);
  // The names come from the names file beside the bundled set, in the current language.
  EXPECT_EQ(session_->Extras().cardTitle, "A/1  First Dig") << "the bundled set's names";
  session_->SetLanguage(1);
  Run(14);
  EXPECT_EQ(session_->Extras().cardTitle, "A/1  Erster Stich");
  EXPECT_FALSE(session_->Extras().cardLine.empty());

  // the same set under another name has no names beside it
  const std::string other = (folder_ / "Other.qcv").string();
  // A copy of the bundled set under another name, with no names file beside it.
  fs::copy_file(folder_ / "Levels/Quarrion.qcv", other);
  // The argument makes the new start open this copy instead of the bundled set.
  Make({other});
  Run(14);
  EXPECT_EQ(session_->Extras().cardTitle, "CAVE A/1");
  EXPECT_EQ(session_->Extras().cardLine, "");

  // a names file that is not a regular file, or is broken, is left aside
  fs::create_directory(folder_ / "Other.names");
  Make({other});
  Run(14);
  EXPECT_EQ(session_->Extras().cardTitle, "CAVE A/1");
  fs::remove(folder_ / "Other.names");
}

TEST_F(ScreenOptionsTest, SavingTheSetWritesItsNamesBesideIt) {
  session_->Editor();
  const std::string path = (folder_ / "Mine.qcv").string();
  // The save dialog's answer comes from this queue, so SaveCavesAs writes to this path.
  port_.files_.push_back(path);
  session_->SaveCavesAs();
  ASSERT_TRUE(fs::exists(path));
  // The names file takes the set's base name with .names, and it must read back equal to the
  // session's names.
  const CaveNamesRead read = ReadCaveNames((folder_ / "Mine.names").string());
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.names, session_->Names());
  ASSERT_NE(read.names.Find(0, 0), nullptr);
  EXPECT_EQ(read.names.Find(0, 0)->name, "First Dig");

  port_.files_.push_back(std::nullopt);  // a cancelled save writes nothing
  const std::string cancelled = (folder_ / "Mine2.names").string();
  session_->SaveCavesAs();
  // The cancelled save must not create a names file under the name the next save would have used.
  EXPECT_FALSE(fs::exists(cancelled));
}

}  // namespace
}  // namespace quarrion::testing
