// The record store behind a thread of its own: the runs and games of play are queued and written
// there, so a write (a few milliseconds with its sync) never falls inside a frame tick. What each
// write found (a new best, a place in the hall of fame) comes back for the next frame to show.
#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "app/records/record_store.h"

namespace quarrion {

struct WriteResult {
  bool game = false;  // a game (for the hall of fame), else a run
  int64_t runId = 0;  // 0: the run could not be written
  RunRecord run;      // without its moves and clock
  NewBest best;
  GameRecord gameRecord;
  int place = 0;      // the game's place in the hall of fame, 0 outside it
};

class RecordWriter {
 public:
  explicit RecordWriter(std::unique_ptr<RecordStore> store);
  // Writes what is still queued before it ends.
  ~RecordWriter();
  RecordWriter(const RecordWriter&) = delete;
  RecordWriter& operator=(const RecordWriter&) = delete;

  void AddRun(RunRecord run);
  void AddGame(GameRecord game);
  // Waits until everything queued so far is written.
  void Flush();
  // The results of the writes done since the last call, in order.
  std::vector<WriteResult> TakeResults();
  // A read (or a write of the player's own asking) on the store, after the queued writes.
  template <typename Reader>
  auto With(Reader reader) {
    Flush();
    std::lock_guard<std::mutex> lock(storeMutex_);
    return reader(*store_);
  }
  bool OnDisk() const { return store_->OnDisk(); }

 private:
  struct Job {
    bool game = false;
    RunRecord run;
    GameRecord gameRecord;
  };
  void Work();
  WriteResult Write(const Job& job);

  std::unique_ptr<RecordStore> store_;
  std::mutex storeMutex_;
  std::mutex queueMutex_;
  std::condition_variable wake_;
  std::condition_variable done_;
  std::deque<Job> jobs_;
  std::vector<WriteResult> results_;
  bool writing_ = false;
  bool stopping_ = false;
  std::thread thread_;
};

}  // namespace quarrion
