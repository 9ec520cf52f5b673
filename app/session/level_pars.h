// SPDX-License-Identifier: GPL-3.0-or-later
// The par of each level a stored solution proves solvable. A set may keep its solutions beside it
// (NAME.solutions, the solver's text form); each is replayed from its level's start, and only one
// that reaches the exit counts, so a file of another set or of this set before an edit proves
// nothing. The par is the cave clock the solution used.
#pragma once
#include <string>
#include <vector>

#include "core/cave_set.h"

namespace quarrion {

struct LevelPar {
  int cave = 0;
  int level = 0;
  int clock = 0;  // cave clock ticks the solution used
};

// The solutions file of a set: beside it, else (for a bundled set played from a copy) in the
// bundled levels folder under the same name.
std::vector<std::string> SolutionPathsFor(const std::string& setPath, const std::string& bundledLevelsFolder);

// The levels the first readable file among paths proves, with their pars; none when no file is there.
std::vector<LevelPar> ProvenPars(const CaveSet& caves, const std::vector<std::string>& paths);

const LevelPar* ParOf(const std::vector<LevelPar>& pars, int cave, int level);

}  // namespace quarrion
