/*
 * Joins the editor's actions to its undo history. Each action is framed by BeginEditStep and
 * EndEditStep, which hand the history a mark of the cave, level, modified flag, panel texts and
 * generator slots taken before and after. Typing into one field stays in one open step until
 * another action closes it. A left press keeps its step open through the drag until release. Undo
 * and redo close any open step first, then put back what the history reports.
 */
#include "editor/editor_session.h"

#include "core/elements.h"
#include "editor/editor_fields.h"

namespace quarrion {
namespace {

UndoMark MarkOf(const GameState& game, const EditorState& editor) {
  UndoMark mark;
  mark.caveNo = game.play.caveNo;
  mark.levelNo = game.play.levelNo;
  mark.modified = game.caveSet.cavesModified;
  mark.texts.assign(editor.panel.texts.begin(), editor.panel.texts.end());
  mark.slotBytes.assign(editor.generatorSlots.begin(), editor.generatorSlots.end());
  return mark;
}

// When the step belongs to another cave or level, the current fields are stored before switching
// and reloaded after, so the panel shows the level the step changed.
void ShowApplied(GameState& game, EditorState& editor, const UndoApplied& applied) {
  PlayState& s = game.play;
  if (applied.caveNo != s.caveNo || applied.levelNo != s.levelNo) {
    StoreEditorFields(game, editor);
    s.caveNo = applied.caveNo;
    s.levelNo = applied.levelNo;
    LoadEditorFields(game, editor);
  }
  // only what the step itself changed goes back: later typing stays
  for (std::size_t i = 0; i < applied.texts.size() && i < editor.panel.texts.size(); ++i)
    if (applied.textChanged[i]) editor.panel.texts[i] = applied.texts[i];
  // Both loops are bounded by the shorter list, so a mark of a different length never indexes past
  // the editor's arrays.
  for (std::size_t i = 0; i < applied.slotBytes.size() && i < editor.generatorSlots.size(); ++i)
    if (applied.slotChanged[i]) editor.generatorSlots[i] = applied.slotBytes[i];
  game.caveSet.cavesModified = applied.modified;
}

}  // namespace

// Returns true only when no cave set was loaded and a fresh one was made by ResetCaves.
bool EnterEditor(GameState& game, EditorState& editor) {
  // a test keeps the editor open: what was copied before it is still wanted after it
  if (!game.play.editorActive) editor.clipboardFull = 0;
  bool madeNewSet = false;
  if (!game.caveSet.caveSetLoaded) {
    game.caveSet.caveSetLoaded = 1;
    ResetCaves(game.caves);
    madeNewSet = true;
  }
  game.play.inGame = InGameEditor;
  game.play.editorActive = 1;
  game.play.demoPlaying = 0;
  game.play.demoRecording = 0;
  LoadEditorFields(game, editor);
  editor.rectStart = {};
  editor.rectEnd = {};
  editor.rectDrag = {};
  return madeNewSet;
}

void CaveChanges(GameState& game, EditorState& editor) {
  game.caveSet.cavesModified = 1;
  // A change made with no step open is not in any step, so the history is told through
  // MarkAllModified.
  if (!editor.history.StepOpen()) editor.history.MarkAllModified();
}

bool TypePanelText(GameState& game, EditorState& editor, int field, const std::string& text) {
  if (field < 0 || field >= kPanelFieldCount) return false;
  std::string& shown = editor.panel.texts[std::size_t(field)];
  if (!AcceptsPanelText(field, shown, text)) return false;
  // A new step opens on the first keystroke and again whenever the field changes. Typing "a",
  // "ab", "abc" into one field undoes as one step. BeginEditStep resets typingField, so it is set
  // afterwards.
  if (!editor.history.StepOpen() || editor.typingField != field) {
    BeginEditStep(game, editor);
    editor.typingField = field;
  }
  shown = text;
  StorePanelField(game, editor, field);
  return true;
}

void PanelArrow(GameState& game, EditorState& editor, int field, int delta) {
  BeginEditStep(game, editor);
  StepUpDown(editor.panel, field, delta);
  StorePanelField(game, editor, field);
  CaveChanges(game, editor);
  EndEditStep(game, editor);
}

PopupRequest PressOnSurface(GameState& game, EditorState& editor, MouseButton button, int x, int y, int modifiers) {
  BeginEditStep(game, editor);
  const PopupRequest request = MouseButtonDown(game, editor, button, x, y, modifiers);
  // A left press keeps its step open for the drag; ReleaseOnSurface closes it.
  if (button != MouseButton::Left) EndEditStep(game, editor);
  return request;
}

void MoveOnSurface(GameState& game, EditorState& editor, int heldButtons, int x, int y) {
  // A drag can arrive with no step open, for example after an undo, so one is opened here.
  if ((heldButtons & kHeldLeft) && !editor.history.StepOpen()) BeginEditStep(game, editor);
  MouseMovement(game, editor, heldButtons, x, y);
}

void ReleaseOnSurface(GameState& game, EditorState& editor, MouseButton button, int x, int y) {
  if (!editor.history.StepOpen()) BeginEditStep(game, editor);
  MouseButtonUp(game, editor, button, x, y);
  EndEditStep(game, editor);
}

MissingExits FindMissingExits(const GameState& game) {
  // Both start missing and are cleared as soon as the box is seen.
  MissingExits missing{true, true};
  for (int cy = 0; cy < kMapHeight; ++cy) {
    for (int cx = 0; cx < kMapWidth; ++cx) {
      if (!IsInsideEditedCave(game, cx, cy)) continue;  // a small cave's demo bytes are no exits
      const uint8_t code = game.caves.Cell(game.play.caveNo, game.play.levelNo, cx, cy);
      if (code == InBox) missing.inbox = false;
      if (code == OutBox) missing.outbox = false;
    }
  }
  return missing;
}

void NoteSetSavedOrChanged(EditorState& editor) { editor.history.MarkAllModified(); }

void BeginEditStep(const GameState& game, EditorState& editor) {
  // Clearing typingField means the next keystroke opens a fresh step rather than joining this one.
  editor.typingField = -1;
  editor.history.Begin(game.caves, MarkOf(game, editor));
}

bool EndEditStep(const GameState& game, EditorState& editor) {
  editor.typingField = -1;
  return editor.history.End(game.caves, MarkOf(game, editor));
}

bool UndoEdit(GameState& game, EditorState& editor) {
  // Closing the open step first makes pending typing its own step, which this undo then reverts.
  if (editor.history.StepOpen()) EndEditStep(game, editor);
  UndoApplied applied;
  if (!editor.history.Undo(game.caves, applied)) return false;
  ShowApplied(game, editor, applied);
  return true;
}

bool RedoEdit(GameState& game, EditorState& editor) {
  if (editor.history.StepOpen()) EndEditStep(game, editor);
  UndoApplied applied;
  if (!editor.history.Redo(game.caves, applied)) return false;
  ShowApplied(game, editor, applied);
  return true;
}

}  // namespace quarrion
