/*
 * Sets the game, view and editor to their start-of-run state, then fills each map cell's tile
 * variant with a draw of 0..3 from the game's generator, row by row.
 */
#include "app/session/startup_state.h"

namespace quarrion {

void ResetForStartup(GameState& game, ViewState& view, EditorState& editor) {
  PlayState& s = game.play;
  game.random.SetState(Random::kStartState);
  view = ViewState{};
  s.idleCounter = kIdleClockTicks;
  editor.paletteIndex = kNoPalette;
  s.titleIntro = 1;
  s.phase = 0;
}

void DrawTileVariants(GameState& game) {
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x) game.grids.tileVariant(x, y) = uint8_t(game.random(4));
}

}  // namespace quarrion
