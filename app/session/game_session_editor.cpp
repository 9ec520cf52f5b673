// The session's editor: entering and leaving, the panel's buttons and fields, the mouse on the
// surface, the element popups, undo and redo, the set commands and the status shown each frame.
#include <string_view>

#include "app/session/editor_workflow.h"
#include "app/session/game_session.h"
#include "app/texts/editor_texts.h"
#include "app/texts/file_texts.h"
#include "app/texts/texts.h"
#include "core/cave_set_file.h"
#include "core/game_flow.h"
#include "editor/cave_clipboard.h"
#include "editor/editor_fields.h"
#include "editor/editor_session.h"
#include "editor/generator.h"

namespace quarrion {
namespace {

// The editor's surface size, passed both to the surface resize and to the port.
constexpr int kEditorSurfaceWidth = 800;
constexpr int kEditorSurfaceHeight = 472;
// Added to the caption while the set is modified; ShowEditorStatus strips it first so that it is
// never added twice.
constexpr std::string_view kUnsavedMark = " *";

// Buttons 1..3; any other (a mouse's back and forward buttons) draws nothing.
std::optional<MouseButton> ButtonOf(int button) {
  // Maps the window's buttons 1, 2 and 3 to left, right and middle.
  if (button == 1) return MouseButton::Left;
  if (button == 2) return MouseButton::Right;
  if (button == 3) return MouseButton::Middle;
  return std::nullopt;
}

}  // namespace

void GameSession::Editor() {
  // ToggleFullScreen does nothing while editorActive is set, so full screen is left here, before
  // EnterEditor runs.
  if (port_.FullScreen()) ToggleFullScreen();
  if (game_.caveSet.caveSetLoaded) SetCaption(CaveSetCaption(game_.caveSet.caveSetName));
  if (EnterEditor(game_, *editor_)) EnableDemoMenus();  // a new set; the caption stays
  GameShell::StopLoopedSounds();
  StopMusic();

  // The surface is resized before the port shows it, so the port sees the editor's size.
  media_.surface.Resize(kEditorSurfaceWidth, kEditorSurfaceHeight);
  port_.ShowEditor(kEditorSurfaceWidth, kEditorSurfaceHeight);
  port_.SetEditorControlsActive(true);
  ApplyLanguage();  // the game menu becomes the editor's
  ShowCaveLevel();
  ShowPanelTexts();
  // If not even the default pack loads, the program ends and the editor is not shown again.
  if (!LoadEditorImages()) {
    EndWithoutPictures();
    return;
  }
  port_.ShowEditor(kEditorSurfaceWidth, kEditorSurfaceHeight);
  // Brings the menus, the caption and the cursor line up to date for the first time in the editor.
  EditorChanged();
}

void GameSession::ExitCommand() {
  // While the editor is active, Exit leaves the editor rather than closing the window.
  if (game_.play.editorActive) {
    LeaveEditor();
    return;
  }
  port_.CloseWindow();
}

void GameSession::LeaveEditor() {
  auto c = CaveSetContext();
  if (!LeaveEditorWorkflow(c, *editor_)) return;  // the editor stays open
  // Resets the caption to the window caption, dropping the set name and any unsaved mark.
  SetCaption(std::string(kWindowCaption));
  HideEditorControls();
  // The playfield pictures for the zoom are loaded again after the editor has used its own pack.
  LoadGraphicsForZoom();
  ApplyLanguage();  // the editor's menu is the game's again
  RestartMusic();
}

void GameSession::StoreEditorFields() { quarrion::StoreEditorFields(game_, *editor_); }

void GameSession::LoadEditorFields() {
  quarrion::LoadEditorFields(game_, *editor_);
  // The panel is redrawn from the fields that were just loaded.
  ShowPanelTexts();
}

void GameSession::ShowPanelTexts() { port_.ShowPanelTexts(editor_->panel); }

void GameSession::ShowCaveLevel() { port_.ShowCaveLevel(quarrion::ShowCaveLevel(game_)); }

void GameSession::HideEditorControls() {
  port_.SetEditorControlsActive(false);
  ApplyMenus();
}

// Steps the edited cave, then refreshes the cave and level display and the panel.
void GameSession::EditorCave(int delta) {
  StepEditorCave(game_, *editor_, delta);
  ShowCaveLevel();
  ShowPanelTexts();
}

void GameSession::EditorLevel(int delta) {
  StepEditorLevel(game_, *editor_, delta);
  ShowCaveLevel();
  ShowPanelTexts();
}

bool GameSession::PanelTyped(int field, const std::string& text) {
  // The result is returned after the menus and status are refreshed, even when the text is
  // refused.
  const bool accepted = TypePanelText(game_, *editor_, field, text);
  EditorChanged();
  return accepted;
}

void GameSession::PanelArrow(int field, int delta) {
  quarrion::PanelArrow(game_, *editor_, field, delta);
  ShowPanelTexts();
  EditorChanged();
}

bool GameSession::AskEditorQuestion(int entry) {
  return port_.AskYesNo(std::string(Text(entry, config_.language)), std::string(Text(kTextEditor, config_.language)));
}

void GameSession::ClickPanelButton(const std::string& name) {
  // Clicks are ignored unless the editor is active. Each name matches at most one of the tests
  // below, and EditorChanged runs after any name, even an unknown one.
  if (!game_.play.editorActive) return;
  if (name == "Editor_Button_DecCave") EditorCave(-1);
  if (name == "Editor_Button_IncCave") EditorCave(+1);
  if (name == "Editor_Button_DecLevel") EditorLevel(-1);
  if (name == "Editor_Button_IncLevel") EditorLevel(+1);
  // ConfirmExits asks only when the level lacks an inbox or an outbox; saying no leaves the test
  // unstarted.
  if (name == "Editor_Button_TestCave" && ConfirmExits()) {
    game_.play.titleIntro = 0;  // the intro picture of start-up must not swallow a test
    Start();
  }
  if (name == "Editor_Button_Random") {
    // Each of these is wrapped in one edit step, so one undo takes back the whole change,
    // including the changes made in the advanced dialog.
    BeginEditStep(game_, *editor_);
    RandomClick(game_, *editor_);
    EndEditStep(game_, *editor_);
  }
  if (name == "Editor_Button_Advanced") {
    BeginEditStep(game_, *editor_);
    port_.ShowAdvancedDialog();
    EndEditStep(game_, *editor_);
  }
  if (name == "Editor_Button_Copy") {
    CopyLevel(game_, *editor_);
    port_.FocusTestCave();
  }
  const bool asks = name == "Editor_Button_Paste" || name == "Editor_Button_ClearCave" ||
                    name == "Editor_Button_GenerateCave";
  if (asks) {
    if (name == "Editor_Button_Paste" && !editor_->clipboardFull) return;  // nothing copied: not even a question
    // Chooses the question for the one asking button that was clicked.
    const int question = name == "Editor_Button_Paste"       ? kTextAskPaste
                         : name == "Editor_Button_ClearCave" ? kTextAskClear
                                                             : kTextAskGenerate;
    // On a no, nothing is edited, but the level display and the focus are still refreshed below.
    if (AskEditorQuestion(question)) {
      BeginEditStep(game_, *editor_);
      if (name == "Editor_Button_Paste") PasteLevel(game_, *editor_);
      if (name == "Editor_Button_ClearCave") ClearLevel(game_, *editor_);
      if (name == "Editor_Button_GenerateCave") GenerateCaveCommand(game_, *editor_);
      EndEditStep(game_, *editor_);
      ShowPanelTexts();
    }
    ShowCaveLevel();
    port_.FocusTestCave();
  }
  EditorChanged();
}

void GameSession::EditorMouseDownWith(int button, int x, int y, int modifiers) {
  // Presses count only in the editor view; buttons other than 1 to 3 are dropped.
  if (game_.play.inGame != InGameEditor) return;
  const std::optional<MouseButton> which = ButtonOf(button);
  if (!which) return;
  const PopupRequest request = PressOnSurface(game_, *editor_, *which, x, y, modifiers);
  // A popup opens only when the press asked for a menu.
  if (request.menu != PopupMenu::None) port_.OpenPopup(request);
  EditorChanged();
}

void GameSession::EditorMouseMove(int heldButtons, int x, int y) {
  // The cell is worked out before the mode check, so it is kept current in any mode. For example,
  // y below 0 or at kCaveAreaBottom or more gives -1 for both, and x has no upper bound here;
  // IsInsideEditedCave decides later whether the cell is inside the cave.
  const bool onCave = y >= 0 && y < kCaveAreaBottom && x >= 0;
  cursorX_ = onCave ? x / kEditorCell : -1;
  cursorY_ = onCave ? y / kEditorCell : -1;
  if (game_.play.inGame != InGameEditor) return;
  MoveOnSurface(game_, *editor_, heldButtons, x, y);
  ShowEditorStatus();
}

void GameSession::EditorMouseUp(int button, int x, int y) {
  if (game_.play.inGame != InGameEditor) return;
  const std::optional<MouseButton> which = ButtonOf(button);
  if (!which) return;
  ReleaseOnSurface(game_, *editor_, *which, x, y);
  EditorChanged();
}

void GameSession::PopupChosen(PopupItem item) {
  if (game_.play.inGame != InGameEditor) return;
  // The popup's choice is one edit step, so it undoes as one.
  BeginEditStep(game_, *editor_);
  ChoosePopupItem(game_, *editor_, item);
  EndEditStep(game_, *editor_);
  EditorChanged();
}

void GameSession::EditorUndo() {
  // When there is nothing to undo, UndoEdit returns false and nothing is redrawn.
  if (game_.play.inGame != InGameEditor || !UndoEdit(game_, *editor_)) return;
  ShowCaveLevel();
  ShowPanelTexts();
  EditorChanged();
}

void GameSession::EditorRedo() {
  if (game_.play.inGame != InGameEditor || !RedoEdit(game_, *editor_)) return;
  ShowCaveLevel();
  ShowPanelTexts();
  EditorChanged();
}

void GameSession::EditorChanged() {
  ApplyMenus();        // undo and redo follow the history
  ShowEditorStatus();  // the unsaved mark follows every action at once, not only the next frame
}

void GameSession::ShowEditorStatus() {
  if (game_.play.inGame != InGameEditor) return;
  // Strips the mark and adds it back only while the set is modified. For example, "Set *" still
  // modified stays as it is and is not sent again, and after a save it becomes "Set".
  std::string caption = caption_;
  if (caption.ends_with(kUnsavedMark)) caption.resize(caption.size() - kUnsavedMark.size());
  if (game_.caveSet.cavesModified) caption += kUnsavedMark;
  if (caption != caption_) SetCaption(caption);
  std::string line;
  // The line stays empty off the edited cave, and it is still sent so that an old line is cleared.
  if (IsInsideEditedCave(game_, cursorX_, cursorY_)) {
    const uint8_t code = game_.caves.Cell(game_.play.caveNo, game_.play.levelNo, cursorX_, cursorY_);
    line = CursorLine(cursorX_, cursorY_, code, config_.language);
  }
  port_.ShowCursorLine(line);
}

bool GameSession::ExitsConfirmedForKey(bool autoRepeat) {
  // Outside the editor, or in a test, the key always goes on.
  if (game_.play.inGame != InGameEditor || !game_.play.editorActive) return true;
  if (!FindMissingExits(game_).Any()) return true;
  return !autoRepeat && ConfirmExits();  // a held key asks once, and never slips through
}

bool GameSession::ConfirmExits() {
  const MissingExits missing = FindMissingExits(game_);
  if (!missing.Any()) return true;
  return port_.AskYesNo(std::string(MissingExitsQuestion(missing.inbox, missing.outbox, config_.language)),
                        std::string(Text(kTextEditor, config_.language)));
}

void GameSession::RunCaveSetCommand(void (*command)(CaveSetCommandContext&), bool saves) {
  // A save from the editor asks about missing exits first; a no cancels the command.
  if (saves && game_.play.editorActive && !ConfirmExits()) return;
  // Kept so that a change of file after the command shows that another set was chosen.
  const std::string fileBefore = game_.caveSet.caveSetFileName;
  auto c = CaveSetContext();
  quarrion::RunCaveSetCommand(c, *editor_, command);
  if (game_.caveSet.caveSetFileName != fileBefore) openLineKept_ = false;  // the player chose another set
  EditorChanged();
}

void GameSession::NewCaves() { RunCaveSetCommand(NewCaveSetCommand); }
void GameSession::LoadCaves() { RunCaveSetCommand(LoadCaveSetCommand); }
// a failure is shown by the command; the names go beside the set before it is written
void GameSession::SaveCaves() { RunCaveSetCommand([](CaveSetCommandContext& c) { SaveCaveSetCommand(c); }, true); }
void GameSession::SaveCavesAs() {
  RunCaveSetCommand([](CaveSetCommandContext& c) { SaveCaveSetAsCommand(c); }, true);
}

std::optional<std::string> GameSession::ChooseFileToOpen(const std::string& initialFolder) {
  return port_.ChooseCaveSetToOpen(initialFolder);
}

std::optional<std::string> GameSession::ChooseFileToSave(const std::string& initialFolder) {
  return port_.ChooseCaveSetToSave(initialFolder);
}

SaveAnswer GameSession::AskSaveChanges() {
  return port_.AskSaveChanges(std::string(Text(kTextAskSaveChanges, config_.language)),
                              std::string(Text(kTextEditor, config_.language)));
}

bool GameSession::AskReplaceChangedFile(const std::string& path) {
  return port_.AskYesNo(ReplaceChangedFileQuestion(path, config_.language),
                        std::string(Text(kTextEditor, config_.language)), true);
}

void GameSession::ShowWriteFailure(const std::string& path, const FileWriteResult& failure) {
  port_.Warn(WriteFailureText(path, failure.error, config_.language), std::string(Text(kTextEditor, config_.language)));
}

void GameSession::RestoreKeptChanges(const KeptChanges& kept) {
  // A game in play is stopped before its caves are replaced.
  if (game_.play.inGame == InGamePlay) Stop();
  CaveSetState& set = game_.caveSet;
  // The kept caves are copied over the game's own.
  game_.caves = *kept.caves;
  set.caveSetFileName = kept.setPath;
  // An empty path leaves the set without a name.
  set.caveSetName = kept.setPath.empty() ? std::string() : CaveSetNameOf(kept.setPath);
  // the file as it is now: a save into it asks first only if it is not a cave set any more
  set.fileIdentity = IdentityOf(kept.setPath);
  set.caveSetLoaded = 1;
  openLineKept_ = false;
  EnableDemoMenus();
  // Enters the editor if it is not already active, then loads the fields from the restored caves.
  if (!game_.play.editorActive) Editor();
  LoadEditorFields();
  set.cavesModified = 1;  // on disk they are still missing
}

}  // namespace quarrion
