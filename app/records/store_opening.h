// What opening the record store has to tell the player: kept apart from the store itself so the
// texts can say it without SQLite.
#pragma once
#include <string>

namespace quarrion {

// What opening the store has to tell the player, once.
enum class StoreNotice {
  None,
  MovedAsideDamaged,  // the old store could not be read; it is kept under movedTo
  MovedAsideNewer,    // a later version of the game wrote it; it is kept under movedTo
  NotKept,            // no store could be opened or made: this session's runs stay in memory
};

struct StoreOpening {
  StoreNotice notice = StoreNotice::None;
  std::string path;     // the store's file
  std::string movedTo;  // where the old file went
  std::string detail;   // SQLite's or the system's reason, for standard error
};

}  // namespace quarrion
