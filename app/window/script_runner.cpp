// The script runner: keys, menu commands, dialog answers and screenshots played into the window
// from the environment, so the game can be looked at and shaken without a person.
#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeySequence>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPointer>
#include <QProcessEnvironment>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <memory>

#include "app/window/script_runner.h"

#include "app/window/quarrion_form.h"

namespace quarrion {
namespace {

// Says on stderr that a step found nothing to act on, so a test can tell a dialog never came.
void Complain(const QString& step, const char* why) {
  qWarning("quarrion script: %s: %s", qUtf8Printable(step), why);
}

QDialog* FrontDialog() { return qobject_cast<QDialog*>(QApplication::activeModalWidget()); }

// The widget a person's keys would reach now: an open popup menu, else the focus in the dialog
// in front; nullptr when the window itself has them.
QWidget* KeyTargetInFront() {
  if (QWidget* popup = QApplication::activePopupWidget()) return popup;
  QWidget* front = QApplication::activeModalWidget();
  if (front == nullptr) return nullptr;
  QWidget* focus = front->focusWidget();
  return focus != nullptr ? focus : front;
}

// yes, no, cancel and ok press that button of a message box; any other dialog takes yes and ok
// as accepted, no and cancel as rejected, and a file dialog takes anything else as a file name.
bool AnswerFront(const QString& answer) {
  QDialog* front = FrontDialog();
  if (front == nullptr) return false;
  const bool word = answer == "yes" || answer == "no" || answer == "cancel" || answer == "ok";
  if (auto* box = qobject_cast<QMessageBox*>(front)) {
    const QMessageBox::StandardButton which = answer == "yes"      ? QMessageBox::Yes
                                              : answer == "no"     ? QMessageBox::No
                                              : answer == "cancel" ? QMessageBox::Cancel
                                              : answer == "ok"     ? QMessageBox::Ok
                                                                   : QMessageBox::NoButton;
    QAbstractButton* button = word ? box->button(which) : nullptr;
    if (button == nullptr) return false;
    button->click();
    return true;
  }
  if (word) {
    if (answer == "yes" || answer == "ok") front->accept();
    else front->reject();
    return true;
  }
  auto* files = qobject_cast<QFileDialog*>(front);
  if (files == nullptr) return false;
  files->selectFile(answer);
  static_cast<QDialog*>(files)->accept();  // a missing file or one to overwrite asks again, in a box of its own
  return true;
}

// Closes the popup or dialog in front; false when there is none.
bool CloseFront() {
  if (QWidget* popup = QApplication::activePopupWidget()) {
    popup->close();
    return true;
  }
  QPointer<QWidget> front = QApplication::activeModalWidget();
  if (front.isNull()) return false;
  front->close();
  // a message box without an escape button ignores a close; rejecting still ends it
  if (auto* dialog = qobject_cast<QDialog*>(front.data()); dialog != nullptr && dialog->isVisible()) dialog->reject();
  return true;
}

// Ends the program whatever stands in the way: every question asked on the way out is answered
// no (a script never saves the player's caves unasked) and any other dialog or popup is closed.
void QuitAnsweringEverything() {
  constexpr int kQuitTicks = 500;  // ten seconds of answers and closes
  auto* ticker = new QTimer(qApp);
  auto inQuit = std::make_shared<bool>(false);
  auto ticks = std::make_shared<int>(0);
  const auto tick = [inQuit, ticks] {
    // a dialog that will not go ends the loops all the same, and says so: the run must end
    if (++*ticks == kQuitTicks) {
      const QWidget* front = QApplication::activeModalWidget();
      qWarning("quarrion script: quit: %s would not close",
               front != nullptr ? front->metaObject()->className() : "the window");
      QCoreApplication::exit(0);
      return;
    }
    if (QApplication::activePopupWidget() != nullptr || QApplication::activeModalWidget() != nullptr) {
      auto* box = qobject_cast<QMessageBox*>(FrontDialog());
      QAbstractButton* no = box != nullptr ? box->button(QMessageBox::No) : nullptr;
      if (no != nullptr) no->click();
      else CloseFront();
      return;
    }
    if (*inQuit) return;  // the close it sent is still being answered, further down the stack
    *inQuit = true;
    // posted, not called: a question the close asks runs a loop inside this call, and a timer
    // never fires again while its own timeout is still running
    QTimer::singleShot(0, qApp, [inQuit] {
      QApplication::quit();
      *inQuit = false;
    });
  };
  QObject::connect(ticker, &QTimer::timeout, ticker, tick);
  ticker->start(20);
  QTimer::singleShot(0, ticker, tick);
}

}  // namespace

// QUARRION_SCRIPT="wait 3000; key Space; hold Right; wait 800; release Right; shot /tmp/a.png; quit"
// Also: "menu OBJECTNAME" as if clicked; "screen FILE" for the whole display; "maximize" and
// "resize W H" for the window; in the editor "click X Y", "drag X Y X2 Y2" and "point X Y" in
// surface pixels, with "ctrl", "shift", "alt", "right" or "middle" after them. For the dialog in
// front: "answer yes|no|cancel|ok" (a message box's button; other dialogs take yes and ok as
// accepted, no and cancel as rejected) or "answer FILE" in a file dialog, and "close" (a popup
// too). Keys go where a person's would: to the dialog or popup in front, else to the window;
// menus, clicks and points are dropped while a dialog is open. After "quit" every question is
// answered no and every other dialog closed, so a run always ends.
void RunScript(TQuarrionForm& form) {
  const QString script = QProcessEnvironment::systemEnvironment().value("QUARRION_SCRIPT");
  if (script.isEmpty()) return;
  // a native dialog is no widget of ours, and a script could neither see it nor answer it
  QApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
  // a virtual display has no window manager to make the window active
  QTimer::singleShot(0, &form, [&form] { form.ActivateForScript(); });
  auto steps = std::make_shared<QStringList>(script.split(';', Qt::SkipEmptyParts));
  auto next = std::make_shared<std::function<void()>>();
  // the step holds itself only weakly, through the timer that calls it: a strong hold would be a
  // cycle that outlives the script
  std::weak_ptr<std::function<void()>> self = next;
  *next = [&form, steps, self] {
    const auto step = self.lock();
    if (!step) return;
    // a step that may open a dialog runs from the event loop with the rest of the script queued
    // behind it, so the rest runs inside the dialog's own loop instead of waiting for it to end
    const auto thenRest = [&form, step](std::function<void()> act) {
      QTimer::singleShot(0, &form, std::move(act));
      QTimer::singleShot(0, &form, [step] { (*step)(); });
    };
    while (!steps->isEmpty()) {
      const QString line = steps->takeFirst().trimmed();
      const QStringList words = line.split(' ', Qt::SkipEmptyParts);
      if (words.isEmpty()) continue;
      const QString verb = words[0];
      const QString arg = words.size() > 1 ? words[1] : QString();
      if (verb == "wait") {
        QTimer::singleShot(arg.toInt(), &form, [step] { (*step)(); });
        return;
      }
      if (verb == "quit") {
        QuitAnsweringEverything();
        return;
      }
      if (verb == "shot") {
        form.grab().save(arg);
        continue;
      }
      if (verb == "screen") {  // the whole display, dialogs included
        if (QScreen* display = QGuiApplication::primaryScreen()) display->grabWindow(0).save(arg);
        continue;
      }
      if (verb == "maximize") {
        form.showMaximized();
        continue;
      }
      if (verb == "resize" && words.size() > 2) {
        form.resize(arg.toInt(), words[2].toInt());
        continue;
      }
      if (verb == "answer") {
        thenRest([line, arg] {
          if (!AnswerFront(arg)) Complain(line, "no dialog in front takes that answer");
        });
        return;
      }
      if (verb == "close") {
        thenRest([line] {
          if (!CloseFront()) Complain(line, "nothing in front to close");
        });
        return;
      }
      // the window behind a dialog takes no commands from a person, nor from a script
      const auto windowStep = [thenRest, line](std::function<void()> act) {
        thenRest([line, act = std::move(act)] {
          if (QWidget* front = QApplication::activeModalWidget()) {
            qWarning("quarrion script: %s: %s %s is in front", qUtf8Printable(line), front->metaObject()->className(),
                     qUtf8Printable(front->objectName()));
            return;
          }
          act();
        });
      };
      if (verb == "menu") {  // a menu command by its object name, as if clicked
        QAction* found = form.MenuAction(arg.toStdString());
        if (found == nullptr) {
          Complain(line, "no such menu command");
          continue;
        }
        windowStep([action = QPointer<QAction>(found)] {
          if (action) action->trigger();
        });
        return;
      }
      // "ctrl", "shift" and "alt" after the points hold those keys; "right" and "middle" pick the button
      int modifiers = 0;
      int button = 1;
      for (const QString& word : words) {
        modifiers |= (word == "ctrl" ? kWithCtrl : 0) | (word == "shift" ? kWithShift : 0) |
                     (word == "alt" ? kWithAlt : 0);
        if (word == "right") button = 2;
        if (word == "middle") button = 3;
      }
      if (verb == "click" && words.size() >= 3) {  // an editor click at surface pixels
        const int x = arg.toInt();
        const int y = words[2].toInt();
        windowStep([&form, x, y, button, modifiers] {
          form.EditorMouseDownWith(button, x, y, modifiers);
          form.Session().EditorMouseUp(button, x, y);
        });
        return;
      }
      if (verb == "drag" && words.size() >= 5) {  // pressed at the first point, moved to the second, let go
        const QPoint from(arg.toInt(), words[2].toInt());
        const QPoint to(words[3].toInt(), words[4].toInt());
        windowStep([&form, from, to, button, modifiers] {
          form.EditorMouseDownWith(button, from.x(), from.y(), modifiers);
          constexpr int kMoves = 4;  // a hand passes cells on the way
          for (int i = 1; i <= kMoves; ++i) {
            const QPoint at = from + (to - from) * i / kMoves;
            form.Session().EditorMouseMove(1 << (button - 1), at.x(), at.y());
          }
          form.Session().EditorMouseUp(button, to.x(), to.y());
        });
        return;
      }
      if (verb == "point" && words.size() >= 3) {  // the mouse moved over the editor's surface
        const int x = arg.toInt();
        const int y = words[2].toInt();
        windowStep([&form, x, y] { form.Session().EditorMouseMove(0, x, y); });
        return;
      }
      const QKeySequence sequence = QKeySequence::fromString(arg);
      if (sequence.isEmpty() || (verb != "key" && verb != "hold" && verb != "release")) {
        Complain(line, "not understood");
        continue;
      }
      const int key = sequence[0].key();
      const Qt::KeyboardModifiers held = sequence[0].keyboardModifiers();
      const bool press = verb != "release";
      const bool release = verb != "hold";
      thenRest([&form, key, held, press, release] {
        if (QPointer<QWidget> target = KeyTargetInFront()) {
          QKeyEvent down(QEvent::KeyPress, key, held);
          QKeyEvent up(QEvent::KeyRelease, key, held);
          if (press) QApplication::sendEvent(target, &down);
          if (release && target) QApplication::sendEvent(target, &up);
          return;
        }
        QKeyEvent down(QEvent::KeyPress, key, held);
        QKeyEvent up(QEvent::KeyRelease, key, held);
        if (press) QApplication::sendEvent(&form, &down);
        if (release) QApplication::sendEvent(&form, &up);
      });
      return;
    }
  };
  QTimer::singleShot(0, &form, [next] { (*next)(); });
}

}  // namespace quarrion
