#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "tests/app/form_fixture.h"

namespace quarrion {
namespace {

using testing::FormTest;

// A key as a person's would go: to the open popup, else to the widget with the keyboard focus.
void PersonPresses(int key) {
  QWidget* target = QApplication::activePopupWidget();
  if (target == nullptr) target = QApplication::focusWidget();
  ASSERT_NE(target, nullptr) << "some widget has the keyboard";
  QKeyEvent down(QEvent::KeyPress, key, Qt::NoModifier);
  QKeyEvent up(QEvent::KeyRelease, key, Qt::NoModifier);
  QApplication::sendEvent(target, &down);
  QApplication::sendEvent(target, &up);
  QApplication::processEvents();
}

// A menu closed with one Esc gives the keyboard back to the game: the next Space leaves the
// intro instead of opening the menu again.
TEST_F(FormTest, SpaceActsOnTheGameAfterAMenuWasClosedWithOneEsc) {
  form_->show();
  QApplication::processEvents();
  QApplication::setActiveWindow(form_.get());
  form_->activateWindow();
  form_->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(QApplication::focusWidget(), form_.get());
  for (const char* name : {"GameMenu", "OptionsMenu"}) {
    SCOPED_TRACE(name);
    form_->menuBar()->setActiveAction(Menu(name)->menuAction());
    QApplication::processEvents();
    ASSERT_EQ(QApplication::activePopupWidget(), Menu(name)) << "the menu is open";
    PersonPresses(Qt::Key_Escape);
    ASSERT_EQ(QApplication::activePopupWidget(), nullptr) << "one Esc closes it";
    PersonPresses(Qt::Key_Space);
    EXPECT_EQ(QApplication::activePopupWidget(), nullptr) << "Space did not open the menu again";
    if (QWidget* popup = QApplication::activePopupWidget()) popup->close();
  }
  EXPECT_EQ(form_->Game().play.titleIntro, 0) << "the first Space left the intro";
  EXPECT_EQ(form_->Game().play.inGame, InGamePlay) << "the second started the game";
}

}  // namespace
}  // namespace quarrion
