/*
 * Drives the hint assist through the main form. The fixture starts a game from the default set,
 * then forces it into play with the cover already open. A key or menu action asks for a hint,
 * which pauses the game. The hint's path is then searched for while events run, and resuming
 * clears it. The tests read the results from the form's game state and its Hint object.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <chrono>
#include <thread>

#include "app/assists/game_hint.h"
#include "core/cave_start.h"
#include "core/game_phases.h"
#include "tests/app/form_fixture.h"

namespace quarrion {
namespace {

class GameHintTest : public testing::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    RestartWithDefaultSet();
    if (IsSkipped() || HasFatalFailure()) return;
    // the first start only leaves the intro picture
    form_->findChild<QAction*>("GameMenu_Start")->trigger();
    form_->findChild<QAction*>("GameMenu_Start")->trigger();
    ASSERT_EQ(form_->Game().play.inGame, 1);
    FinishUncover(form_->Game());
    form_->Game().play.phase = PhasePlay;  // the cover has opened
  }
  // Sends only a key press, no release, straight to the form without going through focus.
  void Key(int qtKey) {
    QKeyEvent press(QEvent::KeyPress, qtKey, Qt::NoModifier);
    QApplication::sendEvent(form_.get(), &press);
  }
  // Spins the event loop for about ms milliseconds, sleeping 5 ms between rounds so queued events
  // and timers get their turn.
  void RunEvents(int ms) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (std::chrono::steady_clock::now() < until) {
      QApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }
  void WaitForTheHint() {
    // At most 600 rounds of 100 ms, about a minute, before the assertion below fails the test.
    for (int i = 0; i < 600 && form_->Hint().Searching(); ++i) RunEvents(100);
    ASSERT_FALSE(form_->Hint().Searching());
  }
};

TEST_F(GameHintTest, F1PausesAndDrawsThePathFromThePlayerUntilTheGameResumes) {
  const PlayState& s = form_->Game().play;
  Key(Qt::Key_F1);
  EXPECT_EQ(s.phase, PhasePause);
  EXPECT_EQ(s.hintUsed, 1);
  WaitForTheHint();
  const std::vector<HintCell>& path = form_->Hint().Path();
  ASSERT_GE(path.size(), 2u) << form_->Hint().Message().toStdString();
  // The path holds the starting cell plus at most kHintMoves moves, hence the +1.
  EXPECT_LE(path.size(), std::size_t(kHintMoves) + 1);
  // before the birth the player's cell is the inbox's
  EXPECT_EQ(path[0].x, s.playerX);
  EXPECT_EQ(path[0].y, s.playerY);
  EXPECT_FALSE(form_->Hint().Layer()->isHidden());
  // P resumes play; resuming must clear the path and hide the hint's layer again.
  Key(Qt::Key_P);
  EXPECT_EQ(s.phase, PhasePlay);
  EXPECT_TRUE(form_->Hint().Path().empty());
  EXPECT_TRUE(form_->Hint().Layer()->isHidden());
}

TEST_F(GameHintTest, MenuItemAsksTooAndANewGameMayScoreAgain) {
  form_->findChild<QAction*>("GameMenu_Hint")->trigger();
  EXPECT_EQ(form_->Game().play.phase, PhasePause);
  WaitForTheHint();
  EXPECT_EQ(form_->Game().play.hintUsed, 1);
  Key(Qt::Key_P);
  form_->findChild<QAction*>("GameMenu_Start")->trigger();
  // A new game resets hintUsed to 0, so its score is not marked by the earlier hint.
  EXPECT_EQ(form_->Game().play.hintUsed, 0);
}

TEST_F(GameHintTest, NoHintOutsidePlay) {
  // Forced back to the cover phase: F1 then neither starts a search nor counts as a use.
  form_->Game().play.phase = PhaseCover;
  Key(Qt::Key_F1);
  EXPECT_FALSE(form_->Hint().Searching());
  EXPECT_EQ(form_->Game().play.hintUsed, 0);
}

}  // namespace
}  // namespace quarrion
