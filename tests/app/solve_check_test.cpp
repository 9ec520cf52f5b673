/*
 * Checks the editor's solvability check from the window, with its questions and messages captured
 * by hooks instead of shown. A test starts the check by button or menu, then pumps events while
 * the search runs in the background. It then reads what was asked and told and what the check
 * wrote into the cave set and the undo history. The cases are a found solution accepted or
 * declined, a budget that runs out, a level without an exit, and a cancel.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>
#include <chrono>
#include <thread>

#include "app/assists/solve_check.h"
#include "core/cave_set_file.h"
#include "core/elements.h"
#include "solver/demo_from_solution.h"
#include "tests/app/form_fixture.h"

namespace quarrion {
namespace {

class SolveCheckTest : public testing::FormTest {
 protected:
  void SetUp() override {
    FormTest::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    // Every test starts from the default cave set, with the editor open on it.
    RestartWithDefaultSet();
    if (IsSkipped() || HasFatalFailure()) return;
    form_->findChild<QAction*>("GameMenu_CavesEditor")->trigger();
    // The hooks take the place of the check's message boxes. ask records its text and returns
    // answer_, so a test chooses the reply before starting the check. tell only records its text.
    SolveCheck::Hooks& hooks = form_->SolvabilityCheck().HooksForTests();
    hooks.ask = [this](const QString& text) {
      asked_.push_back(text);
      return answer_;
    };
    hooks.tell = [this](const QString& text) { told_.push_back(text); };
  }

  // Lets the window's events run until the check has answered; the search has a minute at most.
  void WaitForTheAnswer() {
    // The search gets a minute. The short sleep keeps the loop from spinning while events are
    // pumped.
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (form_->SolvabilityCheck().Running() && std::chrono::steady_clock::now() < until) {
      QApplication::processEvents();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // Fails if the check is still running after the minute.
    ASSERT_FALSE(form_->SolvabilityCheck().Running());
  }

  void ClearDemo(int cave) {
    // Zeroes every demo byte and the header columns from DemoFlagColumn through
    // DemoLengthLowColumn inclusive. The cave then starts with no demo, so any demo found later
    // was written by the check.
    for (int i = 0; i < kDemoBytes; ++i) form_->Game().caves.DemoByte(cave, i) = 0;
    for (int column = DemoFlagColumn; column <= DemoLengthLowColumn; ++column)
      form_->Game().caves.DemoHeaderAt(cave, column) = 0;
  }

  std::vector<QString> asked_;
  std::vector<QString> told_;
  bool answer_ = true;
};

TEST_F(SolveCheckTest, SolvedLevelOffersItsDemoAndStoresItAsOneUndoStep) {
  ClearDemo(0);
  auto* button = form_->findChild<QPushButton*>("Editor_Button_CheckSolvable");
  ASSERT_NE(button, nullptr);
  EXPECT_FALSE(button->isHidden());
  button->click();
  // Still running right after the click: the search does not block the click that started it.
  EXPECT_TRUE(form_->SolvabilityCheck().Running());
  // the window goes on while the search runs: the progress dialog shows
  EXPECT_NE(form_->findChild<QProgressDialog*>("SolveCheckProgress"), nullptr);
  WaitForTheAnswer();
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_TRUE(asked_[0].startsWith("Solvable in ")) << asked_[0].toStdString();
  // The budget mentioned here is the check's default, since this test does not change it.
  EXPECT_TRUE(asked_[0].contains("of the 10 seconds")) << asked_[0].toStdString();
  EXPECT_TRUE(told_.empty());
  EXPECT_TRUE(DemoEndsInExit(form_->Game().caves, 0, 0));
  // The demo is written as a single undo step, so one undo below must take back all of it.
  EXPECT_EQ(form_->EditorModel().history.UndoCount(), 1u);
  EXPECT_EQ(form_->Game().caveSet.cavesModified, 1);
  // one undo takes the whole demo back
  form_->findChild<QAction*>("EditMenu_Undo")->trigger();
  int demoBytes = 0;
  // Counts the demo bytes that are not zero. Zero means the undo cleared the whole demo.
  for (int i = 0; i < kDemoBytes; ++i) demoBytes += form_->Game().caves.DemoByte(0, i) != 0;
  EXPECT_EQ(demoBytes, 0);
}

TEST_F(SolveCheckTest, DeclinedDemoLeavesTheSetAlone) {
  answer_ = false;
  // A full copy of the set, compared byte for byte once the offer is declined.
  const CaveSet before = form_->Game().caves;
  form_->findChild<QAction*>("EditMenu_CheckSolvable")->trigger();
  WaitForTheAnswer();
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(form_->Game().caves.bytes, before.bytes);
  EXPECT_EQ(form_->EditorModel().history.UndoCount(), 0u);
}

TEST_F(SolveCheckTest, SpentBudgetSaysItIsNoProof) {
  // A thousandth of a second runs out before any answer, so the check only tells and asks nothing.
  form_->SolvabilityCheck().SetBudgetSeconds(0.001);
  form_->findChild<QAction*>("EditMenu_CheckSolvable")->trigger();
  WaitForTheAnswer();
  EXPECT_TRUE(asked_.empty());
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_TRUE(told_[0].contains("not a proof")) << told_[0].toStdString();
}

TEST_F(SolveCheckTest, LevelWithoutAnExitIsCalledImpossibleWithItsReason) {
  CaveSet& caves = form_->Game().caves;
  // Every exit in cave 0, level 0 becomes steel wall, so the check rejects the level for having no
  // exit and reports that reason.
  for (int cy = 0; cy < kMapHeight; ++cy)
    for (int cx = 0; cx < kMapWidth; ++cx)
      if (caves.Cell(0, 0, cx, cy) == OutBox) caves.Cell(0, 0, cx, cy) = SteelWall;
  form_->findChild<QAction*>("EditMenu_CheckSolvable")->trigger();
  WaitForTheAnswer();
  EXPECT_TRUE(asked_.empty());
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0], "This level cannot be solved: it has no exit.");
}

TEST_F(SolveCheckTest, CancelEndsTheCheckWithoutAnAnswer) {
  // a level the search needs its whole budget for, so the cancel meets a running search
  for (int i = 0; i < 8; ++i) form_->Session().ClickPanelButton("Editor_Button_IncCave");
  // After eight cave steps and one level step, the editor sits on a different level from the
  // default one.
  form_->Session().ClickPanelButton("Editor_Button_IncLevel");
  // A budget long enough that the search cannot end by itself before the cancel arrives.
  form_->SolvabilityCheck().SetBudgetSeconds(600);
  form_->findChild<QAction*>("EditMenu_CheckSolvable")->trigger();
  auto* progress = form_->findChild<QProgressDialog*>("SolveCheckProgress");
  ASSERT_NE(progress, nullptr);
  // The first push button in the progress dialog is its cancel button, and the next check confirms
  // it by its text.
  auto* cancel = progress->findChild<QPushButton*>();
  ASSERT_NE(cancel, nullptr);
  EXPECT_EQ(cancel->text(), "Cancel");
  cancel->click();
  WaitForTheAnswer();
  // A cancelled check neither offers a demo nor reports a verdict.
  EXPECT_TRUE(asked_.empty());
  EXPECT_TRUE(told_.empty());
}

}  // namespace
}  // namespace quarrion
