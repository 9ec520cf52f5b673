#include "app/session/editor_workflow.h"

#include <memory>

#include "core/cave_set_file.h"
#include "core/game_flow.h"
#include "editor/editor_session.h"

namespace quarrion {

bool LeaveEditorWorkflow(CaveSetCommandContext& c, EditorState& editor) {
  PlayState& s = c.game.play;
  CaveSetState& set = c.game.caveSet;
  s.demoRecording = 0;
  s.demoPlaying = 0;
  c.shell.StoreEditorFields();
  if (set.cavesModified) {
    switch (c.dialogs.AskSaveChanges()) {
      case SaveAnswer::Cancel:
        return false;
      case SaveAnswer::Yes:
        // a failure was reported, a cancelled name chose to stay: the editor stays open either way
        if (SaveCaveSetCommand(c) != SaveOutcome::Saved) return false;
        set.cavesModified = 0;
        break;
      case SaveAnswer::No:
        set.cavesModified = 0;
        // the set in play is the one on disk again; a file that cannot be read leaves it as it is
        if (const CaveSetReadResult read = ReadCaveSetFile(set.caveSetFileName, c.game.caves))
          set.fileIdentity = read.identity;
        break;
    }
  }
  if (set.caveSetFileName.empty()) set.caveSetLoaded = 0;  // a never-saved set leaves play
  c.shell.StopLoopedSounds();
  s.editorActive = 0;
  editor.history.Clear();
  ReturnToTitle(c.game);
  s.inGame = InGameTitle;
  return true;
}

void RunCaveSetCommand(CaveSetCommandContext& c, EditorState& editor, void (*command)(CaveSetCommandContext&)) {
  const bool replacesSet = command == NewCaveSetCommand || command == LoadCaveSetCommand;
  const std::string fileBefore = c.game.caveSet.caveSetFileName;
  const uint8_t modifiedBefore = c.game.caveSet.cavesModified;
  const auto bytesBefore = replacesSet ? std::make_unique<CaveSet>(c.game.caves) : nullptr;
  command(c);
  if (replacesSet) {
    // another set: the steps belong to the one that was left (a cancelled command keeps them)
    const bool replaced = c.game.caveSet.caveSetFileName != fileBefore || c.game.caves.bytes != bytesBefore->bytes;
    if (replaced) editor.history.Clear();
  } else if (modifiedBefore && !c.game.caveSet.cavesModified) {
    NoteSetSavedOrChanged(editor);
  }
}

bool MayCloseWindow(CaveSetCommandContext& c) {
  if (!c.game.play.editorActive || !c.game.caveSet.cavesModified) return true;
  const SaveAnswer answer = c.dialogs.AskSaveChanges();
  if (answer == SaveAnswer::Cancel) return false;
  // a failure was shown, or no file was chosen: closing now would lose the changes
  return answer != SaveAnswer::Yes || SaveCaveSetCommand(c) == SaveOutcome::Saved;
}

}  // namespace quarrion
