// The player's record store: a SQLite file in the per-user data folder holding every run, every
// finished game and the hall-of-fame name. It always opens: a damaged or newer-format file is moved
// aside and a new one started; when no file can be used at all, the runs of this session are kept
// in memory only. Each write is one transaction, and two games writing at once both keep their runs.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/records/run_record.h"
#include "app/records/sqlite_db.h"
#include "app/records/store_opening.h"

namespace quarrion {

inline constexpr char kRecordStoreName[] = "Records.sqlite";
// The layout this program writes (PRAGMA user_version); a store of a later one is moved aside.
inline constexpr int kRecordSchemaVersion = 1;

class RecordStore {
 public:
  // Opens (or makes) folder/Records.sqlite, making the folder when missing. Never fails: an empty
  // folder or an unusable file gives a store in memory, with the notice saying so.
  static std::unique_ptr<RecordStore> Open(const std::string& folder, StoreOpening* opening = nullptr);
  // A store that lives only as long as the object: for tests and as the fallback.
  static std::unique_ptr<RecordStore> InMemory();

  // Whether the runs go to a file (false for the fallback in memory).
  bool OnDisk() const { return onDisk_; }

  // Adds a run in one transaction; its id on success, 0 when it could not be written.
  int64_t AddRun(const RunRecord& run);
  // Adds a finished game; its place in the hall of fame (1..10), or 0 outside it or on failure.
  int AddGame(const GameRecord& game);

  // A run with its moves, or nothing for an unknown id.
  std::optional<RunRecord> Run(int64_t id);
  // The runs of a level, newest first, without moves and clock (for a list to choose from).
  std::vector<RunRecord> RunsOfLevel(uint64_t setId, int cave, int level, int limit);
  int64_t RunCount();

  // The bests of one level in one class (assisted or not).
  LevelBests Bests(uint64_t setId, int cave, int level, bool assisted);
  // The bests of every level of a set that has runs, both classes, in one query: the cave
  // browser's data. Levels without runs are absent.
  std::vector<LevelBests> BestsOfSet(uint64_t setId);
  // What a stored run improved against the runs of its level and class stored before it.
  NewBest NewBestOf(int64_t runId);

  // The best ten unassisted games of a set, best first (a tie goes to the earlier game).
  std::vector<GameRecord> HallOfFame(uint64_t setId, int limit = 10);

  // The name the hall of fame remembers; empty until one is set.
  std::string PlayerName();
  // Sets the name and gives it to the games kept before any name was (their name is empty).
  bool SetPlayerName(const std::string& name);

  sql::Connection& Connection() { return db_; }

 private:
  RecordStore() = default;

  sql::Connection db_;
  bool onDisk_ = false;
};

// Seconds since 1970, for the runs' and games' dates.
int64_t NowSeconds();

}  // namespace quarrion
