// The 24-pixel status strip above the playfield: diamonds, time and score in play, and the
// messages of the other phases. Recomputed from the game state at every frame.
#pragma once
#include "app/media/media.h"
#include "core/game_state.h"
#include "view/screen_extras.h"
#include "view/view_state.h"

namespace quarrion {

// Without extras, or with classic screens, exactly the classic strip; otherwise the labelled strip
// in play when chosen, and the extras' note over everything.
void DrawStatusStrip(const GameState& game, const ViewState& view, Media& media, const ScreenExtras* extras = nullptr);

// The number the time field shows: before the first clock tick the level's cave time property,
// afterwards the clock ticks left.
int TimeFieldValue(const GameState& game);

}  // namespace quarrion
