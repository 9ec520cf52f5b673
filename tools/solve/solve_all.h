// The whole-set sweep: the default search on every level of a cave set, one after another.
#pragma once
#include <string>

#include "core/cave_set.h"
#include "solver/solver.h"

namespace quarrion {

// Prints a line per level as it ends, then the counts of solved, impossible, not found and timed
// out levels, the slowest levels and the total time. Every solution is replayed from the level's
// start before it counts; printRoutes adds its keys to its line. 0 when all are solved.
int SolveAllLevels(const CaveSet& caves, const SolveBudget& budget, bool printRoutes = false);

// A few words on an outcome that is not a solution, for the terminal.
std::string OutcomeText(const SolveOutcome& outcome);

}  // namespace quarrion
