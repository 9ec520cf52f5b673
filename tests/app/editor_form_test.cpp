/*
 * Exercises the caves editor through the main window: entering it, the panel's layout and
 * translations, its confirmation questions, undo and redo, the advanced dialog, mouse painting,
 * keys in the panel's edits, a test run and leaving. Every test starts by triggering
 * GameMenu_CavesEditor, then works the window through the EditorFormTest fixture's helpers, which
 * fire menu actions by name and read panel captions, cells and controls. The fixture's questions_
 * collects each confirmation asked and answer_ sets its reply. saveAnswer_ and saveQuestions_ do
 * the same for the save question asked on leaving.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimer>
#include <vector>

#include "app/window/editor_panel.h"
#include "app/texts/texts.h"
#include "core/game_phases.h"
#include "tests/app/editor_form_fixture.h"

namespace quarrion {
namespace {

using testing::EditorFormTest;
using testing::Question;

// A panel control's object name with the rectangle it must occupy inside the central widget.
struct Place {
  const char* name;
  int x, y, width, height;
};
// The test checks that each of these names exists, sits exactly at this rectangle and is visible
// once the editor is open.
constexpr Place kPlaces[] = {
    {"Editor_Edit_CaveTime", 76, 474, 30, 17},   {"Editor_UpDown_CaveTime", 106, 474, 33, 17},
    {"Editor_Edit_MagicTime", 76, 492, 30, 17},  {"Editor_UpDown_MagicTime", 106, 492, 32, 17},
    {"Editor_Edit_AmoebaTime", 76, 510, 30, 17}, {"Editor_UpDown_AmoebaTime", 106, 510, 32, 17},
    {"Editor_Edit_Diamonds", 200, 474, 30, 17},  {"Editor_UpDown_Diamonds", 230, 474, 32, 17},
    {"Editor_Edit_Value", 200, 492, 30, 17},     {"Editor_UpDown_Value", 230, 492, 32, 17},
    {"Editor_Edit_Bonus", 200, 510, 30, 17},     {"Editor_UpDown_Bonus", 230, 510, 32, 17},
    {"Editor_Button_IncCave", 268, 474, 69, 25}, {"Editor_Button_DecCave", 268, 502, 69, 25},
    {"Editor_Label_CaveLevel", 339, 472, 59, 40}, {"DRadio", 346, 512, 53, 13},
    {"Editor_Button_IncLevel", 400, 474, 69, 25}, {"Editor_Button_DecLevel", 400, 502, 69, 25},
    {"Editor_Button_TestCave", 400, 445, 57, 23}, {"Editor_Button_Copy", 460, 445, 55, 23},
    {"Editor_Button_Paste", 515, 445, 55, 23},   {"Editor_Button_Random", 476, 474, 77, 25},
    {"Editor_Button_ClearCave", 476, 502, 77, 25}, {"RandElement0", 564, 486, 30, 16},
    {"RandElement_UpDown0", 594, 486, 14, 16},   {"RandElement1", 620, 486, 30, 16},
    {"RandElement_UpDown1", 650, 486, 14, 16},   {"RandElement4", 752, 486, 30, 16},
    {"RandElement_UpDown4", 782, 486, 14, 16},   {"Editor_Button_Advanced", 570, 502, 95, 25},
    {"RandElement_Label0", 564, 472, 44, 14},    {"RandElement_Label4", 752, 472, 44, 14},
    {"Editor_Button_GenerateCave", 670, 502, 127, 25},
};

TEST_F(EditorFormTest, OpensWithThePanelInPlaceAndTheEditorsMenus) {
  // Checked before the window is shown and before the editor is entered, so the panel starts out
  // hidden.
  EXPECT_FALSE(Control("Editor_Button_TestCave")->isVisible());
  // Shown first, since Qt reports isVisible as false for every widget of a window that is not
  // shown.
  form_->show();
  Trigger("GameMenu_CavesEditor");
  EXPECT_EQ(form_->Game().play.inGame, 2);
  EXPECT_EQ(form_->Game().play.editorActive, 1);
  // The drawing surface is 472 rows tall, so the remaining 546 − 472 = 74 rows hold the panel.
  EXPECT_EQ(form_->centralWidget()->size(), QSize(800, 546));  // the cursor line below the panel
  EXPECT_EQ(form_->findChild<QWidget*>("DXDraw")->geometry(), QRect(0, 0, 800, 472));
  for (const Place& place : kPlaces) {
    QWidget* control = Control(place.name);
    // ASSERT ends the test on a missing name before the null pointer is used on the next line.
    ASSERT_NE(control, nullptr) << place.name;
    EXPECT_EQ(control->geometry(), QRect(place.x, place.y, place.width, place.height)) << place.name;
    EXPECT_TRUE(control->isVisible()) << place.name;
  }
  EXPECT_EQ(Menu("GameMenu")->title(), QString("Editor"));
  EXPECT_EQ(Caption("GameMenu_Exit"), QString("Exit Editor"));
  // Items that make no sense while editing are hidden.
  for (const char* hidden : {"GameMenu_LoadGame", "GameMenu_Start", "GameMenu_Stop", "GameMenu_CavesEditor", "FullScreen"})
    EXPECT_FALSE(form_->findChild<QAction*>(hidden)->isVisible()) << hidden;
  // The cave set file commands must be both visible and usable in the editor.
  for (const char* shown : {"GameMenu_New", "GameMenu_LoadCaves", "GameMenu_SaveCaves", "GameMenu_SaveCavesAs"}) {
    EXPECT_TRUE(form_->findChild<QAction*>(shown)->isVisible()) << shown;
    EXPECT_TRUE(form_->findChild<QAction*>(shown)->isEnabled()) << shown;
  }
  EXPECT_FALSE(Menu("Menu_Zoom")->menuAction()->isVisible());
  EXPECT_TRUE(Menu("EditMenu")->menuAction()->isVisible());
  // The caption names cave and level: cave 0, level 0 reads A/1, and stepping to caveNo 1 later
  // reads B/1.
  EXPECT_EQ(PanelCaption("Editor_Label_CaveLevel"), QString("A/1"));
  // The edit is filled from cave 0, level 0's stored property.
  EXPECT_EQ(qobject_cast<QLineEdit*>(Control("Editor_Edit_CaveTime"))->text(),
            QString::number(form_->Game().caves.PropertyAt(0, 0, PropCaveTime)));
}

TEST_F(EditorFormTest, ThePanelSpeaksEachLanguage) {
  Trigger("GameMenu_CavesEditor");
  // The array index doubles as the language number passed to Text, so English is 0, Deutsch 1 and
  // Polski 2.
  const char* languages[3] = {"OptionsMenu_Language_English", "OptionsMenu_Language_Deutsch", "OptionsMenu_Language_Polski"};
  struct Labelled {
    const char* name;
    int entry;
  };
  // Each panel caption paired with the text table entry it must show.
  const Labelled labelled[] = {{"Editor_Label_CaveTime", 21},  {"Editor_Label_MagicTime", 22},  {"Editor_Label_AmoebaTime", 23},
                               {"Editor_Label_Diamonds", 24},  {"Editor_Label_Value", 25},      {"Editor_Button_Advanced", 26},
                               {"Editor_Button_Random", 27},   {"Editor_Button_TestCave", 28},  {"Editor_Button_DecCave", 29},
                               {"Editor_Button_IncCave", 30},  {"Editor_Button_DecLevel", 31},  {"Editor_Button_IncLevel", 32},
                               {"Editor_Button_GenerateCave", 57}, {"Editor_Button_Copy", 58},  {"Editor_Button_Paste", 60},
                               {"Editor_Button_ClearCave", 67}};
  for (int language = 0; language < 3; ++language) {
    Trigger(languages[language]);
    for (const Labelled& l : labelled)
      EXPECT_EQ(PanelCaption(l.name), QString::fromStdString(Text(l.entry, language))) << l.name << " " << language;
    // Tooltips are translated too, not only captions.
    EXPECT_EQ(Control("Editor_Button_Copy")->toolTip(), QString::fromStdString(Text(59, language)));
    EXPECT_EQ(Control("RandElement0")->toolTip(), QString::fromStdString(Text(62, language)));
    EXPECT_EQ(PanelCaption("Editor_Label_Bonus"), QString("Bonus"));  // the same in every language
    // Like Bonus, the Demo caption stays the same in every language.
    EXPECT_EQ(PanelCaption("DRadio"), QString("Demo"));
  }
  // The loop ends on Polski, which stays in force, so the edit menu and its undo item carry Polish
  // text as well.
  EXPECT_EQ(PanelCaption("Editor_Label_CaveTime"), QString("Czas"));
  EXPECT_EQ(Menu("EditMenu")->title(), QString::fromUtf8("Edycja"));
  EXPECT_EQ(form_->findChild<QAction*>("EditMenu_Undo")->text(), QString("Cofnij"));
}

TEST_F(EditorFormTest, PasteClearAndGenerateAskTheirQuestions) {
  Trigger("OptionsMenu_Language_Deutsch");
  Trigger("GameMenu_CavesEditor");
  // With the clipboard still empty, Paste returns without a question.
  form_->Session().ClickPanelButton("Editor_Button_Paste");
  EXPECT_TRUE(questions_.empty());  // nothing copied: nothing asked
  form_->Session().ClickPanelButton("Editor_Button_Copy");
  // Every question below is declined, so none of the three buttons may change the set.
  answer_ = false;
  form_->Session().ClickPanelButton("Editor_Button_Paste");
  form_->Session().ClickPanelButton("Editor_Button_ClearCave");
  form_->Session().ClickPanelButton("Editor_Button_GenerateCave");
  // The three questions come in click order, in German, and keep their trailing spaces.
  ASSERT_EQ(questions_.size(), 3u);
  EXPECT_EQ(questions_[0].text, QString::fromUtf8("Wollen Sie die Cave wirklich einfügen?     "));
  EXPECT_EQ(questions_[1].text, QString::fromUtf8("Wollen Sie die Cave wirklich löschen?     "));
  EXPECT_EQ(questions_[2].text, QString::fromUtf8("Wollen Sie wirklich eine Cave generieren?     "));
  for (const Question& q : questions_) EXPECT_EQ(q.caption, QString("Editor"));
  EXPECT_EQ(form_->Game().caveSet.cavesModified, 0);  // No changes nothing

  Trigger("OptionsMenu_Language_English");
  answer_ = true;
  // A value is written into the cell directly so the clear has something to remove; a cleared cell
  // holds 1.
  Cell(5, 5) = 24;
  form_->Session().ClickPanelButton("Editor_Button_ClearCave");
  EXPECT_EQ(questions_.back().text, QString("You really want to clear cave?     "));
  EXPECT_EQ(Cell(5, 5), 1);
  EXPECT_EQ(form_->Game().caveSet.cavesModified, 1);
  // After an accepted clear, the demo indicator is unchecked and the focus lands on the test
  // button.
  EXPECT_FALSE(form_->findChild<QRadioButton*>("DRadio")->isChecked());
  EXPECT_EQ(form_->focusWidget(), Control("Editor_Button_TestCave"));
}

TEST_F(EditorFormTest, UndoAndRedoTakeAClearBackAndForth) {
  Trigger("GameMenu_CavesEditor");
  Cell(5, 5) = 24;
  form_->Session().ClickPanelButton("Editor_Button_ClearCave");
  ASSERT_EQ(Cell(5, 5), 1);
  QAction* undo = form_->findChild<QAction*>("EditMenu_Undo");
  EXPECT_TRUE(undo->isEnabled());
  EXPECT_EQ(undo->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  // Undoing the only change returns the set to its unmodified state, so the modified mark drops
  // back to 0.
  undo->trigger();
  EXPECT_EQ(Cell(5, 5), 24);
  EXPECT_EQ(form_->Game().caveSet.cavesModified, 0);
  // Redo answers to both Ctrl+Y and Ctrl+Shift+Z.
  const auto redoKeys = form_->findChild<QAction*>("EditMenu_Redo")->shortcuts();
  EXPECT_TRUE(redoKeys.contains(QKeySequence(Qt::CTRL | Qt::Key_Y)));
  EXPECT_TRUE(redoKeys.contains(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)));
  Trigger("EditMenu_Redo");
  EXPECT_EQ(Cell(5, 5), 1);
  // leaving the editor ends the history
  Trigger("GameMenu_Exit");
  // After the redo the set is modified again, so leaving asks to save exactly once, and the
  // history is emptied.
  EXPECT_EQ(saveQuestions_, 1);
  EXPECT_FALSE(form_->EditorModel().history.CanUndo());
}

TEST_F(EditorFormTest, TheAdvancedOptionsConfirmedWithOkAreOneStep) {
  Trigger("GameMenu_CavesEditor");
  // Read before the dialog runs, to prove the dialog changed the stored value.
  const uint8_t before = form_->Game().caves.PropertyAt(0, 0, PropAmoebaMaxSize);
  // the dialog is modal: its arrows and OK are worked from inside its own loop
  QTimer::singleShot(0, [] {
    // The zero timer fires only once the event loop inside the modal dialog runs, because
    // ClickPanelButton does not return until the dialog closes.
    QWidget* dialog = QApplication::activeModalWidget();
    ASSERT_NE(dialog, nullptr);
    auto* field = dialog->findChild<QSpinBox*>("Edit_AmoebaMax");
    ASSERT_NE(field, nullptr);
    // Moves the value by one while keeping it in 0..255: 255 becomes 254, anything else is raised
    // by one, so the result always differs.
    field->setValue(field->value() == 255 ? 254 : field->value() + 1);
    for (QPushButton* button : dialog->findChildren<QPushButton*>())
      if (button->text() == "OK") button->click();
  });
  form_->Session().ClickPanelButton("Editor_Button_Advanced");
  const uint8_t after = form_->Game().caves.PropertyAt(0, 0, PropAmoebaMaxSize);
  ASSERT_NE(after, before);
  // All of the dialog's changes form a single undo step.
  EXPECT_EQ(form_->EditorModel().history.UndoCount(), 1u);
  Trigger("EditMenu_Undo");
  EXPECT_EQ(form_->Game().caves.PropertyAt(0, 0, PropAmoebaMaxSize), before);
  Trigger("EditMenu_Redo");
  EXPECT_EQ(form_->Game().caves.PropertyAt(0, 0, PropAmoebaMaxSize), after);
}

TEST_F(EditorFormTest, MousePaintsAsOneStepAndTheMiddleButtonOpensThePopup) {
  Trigger("GameMenu_CavesEditor");
  // Selects the palette entry at x 88 on the palette row, which paints 24.
  form_->EditorMouseDown(1, 26 * 3 + 10, 450);  // the boulder in the palette
  // With 20-pixel cells, (50, 50) is cell (2, 2) and (70, 50) is cell (3, 2), so the drag paints
  // both.
  form_->EditorMouseDown(1, 50, 50);
  form_->Session().EditorMouseMove(1, 70, 50);
  form_->Session().EditorMouseUp(1, 70, 50);
  EXPECT_EQ(Cell(2, 2), 24);
  EXPECT_EQ(Cell(3, 2), 24);
  // Press, move and release make one undo step, not one per cell.
  EXPECT_EQ(form_->EditorModel().history.UndoCount(), 1u);
  // Button 3 on a painted cell opens that element's popup, with its current state checked.
  form_->EditorMouseDown(3, 50, 50);
  QMenu* popup = Menu("PopupMenu_StoneDiamond");
  EXPECT_TRUE(popup->isVisible());
  EXPECT_TRUE(form_->findChild<QAction*>("PopUpMenu_StoneDiamond_Stationary")->isChecked());
  EXPECT_FALSE(form_->findChild<QAction*>("PopUpMenu_StoneDiamond_Falling")->isChecked());
  Trigger("PopUpMenu_StoneDiamond_Falling");
  // Picking the other state rewrites the cell from 24 to 26.
  EXPECT_EQ(Cell(2, 2), 26);
  // Hidden so the popup does not stay open past the test.
  popup->hide();
}

TEST_F(EditorFormTest, ArrowsAndTypingMarkTheSetAndPanelKeysReachTheWindow) {
  Trigger("GameMenu_CavesEditor");
  auto* caveTime = qobject_cast<QLineEdit*>(Control("Editor_Edit_CaveTime"));
  caveTime->setFocus();
  // End then Backspace drops the last digit, and the edit stores at once, without waiting for
  // focus to leave.
  Key(caveTime, Qt::Key_End);
  Key(caveTime, Qt::Key_Backspace);
  EXPECT_EQ(form_->Game().caveSet.cavesModified, 1) << "a typed value is a change";
  EXPECT_EQ(form_->EditorModel().panel.texts[FieldCaveTime], caveTime->text().toStdString());
  EXPECT_EQ(QString::number(form_->Game().caves.PropertyAt(0, 0, PropCaveTime)), caveTime->text());
  form_->Game().caveSet.cavesModified = 0;
  // The last child button of the up-down control is clicked; either arrow marks the set as
  // modified.
  Control("Editor_UpDown_CaveTime")->findChildren<QAbstractButton*>().last()->click();
  EXPECT_EQ(form_->Game().caveSet.cavesModified, 1);
  // the property edits hand their keys to the window: "=" steps to the next cave
  Key(caveTime, Qt::Key_Equal, "=");
  // The key reaches the window's handler, which advances to cave 1 and relabels the caption.
  EXPECT_EQ(form_->Game().play.caveNo, 1);
  EXPECT_EQ(PanelCaption("Editor_Label_CaveLevel"), QString("B/1"));
  // and the key is not typed into the edit as well, which would spoil the next store
  EXPECT_EQ(caveTime->text(), QString::number(form_->Game().caves.PropertyAt(1, 0, PropCaveTime)));
  Key(caveTime, Qt::Key_End);
  Key(caveTime, Qt::Key_Backspace);
  const QString shortened = caveTime->text();
  Key(caveTime, Qt::Key_A, "a");  // a letter is never typed
  EXPECT_EQ(caveTime->text(), shortened);
  // nor a digit beyond the edit's length, whatever the set's own value was
  Key(caveTime, Qt::Key_End);
  // Up to three Backspaces, stopping on an empty edit; then four 1s are typed, but the edit takes
  // only three, giving "111".
  for (int i = 0; i < 3 && !caveTime->text().isEmpty(); ++i) Key(caveTime, Qt::Key_Backspace);
  for (int i = 0; i < 4; ++i) Key(caveTime, Qt::Key_1, "1");
  EXPECT_EQ(caveTime->text(), QString("111"));
  // The stored panel text follows what the edit shows.
  EXPECT_EQ(form_->EditorModel().panel.texts[FieldCaveTime], caveTime->text().toStdString());
  // the generator edits keep theirs
  Key(Control("RandElement1"), Qt::Key_Equal, "=");
  // A generator edit keeps the "=" key, so the cave number stays at 1.
  EXPECT_EQ(form_->Game().play.caveNo, 1);
}

TEST_F(EditorFormTest, ATestRunsTheLevelAndEscReturnsWithTheClipboardKept) {
  Trigger("GameMenu_CavesEditor");
  form_->Session().ClickPanelButton("Editor_Button_Copy");
  // Copy marks the clipboard as full.
  ASSERT_EQ(form_->EditorModel().clipboardFull, 1);
  // T on the window starts a test run: inGame goes to 1 and the panel hides.
  Key(form_.get(), Qt::Key_T);
  EXPECT_EQ(form_->Game().play.inGame, 1);
  EXPECT_FALSE(Control("Editor_Button_TestCave")->isVisible());
  form_->Game().play.phase = PhasePlay;  // the cover has opened
  Key(form_.get(), Qt::Key_Escape);
  // Esc returns to the editor with the clipboard untouched.
  EXPECT_EQ(form_->Game().play.inGame, 2);
  EXPECT_EQ(form_->Game().play.editorActive, 1);
  EXPECT_EQ(form_->EditorModel().clipboardFull, 1);
  // Declined, so the paste asks but changes nothing; the single question proves the clipboard was
  // still full.
  answer_ = false;
  form_->Session().ClickPanelButton("Editor_Button_Paste");
  EXPECT_EQ(questions_.size(), 1u);  // the copy before the test can be pasted
}

TEST_F(EditorFormTest, LeavingRestoresTheTitleAndCancelKeepsTheEditor) {
  Trigger("GameMenu_CavesEditor");
  // The clear leaves the set modified, so leaving asks to save.
  form_->Session().ClickPanelButton("Editor_Button_ClearCave");
  // Cancel keeps the editor open.
  saveAnswer_ = SaveAnswer::Cancel;
  Trigger("GameMenu_Exit");
  EXPECT_EQ(form_->Game().play.editorActive, 1);
  // No leaves the editor without saving; both exits asked, two questions in all.
  saveAnswer_ = SaveAnswer::No;
  Trigger("GameMenu_Exit");
  EXPECT_EQ(saveQuestions_, 2);
  EXPECT_EQ(form_->Game().play.editorActive, 0);
  EXPECT_EQ(form_->Game().play.inGame, 0);
  // The title, the game menu, the edit menu and the panel return to their play-mode state.
  EXPECT_EQ(form_->windowTitle(), QString("Quarrion"));
  EXPECT_EQ(Menu("GameMenu")->title(), QString("Game"));
  EXPECT_EQ(Caption("GameMenu_Exit"), QString("Exit"));
  EXPECT_TRUE(form_->findChild<QAction*>("GameMenu_Start")->isEnabled());
  EXPECT_FALSE(form_->findChild<QAction*>("GameMenu_New")->isVisible());
  EXPECT_FALSE(Menu("EditMenu")->menuAction()->isVisible());
  EXPECT_FALSE(Control("Editor_Button_TestCave")->isVisible());
  // No reads the file again: the cleared level is gone
  EXPECT_NE(form_->Game().caves.Cell(0, 0, 1, 1), 1);
}

TEST_F(EditorFormTest, TheDemoIndicatorCannotBeOperated) {
  Trigger("GameMenu_CavesEditor");
  auto* demo = form_->findChild<QRadioButton*>("DRadio");
  const bool checked = demo->isChecked();
  form_->show();
  QFocusEvent focusIn(QEvent::FocusIn);
  QApplication::sendEvent(demo, &focusIn);
  EXPECT_EQ(form_->focusWidget(), Control("Editor_Button_TestCave"));
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(demo, &press);
  EXPECT_EQ(demo->isChecked(), checked);
}

}  // namespace
}  // namespace quarrion
