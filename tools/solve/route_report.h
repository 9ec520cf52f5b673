// The stored routes and demos held to the clock: each played at every phase of RoutePhases.
#pragma once
#include "core/cave_set.h"
#include "solver/solution_file.h"

namespace quarrion {

// Prints a line per stored route and per demo (the phases it fails at, its margin in clock ticks)
// and a summary; 0 when every one reaches the exit at every phase.
int ReportRoutes(const CaveSet& caves, const Solutions& solutions);

}  // namespace quarrion
