// SPDX-License-Identifier: GPL-3.0-or-later
// A ghost of a stored run beside the player: the run replayed pass by pass on a game state of its
// own, a copy taken at the cave's start, so the game in play, its random draws and its bytes are
// never touched. It follows the player's passes and never runs ahead of them.
#pragma once
#include <memory>
#include <optional>

#include "app/records/replay_player.h"
#include "core/game_state.h"
#include "core/shell_hooks.h"

namespace quarrion {

struct GhostCell {
  int x = 0;  // playfield cell, border included
  int y = 0;
};

class GhostRun {
 public:
  GhostRun(const GameState& game, const Replay& replay);
  ~GhostRun();
  // Steps the ghost on until it has run as many passes as the player's run has.
  void Follow(long passes);
  // The ghost's player on the playfield while it is alive in its cave; nothing before its birth
  // and after its end.
  std::optional<GhostCell> Cell() const;

 private:
  std::unique_ptr<GameState> game_;
  ShellHooks silent_;
  std::unique_ptr<ReplayPlayer> player_;
};

}  // namespace quarrion
