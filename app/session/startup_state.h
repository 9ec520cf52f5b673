// The state a run starts from, before any file is read: the one random generator at its start
// value, the title with its intro, nothing chosen in the editor's palette. Then, once the packs and
// the cave set are in, the tiles' variants drawn from that generator, as every run draws them.
#pragma once
#include "core/game_state.h"
#include "editor/editor_state.h"
#include "view/view_state.h"

namespace quarrion {

void ResetForStartup(GameState& game, ViewState& view, EditorState& editor);

// Each cell's dirt and wall variant, four of each; the draws come before anything else uses the
// generator, so the title looks the same at every start.
void DrawTileVariants(GameState& game);

}  // namespace quarrion
