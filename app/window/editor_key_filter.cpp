#include "app/window/editor_key_filter.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include "app/platform/qt_media.h"

namespace quarrion {
namespace {

bool IsUndoKey(const QKeyEvent* key) { return key->matches(QKeySequence::Undo); }
bool IsRedoKey(const QKeyEvent* key) {
  const QKeyCombination chord = key->keyCombination();
  return key->matches(QKeySequence::Redo) || chord == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z) ||
         chord == QKeyCombination(Qt::CTRL, Qt::Key_Y);
}

}  // namespace

int ToolModifiers(Qt::KeyboardModifiers held) {
  int modifiers = 0;
  if (held & Qt::ControlModifier) modifiers |= kWithCtrl;
  if (held & Qt::ShiftModifier) modifiers |= kWithShift;
  if (held & Qt::AltModifier) modifiers |= kWithAlt;
  return modifiers;
}

EditorKeyFilter::EditorKeyFilter(QWidget& window, QWidget& client, ScreenWidget& screen, EditorPanelControls& panel,
                                 GameSession& session, std::function<void(QKeyEvent*)> keyPress)
    : QObject(&window),
      window_(window),
      client_(client),
      screen_(screen),
      panel_(panel),
      session_(session),
      keyPress_(std::move(keyPress)) {
  for (QWidget* control : panel_.KeyForwarding()) control->installEventFilter(this);
  for (QLineEdit* edit : panel_.Edits())
    if (!panel_.ForwardsKeys(edit)) edit->installEventFilter(this);
  panel_.DemoRadio()->installEventFilter(this);
  client_.installEventFilter(this);
  screen_.installEventFilter(this);
  window_.installEventFilter(this);  // the T key asks about a level without exits first
}

void EditorKeyFilter::Remove() {
  window_.removeEventFilter(this);
  screen_.removeEventFilter(this);
  client_.removeEventFilter(this);
  for (const auto& [name, control] : panel_.Controls()) control->removeEventFilter(this);
}

bool EditorKeyFilter::eventFilter(QObject* watched, QEvent* event) {
  if (watched == panel_.DemoRadio()) {
    // the indicator only shows the cave's demo: any touch sends the focus on
    switch (event->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonRelease:
      case QEvent::MouseButtonDblClick:
      case QEvent::KeyPress:
      case QEvent::FocusIn:
        panel_.TestCaveButton()->setFocus();
        return true;
      default:
        return false;
    }
  }
  if (watched == &screen_) return SurfaceEvent(event);
  auto* edit = qobject_cast<QLineEdit*>(watched);
  if (edit != nullptr && event->type() == QEvent::ShortcutOverride) {
    // an edit would take Ctrl+Z for its own text; the editor's history is what it means here
    auto* key = static_cast<QKeyEvent*>(event);
    if (!IsUndoKey(key) && !IsRedoKey(key)) return false;
    event->accept();  // so the key comes to the edit, where it is handed on below
    return true;
  }
  if (event->type() != QEvent::KeyPress) return false;
  // a key a panel control leaves unused stops at the client area: the forwarding controls have
  // handed it to the window already, and the others keep their keys to themselves
  if (watched == &client_) return true;
  auto* key = static_cast<QKeyEvent*>(event);
  if (edit != nullptr && (IsUndoKey(key) || IsRedoKey(key))) {
    if (IsUndoKey(key)) session_.EditorUndo();
    else session_.EditorRedo();
    return true;
  }
  const bool forwards = panel_.ForwardsKeys(watched);
  if ((watched == &window_ || forwards) && !ExitsConfirmedForKey(key)) return true;
  if (watched == &window_) return false;  // the window's own handler takes it
  if (forwards) keyPress_(key);
  // only digits are typed: a command letter or an editor key acts, and is not left in the number
  const QString text = key->text();
  const bool printable = !text.isEmpty() && text.at(0).isPrint();
  return edit != nullptr && printable && !text.at(0).isDigit();
}

bool EditorKeyFilter::SurfaceEvent(QEvent* event) {
  if (session_.Game().play.inGame != InGameEditor) return false;
  switch (event->type()) {
    case QEvent::MouseButtonDblClick: {
      // the second press of a double click is a press like any other in the editor
      auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint p = screen_.ToSurface(mouse->position().toPoint());
      screen_.window()->setFocus(Qt::MouseFocusReason);
      session_.EditorMouseDownWith(ButtonNumber(mouse->button()), p.x(), p.y(), ToolModifiers(mouse->modifiers()));
      return true;
    }
    case QEvent::Leave:
      session_.MouseLeftSurface();
      return false;
    default:
      return false;
  }
}

bool EditorKeyFilter::ExitsConfirmedForKey(const QKeyEvent* key) {
  if (key->key() != Qt::Key_T) return true;
  return session_.ExitsConfirmedForKey(key->isAutoRepeat());
}

}  // namespace quarrion
