#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

#include "app/window/how_to_play_form.h"
#include "core/cave_set_file.h"
#include "tests/app/editor_form_fixture.h"

namespace quarrion {
namespace {

using testing::EditorFormTest;

// Ctrl+S saves the set in the editor, also while a panel field has the keys.
TEST_F(EditorFormTest, CtrlSSavesTheSetInTheEditor) {
  form_->show();
  QApplication::processEvents();  // the first start's page comes forward...
  form_->Dialogs().HowToPlayForm()->hide();
  QApplication::setActiveWindow(form_.get());  // ...and the window is the active one again
  Trigger("GameMenu_CavesEditor");
  QApplication::processEvents();
  ASSERT_EQ(QApplication::activeWindow(), form_.get());
  // were the shortcut not taken, the S key's speed dialog would wait for a person
  QTimer::singleShot(3000, [] {
    if (QWidget* front = QApplication::activeModalWidget()) front->close();
  });
  const std::string path = form_->Game().caveSet.caveSetFileName;
  ASSERT_FALSE(path.empty());
  const uint8_t before = form_->Game().caves.PropertyAt(0, 0, PropCaveTime);
  form_->Session().PanelArrow(0, +1);  // one second more cave time
  ASSERT_EQ(form_->Game().caveSet.cavesModified, 1);
  auto* edit = qobject_cast<QLineEdit*>(Control("Editor_Edit_CaveTime"));
  edit->setFocus();
  QTest::keyClick(edit, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(form_->Game().caveSet.cavesModified, 0) << "saved";
  auto caves = std::make_unique<CaveSet>();
  ASSERT_TRUE(ReadCaveSetFile(path, *caves));
  EXPECT_EQ(caves->PropertyAt(0, 0, PropCaveTime), uint8_t(before + 1));
  EXPECT_EQ(saveQuestions_, 0);

}

}  // namespace
}  // namespace quarrion
