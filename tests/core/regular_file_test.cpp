#include "core/regular_file.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/cave_set_file.h"
#include "core/cave_start.h"
#include "core/safe_file.h"
#include "core/shell_hooks.h"
#include "tests/temp_path.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

class HostileFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::UniqueTempPath("quarrion-hostile");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  std::string Fifo(const std::string& name) const {
    const std::string path = Path(name);
    EXPECT_EQ(::mkfifo(path.c_str(), 0600), 0);
    return path;
  }
  static void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  fs::path dir_;
};

// Nothing that is not a regular file is read: a FIFO with no writer would block for ever, a
// device would never end.
TEST_F(HostileFiles, OnlyRegularFilesAreReadAndNothingBlocks) {
  EXPECT_EQ(ReadRegularFile(Fifo("tune.mid"), 1 << 20).error, kNotRegularFileError);
  EXPECT_EQ(ReadFilePrefix(Path("tune.mid"), 1 << 20).error, kNotRegularFileError);
  EXPECT_EQ(ReadRegularFile("/dev/zero", 1 << 20).error, kNotRegularFileError);
  EXPECT_EQ(ReadRegularFile(dir_.string(), 1 << 20).error, EISDIR);
  EXPECT_EQ(ReadRegularFile(Path("missing"), 1 << 20).error, ENOENT);
  fs::create_symlink("loop", Path("loop"));
  EXPECT_EQ(ReadRegularFile(Path("loop"), 1 << 20).error, ELOOP);
  EXPECT_EQ(FileErrorText(kNotRegularFileError), "Not a regular file");
}

TEST_F(HostileFiles, ALongFileIsRefusedWholeOrReadAsFarAsTheLimit) {
  Write(Path("big"), "0123456789");
  const FileReadResult refused = ReadRegularFile(Path("big"), 9);
  EXPECT_EQ(refused.error, kFileTooLargeError);
  EXPECT_EQ(refused.length, 10u);
  EXPECT_TRUE(refused.bytes.empty()) << "nothing is read of a refused file";

  const FileReadResult prefix = ReadFilePrefix(Path("big"), 4);
  ASSERT_TRUE(prefix);
  EXPECT_TRUE(prefix.cut);
  EXPECT_EQ(std::string(prefix.bytes.begin(), prefix.bytes.end()), "0123");

  const FileReadResult whole = ReadRegularFile(Path("big"), 10);
  ASSERT_TRUE(whole);
  EXPECT_FALSE(whole.cut);
  EXPECT_EQ(whole.bytes.size(), 10u);
  EXPECT_EQ(whole.identity, IdentityOf(Path("big")));
}

// Renaming over a FIFO or a device would turn it into a plain file.
TEST_F(HostileFiles, TheWriterRefusesATargetThatIsNotARegularFile) {
  const std::string fifo = Fifo("set.qcv");
  fs::create_symlink(fifo, Path("link.qcv"));
  for (const std::string& target : {fifo, Path("link.qcv")}) {
    const FileWriteResult written = WriteFileSafely(target, std::string_view("bytes"));
    EXPECT_EQ(written.error, kNotRegularFileError) << target;
    EXPECT_EQ(written.Reason(), "Not a regular file");
  }
  EXPECT_TRUE(fs::is_fifo(fifo));
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 2) << "no temporary file left";
}

class SilentWrites : public HostileFiles {
 protected:
  void SetUp() override {
    HostileFiles::SetUp();
    game_ = std::make_unique<GameState>();
    ResetCaves(game_->caves);
    path_ = Path("played.qcv");
    ASSERT_TRUE(WriteCaveSetFile(path_, game_->caves));
    const CaveSetReadResult read = ReadCaveSetFile(path_, game_->caves);
    ASSERT_TRUE(read);
    game_->caveSet.caveSetFileName = path_;
    game_->caveSet.fileIdentity = read.identity;
    game_->caveSet.caveSetLoaded = 1;
  }
  // A cave start writes the saved position into the set's file.
  void PlayACave(uint8_t caveNo) {
    game_->play.caveNo = caveNo;
    ShellHooks shell;
    CaveStart(*game_, shell);
  }
  std::unique_ptr<GameState> game_;
  std::string path_;
};

TEST_F(SilentWrites, PlayWritesIntoTheLoadedFileAgainAndAgain) {
  PlayACave(2);
  PlayACave(3);  // the first write made a new file: the second must still count it as the set's
  CaveSet onDisk;
  ASSERT_TRUE(ReadCaveSetFile(path_, onDisk));
  EXPECT_EQ(onDisk.Record(kSavedCaveColumn), 3);
}

// While the game ran, something else took the set's place; play must not write 96000 bytes into it.
TEST_F(SilentWrites, PlayLeavesAFileThatTookTheSetsPlaceAlone) {
  Write(Path("notes.txt"), "my notes\n");
  // moved away rather than removed: the file the set came from keeps its inode number to itself
  fs::rename(path_, Path("moved.qcv"));
  fs::create_symlink(Path("notes.txt"), path_);
  PlayACave(2);
  EXPECT_EQ(Read(Path("notes.txt")), "my notes\n");

  // a cave set of the right length, but another file
  fs::remove(path_);
  CaveSet other;
  ResetCaves(other);
  ASSERT_TRUE(WriteCaveSetFile(path_, other));
  const std::string before = Read(path_);
  PlayACave(4);
  EXPECT_EQ(Read(path_), before);
}

}  // namespace
}  // namespace quarrion
