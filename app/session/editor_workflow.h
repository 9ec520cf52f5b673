// The editor's workflow around the cave set: leaving the editor with its save question, the set
// commands with the undo history they keep or drop, and the question before the window closes.
// The window asks and shows through the dialogs of the command context; the rest happens here.
#pragma once
#include "core/cave_set_commands.h"
#include "editor/editor_state.h"

namespace quarrion {

// Leaves the editor for the title: unsaved changes are asked about first (Yes saves, No rereads
// the set from its file). False when the editor stays open: Cancel, or a save that failed.
bool LeaveEditorWorkflow(CaveSetCommandContext& c, EditorState& editor);

// Runs a set command (new, load, save, save as) and keeps the undo history right: a set that was
// replaced takes its steps with it, a save marks the step it saved at.
void RunCaveSetCommand(CaveSetCommandContext& c, EditorState& editor, void (*command)(CaveSetCommandContext&));

// Asked when the window closes: false when the window must stay (Cancel, or a save that failed).
bool MayCloseWindow(CaveSetCommandContext& c);

}  // namespace quarrion
