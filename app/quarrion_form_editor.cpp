// The main window's editor mode: entering and leaving, the panel and its buttons, the mouse on
// the drawing surface, the element popups and undo. The work itself is the editor model's.
#include <QApplication>
#include <cstdio>
#include <QFileDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <optional>

#include "app/qt_text.h"
#include "app/session/editor_workflow.h"
#include "app/dialogs.h"
#include "app/editor_panel.h"
#include "app/texts/editor_texts.h"
#include "app/media/pack.h"
#include "app/quarrion_form.h"
#include "app/solve_check.h"
#include "app/texts/texts.h"
#include "core/cave_set_file.h"
#include "core/cave_start.h"
#include "core/game_flow.h"
#include "editor/cave_clipboard.h"
#include "editor/editor_fields.h"
#include "editor/editor_session.h"
#include "editor/generator.h"

namespace quarrion {
namespace {


// The editor's drawing surface is kEditorWidth by kEditorSurfaceHeight pixels, and Editor() moves
// the window so its top sits at y = kEditorWindowTop while keeping its x.
constexpr int kEditorWidth = kEditorClientWidth;
constexpr int kEditorSurfaceHeight = 472;
constexpr int kEditorWindowTop = 20;

// One row of an element popup: the action's object name, the item it chooses, and whether a
// separator is drawn above it.
struct PopupEntry {
  const char* name;
  PopupItem item;
  bool separatorBefore;
};
// In the flies menu the separators fall before Up and before Down.
constexpr PopupEntry kFliesItems[] = {{"PopUpMenu_Flies_FacingLeft", PopupItem::FacingLeft, false},
                                      {"PopUpMenu_Flies_FacingUp", PopupItem::FacingUp, true},
                                      {"PopUpMenu_Flies_FacingRight", PopupItem::FacingRight, false},
                                      {"PopUpMenu_Flies_FacingDown", PopupItem::FacingDown, true}};
constexpr PopupEntry kStoneDiamondItems[] = {{"PopUpMenu_StoneDiamond_Stationary", PopupItem::Stationary, false},
                                             {"PopUpMenu_StoneDiamond_Falling", PopupItem::Falling, true}};
constexpr PopupEntry kExWallItems[] = {{"PopUp_Horizontal", PopupItem::Horizontal, false},
                                       {"PopUp_Vertical", PopupItem::Vertical, true}};
// OpenPopup treats each position here as an item number and compares it with the request's
// checkedItem, so this order must follow that numbering; it repeats the three tables above in
// turn.
constexpr const char* kPopupItemNames[kPopupItemCount] = {
    "PopUpMenu_Flies_FacingLeft",        "PopUpMenu_Flies_FacingUp",       "PopUpMenu_Flies_FacingRight",
    "PopUpMenu_Flies_FacingDown",        "PopUpMenu_StoneDiamond_Stationary", "PopUpMenu_StoneDiamond_Falling",
    "PopUp_Horizontal",                  "PopUp_Vertical"};

// Buttons 1..3; any other (a mouse's back and forward buttons) draws nothing.
std::optional<MouseButton> ButtonOf(int button) {
  if (button == 1) return MouseButton::Left;
  if (button == 2) return MouseButton::Right;
  if (button == 3) return MouseButton::Middle;
  return std::nullopt;
}


}  // namespace

// Builds the panel, routes the events of its controls, the client area, the screen and the window
// itself through eventFilter, and sets up the solvability check with its hooks.
void TQuarrionForm::CreateEditorPanel() {
  EditorPanelControls::Callbacks callbacks;
  // Typed text goes to the model, and the panel learns from the result whether it was accepted;
  // typing can open an undo step, so the Undo item is refreshed at once.
  callbacks.edited = [this](int field, const std::string& text) {
    const bool accepted = TypePanelText(*game, *editor_, field, text);
    UpdateUndoActions();
    return accepted;
  };
  callbacks.arrow = [this](int field, int delta) { PanelArrow(field, delta); };
  callbacks.clicked = [this](const std::string& name) { ClickPanelButton(name); };
  panel_ = std::make_unique<EditorPanelControls>(client_, std::move(callbacks));
  // Each key-forwarding control and each edit that does not forward keys gets this window as its
  // event filter.
  for (QWidget* control : panel_->KeyForwarding()) control->installEventFilter(this);
  for (QLineEdit* edit : panel_->Edits())
    if (!panel_->ForwardsKeys(edit)) edit->installEventFilter(this);
  panel_->DemoRadio()->installEventFilter(this);
  client_->installEventFilter(this);
  screen_->installEventFilter(this);
  installEventFilter(this);  // the T key asks about a level without exits first
  // This default replaces any answerer set earlier, so a test's SetQuestionAnswerer must come
  // after the panel is built. Held keys are released first, because the modal box takes their
  // key-up events.
  askQuestion_ = [this](const QString& text, const QString& caption) {
    input.ReleaseAll();
    return QMessageBox::warning(this, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
  };
  SolveCheck::Hooks hooks;
  hooks.storeFields = [this] { StoreEditorFields(); };
  hooks.changed = [this] { UpdateUndoActions(); };
  hooks.language = [this] { return config_.language; };
  hooks.ask = [this](const QString& text) {
    input.ReleaseAll();
    return QMessageBox::question(this, Qs(Text(kTextEditor, config_.language)), text) == QMessageBox::Yes;
  };
  hooks.tell = [this](const QString& text) { QMessageBox::information(this, Qs(Text(kTextEditor, config_.language)), text); };
  // SolveCheck adds its own item to the Edit menu; registering it under its name lets
  // Action("EditMenu_CheckSolvable") and MenuAction find it like every other item.
  solveCheck_ = new SolveCheck(this, *game, *editor_, std::move(hooks));
  solveCheck_->AddControls(EditMenu, menuBar());
  actions_["EditMenu_CheckSolvable"] = solveCheck_->MenuAction();
}

// Each entry becomes a checkable action registered by name through AddAction with no slot;
// triggering it calls PopupChosen with the item captured by value.
void TQuarrionForm::CreatePopups() {
  auto build = [this](const char* name, const PopupEntry* entries, std::size_t count) {
    auto* menu = new QMenu(this);
    menu->setObjectName(name);
    for (std::size_t i = 0; i < count; ++i) {
      if (entries[i].separatorBefore) menu->addSeparator();
      QAction* action = AddAction(menu, entries[i].name, nullptr);
      action->setCheckable(true);
      const PopupItem item = entries[i].item;
      connect(action, &QAction::triggered, this, [this, item] { PopupChosen(item); });
    }
    return menu;
  };
  PopupMenu_Flies = build("PopupMenu_Flies", kFliesItems, std::size(kFliesItems));
  PopupMenu_StoneDiamond = build("PopupMenu_StoneDiamond", kStoneDiamondItems, std::size(kStoneDiamondItems));
  PopupMenu_ExWalls = build("PopupMenu_ExWalls", kExWallItems, std::size(kExWallItems));
}

// QApplication::exit only asks the event loop to end with code 1, so callers must return right
// after calling this.
void TQuarrionForm::EndWithoutPictures() {
  // the default packs are part of the program: without them nothing can be drawn
  std::fprintf(stderr, "Quarrion: not even the default pictures can be loaded; the program ends.\n");
  QApplication::exit(1);
}

// The configured 40-pixel set is tried first, then the default configuration's path; false means
// neither could be loaded.
bool TQuarrionForm::LoadEditorImages() {
  return LoadImageListOrDefault(config_.graph40Path, DefaultConfig(programFolder_).graph40Path, images);
}

// Full screen is left first, because the editor is laid out at a fixed window size. If EnterEditor
// reports a new set, the demo menus are refreshed. Looped sounds and music stop before the surface
// is resized.
void TQuarrionForm::Editor() {
  if (display_->FullScreen()) ToggleFullScreen();
  const bool wasLoaded = game->caveSet.caveSetLoaded != 0;
  if (wasLoaded) setWindowTitle(Qs(CaveSetCaption(game->caveSet.caveSetName)));
  if (EnterEditor(*game, *editor_)) EnableDemoMenus();  // a new set; the caption stays
  GameShell::StopLoopedSounds();
  StopMusic();

  surface.Resize(kEditorWidth, kEditorSurfaceHeight);
  display_->ShowEditor(QSize(kEditorWidth, kEditorSurfaceHeight), QSize(kEditorClientWidth, kEditorClientHeight));
  panel_->SetActive(true);
  solveCheck_->SetActive(true);
  SetGameMenuForEditor(true);
  ShowCaveLevel();
  ShowPanelTexts();
  // On failure the window is neither moved nor given undo state; the program is ending.
  if (!LoadEditorImages()) {
    EndWithoutPictures();
    return;
  }
  // Shown again once the editor pictures are in place.
  display_->ShowEditor(QSize(kEditorWidth, kEditorSurfaceHeight), QSize(kEditorWidth, kEditorClientHeight));
  move(x(), kEditorWindowTop);
  UpdateUndoActions();
  ShowEditorStatus();
}

void TQuarrionForm::SetGameMenuForEditor(bool editor) {
  GameMenu->setTitle(Qs(Text(editor ? kTextEditor : kTextGame, config_.language)));
  Action("GameMenu_Exit")->setText(Qs(Text(editor ? kTextExitEditor : kTextExit, config_.language)));
  ApplyMenuState();
}

// Inside the editor, Exit only leaves the editor; otherwise close() goes through closeEvent.
void TQuarrionForm::ExitCommand() {
  if (game->play.editorActive) {
    LeaveEditor();
    return;
  }
  close();
}

// The workflow can refuse to leave, for example when the save question is cancelled. Only after it
// agrees are the caption, the controls and the menu restored. The zoom graphics are reloaded
// because the editor replaced the image list with its own pictures.
void TQuarrionForm::LeaveEditor() {
  auto c = CaveSetContext();
  if (!LeaveEditorWorkflow(c, *editor_)) return;  // the editor stays open
  setWindowTitle(Qs(kWindowCaption));
  HideEditorControls();
  LoadGraphicsForZoom();
  SetGameMenuForEditor(false);
  RestartMusic();
}

void TQuarrionForm::StoreEditorFields() { quarrion::StoreEditorFields(*game, *editor_); }

// The panel is redrawn so it shows the values just loaded.
void TQuarrionForm::LoadEditorFields() {
  quarrion::LoadEditorFields(*game, *editor_);
  ShowPanelTexts();
}

void TQuarrionForm::ShowPanelTexts() { panel_->ShowTexts(editor_->panel); }

void TQuarrionForm::ShowCaveLevel() { panel_->ShowCaveLevel(quarrion::ShowCaveLevel(*game)); }

void TQuarrionForm::HideEditorControls() {
  panel_->SetActive(false);
  solveCheck_->SetActive(false);
  ApplyMenuState();
  setFocus();  // keys go to the window again, not to a hidden control
}

void TQuarrionForm::FocusTestCave() { panel_->TestCaveButton()->setFocus(); }

// After stepping, the cave and level numbers and the panel texts are shown again; EditorLevel does
// the same for levels.
void TQuarrionForm::EditorCave(int delta) {
  StepEditorCave(*game, *editor_, delta);
  ShowCaveLevel();
  ShowPanelTexts();
}

void TQuarrionForm::EditorLevel(int delta) {
  StepEditorLevel(*game, *editor_, delta);
  ShowCaveLevel();
  ShowPanelTexts();
}

void TQuarrionForm::PanelArrow(int field, int delta) {
  quarrion::PanelArrow(*game, *editor_, field, delta);
  ShowPanelTexts();
  UpdateUndoActions();
}

bool TQuarrionForm::AskEditorQuestion(int entry) {
  return askQuestion_(Qs(Text(entry, config_.language)), Qs(Text(kTextEditor, config_.language)));
}

// Every name is tested against each branch in turn, and a name that matches none only refreshes
// the undo items. Clicks while the editor is not active are ignored. Random and Advanced are each
// wrapped in one edit step, so a single undo reverts everything they changed.
void TQuarrionForm::ClickPanelButton(const std::string& name) {
  if (!game->play.editorActive) return;
  if (name == "Editor_Button_DecCave") EditorCave(-1);
  if (name == "Editor_Button_IncCave") EditorCave(+1);
  if (name == "Editor_Button_DecLevel") EditorLevel(-1);
  if (name == "Editor_Button_IncLevel") EditorLevel(+1);
  if (name == "Editor_Button_TestCave" && ConfirmExits()) {
    game->play.titleIntro = 0;  // the intro picture of start-up must not swallow a test
    Start();
  }
  if (name == "Editor_Button_Random") {
    BeginEditStep(*game, *editor_);
    RandomClick(*game, *editor_);
    EndEditStep(*game, *editor_);
  }
  // Held keys are released before the modal dialog opens; without the dialog the button does
  // nothing.
  if (name == "Editor_Button_Advanced" && advancedForm_ != nullptr) {
    input.ReleaseAll();
    BeginEditStep(*game, *editor_);
    advancedForm_->exec();
    EndEditStep(*game, *editor_);
  }
  if (name == "Editor_Button_Copy") {
    CopyLevel(*game, *editor_);
    FocusTestCave();
  }
  // Paste, Clear and Generate replace the level, so they ask first. Whatever the answer, the cave
  // line is redrawn and focus returns to the Test Cave button.
  const bool asks = name == "Editor_Button_Paste" || name == "Editor_Button_ClearCave" ||
                    name == "Editor_Button_GenerateCave";
  if (asks) {
    // This return also skips the undo refresh at the end; nothing has changed.
    if (name == "Editor_Button_Paste" && !editor_->clipboardFull) return;  // nothing copied: not even a question
    const int question = name == "Editor_Button_Paste"       ? kTextAskPaste
                         : name == "Editor_Button_ClearCave" ? kTextAskClear
                                                             : kTextAskGenerate;
    if (AskEditorQuestion(question)) {
      BeginEditStep(*game, *editor_);
      if (name == "Editor_Button_Paste") PasteLevel(*game, *editor_);
      if (name == "Editor_Button_ClearCave") ClearLevel(*game, *editor_);
      if (name == "Editor_Button_GenerateCave") GenerateCaveCommand(*game, *editor_);
      EndEditStep(*game, *editor_);
      ShowPanelTexts();
    }
    ShowCaveLevel();
    FocusTestCave();
  }
  UpdateUndoActions();
}

// The live Ctrl, Shift and Alt state is read and passed on as tool modifier bits.
void TQuarrionForm::EditorMouseDown(int button, int x, int y) {
  EditorMouseDownWith(button, x, y, ToolModifiers(QGuiApplication::keyboardModifiers()));
}

// This works only in editor play mode, not merely while the editor is open, so a running test cave
// ignores the mouse. Focus is taken before the button check, so even an unused button takes focus
// away from a panel edit.
void TQuarrionForm::EditorMouseDownWith(int button, int x, int y, int modifiers) {
  if (game->play.inGame != InGameEditor) return;
  setFocus(Qt::MouseFocusReason);  // keys and Ctrl+Z now mean the drawing, not a panel edit
  const std::optional<MouseButton> which = ButtonOf(button);
  if (!which) return;
  const PopupRequest request = PressOnSurface(*game, *editor_, *which, x, y, modifiers);
  if (request.menu != PopupMenu::None) OpenPopup(request);
  UpdateUndoActions();
}

void TQuarrionForm::EditorMouseMove(int heldButtons, int x, int y) {
  // The cell is worked out before the mode check, so the status line follows the mouse in any
  // mode. For example, x = 3·kEditorCell + 1 gives column 3, while a point above the surface, left
  // of it or below kCaveAreaBottom gives (-1, -1).
  cursorCell_ = y >= 0 && y < kCaveAreaBottom && x >= 0 ? QPoint(x / kEditorCell, y / kEditorCell) : QPoint(-1, -1);
  if (game->play.inGame != InGameEditor) return;
  MoveOnSurface(*game, *editor_, heldButtons, x, y);
  ShowEditorStatus();
}

void TQuarrionForm::EditorMouseUp(int button, int x, int y) {
  if (game->play.inGame != InGameEditor) return;
  const std::optional<MouseButton> which = ButtonOf(button);
  if (!which) return;
  ReleaseOnSurface(*game, *editor_, *which, x, y);
  UpdateUndoActions();
}

// Across all three menus, only the item numbered checkedItem is checked. Any menu other than Flies
// or StoneDiamond opens the wall menu. The point is taken in screen-widget coordinates; the flies
// menu is centred on it, and the others open with their corner there.
void TQuarrionForm::OpenPopup(const PopupRequest& request) {
  for (int item = 0; item < kPopupItemCount; ++item) Action(kPopupItemNames[item])->setChecked(item == request.checkedItem);
  QMenu* menu = request.menu == PopupMenu::Flies          ? PopupMenu_Flies
                : request.menu == PopupMenu::StoneDiamond ? PopupMenu_StoneDiamond
                                                          : PopupMenu_ExWalls;
  QPoint at = screen_->mapToGlobal(QPoint(request.x, request.y));
  if (menu == PopupMenu_Flies) at -= QPoint(menu->sizeHint().width() / 2, menu->sizeHint().height() / 2);
  menu->popup(at);
}

// popup() does not block, so the mode may have changed before the choice arrives; a late choice is
// dropped. The choice is one edit step.
void TQuarrionForm::PopupChosen(PopupItem item) {
  if (game->play.inGame != InGameEditor) return;
  BeginEditStep(*game, *editor_);
  ChoosePopupItem(*game, *editor_, item);
  EndEditStep(*game, *editor_);
  UpdateUndoActions();
}

// When nothing is undone, nothing is redrawn; EditorRedo mirrors this.
void TQuarrionForm::EditorUndo() {
  if (game->play.inGame != InGameEditor || !UndoEdit(*game, *editor_)) return;
  ShowCaveLevel();
  ShowPanelTexts();
  UpdateUndoActions();
}

void TQuarrionForm::EditorRedo() {
  if (game->play.inGame != InGameEditor || !RedoEdit(*game, *editor_)) return;
  ShowCaveLevel();
  ShowPanelTexts();
  UpdateUndoActions();
}

// Undo stays enabled for a step that is still open, such as typing not yet closed, even when the
// history has nothing closed to undo.
void TQuarrionForm::UpdateUndoActions() {
  const bool editing = game->play.inGame == InGameEditor;
  const bool typing = editor_->history.StepOpen();  // an open step becomes one when undo closes it
  Action("EditMenu_Undo")->setEnabled(editing && (editor_->history.CanUndo() || typing));
  Action("EditMenu_Redo")->setEnabled(editing && editor_->history.CanRedo());
  ShowEditorStatus();  // the unsaved mark follows every action at once, not only the next frame
}

// Only saving commands run while the editor is open ask about a level without exits. A change of
// file name means another set was opened, so the kept Open= line is dropped.
void TQuarrionForm::RunCaveSetCommand(void (*command)(CaveSetCommandContext&), bool saves) {
  if (saves && game->play.editorActive && !ConfirmExits()) return;
  const std::string fileBefore = game->caveSet.caveSetFileName;
  auto c = CaveSetContext();
  quarrion::RunCaveSetCommand(c, *editor_, command);
  if (game->caveSet.caveSetFileName != fileBefore) openLineKept_ = false;  // the player chose another set
  UpdateUndoActions();
}

// An empty path means the dialog was cancelled.
std::optional<std::string> TQuarrionForm::ChooseFileToOpen(const std::string& initialFolder) {
  input.ReleaseAll();
  const QString path =
      QFileDialog::getOpenFileName(this, QString(), Qs(initialFolder), "Quarrion Caves *.qcv (*.qcv)");
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> TQuarrionForm::ChooseFileToSave(const std::string& initialFolder) {
  input.ReleaseAll();
  QFileDialog dialog(this, QString(), Qs(initialFolder), "Quarrion Caves (*.qcv)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("qcv");  // a name typed without an extension gets ".qcv"
  // Rejection or an empty selection both count as no choice.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

// A test answerer replaces the box. Any answer other than Yes or No, including closing the box,
// counts as Cancel.
SaveAnswer TQuarrionForm::AskSaveChanges() {
  input.ReleaseAll();
  if (askSave_) return askSave_();
  const auto answer = QMessageBox::warning(this, Qs(Text(kTextEditor, config_.language)),
                                           Qs(Text(kTextAskSaveChanges, config_.language)),
                                           QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (answer == QMessageBox::Yes) return SaveAnswer::Yes;
  if (answer == QMessageBox::No) return SaveAnswer::No;
  return SaveAnswer::Cancel;
}

// Held keys are released before the modal warning opens; the text comes from the path and the
// error, in the current language.
void TQuarrionForm::ShowWriteFailure(const std::string& path, const FileWriteResult& failure) {
  input.ReleaseAll();
  QMessageBox::warning(this, Qs(Text(kTextEditor, config_.language)),
                       Qs(WriteFailureText(path, failure.error, config_.language)));
}

}  // namespace quarrion
