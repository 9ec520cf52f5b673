/*
 * Tests the replay text format and the identity that names a cave set. A replay built in code is
 * formatted, checked for its header and wrapped moves, and parsed back field by field. Loose input
 * parses with defaults filled in, and each kind of bad input is named with its line. Reading from
 * disk is refused for anything but a regular file within the size bound. The identity is a hash
 * over the cave data that play reads, and its hex form round-trips.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "app/records/replay_file.h"
#include "app/records/set_identity.h"
#include "core/cave_set_file.h"
#include "tests/temp_path.h"

namespace quarrion {
namespace {

// The values are chosen to catch lossy round trips: a speed and score of zero that must not turn
// into defaults, a repeated clock tick, and moves long enough to wrap that use every key letter.
Replay SomeReplay() {
  Replay replay;
  replay.set = SetIdentity{0x00ab00cd00ef0012ull};
  replay.cave = 19;
  replay.level = 4;
  replay.speedMs = 0;
  replay.hasClock = true;
  replay.clockTicks = {0, 9, 9, 300};
  replay.moves = std::string(170, 'R') + "udlrF.UDL";
  replay.outcome = RunOutcome::Timeout;
  replay.score = 0;
  return replay;
}

std::optional<Replay> Parse(const std::string& text, ReplayError& error) { return ParseReplay(text, error); }

TEST(ReplayFile, WhatIsWrittenIsReadBackWholeAndWrapped) {
  const std::string text = FormatReplay(SomeReplay());
  // The cave is written as a letter and the level one-based: cave 19 is "T" counting from "A", and
  // level 4 is written as 5. The set hash is written as 16 lower-case hex digits with zeros kept.
  EXPECT_EQ(text.substr(0, 54), "Quarrion replay 1\nset 00ab00cd00ef0012\ncave T\nlevel 5\n");
  // 179 moves are written as lines of 80, 80 and 19 letters, so the first moves line holds exactly
  // the first 80 letters.
  EXPECT_NE(text.find("\nmoves " + std::string(80, 'R') + "\n"), std::string::npos);
  ReplayError error;
  const std::optional<Replay> read = Parse(text, error);
  ASSERT_TRUE(read.has_value()) << int(error.kind);
  const Replay expected = SomeReplay();
  EXPECT_EQ(read->set, expected.set);
  EXPECT_EQ(read->cave, 19);
  EXPECT_EQ(read->level, 4);
  EXPECT_EQ(read->speedMs, 0);
  EXPECT_EQ(read->clockTicks, expected.clockTicks);
  EXPECT_EQ(read->moves, expected.moves);
  EXPECT_EQ(read->outcome, RunOutcome::Timeout);
  EXPECT_EQ(read->score, 0);
}

// What another tool or a later version may write: CRLF, comments, blank lines, lines of its own;
// what a hand-written route may leave out: the clock, the speed, the recorded end.
TEST(ReplayFile, ReadsWhatOthersMayWriteAndFillsTheDefaults) {
  ReplayError error;
  const std::optional<Replay> read =
      Parse("Quarrion replay 1\r\n# by hand\r\n\r\nset 00000000000000FF\r\nghost on\r\ncave A\r\nlevel 1\r\n"
            "moves RR\r\nmoves\r\nmoves ..\r\n", error);
  // The header is found despite the CRLF endings. The comment line, the blank line and the unknown
  // "ghost" line are skipped, and the three moves lines, one of them empty, are joined in order.
  ASSERT_TRUE(read.has_value()) << int(error.kind) << " line " << error.line;
  EXPECT_EQ(read->set.hash, 0xFFu);
  EXPECT_EQ(read->moves, "RR..");
  // A speed that is absent reads as 14. This is why the zero speed in SomeReplay checks that an
  // explicit 0 survives.
  EXPECT_EQ(read->speedMs, 14);
  EXPECT_FALSE(read->hasClock);
  EXPECT_FALSE(read->outcome.has_value());
  EXPECT_FALSE(read->score.has_value());
}

TEST(ReplayFile, EachFaultIsNamedWithItsLine) {
  const std::string head = "Quarrion replay 1\nset 0123456789abcdef\ncave B\nlevel 2\n";
  struct Case {
    std::string text;
    ReplayErrorKind kind;
    int line;
    std::string detail;
  };
  // The expected line is one-based, and 0 means the fault is not on any line. For "cave U" after
  // "cave B", Repeated is reported rather than BadValue, so a repeat is caught before its value is
  // checked. With set, cave and level all absent, only "set" is named.
  const std::vector<Case> cases = {
      {"", ReplayErrorKind::NotReplay, 1, ""},
      {"\x89PNG\r\n", ReplayErrorKind::NotReplay, 1, ""},
      {"Quarrion replay 2\nmoves R\n", ReplayErrorKind::NewerVersion, 1, "2"},
      {"Quarrion replay x\n", ReplayErrorKind::NotReplay, 1, ""},
      {head + "moves RRX\n", ReplayErrorKind::BadValue, 5, "moves"},
      {head + "cave U\nmoves\n", ReplayErrorKind::Repeated, 5, "cave"},
      {"Quarrion replay 1\nset 0123\n", ReplayErrorKind::BadValue, 2, "set"},
      {"Quarrion replay 1\ncave U\n", ReplayErrorKind::BadValue, 2, "cave"},
      {"Quarrion replay 1\nlevel 6\n", ReplayErrorKind::BadValue, 2, "level"},
      {"Quarrion replay 1\nlevel 0\n", ReplayErrorKind::BadValue, 2, "level"},
      {"Quarrion replay 1\nspeed 25\n", ReplayErrorKind::BadValue, 2, "speed"},
      {"Quarrion replay 1\nspeed -1\n", ReplayErrorKind::BadValue, 2, "speed"},
      {"Quarrion replay 1\nscore 99999999999\n", ReplayErrorKind::BadValue, 2, "score"},
      {"Quarrion replay 1\noutcome won\n", ReplayErrorKind::BadValue, 2, "outcome"},
      {"Quarrion replay 1\nclock 5 4\n", ReplayErrorKind::BadValue, 2, "clock"},
      {"Quarrion replay 1\nclock 5  6\n", ReplayErrorKind::BadValue, 2, "clock"},
      {"Quarrion replay 1\nclock -5\n", ReplayErrorKind::BadValue, 2, "clock"},
      {"Quarrion replay 1\n moves R\n", ReplayErrorKind::BadLine, 2, ""},
      {head, ReplayErrorKind::Missing, 0, "moves"},
      {"Quarrion replay 1\nmoves R\n", ReplayErrorKind::Missing, 0, "set"},
  };
  // One ReplayError per case, so nothing from an earlier case can match by chance.
  for (const Case& c : cases) {
    ReplayError error;
    EXPECT_FALSE(Parse(c.text, error).has_value()) << c.text;
    EXPECT_EQ(error.kind, c.kind) << c.text;
    EXPECT_EQ(error.line, c.line) << c.text;
    EXPECT_EQ(error.detail, c.detail) << c.text;
  }
}

TEST(ReplayFile, OnlyARegularFileOfBoundedSizeIsRead) {
  const std::string path = testing_support::UniqueTempPath("quarrion-replay", ".qrp");
  // The same path becomes, in turn, nothing, a directory, a FIFO, an oversized file and a good
  // file. The error object is reused, so each check relies on the kind being overwritten by every
  // call.
  std::filesystem::remove_all(path);
  ReplayError error;
  EXPECT_FALSE(ReadReplayFile(path, error).has_value());
  EXPECT_EQ(error.kind, ReplayErrorKind::FileUnreadable);
  std::filesystem::create_directory(path);
  EXPECT_FALSE(ReadReplayFile(path, error).has_value());
  EXPECT_EQ(error.kind, ReplayErrorKind::FileUnreadable);
  std::filesystem::remove(path);
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  EXPECT_FALSE(ReadReplayFile(path, error).has_value());  // returns at once, never waits on a writer
  EXPECT_EQ(error.kind, ReplayErrorKind::FileUnreadable);
  std::filesystem::remove(path);
  // The padding sits on a comment line, so the text would still parse. The refusal therefore comes
  // from the size alone. Opening the ofstream truncates whatever the path held before.
  std::ofstream(path) << FormatReplay(SomeReplay()) << "# " << std::string(kMaxReplayBytes, 'x') << "\n";
  EXPECT_FALSE(ReadReplayFile(path, error).has_value());
  EXPECT_EQ(error.kind, ReplayErrorKind::FileTooLarge);
  std::ofstream(path) << FormatReplay(SomeReplay());
  // The same path, rewritten with only the formatted replay, now reads, so the earlier failures
  // came from the file and not the path.
  EXPECT_TRUE(ReadReplayFile(path, error).has_value());
  std::filesystem::remove(path);
}

TEST(SetIdentity, WhatPlayReadsMakesTheIdentityAndNothingElse) {
  // ResetCaves gives the set that every edit below is measured against.
  auto caves = std::make_unique<CaveSet>();
  ResetCaves(*caves);
  const SetIdentity fresh = IdentityOfSet(*caves);
  // a renamed copy is the same set
  const std::string a = testing_support::UniqueTempPath("quarrion-set-a", ".qcv");
  const std::string b = testing_support::UniqueTempPath("quarrion-set-b", ".qcv");
  ASSERT_TRUE(WriteCaveSetFile(a, *caves));
  std::filesystem::copy_file(a, b, std::filesystem::copy_options::overwrite_existing);
  auto copy = std::make_unique<CaveSet>();
  ASSERT_TRUE(ReadCaveSetFile(b, *copy));
  EXPECT_EQ(IdentityOfSet(*copy), fresh);
  std::filesystem::remove(a);
  std::filesystem::remove(b);
  // what play keeps in the set, and what lies outside a small cave, leave it the same set
  StoreHiScore(*caves, 12345);
  caves->Record(kSavedLivesColumn) = 3;
  caves->DemoByte(2, 17) = 0x42;
  caves->DemoHeaderAt(2, DemoFlagColumn) = kDemoPresent;
  caves->PropertyAt(5, 1, PropGeneratorSeed) = 99;
  caves->Cell(17, 0, 30, 5) = 1;
  EXPECT_EQ(IdentityOfSet(*caves), fresh);
  // any cell of a level's area or any play property makes another set
  const std::vector<std::function<void(CaveSet&)>> edits = {
      [](CaveSet& c) { c.Cell(0, 0, 0, 0) = 1; },         [](CaveSet& c) { c.Cell(15, 4, 39, 21) = 1; },
      [](CaveSet& c) { c.Cell(16, 0, 19, 11) = 1; },      [](CaveSet& c) { c.Cell(19, 4, 0, 0) = 1; },
      [](CaveSet& c) { c.PropertyAt(7, 2, PropCaveTime) = 1; },
      [](CaveSet& c) { c.PropertyAt(7, 2, PropPushProbability) = 1; },
  };
  for (std::size_t i = 0; i < edits.size(); ++i) {
    // Each edit is made on a copy of the set already changed above, so only that one edit
    // separates it from fresh.
    auto edited = std::make_unique<CaveSet>(*caves);
    edits[i](*edited);
    EXPECT_NE(IdentityOfSet(*edited), fresh) << "edit " << i;
  }
  // the same level's edit in two places is two different sets
  auto first = std::make_unique<CaveSet>(*caves);
  auto second = std::make_unique<CaveSet>(*caves);
  first->Cell(0, 0, 1, 1) = 2;
  second->Cell(0, 1, 1, 1) = 2;
  // The same byte at a different level gives a different hash, so the identity depends on where
  // the data lies, not only on what it holds.
  EXPECT_NE(IdentityOfSet(*first), IdentityOfSet(*second));
}

TEST(SetIdentity, ItsHexFormIsReadBackAndNothingElseIs) {
  const SetIdentity identity{0x0123456789abcdefull};
  EXPECT_EQ(identity.Hex(), "0123456789abcdef");
  EXPECT_EQ(SetIdentity::FromHex("0123456789ABCDEF"), identity);
  // Exactly 16 hex digits are accepted: 15, 17, a non-hex letter and a sign are each refused.
  for (const char* bad : {"", "0123456789abcde", "0123456789abcdef0", "0123456789abcdeg", "+123456789abcdef"})
    EXPECT_FALSE(SetIdentity::FromHex(bad).has_value()) << bad;
  // stored runs and replay files name sets by this value: it may never change between versions
  // (64-bit FNV-1a over the 76400 bytes play reads, here all zero)
  auto caves = std::make_unique<CaveSet>();
  EXPECT_EQ(IdentityOfSet(*caves).Hex(), "bda0d434b9abc3e5");
}

}  // namespace
}  // namespace quarrion
