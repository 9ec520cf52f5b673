/*
 * Tests the cave-name file, whose text lines read "<cave letter A-T> <en|de|pl> <name> | <line>".
 * CaveNamesText writes a CaveNames table and ParseCaveNames reads it back; WriteCaveNames and
 * ReadCaveNames do the same through a file. CaveNameFaultOf decides which entries can be written
 * and read back unchanged. Find chooses a name by language with fallbacks. Any broken line refuses
 * the whole file with a reason that names the line number. Temporary files come from
 * UniqueTempPath and are removed afterwards.
 */
#include "core/cave_names.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/temp_path.h"

namespace quarrion {
namespace {

using testing_support::UniqueTempPath;

TEST(CaveNamesTest, TextReadsBackTheSameNamesInEveryLanguage) {
  CaveNames names;
  // Indices are [cave][language]: language 0 is en, 1 is de and 2 is pl, and cave 19 is letter T,
  // the last one.
  names.caves[0][0] = {"First Dig", "Dig, collect the diamonds."};
  // Only the first bar with a blank on each side splits the name from the line. A bar later in the
  // line part stays in the line.
  names.caves[0][1] = {"Erster Stich", "Graben und sammeln: Äpfel | Birnen"};  // a bar inside the line
  names.caves[0][2] = {"Pierwszy wykop", ""};
  names.caves[19][2] = {"Ostatnia kropla", "Diamenty przez szlam."};
  const CaveNamesRead read = ParseCaveNames(CaveNamesText(names));
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.names, names);

