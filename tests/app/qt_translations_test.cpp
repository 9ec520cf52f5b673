#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QPushButton>
#include <filesystem>

#include "tests/app/form_fixture.h"

namespace quarrion {
namespace {

using testing::FormTest;

QString YesNoCaption(QMessageBox::StandardButton which) {
  QMessageBox box(QMessageBox::Warning, "Editor", "?", QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  return box.button(which)->text().remove('&');
}

// The game's questions use Qt's standard buttons: in German and Polish they must not say Yes and
// No, nor the file dialog Cancel; back in English they do again.
TEST_F(FormTest, StandardButtonsAndFileDialogsFollowTheLanguage) {
  const std::filesystem::path folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath).toStdString();
  if (!std::filesystem::exists(folder / "qtbase_de.qm") || !std::filesystem::exists(folder / "qtbase_pl.qm"))
    GTEST_SKIP() << "Qt's translations are not installed (Debian: qt6-translations-l10n, scripts/install-deps.sh)";
  form_->Session().SetLanguage(1);
  EXPECT_EQ(YesNoCaption(QMessageBox::Yes), "Ja");
  EXPECT_EQ(YesNoCaption(QMessageBox::No), "Nein");
  EXPECT_EQ(YesNoCaption(QMessageBox::Cancel), "Abbrechen");
  {
    QFileDialog files(form_.get());
    files.setOption(QFileDialog::DontUseNativeDialog);
    auto* buttons = files.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text().remove('&'), "Abbrechen");
  }
  form_->Session().SetLanguage(2);
  EXPECT_EQ(YesNoCaption(QMessageBox::Yes), "Tak");
  EXPECT_EQ(YesNoCaption(QMessageBox::No), "Nie");
  form_->Session().SetLanguage(0);
  EXPECT_EQ(YesNoCaption(QMessageBox::Yes), "Yes");
}

}  // namespace
}  // namespace quarrion
