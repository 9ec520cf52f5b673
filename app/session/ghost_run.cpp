// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/session/ghost_run.h"

namespace quarrion {

// The game state is copied before the replay player is built on it, so the player steps the copy
// and never the live game.
GhostRun::GhostRun(const GameState& game, const Replay& replay)
    : game_(std::make_unique<GameState>(game)), player_(std::make_unique<ReplayPlayer>(*game_, replay, silent_)) {}

GhostRun::~GhostRun() = default;

void GhostRun::Follow(long passes) {
  while (!player_->Ended() && player_->PassesDone() < passes) player_->StepPass();
}

std::optional<GhostCell> GhostRun::Cell() const {
  const PlayState& s = game_->play;
  if (player_->Ended() || s.inGame != InGamePlay || s.playerBorn != 1 || !s.playerAlive) return std::nullopt;
  // The player's coordinates are shifted by one into the border-included cells that GhostCell
  // uses.
  return GhostCell{s.playerX + 1, s.playerY + 1};
}

}  // namespace quarrion
