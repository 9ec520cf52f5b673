// What the search needs to know of a state of play: a key that tells states apart, where the
// player stands, and the key letters worth trying from there.
#pragma once
#include <cstdint>
#include <vector>

#include "core/game_state.h"
#include "core/sim_time.h"

namespace quarrion {

// A hash of the playfield and the counters that decide what can still happen. Without keepDirt
// dirt counts as space; without keepDiamonds a diamond at rest counts as space too (the number
// collected tells the rest).
uint64_t StateKey(const GameState& g, bool keepDirt, bool keepDiamonds);

// A hash of everything a pass reads that the search's snapshot holds (all but the keys, which
// every pass sets anew): states with one key have one future, so a search that has seen every key
// has seen every state. Far more states than StateKey tells apart; meant for small spaces.
uint64_t ExactStateKey(const GameState& g, const SimTime& time);

// The player's cell (1-based map coordinates); false, with the inbox's cell, before the birth.
bool FindPlayer(const GameState& g, int& px, int& py);

// The key letters worth trying from here: waiting, and every direction that can do something.
std::vector<char> ActionsFor(const GameState& g, bool born, int px, int py, bool keepDirt);

// Every key letter once the player is born, waiting before: nothing is left out on a guess.
std::vector<char> AllActions(bool born);

}  // namespace quarrion
