// SPDX-License-Identifier: GPL-3.0-or-later
// The Controls and Volumes dialogs on the offscreen platform: a key and a pad button captured, a
// conflict refused and shown, reset; the sliders heard at once and put back by Cancel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <cstdlib>
#include <vector>

#include "app/window/controls_form.h"
#include "app/window/volume_form.h"
#include "tests/app/qt_application.h"

namespace quarrion {
namespace {

void Press(QWidget* to, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent down(QEvent::KeyPress, key, modifiers);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers);
  QApplication::sendEvent(to, &down);
  QApplication::sendEvent(to, &up);
}

class ComfortDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override { testing_support::EnsureQtApplication(); }
};

TEST_F(ComfortDialogsTest, ControlsDialogCapturesAKeyRefusesAConflictAndResets) {
  PadButton held = PadButton::None;
  ControlsForm form(nullptr, 0, DefaultControls(), [&held] { return held; }, PadFamily::Xbox);
  form.show();
  EXPECT_EQ(form.KeyButton(PlayAction::Up, 0)->text(), "K");
  EXPECT_EQ(form.PadButtonOf(PlayAction::Fire)->text(), "South (A)");

  form.KeyButton(PlayAction::Up, 0)->click();
  ASSERT_TRUE(form.Capturing());
  // the key goes to whatever has the focus; the dialog takes it before any button or shortcut
  Press(form.ResetButton(), Qt::Key_W);
  EXPECT_FALSE(form.Capturing());
  EXPECT_EQ(form.Bindings()[PlayAction::Up].keys[0], 'W');
  EXPECT_EQ(form.KeyButton(PlayAction::Up, 0)->text(), "W");

  form.KeyButton(PlayAction::Fire, 0)->click();
  Press(&form, Qt::Key_J);
  EXPECT_EQ(form.Bindings()[PlayAction::Fire].keys[0], 'Z') << "J is Down's: refused";
  EXPECT_TRUE(form.Status().contains("J") && form.Status().contains("Down")) << form.Status().toStdString();
  form.KeyButton(PlayAction::Fire, 0)->click();
  Press(&form, Qt::Key_Q);
  EXPECT_EQ(form.Bindings()[PlayAction::Fire].keys[0], 'Z') << "Q stops the game";
  EXPECT_TRUE(form.Status().contains("command")) << form.Status().toStdString();
  // Esc is a key to bind like any other while one is awaited, not the dialog's cancel
  form.KeyButton(PlayAction::Hint, 1)->click();
  Press(&form, Qt::Key_Escape);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.Bindings()[PlayAction::Hint].keys[1], kNoKey) << "Esc restarts the cave";

  // a pad button: one held when the wait starts counts only after it is let go
  held = PadButton::North;
  form.PadButtonOf(PlayAction::Hint)->click();
  form.PollPad();
  EXPECT_TRUE(form.Capturing());
  held = PadButton::None;
  form.PollPad();
  held = PadButton::North;
  form.PollPad();
  EXPECT_EQ(form.Bindings()[PlayAction::Hint].pad, PadButton::North);
  EXPECT_EQ(form.PadButtonOf(PlayAction::Hint)->text(), "North (Y)");

  form.KeyButton(PlayAction::Rewind, 0)->click();
  form.ClearButton()->click();
  EXPECT_EQ(form.Bindings()[PlayAction::Rewind].keys[0], kNoKey);

  form.ResetButton()->click();
  EXPECT_EQ(form.Bindings(), DefaultControls());
  EXPECT_EQ(form.KeyButton(PlayAction::Up, 0)->text(), "K");
}

TEST_F(ComfortDialogsTest, ControlsDialogSpeaksEachLanguage) {
  const char* folder = std::getenv("QUARRION_SCREENSHOT_DIR");  // set to look at the dialogs
  const char* hints[] = {"Hint", "Tipp", "Podpowiedź"};
  for (int language = 0; language < 3; ++language) {
    ControlsForm form(nullptr, language, DefaultControls(), nullptr, PadFamily::PlayStation);
    form.show();
    bool found = false;
    for (const QLabel* label : form.findChildren<QLabel*>()) found = found || label->text() == QString::fromUtf8(hints[language]);
    EXPECT_TRUE(found) << language;
    EXPECT_EQ(ControlsForm::KeyText('8' | kKeypadBit, language).contains("8"), true);
    if (folder != nullptr) form.grab().save(QString("%1/controls-%2.png").arg(folder).arg(language));
  }
}

TEST_F(ComfortDialogsTest, VolumeSlidersAreHeardAtOnceAndCancelPutsTheOldLevelsBack) {
  std::vector<Volumes> heard;
  {
    VolumeForm form(nullptr, 1, Volumes{80, 150}, [&heard](Volumes v) { heard.push_back(v); });
    EXPECT_EQ(form.Levels(), (Volumes{80, 100})) << "clamped";
    form.EffectsSlider()->setValue(40);
    form.MusicSlider()->setValue(0);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard.back(), (Volumes{0, 40}));
    form.reject();
    EXPECT_EQ(heard.back(), (Volumes{80, 100}));
  }
  heard.clear();
  VolumeForm form(nullptr, 2, Volumes{50, 50}, [&heard](Volumes v) { heard.push_back(v); });
  form.EffectsSlider()->setValue(25);
  form.accept();
  EXPECT_EQ(form.Levels(), (Volumes{50, 25}));
  EXPECT_EQ(heard.back(), (Volumes{50, 25}));
}

}  // namespace
}  // namespace quarrion
