// Unsaved editor changes kept when the game is stopped without a chance to ask (SIGTERM at logout,
// SIGINT), and offered back at the next start. They go to a folder of their own, never over the set.
#pragma once
#include <memory>
#include <string>

#include "core/cave_set.h"
#include "core/game_state.h"

namespace quarrion {

struct KeptChanges {
  std::unique_ptr<CaveSet> caves;
  std::string setPath;  // the file the set came from; empty for a set never saved
};

// Writes the set and the name of its file into folder (made when missing). False, with a line on
// standard error, when nothing could be kept.
bool KeepUnsavedChanges(const std::string& folder, const CaveSetState& set, const CaveSet& caves);

// The changes a stopped run kept in folder, or none (caves null) when there are none or they
// cannot be read.
KeptChanges FindKeptChanges(const std::string& folder);

// Removes the kept changes once the player has answered.
void DropKeptChanges(const std::string& folder);

}  // namespace quarrion
