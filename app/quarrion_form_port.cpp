// The window as the session's port: what the session asks shown, asked or chosen, in Qt.
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "app/custom_game_form.h"
#include "app/dialogs.h"
#include "app/editor_panel.h"
#include "app/game_hint.h"
#include "app/qt_text.h"
#include "app/quarrion_form.h"
#include "app/solve_check.h"
#include "app/window_menus.h"

namespace quarrion {
namespace {

// The top edge, in pixels, that the window is moved to when the editor is shown; the horizontal
// position is kept.
constexpr int kEditorWindowTop = 20;

}  // namespace

void TQuarrionForm::SetCaption(const std::string& caption) { setWindowTitle(Qs(caption)); }

void TQuarrionForm::ApplyMenus(const std::vector<MenuItemState>& items) { menus_->Apply(items); }

// Expects menus_, panel_, solveCheck_ and gameHint_ all to exist, since none of them is checked
// for null here.
void TQuarrionForm::ApplyTexts(const LanguageView& texts, int language) {
  menus_->ApplyTexts(texts);
  panel_->ApplyTexts(texts);
  solveCheck_->ApplyLanguage(language);
  gameHint_->ApplyLanguage(language);
}

void TQuarrionForm::ShowGame(int zoom, int width, int height) { display_->ShowZoom(zoom, QSize(width, height)); }

void TQuarrionForm::ShowEditor(int width, int height) {
  display_->ShowEditor(QSize(width, height), QSize(kEditorClientWidth, kEditorClientHeight));
  move(x(), kEditorWindowTop);
}

void TQuarrionForm::SetFullScreen(bool on, int zoom, int width, int height) {
  if (on) {
    display_->EnterFullScreen(zoom);
  } else {
    display_->LeaveFullScreen(QSize(width, height));
  }
}

void TQuarrionForm::SetEditorControlsActive(bool active) {
  panel_->SetActive(active);
  solveCheck_->SetActive(active);
  if (!active) setFocus();  // keys go to the window again, not to a hidden control
}

void TQuarrionForm::ShowPanelTexts(const EditorPanel& panel) { panel_->ShowTexts(panel); }

void TQuarrionForm::ShowCaveLevel(const CaveLevelLabel& label) { panel_->ShowCaveLevel(label); }

void TQuarrionForm::ShowCursorLine(const std::string& line) { panel_->ShowCursorLine(Qs(line)); }

void TQuarrionForm::FocusTestCave() { panel_->TestCaveButton()->setFocus(); }

void TQuarrionForm::OpenPopup(const PopupRequest& request) { menus_->OpenPopup(request, *screen_); }

// Held input is released first, as in every dialog below, so that a key down when the box opens is
// not left pressed. When askQuestion_ is set, it answers in place of the box. Only Yes returns
// true, and closing the box counts as no. When noByDefault is false, Qt picks the default button.
bool TQuarrionForm::AskYesNo(const std::string& text, const std::string& caption, bool noByDefault) {
  media_.input.ReleaseAll();
  if (askQuestion_) return askQuestion_(Qs(text), Qs(caption));
  const auto defaultButton = noByDefault ? QMessageBox::No : QMessageBox::NoButton;
  return QMessageBox::warning(this, Qs(caption), Qs(text), QMessageBox::Yes | QMessageBox::No, defaultButton) ==
         QMessageBox::Yes;
}

// When askSave_ is set, it answers in place of the box. Any result other than Yes or No, such as
// Escape or closing the box, becomes Cancel.
SaveAnswer TQuarrionForm::AskSaveChanges(const std::string& text, const std::string& caption) {
  media_.input.ReleaseAll();
  if (askSave_) return askSave_();
  const auto answer =
      QMessageBox::warning(this, Qs(caption), Qs(text), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (answer == QMessageBox::Yes) return SaveAnswer::Yes;
  if (answer == QMessageBox::No) return SaveAnswer::No;
  return SaveAnswer::Cancel;
}

void TQuarrionForm::Warn(const std::string& text, const std::string& caption) {
  media_.input.ReleaseAll();
  QMessageBox::warning(this, Qs(caption), Qs(text));
}

// An empty path means the dialog was cancelled, and this returns no value.
std::optional<std::string> TQuarrionForm::ChooseCaveSetToOpen(const std::string& folder) {
  media_.input.ReleaseAll();
  const QString path = QFileDialog::getOpenFileName(this, QString(), Qs(folder), "Quarrion Caves *.qcv (*.qcv)");
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

// Returns no value on cancel, and also when the dialog was accepted but gave no file.
std::optional<std::string> TQuarrionForm::ChooseCaveSetToSave(const std::string& folder) {
  media_.input.ReleaseAll();
  QFileDialog dialog(this, QString(), Qs(folder), "Quarrion Caves (*.qcv)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("qcv");  // a name typed without an extension gets ".qcv"
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

// Returns false when there is no help form, and otherwise whatever its ShowFor reports.
bool TQuarrionForm::ShowHelp(int language) {
  if (helpForm_ == nullptr) return false;
  media_.input.ReleaseAll();
  return helpForm_->ShowFor(language);
}

void TQuarrionForm::ShowSpeedDialog(int language) {
  if (speedForm_ == nullptr) return;
  media_.input.ReleaseAll();
  speedForm_->ShowFor(language);
}

// Unlike the other dialogs, this one runs modally through exec and returns only once it is closed.
void TQuarrionForm::ShowAdvancedDialog() {
  if (advancedForm_ == nullptr) return;
  media_.input.ReleaseAll();
  advancedForm_->exec();
}

void TQuarrionForm::ShowCustomGame(int language) {
  if (customForm_ == nullptr) return;
  media_.input.ReleaseAll();
  customForm_->ShowFor(language);
}

}  // namespace quarrion
