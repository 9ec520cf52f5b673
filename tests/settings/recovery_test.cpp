/*
 * Tests that unsaved cave changes kept in a recovery folder come back with the path of their set
 * and are gone once dropped. It also tests that they are never written through a symbolic link.
 * The fixture makes a fresh temporary root for each test and removes it in TearDown. It marks one
 * cell of a reset cave set with 42, so the kept copy can be told from an empty set. SetUp leaves
 * the Recovery subfolder itself unmade.
 */
#include "app/settings/recovery.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>

#include "tests/temp_path.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

class RecoveryFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testing_support::UniqueTempPath("quarrion-recovery");
    fs::remove_all(root_);
    fs::create_directories(root_);
    ResetCaves(*caves_);
    caves_->Cell(4, 2, 7, 7) = 42;
    set_.caveSetFileName = "/home/me/Levels/mine.qcv";
  }
  void TearDown() override { fs::remove_all(root_); }
  std::string Folder() const { return (root_ / "Recovery").string(); }

  fs::path root_;
  std::unique_ptr<CaveSet> caves_ = std::make_unique<CaveSet>();
  CaveSetState set_;
};

TEST_F(RecoveryFolderTest, KeptChangesComeBackWithTheirSetsNameUntilDropped) {
  EXPECT_EQ(FindKeptChanges(Folder()).caves, nullptr) << "nothing kept yet";
  ASSERT_TRUE(KeepUnsavedChanges(Folder(), set_, *caves_));
  const KeptChanges kept = FindKeptChanges(Folder());
  ASSERT_NE(kept.caves, nullptr);
  EXPECT_EQ(kept.caves->Cell(4, 2, 7, 7), 42);
  EXPECT_EQ(kept.setPath, set_.caveSetFileName);
  DropKeptChanges(Folder());
  EXPECT_EQ(FindKeptChanges(Folder()).caves, nullptr);
}

// The folder is the player's, but a link planted in it must not carry the copy anywhere else.
TEST_F(RecoveryFolderTest, ALinkPlantedInTheFolderIsRefusedNotFollowed) {
  fs::create_directories(Folder());
  const fs::path victim = root_ / "victim.txt";
  std::ofstream(victim) << "keep me";
  // The link takes the name Unsaved.qcv inside the folder and points at a file outside it.
  fs::create_symlink(victim, fs::path(Folder()) / "Unsaved.qcv");
  EXPECT_FALSE(KeepUnsavedChanges(Folder(), set_, *caves_));
  std::ifstream in(victim);
  // Reading the target back shows that the refused keep wrote nothing through the link.
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep me");
  EXPECT_EQ(FindKeptChanges(Folder()).caves, nullptr);
}

}  // namespace
}  // namespace quarrion
