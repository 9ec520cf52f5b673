// Why a level cannot be solved, found by looking before any search where a look is enough: the exit
// out of reach through steel, or too few diamonds to open it. Each check claims only what is certain.
#pragma once
#include "core/game_state.h"

namespace quarrion {

enum class ImpossibleReason {
  None,
  NoExit,              // no exit in the cave
  ExitWalledOff,       // steel stands between the player and every exit
  TooFewDiamonds,      // fewer diamonds in the cave, and to be made in it, than the exit needs
  DiesBeforeMoving,    // the player dies before his first move, whatever keys are held
  EveryStateSearched,  // the search went through every state the level can reach
};

// The reason found without a search, or None when these checks cannot tell.
ImpossibleReason CheapImpossibility(const GameState& game);

// Diamonds that could still be taken at most: those in the cave or on their way out of an explosion,
// nine a butterfly, and a boulder each where a magic wall could turn it; -1 with an amoeba or anything
// else that could make more than that can be told.
int DiamondsObtainableAtMost(const GameState& game);

// True when a path of cells other than steel leads from the player (or an inbox) to an exit.
bool ExitWithinReach(const GameState& game);

}  // namespace quarrion
