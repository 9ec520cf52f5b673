/*
 * Checks a game session from start to close: the caption, menus and frame timer on the title; the
 * cave clock measured against frame time; how opening a menu or losing focus stops the clock and
 * the tune; help and pause; the tune's end starting a demo; kept menu options; exit; and full
 * screen in the editor. Time advances only through nowMs_ and the frame timer calls in Run. Make
 * builds the session again on the same folder, as a new start of the program.
 */
#include <gtest/gtest.h>

#include "app/settings/config.h"
#include "core/game_phases.h"
#include "tests/session/session_fixture.h"

namespace quarrion::testing {
namespace {

class GameSessionTest : public SessionTest {
 protected:
  // Reads the remaining cave time from the running game's parameters. It is an unsigned byte, so
  // tests compare it against values computed from it.
  uint8_t CaveTime() { return Game().params.caveTime; }
};

TEST_F(GameSessionTest, StartsOnTheTitleWithItsCaptionMenusAndTimer) {
  // The caption ends with a space after the program's name.
  EXPECT_EQ(port_.caption_, "Quarrion ");
  EXPECT_EQ(Game().play.inGame, InGameTitle);
  EXPECT_EQ(port_.layout_, "game");
  EXPECT_TRUE(port_.Menu("GameMenu_Start").enabled);
  EXPECT_FALSE(port_.Menu("GameMenu_SaveCaves").visible) << "the editor's commands are hidden on the title";
  int zoomsChecked = 0;
  // Counts the checked zoom items; exactly one of the three must be checked.
  for (const char* zoom : {"Zoom_Small", "Zoom_Medium", "Zoom_Large"}) zoomsChecked += port_.Menu(zoom).checked ? 1 : 0;
  EXPECT_EQ(zoomsChecked, 1);
  EXPECT_TRUE(media_.frameTimer.Enabled());
  EXPECT_EQ(media_.frameTimer.Interval(), session_->Settings().speed);
  EXPECT_FALSE(port_.controlsActive_);
  EXPECT_EQ(port_.language_, 0);
}

TEST_F(GameSessionTest, TheCaveClockTicksEvery1250MsOfTheFramesTime) {
  PlayUntilBorn();
  const uint8_t before = CaveTime();
  // 5000 ms of 14 ms frames covers four full periods of 1250 ms, so the clock drops by 4.
  Run(1250 * 4);
  EXPECT_EQ(CaveTime(), before - 4);
  // a menu stops both; the clock starts a full period again with the first frame after it
  session_->MenuOpened();
  EXPECT_FALSE(session_->ClockRunning());
  EXPECT_FALSE(media_.frameTimer.Enabled());
  // An hour of wall time would be the same; only frames after the menu closes count.
  nowMs_ += 60000;  // a long look at the menu costs no time
  session_->MenuClosed();
  EXPECT_TRUE(media_.frameTimer.Enabled());
  const uint8_t afterMenu = CaveTime();
  // 124 frames of 10 ms make 1240 ms, 10 ms short of a period. The next 20 ms bring the total to
  // 1260 ms, which gives exactly one tick.
  Run(1240, 10);
  EXPECT_EQ(CaveTime(), afterMenu) << "no tick before a full period";
  Run(20, 10);
  EXPECT_EQ(CaveTime(), afterMenu - 1);
}

TEST_F(GameSessionTest, FocusLostStopsTheClockAndTheTuneAndRegainedOnTheTitlePlaysIt) {
  const int plays = media_.midi.Plays();
  session_->FocusChanged(false);
  EXPECT_FALSE(session_->ClockRunning());
  EXPECT_FALSE(media_.midi.Playing());
  session_->FocusChanged(true);
  EXPECT_TRUE(session_->ClockRunning());
  EXPECT_EQ(media_.midi.Plays(), plays + 1);
  EXPECT_TRUE(media_.midi.Playing());
}

TEST_F(GameSessionTest, HelpLeftWithOkResumesThePausedGameAndCancelKeepsThePause) {
  PlayUntilBorn();
  // With the help page answered by cancel, the game stays paused after it.
  port_.helpOk_ = false;
  session_->HelpCommand();
  EXPECT_EQ(port_.helpShown_, 1);
  EXPECT_EQ(Game().play.phase, PhasePause);
  session_->KeyDown(VkLetter('P'), false, false);  // resumes, as P does
  ASSERT_EQ(Game().play.phase, PhasePlay);
  // An OK answer leaves the running game playing.
  port_.helpOk_ = true;
  session_->HelpCommand();
  EXPECT_EQ(Game().play.phase, PhasePlay);
}

TEST_F(GameSessionTest, TheTunesEndHandsAnIdleTitleToTheDemosAndOnlyAnEndDoes) {
  media_.midi.Play();
  media_.midi.Advance(1000);
  // The third step, Stop before the end, must not start a demo. Only reaching the track's length
  // does.
  media_.midi.Stop();  // stopped before its end: nothing follows
  EXPECT_EQ(Game().play.inGame, InGameTitle);
  Game().play.idleCounter = 0;  // left alone long enough
  media_.midi.Play();
  // Advancing the tune by its full length reaches its end, which moves the idle title into a demo
  // game.
  media_.midi.Advance(media_.midi.TrackLength());
  EXPECT_EQ(Game().play.inGame, InGamePlay);
  EXPECT_EQ(Game().play.demoPlaying, 1);
}

TEST_F(GameSessionTest, MenuChecksFollowMuteZoomAndTapsAndAreKeptForTheNextStart) {
  session_->ToggleMute();
  EXPECT_TRUE(port_.Menu("OptionsMenu_Mute").checked);
  session_->SetZoom(2);
  EXPECT_TRUE(port_.Menu("Zoom_Large").checked);
  EXPECT_FALSE(port_.Menu("Zoom_Small").checked);
  EXPECT_EQ(port_.zoom_, 2);
  EXPECT_EQ(media_.surface.Width(), port_.width_);
  session_->ToggleResponsiveTaps();
  EXPECT_TRUE(port_.Menu("OptionsMenu_ResponsiveTaps").checked);
  session_->SetLanguage(2);
  EXPECT_EQ(port_.language_, 2);
  // MayClose stops the frame timer and keeps the options, so the new start below shows the same
  // checks and language.
  ASSERT_TRUE(session_->MayClose());
  EXPECT_FALSE(media_.frameTimer.Enabled());

  Make();
  EXPECT_TRUE(port_.Menu("OptionsMenu_Mute").checked);
  EXPECT_TRUE(port_.Menu("Zoom_Large").checked);
  EXPECT_TRUE(port_.Menu("OptionsMenu_ResponsiveTaps").checked);
  EXPECT_EQ(port_.language_, 2);
}

TEST_F(GameSessionTest, ExitOutsideTheEditorClosesTheWindowThroughItsOwnClose) {
  session_->ExitCommand();
  EXPECT_EQ(port_.closes_, 1);
}

TEST_F(GameSessionTest, FullScreenIsRefusedInTheEditorAndLeftWhenItOpens) {
  // Outside the editor the toggle turns full screen on. Opening the editor turns it off, and
  // further toggles there are refused.
  session_->ToggleFullScreen();
  EXPECT_TRUE(port_.fullScreen_);
  session_->Editor();
  EXPECT_FALSE(port_.fullScreen_);
  session_->ToggleFullScreen();
  EXPECT_FALSE(port_.fullScreen_);
}

}  // namespace
}  // namespace quarrion::testing