  const std::string path = UniqueTempPath("names", ".names");
  ASSERT_TRUE(WriteCaveNames(path, names));
  const CaveNamesRead fromFile = ReadCaveNames(path);
  ASSERT_TRUE(fromFile) << fromFile.error;
  EXPECT_EQ(fromFile.names, names);
  std::filesystem::remove(path);
}

// A bar with a tab beside it is the separator too; otherwise the name "Pit |" would be written as
// "Pit | | line" and read back as the name "Pit" with the line "| line".
TEST(CaveNamesTest, ABarBetweenTabsSeparatesAndWhatIsReadIsWrittenBackTheSame) {
  // In the first text " |\t" is the first separating bar, so the name is "Pit" and the line is "|
  // Mind the gap.". Each text is written back and read again and must give the same entries.
  for (const char* text : {"A en Pit |\t | Mind the gap.\n", "A en Pit\t|\tMind the gap.\n"}) {
    const CaveNamesRead read = ParseCaveNames(text);
    ASSERT_TRUE(read) << read.error;
    const CaveNamesRead again = ParseCaveNames(CaveNamesText(read.names));
    ASSERT_TRUE(again) << again.error;
    EXPECT_EQ(again.names, read.names) << text;
  }
  EXPECT_EQ(ParseCaveNames("A en Pit |\t | Mind the gap.\n").names.caves[0][0], (CaveName{"Pit", "| Mind the gap."}));
  EXPECT_EQ(ParseCaveNames("A en Pit\t|\tMind the gap.\n").names.caves[0][0], (CaveName{"Pit", "Mind the gap."}));
  // a bar without blanks on both sides belongs to the name
  EXPECT_EQ(ParseCaveNames("A en A|B |C\n").names.caves[0][0], (CaveName{"A|B |C", ""}));
}

// What the editor lets a designer keep is exactly what the file reads back unchanged.
TEST(CaveNamesTest, AnEntryTheEditorKeepsIsReadBackUnchangedAndAFaultSaysWhy) {
  // Each entry below is one the editor keeps. The list covers the empty pair, a name ending in a
  // bar with no line, bars and a tab inside, a line that starts with a bar, and a name and line
  // exactly at the byte limits. Each is put at cave E in de and must round-trip unchanged.
  const std::vector<CaveName> kept = {{"", ""},
                                      {"Pit |", ""},
                                      {"A|B", "line | with | bars"},
                                      {"Tab\tinside", "| starts with a bar"},
                                      {std::string(kMaxCaveNameBytes, 'n'), std::string(kMaxCaveLineBytes, 'l')}};
  for (const CaveName& entry : kept) {
    SCOPED_TRACE(entry.name + " / " + entry.line);
    ASSERT_EQ(CaveNameFaultOf(entry), CaveNameFault::None);
    CaveNames names;
    names.caves[4][1] = entry;
    const CaveNamesRead read = ParseCaveNames(CaveNamesText(names));
    ASSERT_TRUE(read) << read.error;
    EXPECT_EQ(read.names.caves[4][1], entry);
  }
  // One byte over a limit is a length fault. A newline or DEL is a control character.
  EXPECT_EQ(CaveNameFaultOf({std::string(kMaxCaveNameBytes + 1, 'n'), ""}), CaveNameFault::NameTooLong);
  EXPECT_EQ(CaveNameFaultOf({"N", std::string(kMaxCaveLineBytes + 1, 'l')}), CaveNameFault::LineTooLong);
  EXPECT_EQ(CaveNameFaultOf({"N\n2", ""}), CaveNameFault::ControlCharacter);
  EXPECT_EQ(CaveNameFaultOf({"N", "a\x7F"}), CaveNameFault::ControlCharacter);
  EXPECT_EQ(CaveNameFaultOf({"", "only a line"}), CaveNameFault::LineWithoutName);
  // A bar at the front of a name, or a bar between blanks inside it, would be read as the
  // separator. "Pit |" is kept only while no line follows.
  EXPECT_EQ(CaveNameFaultOf({"| front", ""}), CaveNameFault::BarInName);
  EXPECT_EQ(CaveNameFaultOf({"a | b", ""}), CaveNameFault::BarInName);
  EXPECT_EQ(CaveNameFaultOf({"Pit |", "a line after it"}), CaveNameFault::BarInName);
}

// Find takes the language asked for first, then en, then any language. Cave 3 asked in pl gets its
// only name, the de one. An unnamed cave gives nullptr, and so does a cave index out of range.
TEST(CaveNamesTest, FindTakesThePlayersLanguageThenEnglishThenAny) {
  CaveNames names;
  names.caves[2][0] = {"Push", ""};
  names.caves[2][2] = {"Pchaj", ""};
  names.caves[3][1] = {"Nur Deutsch", ""};
  EXPECT_EQ(names.Find(2, 2)->name, "Pchaj");
  EXPECT_EQ(names.Find(2, 1)->name, "Push");
  EXPECT_EQ(names.Find(3, 2)->name, "Nur Deutsch");
  EXPECT_EQ(names.Find(4, 0), nullptr);
  EXPECT_EQ(names.Find(-1, 0), nullptr);
  EXPECT_EQ(names.Find(kCaveCount, 0), nullptr);
  EXPECT_FALSE(names.Empty());
  EXPECT_TRUE(CaveNames{}.Empty());
}

TEST(CaveNamesTest, CommentsBlankLinesCarriageReturnsAndAMissingLineAreTaken) {
  // Shows that '#' lines and blank lines are skipped, carriage returns are dropped, and blanks
  // around the name are trimmed. An entry without " | " gets an empty line.
  const CaveNamesRead read = ParseCaveNames("# names\r\n\r\n  B en Rolling Hills  \r\nC pl Pchanie | Kamienie w bok.\r\n");
  ASSERT_TRUE(read) << read.error;
  EXPECT_EQ(read.names.caves[1][0], (CaveName{"Rolling Hills", ""}));
  EXPECT_EQ(read.names.caves[2][2], (CaveName{"Pchanie", "Kamienie w bok."}));
}

TEST(CaveNamesTest, ABrokenLineRefusesTheWholeFileAndSaysWhichAndWhy) {
  struct Case {
    const char* text;
    const char* reason;
  };
  const Case cases[] = {
      {"A en Fine\nU en Past T\n", "line 2: it does not start with a cave letter A to T"},
      {"a en Small letter\n", "line 1: it does not start with a cave letter"},
      {"AB en Two letters\n", "line 1: it does not start with a cave letter"},
      {"A fr Nom\n", "line 1: the cave letter is not followed by en, de or pl"},
      {"A en\n", "line 1: no name follows the language"},
      {"A en  | only a line\n", "line 1: no name follows the language"},
      {"A en First\nA en Again\n", "line 2: cave A has a name in this language already"},
      {"A en Bell\a\n", "line 1: a control character"},
  };
  for (const Case& c : cases) {
    const CaveNamesRead read = ParseCaveNames(c.text);
    EXPECT_FALSE(read) << c.text;
    EXPECT_NE(read.error.find(c.reason), std::string::npos) << read.error;
    // A refused file yields no names at all, not the lines read before the fault.
    EXPECT_TRUE(read.names.Empty()) << "nothing of a refused file is used";
  }
  using namespace std::string_literals;
  // The s literal keeps the zero byte inside the string. As a plain char pointer the text would
  // end at the zero and leave the valid entry "A en With".
  EXPECT_FALSE(ParseCaveNames("A en With\0zero\n"s)) << "a zero byte is a control character";
  const CaveNamesRead longName = ParseCaveNames("A en " + std::string(kMaxCaveNameBytes + 1, 'x') + "\n");
  EXPECT_NE(longName.error.find("name is longer than"), std::string::npos);
  const CaveNamesRead longLine = ParseCaveNames("A en N | " + std::string(kMaxCaveLineBytes + 1, 'x') + "\n");
  EXPECT_NE(longLine.error.find("line is longer than"), std::string::npos);
}

TEST(CaveNamesTest, OnlyARegularFileOfBoundedSizeIsReadAndAMissingOneIsNoError) {
  const std::string missing = UniqueTempPath("names-missing", ".names");
  const CaveNamesRead none = ReadCaveNames(missing);
  // A missing names file is not an error: it reads as an empty table.
  EXPECT_TRUE(none);
  EXPECT_TRUE(none.names.Empty());

  const std::string folder = UniqueTempPath("names-folder", ".names");
  std::filesystem::create_directory(folder);
  const CaveNamesRead fromFolder = ReadCaveNames(folder);
  EXPECT_FALSE(fromFolder);
  // The error must begin with the path, so the reason names the file.
  EXPECT_EQ(fromFolder.error.find(folder), 0u) << "the reason names the file: " << fromFolder.error;
  std::filesystem::remove(folder);

  const std::string fifo = UniqueTempPath("names-fifo", ".names");
  ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
  // Opening a FIFO for reading blocks until a writer appears, so the reader must refuse it rather
  // than open it.
  EXPECT_FALSE(ReadCaveNames(fifo)) << "a FIFO is never waited on";
  std::filesystem::remove(fifo);

  const std::string large = UniqueTempPath("names-large", ".names");
  {
    std::ofstream out(large, std::ios::binary);
    // Each "# padding\n" line is 10 bytes. Writing limit/10 + 1 lines gives at least one line more
    // than the limit holds, and the file holds comments only, so its size is the only fault.
    for (std::size_t i = 0; i <= kMaxCaveNamesBytes / 10; ++i) out << "# padding\n";
  }
  const CaveNamesRead tooLarge = ReadCaveNames(large);
  EXPECT_FALSE(tooLarge);
  EXPECT_TRUE(tooLarge.names.Empty());
  std::filesystem::remove(large);
}

TEST(CaveNamesTest, TheNamesFileTakesTheSetsPlaceOfItsExtension) {
  // A .qcv extension, in any case, is replaced by .names. Any other extension, or none, gets
  // .names appended, and a dot in a folder name is not taken as an extension.
  EXPECT_EQ(CaveNamesPathFor("/x/Levels/Quarrion.qcv"), "/x/Levels/Quarrion.names");
  EXPECT_EQ(CaveNamesPathFor("/x/Set.QCV"), "/x/Set.names");
  EXPECT_EQ(CaveNamesPathFor("/x.d/set"), "/x.d/set.names");
  EXPECT_EQ(CaveNamesPathFor("/x/set.bin"), "/x/set.bin.names");
}

}  // namespace
}  // namespace quarrion
