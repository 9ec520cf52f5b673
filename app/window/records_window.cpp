/*
 * Puts the hall of fame, cave browser and open-replay items into the Game menu and answers the
 * session as its records port. Each Show call from the session captures its data by value and
 * queues a lambda through Later. When the lambda runs, it builds the dialog, and Run stops the
 * session's timers around the modal exec. Results go back into the session: a player name, a level
 * to start, or a stored run to watch. Watching a run queues a second dialog, the replay viewer.
 * Menu texts are re-read from the session's language every time the Game menu opens.
 */
#include "app/window/records_window.h"

#include <QAction>
#include <QFileDialog>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>

#include "app/platform/qt_text.h"
#include "app/records/set_identity.h"
#include "app/session/session_records.h"
#include "app/texts/records_window_texts.h"
#include "app/window/cave_browser_dialog.h"
#include "app/window/hall_of_fame_dialog.h"
#include "app/window/replay_viewer.h"

namespace quarrion {

// Registration with the session comes last, so the session reaches this port only after all three
// actions exist and have their texts.
RecordsWindow::RecordsWindow(QWidget& window, GameSession& session, QMenu* gameMenu, QAction* before, Input& pad)
    : QObject(&window), window_(window), session_(session), pad_(pad) {
  hall_ = new QAction(gameMenu);
  hall_->setObjectName("GameMenu_HallOfFame");
  browser_ = new QAction(gameMenu);
  browser_->setObjectName("GameMenu_CaveBrowser");
  openReplay_ = new QAction(gameMenu);
  openReplay_->setObjectName("GameMenu_OpenReplay");
  // Each action is inserted directly before `before`, so they appear in the order hall, browser,
  // open replay, just above that action.
  for (QAction* action : {hall_, browser_, openReplay_}) gameMenu->insertAction(before, action);
  connect(hall_, &QAction::triggered, this, [this] { session_.ShowHallOfFame(); });
  connect(browser_, &QAction::triggered, this, [this] { session_.ShowCaveBrowser(); });
  connect(openReplay_, &QAction::triggered, this, [this] { OpenReplayFile(); });
  // Texts are refreshed on every opening of the menu, so a language change appears without any
  // extra call from the session.
  connect(gameMenu, &QMenu::aboutToShow, this, [this] { ApplyLanguage(); });
  ApplyLanguage();
  session_.SetRecordsPort(this);
}

// The window ends the session before its children: the port is never called after this.
RecordsWindow::~RecordsWindow() = default;

void RecordsWindow::ApplyLanguage() {
  const int language = session_.Settings().language;
  hall_->setText(Qs(RecordsTextOf(RecordsText::HallMenu, language)));
  browser_->setText(Qs(RecordsTextOf(RecordsText::BrowserMenu, language)));
  openReplay_->setText(Qs(RecordsTextOf(RecordsText::OpenReplayMenu, language)));
}

// A zero-delay single shot runs after control returns to the event loop; because it has `this` as
// its context, Qt drops the call if this object is destroyed first.
void RecordsWindow::Later(std::function<void()> show) { QTimer::singleShot(0, this, std::move(show)); }

// Timers go off before the hook sees the dialog and come back on once exec returns, whether the
// dialog was accepted or rejected.
void RecordsWindow::Run(QDialog& dialog) {
  session_.SetTimersEnabled(false);
  if (hook_) hook_(dialog);
  dialog.exec();
  session_.SetTimersEnabled(true);
}

void RecordsWindow::ShowRecordsNotice(const std::string& text) {
  // The text is copied into the lambda because the call runs later, after the caller's string may
  // be gone.
  Later([this, text] {
    QMessageBox box(QMessageBox::Information, "Quarrion", Qs(text), QMessageBox::Ok, &window_);
    box.setObjectName("RecordsNotice");
    Run(box);
  });
}

void RecordsWindow::ShowHallOfFame(const HallOfFameView& view) {
  // The view is copied for the same reason, so askName and offeredName are still there when the
  // dialog closes.
  Later([this, view] {
    HallOfFameDialog dialog(&window_, view);
    Run(dialog);
    // the question is answered once, whichever way the dialog is left: the offered name stands
    if (view.askName) session_.SetPlayerName(dialog.Name().empty() ? view.offeredName : dialog.Name());
  });
}

void RecordsWindow::ShowCaveBrowser() {
  Later([this] {
    CaveBrowserDialog dialog(&window_, session_.Game().caves, session_.Names(), session_.BestsOfSet(), session_.Pars(),
                             session_.Settings().language, &pad_);
    Run(dialog);
    BrowserLevel chosen;
    // Leaving the browser without a choice does nothing further.
    if (!dialog.Chosen(chosen)) return;
    if (!dialog.WatchChosen()) {
      session_.StartLevel(chosen.cave, chosen.level);
      return;
    }
    // Without records nothing can be watched, so the request ends quietly; the same happens when
    // no best run or stored replay is found.
    if (SessionRecords* records = session_.Records()) {
      // Stored runs are looked up by the hash of the current cave set, so a run is found only for
      // the set that is loaded now.
      const uint64_t set = IdentityOfSet(session_.Game().caves).hash;
      // WatchReplay queues a second call, so the viewer opens after this browser lambda has
      // returned.
      if (const std::optional<int64_t> run = BestRunOf(records->Writer(), set, chosen.cave, chosen.level))
        if (const std::optional<Replay> replay = session_.ReplayOfStoredRun(*run)) WatchReplay(*replay);
    }
  });
}

void RecordsWindow::WatchReplay(const Replay& replay) {
  Later([this, replay] {
    ReplayViewer viewer(&window_, replay, session_.Game(), session_.MediaParts(), session_.ZoomInForce(),
                        session_.Settings().language);
    Run(viewer);
  });
}

// The chooser runs right away, without Later and without holding the timers; a cancelled chooser
// returns an empty path, and then nothing is opened.
void RecordsWindow::OpenReplayFile() {
  const int language = session_.Settings().language;
  const QString path = QFileDialog::getOpenFileName(&window_, Qs(RecordsTextOf(RecordsText::OpenReplayMenu, language)),
                                                    QString(), Qs(RecordsTextOf(RecordsText::ReplayFiles, language)));
  if (!path.isEmpty()) session_.OpenReplay(path.toStdString());
}

}  // namespace quarrion
