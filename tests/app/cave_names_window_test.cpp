// The editor's Cave names dialog in the window: opened from the Edit menu on the edited cave with
// its names in the three languages, and what is typed there is the session's once OK is pressed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "app/texts/cave_name_texts.h"
#include "app/window/cave_names_dialog.h"
#include "tests/app/editor_form_fixture.h"

namespace quarrion {
namespace {

using testing::EditorFormTest;

TEST_F(EditorFormTest, TheEditMenuOpensTheCaveNamesAndOkKeepsWhatWasTyped) {
  Trigger("GameMenu_CavesEditor");
  ASSERT_EQ(form_->Game().play.inGame, InGameEditor);
  auto* action = form_->findChild<QAction*>("EditMenu_CaveNames");
  ASSERT_NE(action, nullptr);
  EXPECT_TRUE(action->isEnabled());
  EXPECT_EQ(action->text().toStdString(), CaveNameTextOf(CaveNameText::Menu, form_->Session().Settings().language));

  const int cave = form_->Game().play.caveNo;
  bool shown = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = dynamic_cast<CaveNamesDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr) << "the names dialog is in front";
    shown = true;
    const CaveName* before = form_->Session().Names().Find(cave, 1);
    ASSERT_NE(before, nullptr) << "the bundled set's names";
    EXPECT_EQ(dialog->Field(1, 0)->text().toStdString(), before->name) << "the German name as it stands";
    dialog->Field(2, 0)->setText("Głęboka jama");
    dialog->Field(2, 1)->setText("Uważaj na kamienie.");
    dialog->accept();
  });
  action->trigger();
  ASSERT_TRUE(shown);
  const CaveName* polish = form_->Session().Names().Find(cave, 2);
  ASSERT_NE(polish, nullptr);
  EXPECT_EQ(*polish, (CaveName{"Głęboka jama", "Uważaj na kamienie."}));
  EXPECT_EQ(form_->Game().caveSet.cavesModified, 1) << "unsaved until the set is saved";
  EXPECT_TRUE(form_->windowTitle().endsWith(" *")) << form_->windowTitle().toStdString();
}

}  // namespace
}  // namespace quarrion
