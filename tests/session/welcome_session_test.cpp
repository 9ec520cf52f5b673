/*
 * Tests the how-to-play page on SessionTest. The port records the language of each showing, and it
 * runs whileHowToPlay_ while the page is up, so the test can see the frame timer and clock at that
 * moment. The first test checks that F2 opens the page only on the title. The second checks that
 * the first-start offer is taken once and is not made again after the session is made anew.
 */
#include <gtest/gtest.h>

#include "core/game_phases.h"
#include "tests/session/session_fixture.h"

namespace quarrion::testing {
namespace {

TEST_F(SessionTest, F2OnTheTitleShowsHowToPlayWithNothingMovingBehindItAndNowhereElse) {
  session_->SetLanguage(1);
  bool timerDuring = true;
  bool clockDuring = true;
  // Runs while the page is open, so it records the state of the timer and clock during the page,
  // not after it.
  port_.whileHowToPlay_ = [&] {
    timerDuring = media_.frameTimer.Enabled();
    clockDuring = session_->ClockRunning();
  };
  Game().play.idleCounter = 12;  // almost time for the demos
  session_->KeyDown(VkF2, false, false);
  // SetLanguage(1) was called first, so the page must be shown in language 1.
  EXPECT_EQ(port_.howToPlayShown_, std::vector<int>{1}) << "in the language in force";
  EXPECT_FALSE(timerDuring) << "no demo starts behind the page";
  EXPECT_FALSE(clockDuring);
  EXPECT_TRUE(media_.frameTimer.Enabled()) << "the title moves again once it is closed";
  EXPECT_EQ(Game().play.idleCounter, kIdleClockTicks) << "reading the page was the player's doing";
  EXPECT_EQ(Game().play.titleIntro, 1) << "F2 is not a title key: the intro stays";

  // Two Space presses take the title into play; the assert checks play was reached before F2 is
  // tried there.
  session_->KeyDown(VkSpace, false, false);
  session_->KeyDown(VkSpace, false, false);
  ASSERT_EQ(Game().play.inGame, InGamePlay);
  const uint8_t phase = Game().play.phase;
  session_->KeyDown(VkF2, false, false);
  EXPECT_EQ(port_.howToPlayShown_.size(), 1u) << "in play F2 does nothing";
  EXPECT_EQ(Game().play.phase, phase);
  // The session is stopped and the editor opened, to try F2 a third time outside the title.
  session_->Stop();
  session_->Editor();
  session_->KeyDown(VkF2, false, false);
  EXPECT_EQ(port_.howToPlayShown_.size(), 1u) << "nor in the editor";
}

TEST_F(SessionTest, HowToPlayIsOfferedAtTheVeryFirstStartOnly) {
  // The first call takes the offer and the second gets false.
  EXPECT_TRUE(session_->TakeHowToPlayOffer());
  EXPECT_FALSE(session_->TakeHowToPlayOffer()) << "once a run";
  ASSERT_TRUE(session_->MayClose());
  // The new session reads the kept setting, so the offer is not made again.
  Make();
  EXPECT_FALSE(session_->TakeHowToPlayOffer()) << "and once for good";
}

}  // namespace
}  // namespace quarrion::testing
