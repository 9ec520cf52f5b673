#include "solver/hint.h"

#include <unordered_map>

#include "core/key_letters.h"
#include "solver/route_check.h"
#include "solver/search.h"
#include "solver/level_play.h"
#include "solver/state_key.h"

namespace quarrion {

std::vector<HintCell> HintPath(const GameState& game, const std::string& keys, int maxMoves) {
  LevelPlay play(game);
  std::vector<HintCell> path;
  int px = 0;
  int py = 0;
  FindPlayer(play.Game(), px, py);
  path.push_back({px - 1, py - 1});
  for (char letter : keys) {
    if (int(path.size()) > maxMoves) break;
    KeyFlags flags;
    if (!KeyFlagsOf(letter, flags) || !play.Step(flags)) break;
    // a take with the fire key, a push that fails, a wait: the player stays where the path is
    const bool found = FindPlayer(play.Game(), px, py);
    // in the exit the player is no longer a player cell; the move there still counts
    if (!found && !play.ExitReached()) continue;
    const HintCell cell = found ? HintCell{px - 1, py - 1}
                                : HintCell{play.Game().play.playerX, play.Game().play.playerY};
    if (cell.x != path.back().x || cell.y != path.back().y) path.push_back(cell);
    if (play.ExitReached() || play.PlayerLost()) break;
  }
  return path;
}

KnownRoute RouteFromLevelStart(const CaveSet& caves, int cave, int level, const std::string& keys) {
  LevelPlay play(caves);
  play.Start(cave, level);
  return {std::make_shared<const GameState>(play.Game()), keys};
}

RouteHint HintFromKnownRoute(const GameState& game, const KnownRoute& route, long searchPasses) {
  RouteHint hint;
  if (route.Empty()) return hint;
  // where the route passes, by the key the search tells states apart with: the later pass wins,
  // it leaves less to go
  std::unordered_map<uint64_t, long> onRoute;
  {
    LevelPlay replay(*route.from);
    for (std::size_t i = 0; i < route.keys.size(); ++i) {
      if (!replay.InPlay() || replay.PlayerLost()) break;
      onRoute[StateKey(replay.Game(), false, true)] = long(i);
      KeyFlags flags;
      if (!KeyFlagsOf(route.keys[i], flags) || !replay.Step(flags) || replay.ExitReached()) break;
    }
    hint.passesSimulated += replay.Passes();
  }
  if (onRoute.empty()) return hint;
  const RouteChecker checker(game);
  auto accept = [&](const std::string& keys, long& replayed) {
    const RouteCheck check = checker.Check(keys, true);
    replayed = check.passesSimulated;
    return check.survives;
  };
  // on the route already: its rest, if it still gets there from here
  const auto here = onRoute.find(StateKey(game, false, true));
  if (here != onRoute.end()) {
    const std::string rest = route.keys.substr(std::size_t(here->second));
    long replayed = 0;
    const bool ok = accept(rest, replayed);
    hint.passesSimulated += replayed;
    if (ok) {
      hint.found = true;
      hint.keys = rest;
      hint.joinedAt = here->second;
      return hint;
    }
  }
  std::unordered_map<long, std::string> restOf;
  SearchLimits limits;
  limits.maxSimulations = searchPasses;
  limits.memoryBytes = std::size_t{64} << 20;
  limits.acceptRoute = accept;
  long joinedAt = -1;
  // each try to join is checked at every phase: after a few dozen refusals the route is out of reach
  constexpr int kMaxJoinTries = 24;
  int tries = 0;
  limits.joinRoute = [&](uint64_t key) -> const std::string* {
    const auto at = onRoute.find(key);
    if (at == onRoute.end() || tries >= kMaxJoinTries) return nullptr;
    ++tries;
    std::string& rest = restOf[at->second];
    if (rest.empty()) rest = route.keys.substr(std::size_t(at->second));
    joinedAt = at->second;
    return &rest;
  };
  // the first strategy of the portfolio: its key is the one the route's states are known by
  const Strategy toward{3.0, 10, false, false, 12, 1.0};
  const SearchResult result = Search(game, SimTime(), toward, limits);
  hint.passesSimulated += result.simulations;
  if (result.end != SearchEnd::Found) return hint;
  hint.found = true;
  hint.keys = result.keys;
  // a way straight into the exit found on the way counts too: then it joined nothing
  const std::size_t restLength = joinedAt >= 0 ? route.keys.size() - std::size_t(joinedAt) : 0;
  const bool joined = joinedAt >= 0 && result.keys.size() > restLength &&
                      result.keys.compare(result.keys.size() - restLength, restLength, restOf[joinedAt]) == 0;
  hint.joinedAt = joined ? joinedAt : -1;
  hint.detour = long(result.keys.size() - (joined ? restLength : 0));
  return hint;
}

}  // namespace quarrion
