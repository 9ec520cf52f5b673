// The hint in the game: the cells the player would walk through next, found by playing a
// solution's keys on a copy of the game in play; and the hint at once from a known route (the
// stored solution, the last check, an earlier hint) when the game stands on it or near it.
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/game_state.h"

namespace quarrion {

struct HintCell {
  int x = 0;  // cave coordinates, 0..39 and 0..21
  int y = 0;
};

constexpr int kHintMoves = 8;

// The player's cell, then each cell the keys take the player into, up to maxMoves moves; only
// the player's cell when the keys move nowhere (or the player is not born yet: the inbox's).
std::vector<HintCell> HintPath(const GameState& game, const std::string& keys, int maxMoves = kHintMoves);

// A route known for the level in play: the game where it starts (at the start of a pass) and its
// keys, one letter a pass, the last one into the exit.
struct KnownRoute {
  std::shared_ptr<const GameState> from;
  std::string keys;
  bool Empty() const { return !from || keys.empty(); }
};

// The route of a level from its start, as the check or a stored solution gives it.
KnownRoute RouteFromLevelStart(const CaveSet& caves, int cave, int level, const std::string& keys);

// Passes of the short search that looks for a way onto the route: a few hundredths of a second.
constexpr long kJoinSearchPasses = 30000;

struct RouteHint {
  bool found = false;
  std::string keys;         // from the game on to the exit, at every phase of the clock
  long joinedAt = -1;       // the pass of the known route the answer goes on from
  long detour = 0;          // passes the answer takes before it is on the route
  long passesSimulated = 0; // the route's replay, the short search and the checks together
};

// Answers from the known route without a full search: when the game stands where the route passes
// (the same cave but for dirt, the same diamonds taken), its rest; otherwise a short search for a
// state on the route, and the way there with the rest. Every answer is checked from the game at
// every phase of the clock. found false: the game is not near the route; search instead.
RouteHint HintFromKnownRoute(const GameState& game, const KnownRoute& route, long searchPasses = kJoinSearchPasses);

}  // namespace quarrion
