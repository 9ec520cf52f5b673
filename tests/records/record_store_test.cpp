/*
 * Tests how RecordStore::Open behaves on disk when the store is damaged or contended. A missing
 * store is created along with its folder. Garbage, truncated, foreign or later-version files, and
 * a folder in the store's place, are moved aside and replaced. An unusable folder falls back to
 * memory, and concurrent threads or processes all keep their runs. Each test works in its own
 * temporary folder, with the store at kRecordStoreName inside it. ExpectMovedAside checks the
 * notice, the moved file and that the replacement store takes writes.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "app/records/record_store.h"
#include "tests/temp_path.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

RunRecord SomeRun(int cave, int32_t score) {
  RunRecord run;
  run.setId = 0xfedcba9876543210ull;  // above INT64_MAX: the store keeps all 64 bits
  run.cave = cave;
  run.level = 2;
  run.outcome = RunOutcome::Exit;
  run.score = score;
  run.diamonds = 12;
  run.clockUsed = 40;
  run.moves = "....RRddL.F";
  run.passes = int(run.moves.size());
  // Three tick values, compared whole after the store is reopened.
  run.clockTicks = {7, 15, 80};
  run.playedAt = 1700000000;
  run.speedMs = 9;
  run.hint = true;
  return run;
}

class RecordStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing_support::UniqueTempPath("quarrion-records");
    fs::remove_all(folder_);
    path_ = folder_ + "/" + kRecordStoreName;
  }
  void TearDown() override {
    std::error_code ignored;
    // Write permission is restored first because the read-only test removes it. Errors are ignored
    // so teardown cannot throw.
    fs::permissions(folder_, fs::perms::owner_all, ignored);
    fs::remove_all(folder_, ignored);
  }

  void WriteFile(const std::string& bytes) {
    fs::create_directories(folder_);
    // Puts the given bytes straight at the store path, so Open finds them where a store should be.
    std::ofstream(path_, std::ios::binary) << bytes;
  }

  // Opening gives a working store on disk after the old file went aside with the notice.
  void ExpectMovedAside(StoreNotice notice) {
    StoreOpening opening;
    std::unique_ptr<RecordStore> store = RecordStore::Open(folder_, &opening);
    EXPECT_EQ(opening.notice, notice) << opening.detail;
    EXPECT_TRUE(store->OnDisk());
    EXPECT_TRUE(fs::exists(opening.movedTo)) << opening.movedTo;
    // AddRun gives 0 on failure. A non-zero id shows the new store accepts writes, and a count of
    // 1 shows none of the old content was carried over.
    EXPECT_NE(store->AddRun(SomeRun(1, 5)), 0);
    EXPECT_EQ(store->RunCount(), 1);
  }

  std::string folder_, path_;
};

TEST_F(RecordStoreTest, ANewStoreIsMadeWithItsFolderAndKeepsRunsAcrossOpenings) {
  StoreOpening opening;
  {
    // Open creates the missing folders, including the nested "deeper".
    std::unique_ptr<RecordStore> store = RecordStore::Open(folder_ + "/deeper", &opening);
    EXPECT_EQ(opening.notice, StoreNotice::None) << opening.detail;
    EXPECT_TRUE(store->OnDisk());
    EXPECT_EQ(store->Connection().Number("PRAGMA user_version", -1), kRecordSchemaVersion);
    EXPECT_NE(store->AddRun(SomeRun(3, 120)), 0);
  }
  std::unique_ptr<RecordStore> store = RecordStore::Open(folder_ + "/deeper", &opening);
  EXPECT_EQ(opening.notice, StoreNotice::None);
  ASSERT_EQ(store->RunCount(), 1);
  // The run is found through RunsOfLevel and then read back by id, checking that the full 64-bit
  // set id, the moves, the ticks and the flags survive closing and reopening.
  const std::optional<RunRecord> run = store->Run(store->RunsOfLevel(0xfedcba9876543210ull, 3, 2, 10).at(0).id);
  ASSERT_TRUE(run.has_value());
  const RunRecord expected = SomeRun(3, 120);
  EXPECT_EQ(run->setId, expected.setId);
  EXPECT_EQ(run->moves, expected.moves);
  EXPECT_EQ(run->clockTicks, expected.clockTicks);
  EXPECT_EQ(run->speedMs, 9);
  EXPECT_TRUE(run->hint);
  EXPECT_FALSE(run->rewind);
  EXPECT_EQ(run->score, 120);
}

TEST_F(RecordStoreTest, GarbageBytesAreMovedAside) {
  std::string garbage(5000, '\0');
  // A repeating byte pattern, i*7+3 taken modulo 256, that is not a database.
  for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = char(i * 7 + 3);
  WriteFile(garbage);
  ExpectMovedAside(StoreNotice::MovedAsideDamaged);
}

TEST_F(RecordStoreTest, ATruncatedStoreIsMovedAside) {
  {
    std::unique_ptr<RecordStore> store = RecordStore::Open(folder_);
    for (int i = 0; i < 300; ++i) store->AddRun(SomeRun(i % 20, i));
    // The checkpoint folds the write-ahead log into the main file and empties the log, so halving
    // the main file really cuts into stored pages.
    store->Connection().Execute("PRAGMA wal_checkpoint(TRUNCATE)");
  }
  const auto size = fs::file_size(path_);
  ASSERT_GT(size, 8192u);
  fs::resize_file(path_, size / 2);
  ExpectMovedAside(StoreNotice::MovedAsideDamaged);
}

TEST_F(RecordStoreTest, AStoreOfALaterVersionIsMovedAsideWithItsJournal) {
  {
    std::unique_ptr<RecordStore> store = RecordStore::Open(folder_);
    store->AddRun(SomeRun(1, 1));
    // Stamps a version number the store then treats as later than its own.
    store->Connection().Execute("PRAGMA user_version = 7");
  }
  ExpectMovedAside(StoreNotice::MovedAsideNewer);
  // the later version finds its runs whole under the new name
  sql::Connection moved;
  // The moved store is named with a ".newer" suffix and still opens with its run and version
  // intact.
  ASSERT_EQ(moved.Open(path_ + ".newer", SQLITE_OPEN_READWRITE), SQLITE_OK);
  EXPECT_EQ(moved.Number("SELECT count(*) FROM runs", -1), 1);
  EXPECT_EQ(moved.Number("PRAGMA user_version", -1), 7);
}

TEST_F(RecordStoreTest, AnotherProgramsDatabaseIsMovedAside) {
  {
    sql::Connection other;
    // The comma expression creates the folder before the path is handed to Open.
    ASSERT_EQ(other.Open((fs::create_directories(folder_), path_), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE), SQLITE_OK);
    // A table named runs with the wrong columns still counts as damaged, not as a store.
    ASSERT_EQ(other.Execute("CREATE TABLE runs (x)"), SQLITE_OK);
  }
  ExpectMovedAside(StoreNotice::MovedAsideDamaged);
}

TEST_F(RecordStoreTest, AFolderInTheStoresPlaceIsMovedAside) {
  fs::create_directories(path_ + "/inside");
  ExpectMovedAside(StoreNotice::MovedAsideDamaged);
  // The whole folder, contents and all, is moved to the ".damaged" name.
  EXPECT_TRUE(fs::is_directory(path_ + ".damaged/inside"));
}

TEST_F(RecordStoreTest, ASecondDamagedStoreTakesTheNextFreeName) {
  WriteFile(std::string(3000, 'x'));
  RecordStore::Open(folder_);
  // The first Open moved the x file aside and created a new store. Its side files are removed so
  // the y file is judged on its own.
  fs::remove(path_ + "-wal");
  fs::remove(path_ + "-shm");
  WriteFile(std::string(3000, 'y'));
  StoreOpening opening;
  RecordStore::Open(folder_, &opening);
  // ".damaged" is taken, so the next name gets the suffix -2.
  EXPECT_EQ(opening.movedTo, path_ + ".damaged-2");
  std::ifstream first(path_ + ".damaged");
  EXPECT_EQ(first.get(), 'x');  // the first one is never written over
}

// Nowhere to keep a file: play goes on, the runs of this session stay in memory, nothing is moved.
TEST_F(RecordStoreTest, AFolderThatCannotBeMadeKeepsRunsInMemory) {
  // The store path is a regular file, so path_/sub can never become a folder.
  WriteFile("not a folder");
  StoreOpening opening;
  std::unique_ptr<RecordStore> store = RecordStore::Open(path_ + "/sub", &opening);
  EXPECT_EQ(opening.notice, StoreNotice::NotKept);
  EXPECT_FALSE(store->OnDisk());
  EXPECT_NE(store->AddRun(SomeRun(1, 5)), 0);
  // The in-memory store still answers queries. The run has a hint, so it counts in the assisted
  // class.
  EXPECT_EQ(store->Bests(SomeRun(1, 5).setId, 1, 2, true).exits, 1);
  // An empty folder path is also reported as NotKept.
  store = RecordStore::Open("", &opening);
  EXPECT_EQ(opening.notice, StoreNotice::NotKept);
}

TEST_F(RecordStoreTest, AReadOnlyFolderKeepsRunsInMemoryAndLeavesTheStoreAlone) {
  if (geteuid() == 0) GTEST_SKIP() << "running as root: permissions do not stop root from writing";
  {
    std::unique_ptr<RecordStore> store = RecordStore::Open(folder_);
    store->AddRun(SomeRun(1, 5));
  }
  // Read and search only: the store file can be read, but nothing new can be created in the
  // folder.
  fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec);
  StoreOpening opening;
  std::unique_ptr<RecordStore> store = RecordStore::Open(folder_, &opening);
  EXPECT_EQ(opening.notice, StoreNotice::NotKept);
  EXPECT_NE(store->AddRun(SomeRun(1, 5)), 0);
  fs::permissions(folder_, fs::perms::owner_all);
  // The existing file is left in place, not moved aside, and it still holds only its one earlier
  // run; the in-memory run never reached it.
  EXPECT_TRUE(fs::exists(path_));
  EXPECT_FALSE(fs::exists(path_ + ".damaged"));
  EXPECT_EQ(RecordStore::Open(folder_)->RunCount(), 1);
}

TEST_F(RecordStoreTest, TwoConnectionsWritingAtOnceBothKeepTheirRuns) {
  // This first Open creates the store, so both threads open a store that already exists.
  RecordStore::Open(folder_);
  auto writer = [this](int cave) {
    std::unique_ptr<RecordStore> store = RecordStore::Open(folder_);
    for (int i = 0; i < 200; ++i) EXPECT_NE(store->AddRun(SomeRun(cave, i)), 0);
  };
  std::thread first(writer, 1), second(writer, 2);
  first.join();
  second.join();
  std::unique_ptr<RecordStore> store = RecordStore::Open(folder_);
  // Two writers × 200 runs.
  EXPECT_EQ(store->RunCount(), 400);
}

// Two games are two processes: each opens the store itself, even a store neither had made yet.
TEST_F(RecordStoreTest, TwoProcessesWritingAtOnceBothKeepTheirRuns) {
  pid_t children[2] = {};
  for (int child = 0; child < 2; ++child) {
    children[child] = fork();
    ASSERT_GE(children[child], 0);
    if (children[child] == 0) {
      std::unique_ptr<RecordStore> store = RecordStore::Open(folder_);
      int written = 0;
      for (int i = 0; i < 150; ++i) written += store->AddRun(SomeRun(child, i)) != 0;
      // _exit skips exit handlers and gtest's own teardown in the child, so only the parent
      // reports. The status is 0 only when all 150 writes went to disk.
      _exit(store->OnDisk() && written == 150 ? 0 : 1);
    }
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  std::unique_ptr<RecordStore> store = RecordStore::Open(folder_);
  EXPECT_EQ(store->RunCount(), 300);
  // Child 1 wrote cave 1. The limit of 1000 is above the 150 runs expected.
  EXPECT_EQ(store->RunsOfLevel(SomeRun(0, 0).setId, 1, 2, 1000).size(), 150u);
}

}  // namespace
}  // namespace quarrion
