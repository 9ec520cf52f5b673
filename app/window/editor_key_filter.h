// The editor's keys and mouse events that the widgets would otherwise keep: undo and redo from
// any panel edit, the keys the panel's buttons hand on to the window, only digits typed into a
// number, the question before T tests a level without exits, the Demo indicator that only shows,
// and the surface's double click and leave.
#pragma once
#include <QObject>
#include <functional>

#include "app/window/editor_panel.h"
#include "app/session/game_session.h"

class QKeyEvent;

namespace quarrion {

class ScreenWidget;

class EditorKeyFilter : public QObject {
 public:
  // window receives the handed-on keys through keyPress; client holds the surface and the panel.
  EditorKeyFilter(QWidget& window, QWidget& client, ScreenWidget& screen, EditorPanelControls& panel,
                  GameSession& session, std::function<void(QKeyEvent*)> keyPress);
  // Before the window goes: its widgets' last events must not reach a half-destroyed filter.
  void Remove();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool SurfaceEvent(QEvent* event);
  bool ExitsConfirmedForKey(const QKeyEvent* key);

  QWidget& window_;
  QWidget& client_;
  ScreenWidget& screen_;
  EditorPanelControls& panel_;
  GameSession& session_;
  std::function<void(QKeyEvent*)> keyPress_;
};

}  // namespace quarrion
