/*
 * Tests OpenStartupCaveSet, which loads one cave set into a GameState at start and reports whether
 * one loaded, the refusal texts, and whether the open line is kept. It tries the command line
 * arguments first, then the set used last (the open line), then the bundled Levels/Quarrion.qcv in
 * the program folder. Each test writes two sets that differ in a single cell marker: 1 for the
 * bundled set and 2 for the player's. It then reads that cell back to see which set won.
 */
#include "app/session/startup_cave_set.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "core/cave_set_file.h"
#include "tests/temp_path.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// A program folder of its own with a bundled set and a set of the player's beside it.
class StartupCaveSetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is removed before it is made, so files left by an earlier run cannot change which
    // set is found.
    folder_ = testing_support::UniqueTempPath("quarrion-startup-set");
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "Levels");
    bundled_ = WriteSet("Levels/Quarrion.qcv", 1);
    mine_ = WriteSet("mine.qcv", 2);
  }
  void TearDown() override { fs::remove_all(folder_); }
  // Starts from reset caves and changes only cell (0,0,1,1), so after any load the marker alone
  // tells the two sets apart. A failed write is reported by the EXPECT, and the path is still
  // returned.
  std::string WriteSet(const std::string& name, uint8_t marker) {
    auto caves = std::make_unique<CaveSet>();
    ResetCaves(*caves);
    caves->Cell(0, 0, 1, 1) = marker;
    const std::string path = (folder_ / name).string();
    EXPECT_TRUE(WriteCaveSetFile(path, *caves));
    return path;
  }
  // The program folder is passed with a trailing '/'. The language picks the text of the refusals:
  // the test with language 1 expects German wording.
  StartupCaveSet Open(const std::vector<std::string>& arguments, const std::string& openLine, int language = 0) {
    return OpenStartupCaveSet(*game_, arguments, openLine, folder_.string() + "/", language);
  }
  uint8_t Marker() const { return game_->caves.Cell(0, 0, 1, 1); }

  fs::path folder_;
  std::string bundled_;
  std::string mine_;
  std::unique_ptr<GameState> game_ = std::make_unique<GameState>();
};

TEST_F(StartupCaveSetTest, TheCommandLineComesFirstThenTheSetUsedLast) {
  EXPECT_TRUE(Open({mine_}, bundled_).loaded);
  EXPECT_EQ(Marker(), 2);
  EXPECT_EQ(game_->caveSet.caveSetFileName, mine_);
  EXPECT_EQ(game_->caveSet.caveSetName, "mine");
  EXPECT_TRUE(game_->caveSet.fileIdentity.Known()) << "the game's own writes go into this file only";

  // With no argument, the open line's set loads. Nothing is refused, and openLineKept stays false
  // because the line was used as given.
  const StartupCaveSet last = Open({}, mine_);
  EXPECT_TRUE(last.loaded);
  EXPECT_TRUE(last.refusals.empty());
  EXPECT_FALSE(last.openLineKept);
}

TEST_F(StartupCaveSetTest, ARefusedArgumentIsNamedAndTheSetUsedLastOpens) {
  fs::create_directory(folder_ / "folder.qcv");
  // A directory with a set's extension is refused. The refusal names the path and gives the reason
  // in language 1, and loading goes on to the open line's set (marker 2).
  const StartupCaveSet start = Open({(folder_ / "folder.qcv").string()}, mine_, 1);
  EXPECT_EQ(Marker(), 2);
  ASSERT_EQ(start.refusals.size(), 1u);
  EXPECT_NE(start.refusals[0].find("folder.qcv"), std::string::npos);
  EXPECT_NE(start.refusals[0].find("Es ist ein Ordner."), std::string::npos) << start.refusals[0];
  EXPECT_FALSE(start.openLineKept);
}

TEST_F(StartupCaveSetTest, ARefusedSetUsedLastFallsBackToTheBundledOneAndKeepsItsLine) {
  // The player's set is overwritten with 20 bytes of text, so it fails the size check quoted
  // below.
  std::ofstream(mine_, std::ios::trunc) << "no longer a cave set";
  const StartupCaveSet start = Open({}, mine_);
  EXPECT_TRUE(start.loaded);
  EXPECT_EQ(game_->caveSet.caveSetFileName, bundled_);
  EXPECT_EQ(Marker(), 1);
  ASSERT_EQ(start.refusals.size(), 1u);
  EXPECT_NE(start.refusals[0].find("It holds 20 bytes; a cave set holds 96000."), std::string::npos);
  // When the set used last is refused and the bundled one opens instead, openLineKept is true.
  EXPECT_TRUE(start.openLineKept);
}

TEST_F(StartupCaveSetTest, NothingToOpenIsNoRefusal) {
  // With the bundled file gone and an empty open line, there is nothing to try. That gives no load
  // and no refusal.
  fs::remove(bundled_);
  const StartupCaveSet start = Open({}, "");
  EXPECT_FALSE(start.loaded);
  EXPECT_TRUE(start.refusals.empty()) << "the bundled set is the program's, not the player's, to name";
  EXPECT_EQ(game_->caveSet.caveSetLoaded, 0);
}

TEST_F(StartupCaveSetTest, ARelativePathIsKeptAbsolute) {
  const fs::path before = fs::current_path();
  // The working directory is Levels, so "../mine.qcv" names the player's set. The directory is
  // restored before the checks, so a failure cannot leave it changed for later tests.
  fs::current_path(folder_ / "Levels");
  const StartupCaveSet start = Open({"../mine.qcv"}, "");
  fs::current_path(before);
  EXPECT_TRUE(start.loaded);
  // The stored file name is the absolute path, not the relative argument.
  EXPECT_EQ(game_->caveSet.caveSetFileName, mine_);
}

}  // namespace
}  // namespace quarrion
