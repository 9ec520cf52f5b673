// The window as the session's port: what the session asks shown, asked or chosen, in Qt.
#include <QPushButton>

#include "app/window/editor_panel.h"
#include "app/assists/game_hint.h"
#include "app/platform/qt_text.h"
#include "app/platform/qt_translations.h"
#include "app/window/quarrion_form.h"
#include "app/assists/solve_check.h"
#include "app/window/window_dialogs.h"
#include "app/window/window_menus.h"

namespace quarrion {
namespace {

// Top edge, in pixels, that ShowEditor moves the window to; the window's x position is kept.
constexpr int kEditorWindowTop = 20;

}  // namespace

void TQuarrionForm::SetCaption(const std::string& caption) { setWindowTitle(Qs(caption)); }

void TQuarrionForm::ApplyMenus(const std::vector<MenuItemState>& items) { menus_->Apply(items); }

// The new language goes to Qt's own translations first, then to the menus, the editor panel, the
// solve check and the game hint in turn.
void TQuarrionForm::ApplyTexts(const LanguageView& texts, int language) {
  UseQtTranslations(language);
  menus_->ApplyTexts(texts);
  panel_->ApplyTexts(texts, language);
  solveCheck_->ApplyLanguage(language);
  gameHint_->ApplyLanguage(language);
}

// The first argument is ignored; the display is resized to the given width × height at the current
// zoom.
void TQuarrionForm::ShowGame(int, int width, int height) { display_->ShowZoom(QSize(width, height)); }

// The editor area gets the given size plus the fixed editor client size, and the window then moves
// to kEditorWindowTop while keeping its x position.
void TQuarrionForm::ShowEditor(int width, int height) {
  display_->ShowEditor(QSize(width, height), QSize(kEditorClientWidth, kEditorClientHeight));
  move(x(), kEditorWindowTop);
}

// The int argument is ignored; width and height are used only when leaving full screen, as the
// size to return to.
void TQuarrionForm::SetFullScreen(bool on, int, int width, int height) {
  if (on) {
    display_->EnterFullScreen();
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

// Keyboard focus goes to the panel's test-cave button, so the next keys reach that button instead
// of the window.
void TQuarrionForm::FocusTestCave() { panel_->TestCaveButton()->setFocus(); }

// The menus open the popup against the form's screen_ object.
void TQuarrionForm::OpenPopup(const PopupRequest& request) { menus_->OpenPopup(request, *screen_); }

// The form asks nothing itself: each question and chooser below is forwarded to dialogs_, and its
// answer is returned unchanged.
bool TQuarrionForm::AskYesNo(const std::string& text, const std::string& caption, bool noByDefault) {
  return dialogs_->AskYesNo(text, caption, noByDefault);
}

SaveAnswer TQuarrionForm::AskSaveChanges(const std::string& text, const std::string& caption) {
  return dialogs_->AskSaveChanges(text, caption);
}

void TQuarrionForm::Warn(const std::string& text, const std::string& caption) { dialogs_->Warn(text, caption); }

std::optional<CaveNameEntries> TQuarrionForm::AskCaveNames(int cave, const CaveNameEntries& names, int language) {
  return dialogs_->AskCaveNames(cave, names, language);
}

std::optional<std::string> TQuarrionForm::ChooseCaveSetToOpen(const std::string& folder) {
  return dialogs_->ChooseCaveSetToOpen(folder);
}

std::optional<std::string> TQuarrionForm::ChooseCaveSetToSave(const std::string& folder) {
  return dialogs_->ChooseCaveSetToSave(folder);
}

}  // namespace quarrion
