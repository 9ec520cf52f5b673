// The records' side of the window: the Game menu's hall of fame, cave browser and replay items,
// and the session's records port. Every dialog the session asks for is opened by a queued call,
// after the frame tick or key that asked has returned, with the game's timers held meanwhile.
#pragma once
#include <QObject>
#include <functional>

#include "app/session/game_session.h"
#include "app/session/records_port.h"

class QAction;
class QDialog;
class QMenu;
class QWidget;

namespace quarrion {

class CaveBrowserDialog;

class RecordsWindow : public QObject, public RecordsPort {
 public:
  // The items go into the Game menu before the given action; pad: the input the browser polls.
  RecordsWindow(QWidget& window, GameSession& session, QMenu* gameMenu, QAction* before, Input& pad);
  ~RecordsWindow() override;

  void ShowRecordsNotice(const std::string& text) override;
  void ShowHallOfFame(const HallOfFameView& view) override;
  void ShowCaveBrowser() override;
  void WatchReplay(const Replay& replay) override;

  // The menu's "Open replay…": a file chooser, then the session reads it.
  void OpenReplayFile();
  // Tests and scripts see each dialog before it runs (to answer it); null: none.
  void SetDialogHook(std::function<void(QDialog&)> hook) { hook_ = std::move(hook); }

 private:
  void ApplyLanguage();
  // Runs the dialog modally with the game held, after the current event.
  void Later(std::function<void()> show);
  void Run(QDialog& dialog);

  QWidget& window_;
  GameSession& session_;
  Input& pad_;
  QAction* hall_ = nullptr;
  QAction* browser_ = nullptr;
  QAction* openReplay_ = nullptr;
  std::function<void(QDialog&)> hook_;
};

}  // namespace quarrion
