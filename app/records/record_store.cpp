#include "app/records/record_store.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <system_error>
#include <thread>

namespace quarrion {
namespace {

// Another game writing its run holds the store for a few milliseconds; waiting this long for it
// is never noticed, while a store held longer is treated as unusable rather than waited on.
constexpr int kBusyTimeoutMs = 5000;

constexpr const char* kSchema = R"(
CREATE TABLE runs (
  id INTEGER PRIMARY KEY,
  set_id INTEGER NOT NULL, cave INTEGER NOT NULL, level INTEGER NOT NULL,
  outcome INTEGER NOT NULL, score INTEGER NOT NULL, diamonds INTEGER NOT NULL,
  clock_used INTEGER NOT NULL, passes INTEGER NOT NULL, move_count INTEGER NOT NULL,
  played_at INTEGER NOT NULL, hint INTEGER NOT NULL, rewind INTEGER NOT NULL, assisted INTEGER NOT NULL,
  speed INTEGER NOT NULL, moves TEXT NOT NULL, clock TEXT NOT NULL);
CREATE INDEX runs_by_level ON runs (set_id, cave, level, assisted, outcome, score, clock_used, move_count);
CREATE TABLE games (
  id INTEGER PRIMARY KEY,
  set_id INTEGER NOT NULL, score INTEGER NOT NULL, caves_reached INTEGER NOT NULL,
  played_at INTEGER NOT NULL, name TEXT NOT NULL, assisted INTEGER NOT NULL);
CREATE INDEX games_by_score ON games (set_id, assisted, score DESC, id);
CREATE TABLE settings (key TEXT PRIMARY KEY, value TEXT NOT NULL);
)";

enum class Attempt { Ok, Damaged, Newer, Busy, Unusable };

bool IsDamage(int code) {
  const int primary = code & 0xFF;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

Attempt Failed(int code, sql::Connection& db, std::string& detail) {
  detail = db.Handle() != nullptr ? db.ErrorText() : sqlite3_errstr(code);
  if (IsDamage(code)) return Attempt::Damaged;
  const int primary = code & 0xFF;
  return primary == SQLITE_BUSY || primary == SQLITE_LOCKED ? Attempt::Busy : Attempt::Unusable;
}

bool QuickCheckPasses(sql::Connection& db, int& code) {
  sql::Statement check(db.Handle(), "PRAGMA quick_check(1)");
  code = check.Step();
  if (code != SQLITE_ROW) return false;
  code = SQLITE_OK;
  return check.Text(0) == "ok";
}

// Creates the tables in a new store, or brings an older layout up to this one, in one transaction
// (two games opening a new store at once: the second finds the first one's tables).
Attempt Migrate(sql::Connection& db, std::string& detail) {
  sql::WriteTransaction transaction(db);
  if (!transaction.Began()) return Failed(transaction.BeginCode(), db, detail);
  int code = SQLITE_OK;
  const int64_t version = db.Number("PRAGMA user_version", -1, &code);
  if (code != SQLITE_OK) return Failed(code, db, detail);
  if (version > kRecordSchemaVersion) return Attempt::Newer;
  if (version == kRecordSchemaVersion) return Attempt::Ok;
  if (db.Number("SELECT count(*) FROM sqlite_master", -1, &code) != 0) {
    detail = "a database of another program";  // version 0 with tables of its own
    return code == SQLITE_OK ? Attempt::Damaged : Failed(code, db, detail);
  }
  if ((code = db.Execute(kSchema)) != SQLITE_OK) return Failed(code, db, detail);
  if ((code = db.Execute("PRAGMA user_version = 1")) != SQLITE_OK) return Failed(code, db, detail);
  if (!transaction.Commit()) return Failed(sqlite3_extended_errcode(db.Handle()), db, detail);
  return Attempt::Ok;
}

Attempt TryOpenOnce(sql::Connection& db, const std::string& path, std::string& detail) {
  int code = db.Open(path, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX);
  if (code != SQLITE_OK) return Failed(code, db, detail);
  sqlite3_busy_timeout(db.Handle(), kBusyTimeoutMs);
  // the first read looks at the header: bytes that are no store say so here
  const int64_t version = db.Number("PRAGMA user_version", -1, &code);
  if (code != SQLITE_OK) return Failed(code, db, detail);
  if (version > kRecordSchemaVersion) return Attempt::Newer;
  if (!QuickCheckPasses(db, code)) {
    if (code != SQLITE_OK && !IsDamage(code)) return Failed(code, db, detail);
    detail = "the integrity check failed";
    return Attempt::Damaged;
  }
  // WAL lets one game read while another writes; NORMAL syncs at checkpoints only, so a power cut
  // may lose the last runs but never damages the store
  if ((code = db.Execute("PRAGMA journal_mode = WAL")) != SQLITE_OK) return Failed(code, db, detail);
  if ((code = db.Execute("PRAGMA synchronous = NORMAL")) != SQLITE_OK) return Failed(code, db, detail);
  return Migrate(db, detail);
}

// Opening a store another game is making or switching to WAL can be refused as busy before the
// busy timeout applies (a journal mode change does not wait); such an opening is tried again, for
// as long as one busy wait lasts, so a store held by a stuck program delays the start a little only.
Attempt TryOpen(sql::Connection& db, const std::string& path, std::string& detail) {
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::milliseconds(kBusyTimeoutMs);
  Attempt attempt = TryOpenOnce(db, path, detail);
  while (attempt == Attempt::Busy && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    db.Close();
    attempt = TryOpenOnce(db, path, detail);
  }
  return attempt == Attempt::Busy ? Attempt::Unusable : attempt;
}

bool Exists(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0;
}

// Renames the store (and its journal files, which must never meet a new store) to a free name
// beside it; false when it could not be moved.
bool MoveAside(const std::string& path, const char* why, std::string& movedTo, std::string& detail) {
  std::string target = path + "." + why;
  for (int n = 2; Exists(target) && n < 1000; ++n) target = path + "." + why + "-" + std::to_string(n);
  if (std::rename(path.c_str(), target.c_str()) != 0) {
    detail = std::strerror(errno);
    return false;
  }
  movedTo = target;
  for (const char* journal : {"-wal", "-shm", "-journal"}) {
    const std::string from = path + journal;
    if (!Exists(from)) continue;
    if (std::rename(from.c_str(), (target + journal).c_str()) != 0 && unlink(from.c_str()) != 0) {
      detail = std::strerror(errno);
      return false;
    }
  }
  return true;
}

}  // namespace

int64_t NowSeconds() { return int64_t(std::time(nullptr)); }

std::unique_ptr<RecordStore> RecordStore::InMemory() {
  std::unique_ptr<RecordStore> store(new RecordStore());
  std::string detail;
  store->db_.Open(":memory:", SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX);
  Migrate(store->db_, detail);
  return store;
}

std::unique_ptr<RecordStore> RecordStore::Open(const std::string& folder, StoreOpening* opening) {
  StoreOpening local;
  StoreOpening& result = opening != nullptr ? *opening : local;
  result = StoreOpening{};
  if (folder.empty()) {
    result.notice = StoreNotice::NotKept;
    result.detail = "no data folder";
    return InMemory();
  }
  std::error_code error;
  std::filesystem::create_directories(folder, error);  // an error shows at the open below
  result.path = (std::filesystem::path(folder) / kRecordStoreName).string();

  std::unique_ptr<RecordStore> store(new RecordStore());
  Attempt attempt = Attempt::Damaged;
  struct stat info {};
  // a folder or a device in the store's place is moved aside like a damaged store
  if (stat(result.path.c_str(), &info) != 0 || S_ISREG(info.st_mode)) attempt = TryOpen(store->db_, result.path, result.detail);
  if (attempt == Attempt::Damaged || attempt == Attempt::Newer) {
    store->db_.Close();
    const bool newer = attempt == Attempt::Newer;
    if (MoveAside(result.path, newer ? "newer" : "damaged", result.movedTo, result.detail)) {
      result.notice = newer ? StoreNotice::MovedAsideNewer : StoreNotice::MovedAsideDamaged;
      std::string detail;
      attempt = TryOpen(store->db_, result.path, detail);
      if (attempt != Attempt::Ok) result.detail = detail;
    } else {
      attempt = Attempt::Unusable;
    }
  }
  if (attempt != Attempt::Ok) {
    result.notice = StoreNotice::NotKept;  // the file, if any, stays as it was
    return InMemory();
  }
  store->onDisk_ = true;
  return store;
}

int64_t RecordStore::AddRun(const RunRecord& run) {
  sql::WriteTransaction transaction(db_);
  if (!transaction.Began()) return 0;
  sql::Statement insert(db_.Handle(),
                        "INSERT INTO runs (set_id, cave, level, outcome, score, diamonds, clock_used, passes, "
                        "move_count, played_at, hint, rewind, assisted, speed, moves, clock) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12, ?13, ?14, ?15, ?16)");
  insert.Bind(1, int64_t(run.setId)).Bind(2, run.cave).Bind(3, run.level).Bind(4, int64_t(run.outcome));
  insert.Bind(5, run.score).Bind(6, run.diamonds).Bind(7, run.clockUsed).Bind(8, run.passes);
  insert.Bind(9, run.MoveCount()).Bind(10, run.playedAt).Bind(11, run.hint).Bind(12, run.rewind);
  insert.Bind(13, run.Assisted()).Bind(14, run.speedMs).Bind(15, run.moves).Bind(16, JoinClockTicks(run.clockTicks));
  if (!insert.Run()) return 0;
  const int64_t id = sqlite3_last_insert_rowid(db_.Handle());
  return transaction.Commit() ? id : 0;
}

int RecordStore::AddGame(const GameRecord& game) {
  sql::WriteTransaction transaction(db_);
  if (!transaction.Began()) return 0;
  sql::Statement insert(db_.Handle(),
                        "INSERT INTO games (set_id, score, caves_reached, played_at, name, assisted) "
                        "VALUES (?1, ?2, ?3, ?4, ?5, ?6)");
  insert.Bind(1, int64_t(game.setId)).Bind(2, game.score).Bind(3, game.cavesReached).Bind(4, game.playedAt);
  insert.Bind(5, game.name).Bind(6, game.assisted);
  if (!insert.Run()) return 0;
  const int64_t id = sqlite3_last_insert_rowid(db_.Handle());
  sql::Statement ahead(db_.Handle(),
                       "SELECT count(*) FROM games WHERE set_id = ?1 AND assisted = 0 "
                       "AND (score > ?2 OR (score = ?2 AND id < ?3))");
  ahead.Bind(1, int64_t(game.setId)).Bind(2, game.score).Bind(3, id);
  if (ahead.Step() != SQLITE_ROW) return 0;
  const int64_t place = ahead.Int(0) + 1;
  if (!transaction.Commit()) return 0;
  return !game.assisted && place <= 10 ? int(place) : 0;
}

std::string RecordStore::PlayerName() {
  sql::Statement query(db_.Handle(), "SELECT value FROM settings WHERE key = 'player_name'");
  return query.Step() == SQLITE_ROW ? query.Text(0) : std::string();
}

bool RecordStore::SetPlayerName(const std::string& name) {
  sql::WriteTransaction transaction(db_);
  sql::Statement upsert(db_.Handle(), "INSERT OR REPLACE INTO settings (key, value) VALUES ('player_name', ?1)");
  upsert.Bind(1, name);
  sql::Statement unnamed(db_.Handle(), "UPDATE games SET name = ?1 WHERE name = ''");
  unnamed.Bind(1, name);
  return transaction.Began() && upsert.Run() && unnamed.Run() && transaction.Commit();
}

}  // namespace quarrion
