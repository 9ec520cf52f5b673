// Caves the solver has never met, made the same way every time from fixed seeds: default levels
// with tighter clocks or more diamonds needed, caves of random cells, and caves from the editor's
// generator with an inbox and an exit put in. They measure what the default settings promise on
// levels nobody tuned them for.
#pragma once
#include <cstdint>
#include <string>

#include "core/cave_set.h"
#include "solver/solver.h"

namespace quarrion {

constexpr int kUnseenCaveCount = 50;
constexpr uint64_t kUnseenCaveSeed = 0x51a7e2025;

enum class UnseenKind { TighterClock, MoreDiamonds, RandomCells, Generated };

struct UnseenCave {
  UnseenKind kind = UnseenKind::RandomCells;
  int cave = 0;  // the slot of the set it was put in
  int level = 0;
  std::string what;  // how it differs from what the solver knows, for the table
};

// Puts unseen cave number index (0..kUnseenCaveCount-1) into caves, a copy of the default set,
// and says where it went. The same defaults, seed and index always give the same bytes.
UnseenCave MakeUnseenCave(CaveSet& caves, int index, uint64_t seed = kUnseenCaveSeed);

const char* UnseenKindName(UnseenKind kind);

// Solves every unseen cave with the budget, replays each route found at every clock phase, and
// prints a line a cave and a summary. 0 when every route found survives the replay.
int SolveUnseenCaves(const CaveSet& defaults, const SolveBudget& budget, uint64_t seed = kUnseenCaveSeed);

}  // namespace quarrion
