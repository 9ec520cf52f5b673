// The hint's figures: from states every tenth of the way along stored routes, how the hint
// answers on the route, a step off it, and (for comparison) by the search alone.
#pragma once
#include <string>
#include <vector>

#include "core/cave_set.h"
#include "solver/solution_file.h"

namespace quarrion {

// levels: names such as "M1"; empty for every level with a stored route. withSearch also runs
// the game's search from each state without a known route (seconds each). Prints a line a state
// and a summary; 0 when every state on a route is answered.
int HintBench(const CaveSet& caves, const Solutions& solutions, const std::vector<std::string>& levels,
              bool withSearch);

}  // namespace quarrion
