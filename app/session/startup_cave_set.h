// The cave set a start opens: the one named on the command line, else the one used last (Open= in
// Quarrion.ini), else the bundled one, played from the player's own copy when installed. A set
// named by the player that cannot be opened is said once, with the reason, and Open= keeps naming
// it until the player opens another set.
#pragma once
#include <string>
#include <vector>

#include "core/game_state.h"

namespace quarrion {

struct StartupCaveSet {
  bool loaded = false;
  std::vector<std::string> refusals;  // a message for each refused set, in the player's language
  bool openLineKept = false;          // Open= names a refused set: write it back as it was
};

// Reads the set into game (caves, file name and identity, name, loaded flag, back on the title).
StartupCaveSet OpenStartupCaveSet(GameState& game, const std::vector<std::string>& arguments,
                                  const std::string& lastCaveSetPath, const std::string& programFolder, int language);

}  // namespace quarrion
