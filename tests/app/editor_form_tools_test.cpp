// The editor window as a designer works it: focus and keys between the panel and the drawing,
// undo of typed values, the mouse's odd presses, the exit question, the caption, the cursor
// line and captions that fit in every language.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <fstream>
#include <iterator>

#include "app/texts/texts.h"
#include "editor/drawing_tools.h"
#include "tests/app/editor_form_fixture.h"

namespace quarrion {
namespace {

using testing::EditorFormTest;

// Pixel centre of a cell on one axis, with 20-pixel cells: Px(2) is 50 and Px(9) is 190.
int Px(int cell) { return cell * 20 + 10; }
// x 88 on the palette row, the point the tests use to select the entry that paints 24.
constexpr int kBoulderEntryX = 26 * 3 + 10;
constexpr int kPaletteY = 450;

class EditorToolsFormTest : public EditorFormTest {
 protected:
  // Null when the named control is not a QLineEdit, as qobject_cast returns.
  QLineEdit* Edit(const char* name) { return qobject_cast<QLineEdit*>(Control(name)); }
  QWidget* Surface() { return form_->findChild<QWidget*>("DXDraw"); }
  // Sends a raw event to the drawing surface, local and global positions alike, so it passes
  // through the surface's own handlers instead of calling EditorMouseDown; held is the button
  // state during the event.
  void Mouse(QEvent::Type type, Qt::MouseButton button, int x, int y, Qt::MouseButtons held) {
    QMouseEvent event(type, QPointF(x, y), Surface()->mapToGlobal(QPointF(x, y)), button, held, Qt::NoModifier);
    QApplication::sendEvent(Surface(), &event);
  }
  void SelectBoulder() {
    // Press and release at the same palette point, so no stroke is left open afterwards.
    form_->EditorMouseDown(1, kBoulderEntryX, kPaletteY);
    form_->Session().EditorMouseUp(1, kBoulderEntryX, kPaletteY);
  }
  std::string FileBytes() {
    std::ifstream in(form_->Game().caveSet.caveSetFileName, std::ios::binary);
    // Reads the whole set file; a file that cannot be opened gives an empty string.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  QString CursorLine() { return qobject_cast<QLabel*>(Control("Editor_Label_Cursor"))->text(); }
};

TEST_F(EditorToolsFormTest, ClickingTheSurfaceTakesTheFocusAndCtrlZInAnEditUndoesTheEditor) {
  Trigger("GameMenu_CavesEditor");
  SelectBoulder();
  QLineEdit* value = Edit("Editor_Edit_Value");
  const QString valueBefore = value->text();
  const uint8_t cellBefore = Cell(2, 2);
  value->setFocus();
  // A press on the surface moves the focus from the edit to the window.
  form_->EditorMouseDown(1, Px(2), Px(2));
  EXPECT_EQ(form_->focusWidget(), form_.get()) << "the drawing has the keys now";
  form_->Session().EditorMouseUp(1, Px(2), Px(2));
  ASSERT_EQ(Cell(2, 2), 24);

  value->setFocus();
  Key(value, Qt::Key_End);
  Key(value, Qt::Key_Backspace);
  // Replacing the last digit with 7 stores the new value at once.
  Key(value, Qt::Key_7, "7");
  EXPECT_EQ(QString::number(form_->Game().caves.PropertyAt(0, 0, PropDiamondValue)), value->text());
  // Undo works newest first: this first Ctrl+Z takes back the typed value, the next one takes back
  // the stroke.
  Key(value, Qt::Key_Z, "\x1a", Qt::ControlModifier);
  EXPECT_EQ(value->text(), valueBefore) << "the typed value goes back in one step";
  EXPECT_EQ(QString::number(form_->Game().caves.PropertyAt(0, 0, PropDiamondValue)), valueBefore);
  EXPECT_EQ(Cell(2, 2), 24);
  Key(value, Qt::Key_Z, "\x1a", Qt::ControlModifier);
  EXPECT_EQ(Cell(2, 2), cellBefore) << "then the stroke, though the edit has the focus";
  // With both undone, the set is back at its saved state and unmarked.
  EXPECT_EQ(form_->Game().caveSet.cavesModified, 0);
  // A generator edit passes Ctrl+Y on, and the stroke comes back.
  Key(Edit("RandElement2"), Qt::Key_Y, "\x19", Qt::ControlModifier);
  EXPECT_EQ(Cell(2, 2), 24) << "Ctrl+Y redoes from a generator edit";
}

TEST_F(EditorToolsFormTest, CommandLettersInAnEditActButAreNotTyped) {
  Trigger("GameMenu_CavesEditor");
  QLineEdit* caveTime = Edit("Editor_Edit_CaveTime");
  caveTime->setFocus();
  Key(caveTime, Qt::Key_End);
  Key(caveTime, Qt::Key_Backspace);
  const QString typed = caveTime->text();
  // Read first, so the M key below can be shown to toggle it.
  const uint8_t muted = form_->Session().Shell().muted;
  Key(caveTime, Qt::Key_M, "m");
  EXPECT_NE(form_->Session().Shell().muted, muted) << "M still mutes";
  EXPECT_EQ(caveTime->text(), typed);
  // P in a generator edit is not typed either; the edit still shows the stored seed.
  Key(Edit("RandElement0"), Qt::Key_P, "p");
  EXPECT_EQ(Edit("RandElement0")->text(), QString::number(form_->Game().caves.PropertyAt(0, 0, PropGeneratorSeed)));
  caveTime->insert("x");  // as a paste does: the edit's check refuses it all the same
  EXPECT_EQ(caveTime->text(), typed);
}

TEST_F(EditorToolsFormTest, ADoubleClickDragIsAStepAndBackAndForwardButtonsDrawNothing) {
  Trigger("GameMenu_CavesEditor");
  SelectBoulder();
  const uint8_t before = Cell(3, 3);
  // Back and forward presses, even with a drag, paint nothing and record no history.
  Mouse(QEvent::MouseButtonPress, Qt::BackButton, Px(3), Px(3), Qt::BackButton);
  Mouse(QEvent::MouseButtonRelease, Qt::BackButton, Px(3), Px(3), Qt::NoButton);
  Mouse(QEvent::MouseButtonPress, Qt::ForwardButton, Px(3), Px(3), Qt::ForwardButton);
  Mouse(QEvent::MouseMove, Qt::NoButton, Px(4), Px(3), Qt::ForwardButton);
  EXPECT_EQ(Cell(3, 3), before);
  EXPECT_FALSE(form_->EditorModel().history.CanUndo());

  // A click then a double-click on the next cell: Qt delivers the second press as
  // MouseButtonDblClick, and it must start its own stroke.
  Mouse(QEvent::MouseButtonPress, Qt::LeftButton, Px(5), Px(5), Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Px(5), Px(5), Qt::NoButton);
  Mouse(QEvent::MouseButtonDblClick, Qt::LeftButton, Px(6), Px(5), Qt::LeftButton);
  Mouse(QEvent::MouseMove, Qt::NoButton, Px(7), Px(5), Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, Qt::LeftButton, Px(7), Px(5), Qt::NoButton);
  EXPECT_EQ(Cell(6, 5), 24) << "the second press paints";
  EXPECT_EQ(Cell(7, 5), 24);
  // Two steps: the single click at (5, 5) and the double-click drag over (6, 5) and (7, 5).
  EXPECT_EQ(form_->EditorModel().history.UndoCount(), 2u);
  Trigger("EditMenu_Undo");
  Trigger("EditMenu_Undo");
  EXPECT_EQ(form_->Game().caveSet.cavesModified, 0);
  EXPECT_NE(Cell(6, 5), 24);
}

TEST_F(EditorToolsFormTest, FillLineAndPickWorkThroughTheWindow) {
  Trigger("GameMenu_CavesEditor");
  // Clearing first leaves a uniform cave, so the fill below spreads far.
  form_->Session().ClickPanelButton("Editor_Button_ClearCave");
  SelectBoulder();
  // A Ctrl press fills: starting at (5, 5), it reaches cell (38, 20), and one undo returns that
  // cell to 1.
  form_->EditorMouseDownWith(1, Px(5), Px(5), kWithCtrl);
  form_->Session().EditorMouseUp(1, Px(5), Px(5));
  EXPECT_EQ(Cell(38, 20), 24);
  Trigger("EditMenu_Undo");
  EXPECT_EQ(Cell(38, 20), 1);
  // A Shift press dragged from (2, 2) to (2, 9) draws a line covering all eight cells of the
  // column.
  form_->EditorMouseDownWith(1, Px(2), Px(2), kWithShift);
  form_->Session().EditorMouseMove(1, Px(2), Px(9));
  form_->Session().EditorMouseUp(1, Px(2), Px(9));
  for (int y = 2; y <= 9; ++y) EXPECT_EQ(Cell(2, y), 24) << y;
  EXPECT_EQ(form_->EditorModel().history.UndoCount(), 2u);  // the clear, the line
  // An Alt press picks the cell's value into the palette, selecting entry 4 for the value written
  // here.
  Cell(20, 10) = 28;
  form_->EditorMouseDownWith(1, Px(20), Px(10), kWithAlt);
  EXPECT_EQ(form_->EditorModel().paletteIndex, 4);
}

TEST_F(EditorToolsFormTest, ALevelWithoutExitsAsksBeforeATestOrASave) {
  Trigger("GameMenu_CavesEditor");
  form_->Session().ClickPanelButton("Editor_Button_ClearCave");
  // Drops the clear's question, so only the questions below are counted.
  questions_.clear();
  const std::string onDisk = FileBytes();
  answer_ = false;
  // The test button, the T key and Save each ask the same question; all three are declined, so no
  // test starts and the file stays as it was.
  form_->Session().ClickPanelButton("Editor_Button_TestCave");
  Key(form_.get(), Qt::Key_T, "t");
  Trigger("GameMenu_SaveCaves");
  ASSERT_EQ(questions_.size(), 3u);
  for (const testing::Question& q : questions_) {
    EXPECT_EQ(q.text, QString("This level has neither inbox nor outbox, so it cannot be played. Go on anyway?     "));
    EXPECT_EQ(q.caption, QString("Editor"));
  }
  EXPECT_EQ(form_->Game().play.inGame, 2);
  EXPECT_EQ(FileBytes(), onDisk);
  EXPECT_EQ(form_->Game().caveSet.cavesModified, 1);

  // With this value placed, the Polish question takes the wording with no exit; accepting it
  // writes the file.
  Cell(3, 3) = 50;
  Trigger("OptionsMenu_Language_Polski");
  answer_ = true;
  Trigger("GameMenu_SaveCaves");
  EXPECT_EQ(questions_.back().text,
            QString::fromUtf8("Ten poziom nie ma wyjścia, więc nie da się go przejść. Kontynuować mimo to?     "));
  EXPECT_NE(FileBytes(), onDisk);
  Cell(4, 3) = 4;
  // With this cell set as well, no question is asked and the test starts.
  form_->Session().ClickPanelButton("Editor_Button_TestCave");
  EXPECT_EQ(questions_.size(), 4u) << "a level with both exits asks nothing";
  EXPECT_EQ(form_->Game().play.inGame, 1);
}

TEST_F(EditorToolsFormTest, TheFirstTestClickRunsAndTheIndicatorIsDisabledOutside) {
  // A precondition: the window starts with the title intro on.
  ASSERT_EQ(form_->Game().play.titleIntro, 1);
  Trigger("GameMenu_CavesEditor");
  form_->Session().ClickPanelButton("Editor_Button_TestCave");
  EXPECT_EQ(form_->Game().play.inGame, 1);
  // Phase 0 is set before Esc, which returns from the test to the editor, and the exit then leaves
  // it.
  form_->Game().play.phase = 0;
  Key(form_.get(), Qt::Key_Escape);
  Trigger("GameMenu_Exit");
  auto* demo = form_->findChild<QRadioButton*>("DRadio");
  // Outside the editor the demo indicator is both hidden and disabled.
  EXPECT_FALSE(demo->isVisible());
  EXPECT_FALSE(demo->isEnabled());
}

TEST_F(EditorToolsFormTest, TheCaptionMarksUnsavedChangesAndTheCursorLineNamesTheCell) {
  Trigger("GameMenu_CavesEditor");
  const QString caption = form_->windowTitle();
  EXPECT_FALSE(caption.endsWith("*"));
  SelectBoulder();
  form_->EditorMouseDown(1, Px(2), Px(2));
  form_->Session().EditorMouseUp(1, Px(2), Px(2));
  // A painted cell adds " *" to the title.
  EXPECT_EQ(form_->windowTitle(), caption + " *");
  // A move with no button only updates the cursor line.
  form_->Session().EditorMouseMove(0, Px(2), Px(2));
  EXPECT_EQ(CursorLine(), QString("Column 2, row 2: Boulder"));
  Trigger("OptionsMenu_Language_Deutsch");
  // One pixel lower, still in cell (2, 2), and named in German now.
  form_->Session().EditorMouseMove(0, Px(2), Px(2) + 1);
  EXPECT_EQ(CursorLine(), QString("Spalte 2, Zeile 2: Fels"));
  Trigger("OptionsMenu_Language_Polski");
  form_->Session().EditorMouseMove(0, Px(0), Px(0));
  EXPECT_EQ(CursorLine(), QString::fromUtf8("Kolumna 0, wiersz 0: Stalowa ściana"));
  // The palette row lies outside the cave, so the line goes empty.
  form_->Session().EditorMouseMove(0, Px(0), kPaletteY);
  EXPECT_EQ(CursorLine(), QString());
  // Undoing back to the saved state removes the star.
  Trigger("EditMenu_Undo");
  EXPECT_EQ(form_->windowTitle(), caption);
}

TEST_F(EditorToolsFormTest, EveryPanelCaptionIsWholeInEveryLanguage) {
  Trigger("GameMenu_CavesEditor");
  const char* languages[3] = {"OptionsMenu_Language_English", "OptionsMenu_Language_Deutsch", "OptionsMenu_Language_Polski"};
  const std::pair<const char*, const char*> labels[] = {
      {"Editor_Label_CaveTime", "Editor_Edit_CaveTime"}, {"Editor_Label_MagicTime", "Editor_Edit_MagicTime"},
      {"Editor_Label_AmoebaTime", "Editor_Edit_AmoebaTime"}, {"Editor_Label_Diamonds", "Editor_Edit_Diamonds"},
      {"Editor_Label_Value", "Editor_Edit_Value"},        {"Editor_Label_Bonus", "Editor_Edit_Bonus"}};
  for (const char* language : languages) {
    Trigger(language);
    for (const auto& [labelName, editName] : labels) {
      auto* label = qobject_cast<QLabel*>(Control(labelName));
      // The text is measured at the label's width, wrapping only where the label wraps, in a
      // 1000-row box so its height is not cut.
      const QRect needed = QFontMetrics(label->font())
                               .boundingRect(QRect(0, 0, label->width(), 1000),
                                             label->wordWrap() ? int(Qt::TextWordWrap) : 0, label->text());
      EXPECT_LE(needed.width(), label->width()) << labelName << language;
      EXPECT_LE(needed.height(), label->height()) << labelName << language;
      // right() is the last pixel column, so the label must end before its edit begins.
      EXPECT_LE(label->geometry().right(), Control(editName)->x()) << labelName << language;
      EXPECT_GE(label->y(), 472) << "below the surface";
      // a label on two lines stays in its own row: its second line must not stand by the next edit
      EXPECT_LE(label->geometry().bottom(), Control(editName)->geometry().bottom() + 1) << labelName << language;
      // This passes only for a font sized in pixels, since QFont::pixelSize gives −1 for a font
      // set in points.
      EXPECT_GE(label->font().pixelSize(), 7);
      for (const auto& [otherName, otherEdit] : labels) {
        // No label may overlap another label.
        if (otherName == labelName) continue;
        EXPECT_FALSE(label->geometry().intersects(Control(otherName)->geometry())) << labelName;
      }
    }
    for (QPushButton* button : form_->findChildren<QPushButton*>()) {
      // Only push buttons registered in the panel are checked, with 8 pixels spare beside the
      // text.
      if (!form_->Panel().Control(button->objectName().toStdString())) continue;
      EXPECT_LE(QFontMetrics(button->font()).horizontalAdvance(button->text()), button->width() - 8)
          << button->objectName().toStdString() << language;
    }
  }
  // Polski is still in force after the loop.
  EXPECT_EQ(PanelCaption("Editor_Label_Value"), QString::fromUtf8("Wartość"));
}

// The generator's five number fields are labelled above them, in the language in force, whole.
TEST_F(EditorToolsFormTest, TheGeneratorFieldsAreLabelledInEveryLanguage) {
  Trigger("GameMenu_CavesEditor");
  const char* languages[3] = {"OptionsMenu_Language_English", "OptionsMenu_Language_Deutsch", "OptionsMenu_Language_Polski"};
  const char* seeds[3] = {"Seed", "Startwert", "Ziarno"};
  for (int language = 0; language < 3; ++language) {
    Trigger(languages[language]);
    for (int g = 0; g < 5; ++g) {
      auto* label = qobject_cast<QLabel*>(Control(QString("RandElement_Label%1").arg(g).toUtf8().constData()));
      ASSERT_NE(label, nullptr) << g;
      EXPECT_FALSE(label->isHidden());
      // Label 0 names the seed; labels 1 to 4 read "Chance", or "Szansa" in Polish.
      EXPECT_EQ(label->text(), g == 0 ? QString(seeds[language]) : QString::fromUtf8(language == 2 ? "Szansa" : "Chance"));
      EXPECT_LE(QFontMetrics(label->font()).horizontalAdvance(label->text()), label->width()) << g << language;
      QWidget* field = Control(QString("RandElement%1").arg(g).toUtf8().constData());
      EXPECT_FALSE(label->geometry().intersects(field->geometry())) << g;
      // Each label starts at or left of its field, sitting above it without overlapping.
      EXPECT_LE(label->x(), field->x());
    }
  }
  Trigger("GameMenu_Exit");
  // Leaving the editor hides the generator labels too.
  EXPECT_TRUE(Control("RandElement_Label0")->isHidden()) << "the panel's labels go with the editor";
}

}  // namespace
}  // namespace quarrion
