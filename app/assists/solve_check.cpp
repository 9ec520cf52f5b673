/*
 * Checks whether the edited level can be solved. Run saves the panel's fields, starts the solver
 * on the shown cave and level, opens a window-modal progress dialog and starts a 100 ms poll. Poll
 * updates the label and bar; once the solver has finished it removes the dialog and passes the
 * outcome to Finish. Finish reports a failure through hooks_.tell, or asks through hooks_.ask
 * whether to record the keys as the cave's demo inside one edit step. Cancel sets cancelled_, so
 * any outcome arriving afterwards is dropped.
 */
#include "app/assists/solve_check.h"

#include <QAction>
#include <algorithm>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QWidget>

#include "app/platform/qt_text.h"
#include "app/texts/solve_texts.h"
#include "editor/editor_session.h"
#include "solver/demo_from_solution.h"

namespace quarrion {
namespace {


// The bar counts in tenths of a second, so ten polls a second step it once each.
constexpr int kPollMs = 100;

// What the check says when there is no solution to offer.
SolveText NoSolutionText(const SolveOutcome& outcome) {
  // TimedOut is tested first; any status other than Impossible then reads as not found.
  if (outcome.status == SolveStatus::TimedOut) return SolveText::TimedOut;
  if (outcome.status != SolveStatus::Impossible) return SolveText::NotFound;
  switch (outcome.reason) {
    case ImpossibleReason::NoExit: return SolveText::NoExit;
    case ImpossibleReason::ExitWalledOff: return SolveText::ExitWalledOff;
    case ImpossibleReason::TooFewDiamonds: return SolveText::TooFewDiamonds;
    case ImpossibleReason::DiesBeforeMoving: return SolveText::DiesBeforeMoving;
    // EveryStateSearched and None share the fallback text after the switch.
    case ImpossibleReason::EveryStateSearched:
    case ImpossibleReason::None: break;
  }
  return SolveText::EveryStateSearched;
}

}  // namespace

SolveCheck::SolveCheck(QWidget* window, GameState& game, EditorState& editor, Hooks hooks)
    : QObject(window), window_(window), game_(game), editor_(editor), hooks_(std::move(hooks)) {
  poll_.setInterval(kPollMs);
  connect(&poll_, &QTimer::timeout, this, [this] { Poll(); });
}

// Stops a running search before the members it uses are destroyed.
SolveCheck::~SolveCheck() { solver_.Cancel(); }

void SolveCheck::AddControls(QMenu* editMenu, QMenuBar* menuBar) {
  // The text is empty until ApplyLanguage runs at the end.
  action_ = editMenu->addAction(QString());
  action_->setObjectName("EditMenu_CheckSolvable");
  connect(action_, &QAction::triggered, this, [this] { Run(); });
  // the panel's rows are full: the button sits at the right end of the editor's menu bar
  button_ = new QPushButton(menuBar);
  button_->setObjectName("Editor_Button_CheckSolvable");
  menuBar->setCornerWidget(button_, Qt::TopRightCorner);
  button_->setFocusPolicy(Qt::NoFocus);  // the editor's keys stay with the window
  // Hidden until SetActive(true).
  button_->hide();
  connect(button_, &QPushButton::clicked, this, [this] { Run(); });
  ApplyLanguage(hooks_.language ? hooks_.language() : 0);
}

void SolveCheck::ApplyLanguage(int language) {
  if (action_) action_->setText(Qs(SolveTextOf(SolveText::CheckMenu, language)));
  if (button_) button_->setText(Qs(SolveTextOf(SolveText::CheckButton, language)));
}

void SolveCheck::SetActive(bool editorOpen) {
  if (button_) {
    button_->setVisible(editorOpen);
    button_->setEnabled(editorOpen);
  }
  if (action_) action_->setEnabled(editorOpen);
}

void SolveCheck::Run() {
  // Only inside the editor, and one check at a time.
  if (running_ || game_.play.inGame != InGameEditor) return;
  // Panel texts go into the cave set first, so the solver sees the latest edits.
  if (hooks_.storeFields) hooks_.storeFields();
  // Kept for Finish, which records the demo into this cave and level.
  cave_ = game_.play.caveNo;
  level_ = game_.play.levelNo;
  SolveBudget budget;
  budget.seconds = budgetSeconds_;
  // 512 << 20 bytes = 512 MiB.
  budget.memoryBytes = std::size_t{512} << 20;
  solver_.StartLevel(game_.caves, cave_, level_, budget);
  running_ = true;
  // Reset on each run, so an earlier cancel does not silence this one.
  cancelled_ = false;
  const int language = hooks_.language ? hooks_.language() : 0;
  progress_ = new QProgressDialog(window_);
  progress_->setObjectName("SolveCheckProgress");
  progress_->setWindowModality(Qt::WindowModal);  // no edits while the answer is pending
  progress_->setCancelButtonText(Qs(SolveTextOf(SolveText::Cancel, language)));
  // Tenths of a second: a 10 s budget gives 0..100.
  progress_->setRange(0, int(budgetSeconds_ * 10));
  progress_->setMinimumDuration(0);
  // The dialog neither closes nor resets itself at the maximum; Poll removes it when the solver
  // finishes.
  progress_->setAutoClose(false);
  progress_->setAutoReset(false);
  connect(progress_, &QProgressDialog::canceled, this, [this] { Cancel(); });
  // The first poll may already find the solver finished; it then removes the dialog and answers
  // before any show.
  Poll();
  // a look before the search may answer at once: the dialog is gone then, and the answer given
  if (!running_) return;
  progress_->show();
  poll_.start();
}

void SolveCheck::Cancel() {
  if (!running_) return;
  // a search that ended just before the click is not reported either: the user asked for no answer
  cancelled_ = true;
  solver_.Cancel();
  // Finishes at once if the solver has already stopped; otherwise the timer keeps polling.
  Poll();
}

void SolveCheck::Poll() {
  if (!running_) return;
  const SolveProgress p = solver_.Progress();
  if (progress_) {
    const int language = hooks_.language ? hooks_.language() : 0;
    // Elapsed time to one decimal, budget in whole seconds: 2.34 and 10.0 read as 2.3 and 10.
    progress_->setLabelText(Qs(SolveTextOf(SolveText::Searching, language))
                                .arg(p.seconds, 0, 'f', 1)
                                .arg(budgetSeconds_, 0, 'f', 0));
    // Capped at the maximum: 10.7 s gives 107, shown as 100.
    progress_->setValue(std::min(progress_->maximum(), int(p.seconds * 10)));
  }
  if (!solver_.Finished()) return;
  poll_.stop();
  // Cleared before Finish, so Running() is false while the answer is asked or told.
  running_ = false;
  if (progress_) {
    progress_->hide();
    // Deleted later, since Poll can run from inside this dialog's own canceled signal via Cancel.
    progress_->deleteLater();
    progress_ = nullptr;
  }
  Finish(solver_.Wait());
}

void SolveCheck::Finish(const SolveOutcome& outcome) {
  const int language = hooks_.language ? hooks_.language() : 0;
  if (outcome.status == SolveStatus::Cancelled || cancelled_) return;
  if (outcome.status != SolveStatus::Solved) {
    QString text = Qs(SolveTextOf(NoSolutionText(outcome), language));
    // Only the timed-out text takes the budget as an argument.
    if (outcome.status == SolveStatus::TimedOut) text = text.arg(budgetSeconds_, 0, 'f', 0);
    if (hooks_.tell) hooks_.tell(text);
    return;
  }
  const QString answer = Qs(SolveTextOf(SolveText::Solvable, language))
                             .arg(qsizetype(std::count_if(outcome.keys.begin(), outcome.keys.end(), [](char k) { return k != '.'; })))
                             .arg(outcome.seconds, 0, 'f', 1)
                             .arg(budgetSeconds_, 0, 'f', 0);
  const QString question = answer + "\n\n" + Qs(SolveTextOf(SolveText::AskStoreDemo, language));
  // No ask hook, or a no, stores nothing.
  if (!hooks_.ask || !hooks_.ask(question)) return;
  // the level may have been left meanwhile only through the dialog's window: it was modal
  BeginEditStep(game_, editor_);
  std::string why;
  // The caves are marked modified only when recording succeeded; the reason text in why is not
  // used.
  if (RecordDemoFromKeys(game_.caves, cave_, level_, outcome.keys, why)) game_.caveSet.cavesModified = 1;
  EndEditStep(game_, editor_);
  // Runs whether or not recording succeeded.
  if (hooks_.changed) hooks_.changed();
}

}  // namespace quarrion
