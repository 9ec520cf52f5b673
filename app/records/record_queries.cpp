// The record store's reading side: runs, the bests of a level or a whole set, new bests and the
// hall of fame.
#include "app/records/record_store.h"

namespace quarrion {
namespace {

// RunFromRow reads these columns by position, 0 to 12, so this list and that reader must change
// together. Run appends moves and clock after them as columns 13 and 14.
constexpr const char* kRunColumns =
    "id, set_id, cave, level, outcome, score, diamonds, clock_used, passes, played_at, hint, rewind, speed";

RunRecord RunFromRow(const sql::Statement& row) {
  RunRecord run;
  run.id = row.Int(0);
  run.setId = uint64_t(row.Int(1));
  run.cave = int(row.Int(2));
  run.level = int(row.Int(3));
  const int64_t outcome = row.Int(4);
  // A stored outcome outside 0..3, for example 7, is read as Abandoned rather than cast into an
  // unknown enum value.
  run.outcome = outcome >= 0 && outcome <= 3 ? RunOutcome(outcome) : RunOutcome::Abandoned;
  run.score = int32_t(row.Int(5));
  run.diamonds = int(row.Int(6));
  run.clockUsed = int(row.Int(7));
  run.passes = int(row.Int(8));
  run.playedAt = row.Int(9);
  run.hint = row.Int(10) != 0;
  run.rewind = row.Int(11) != 0;
  run.speedMs = int(row.Int(12));
  return run;
}

// The aggregate of a level's runs in one class: columns runs, exits, best score, least clock, fewest moves.
constexpr const char* kBestColumns =
    "count(*), sum(outcome = 1), max(CASE WHEN outcome = 1 THEN score END), "
    "min(CASE WHEN outcome = 1 THEN clock_used END), min(CASE WHEN outcome = 1 THEN move_count END)";

// Reads the five kBestColumns aggregates starting at column first. Bests passes 0, and BestsOfSet
// passes 3 because cave, level and assisted come before them.
void ReadBests(const sql::Statement& row, int first, LevelBests& bests) {
  bests.runs = int(row.Int(first));
  bests.exits = int(row.Int(first + 1));
  bests.bestScore = int32_t(row.Int(first + 2));
  bests.leastClock = int(row.Int(first + 3));
  bests.fewestMoves = int(row.Int(first + 4));
}

}  // namespace

// Returns nothing when no run has this ID. A clock text that fails to split leaves clockTicks
// empty rather than partly filled.
std::optional<RunRecord> RecordStore::Run(int64_t id) {
  const std::string text = std::string("SELECT ") + kRunColumns + ", moves, clock FROM runs WHERE id = ?1";
  sql::Statement query(db_.Handle(), text.c_str());
  query.Bind(1, id);
  if (query.Step() != SQLITE_ROW) return std::nullopt;
  RunRecord run = RunFromRow(query);
  run.moves = query.Text(13);
  if (!SplitClockTicks(query.Text(14), run.clockTicks)) run.clockTicks.clear();
  return run;
}

// Returns newest first, since a higher ID means a later insert, and at most limit rows.
std::vector<RunRecord> RecordStore::RunsOfLevel(uint64_t setId, int cave, int level, int limit) {
  const std::string text = std::string("SELECT ") + kRunColumns +
                           " FROM runs WHERE set_id = ?1 AND cave = ?2 AND level = ?3 ORDER BY id DESC LIMIT ?4";
  sql::Statement query(db_.Handle(), text.c_str());
  query.Bind(1, int64_t(setId)).Bind(2, cave).Bind(3, level).Bind(4, limit);
  std::vector<RunRecord> runs;
  while (query.Step() == SQLITE_ROW) runs.push_back(RunFromRow(query));
  return runs;
}

int64_t RecordStore::RunCount() { return db_.Number("SELECT count(*) FROM runs", 0); }

// An aggregate without GROUP BY always yields one row. A level with no runs in this class
// therefore still comes back with runs = 0, and cave, level and assisted already filled in.
LevelBests RecordStore::Bests(uint64_t setId, int cave, int level, bool assisted) {
  LevelBests bests;
  bests.cave = cave;
  bests.level = level;
  bests.assisted = assisted;
  const std::string text = std::string("SELECT ") + kBestColumns +
                           " FROM runs WHERE set_id = ?1 AND cave = ?2 AND level = ?3 AND assisted = ?4";
  sql::Statement query(db_.Handle(), text.c_str());
  query.Bind(1, int64_t(setId)).Bind(2, cave).Bind(3, level).Bind(4, assisted);
  if (query.Step() == SQLITE_ROW) ReadBests(query, 0, bests);
  return bests;
}

// Returns one entry for each cave, level and assisted class that has at least one run, sorted by
// those three. Classes with no runs are absent, not zero.
std::vector<LevelBests> RecordStore::BestsOfSet(uint64_t setId) {
  const std::string text = std::string("SELECT cave, level, assisted, ") + kBestColumns +
                           " FROM runs WHERE set_id = ?1 GROUP BY cave, level, assisted ORDER BY cave, level, assisted";
  sql::Statement query(db_.Handle(), text.c_str());
  query.Bind(1, int64_t(setId));
  std::vector<LevelBests> all;
  while (query.Step() == SQLITE_ROW) {
    LevelBests bests;
    bests.cave = int(query.Int(0));
    bests.level = int(query.Int(1));
    bests.assisted = query.Int(2) != 0;
    ReadBests(query, 3, bests);
    all.push_back(bests);
  }
  return all;
}

// Returns the default result when the run is missing or is not an exit. The run is compared only
// with exits of the same class recorded before it (id < runId). With none before, it counts as
// first. Ties are not bests: an earlier top score of 500 and a run scoring 500 give score = false.
// Clock and moves win only when strictly lower.
NewBest RecordStore::NewBestOf(int64_t runId) {
  NewBest result;
  sql::Statement run(db_.Handle(),
                     "SELECT set_id, cave, level, assisted, outcome, score, clock_used, move_count FROM runs WHERE id = ?1");
  run.Bind(1, runId);
  if (run.Step() != SQLITE_ROW || run.Int(4) != int64_t(RunOutcome::Exit)) return result;
  sql::Statement before(db_.Handle(),
                        "SELECT count(*), max(score), min(clock_used), min(move_count) FROM runs "
                        "WHERE set_id = ?1 AND cave = ?2 AND level = ?3 AND assisted = ?4 AND outcome = 1 AND id < ?5");
  before.Bind(1, run.Int(0)).Bind(2, run.Int(1)).Bind(3, run.Int(2)).Bind(4, run.Int(3)).Bind(5, runId);
  if (before.Step() != SQLITE_ROW) return result;
  if (before.Int(0) == 0) {
    result.first = true;
    return result;
  }
  result.score = run.Int(5) > before.Int(1);
  result.clock = run.Int(6) < before.Int(2);
  result.moves = run.Int(7) < before.Int(3);
  return result;
}

// Includes only unassisted games, highest score first, with equal scores ordered by lower ID. The
// set ID is taken from the argument rather than read from the row.
std::vector<GameRecord> RecordStore::HallOfFame(uint64_t setId, int limit) {
  sql::Statement query(db_.Handle(),
                       "SELECT id, score, caves_reached, played_at, name FROM games WHERE set_id = ?1 AND assisted = 0 "
                       "ORDER BY score DESC, id LIMIT ?2");
  query.Bind(1, int64_t(setId)).Bind(2, limit);
  std::vector<GameRecord> games;
  while (query.Step() == SQLITE_ROW) {
    GameRecord game;
    game.id = query.Int(0);
    game.setId = setId;
    game.score = int32_t(query.Int(1));
    game.cavesReached = int(query.Int(2));
    game.playedAt = query.Int(3);
    game.name = query.Text(4);
    games.push_back(game);
  }
  return games;
}

}  // namespace quarrion
