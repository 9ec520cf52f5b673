// What the records ask of the window: the store's notice, the hall of fame, the cave browser and
// the replay viewer. The session calls these from inside a frame tick or a key, so the window
// shows each once the call has returned (a queued call), never while the tick runs.
#pragma once
#include <string>
#include <vector>

#include "app/records/replay_file.h"
#include "app/records/run_record.h"

namespace quarrion {

struct HallOfFameView {
  std::vector<GameRecord> entries;  // best first, at most ten
  int place = 0;                    // the game that just ended, 1..10; 0 when only looked at
  bool askName = false;             // no name is remembered yet: the new entry's name is asked
  std::string offeredName;          // what the question offers
  std::string setName;              // the set's file name, for the caption
  int language = 0;
};

class RecordsPort {
 public:
  virtual ~RecordsPort() = default;
  virtual void ShowRecordsNotice(const std::string& text) = 0;
  virtual void ShowHallOfFame(const HallOfFameView& view) = 0;
  virtual void ShowCaveBrowser() = 0;
  // A replay that fits the set in play, to be watched on a game of its own.
  virtual void WatchReplay(const Replay& replay) = 0;
};

}  // namespace quarrion
