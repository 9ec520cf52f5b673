/*
 * Tests the Quarrion.ini settings file. It covers ParseConfig on text, ReadConfig and WriteConfig
 * on a folder, DefaultConfig's paths under the program folder, UpdateConfigText, and
 * ConfigFolder's choice of where the file lives. Every value read must be in its accepted range,
 * falling back to a default on bad input. Hand-written spellings are accepted, and the first key
 * in its own section wins. A rewrite keeps foreign lines and updates keys where they stand. Files
 * that cannot be read whole are never replaced. Each fixture test works in its own folder made by
 * mkdtemp, held with a trailing '/'.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "app/settings/config.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

class ConfigFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "quarrion-config-XXXXXX").string();
    // mkdtemp fills in the XXXXXX in place, which is why pattern's own buffer is passed;
    // afterwards pattern holds the name of the folder made.
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    folder_ = pattern + "/";
  }
  void TearDown() override {
    std::error_code error;
    // The error_code overload is used so a failed removal in TearDown does not throw.
    fs::remove_all(folder_, error);
  }
  void WriteIni(const std::string& text) const {
    // Binary mode writes the bytes exactly as given, so \r\n and other raw bytes reach the parser
    // unchanged.
    std::ofstream(folder_ + "Quarrion.ini", std::ios::binary) << text;
  }
  std::string ReadIni() const {
    std::ifstream file(folder_ + "Quarrion.ini", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), {});
  }
  Config Read(const std::string& configLines) const {
    // The lines are put in a [Config] section followed by an empty [Data], so the keys under test
    // are read from their own section.
    return ParseConfig("[Config]\n" + configLines + "\n[Data]\n", folder_);
  }

  std::string folder_;
};

// Compares the path, language, speed, sound, zoom and data-path fields. The volumes and the view
// and screen options are checked in their own tests.
void ExpectSame(const Config& a, const Config& b) {
  EXPECT_EQ(a.lastCaveSetPath, b.lastCaveSetPath);
  EXPECT_EQ(a.language, b.language);
  EXPECT_EQ(a.speed, b.speed);
  EXPECT_EQ(a.soundOff, b.soundOff);
  EXPECT_EQ(a.zoom, b.zoom);
  EXPECT_EQ(a.graph24Path, b.graph24Path);
  EXPECT_EQ(a.graph32Path, b.graph32Path);
  EXPECT_EQ(a.graph40Path, b.graph40Path);
  EXPECT_EQ(a.fontsPath, b.fontsPath);
  EXPECT_EQ(a.soundsPath, b.soundsPath);
  EXPECT_EQ(a.musicPath, b.musicPath);
  EXPECT_EQ(a.soundFont, b.soundFont);
}

TEST_F(ConfigFileTest, MissingFileGivesEveryDefault) {
  // No Quarrion.ini exists yet in the new folder, so everything comes from the defaults; the data
  // paths lie under folder_ + "data/standard/".
  const Config config = ReadConfig(folder_);
  EXPECT_EQ(config.lastCaveSetPath, "");
  EXPECT_EQ(config.language, 0);
  EXPECT_EQ(config.speed, 14);
  EXPECT_EQ(config.soundOff, 0);
  EXPECT_EQ(config.zoom, 1);
  EXPECT_EQ(config.graph24Path, folder_ + "data/standard/Graphics24.dxg");
  EXPECT_EQ(config.graph32Path, folder_ + "data/standard/Graphics32.dxg");
  EXPECT_EQ(config.graph40Path, folder_ + "data/standard/Graphics40.dxg");
  EXPECT_EQ(config.fontsPath, folder_ + "data/standard/Fonts.dxg");
  EXPECT_EQ(config.soundsPath, folder_ + "data/standard/Sounds.dxw");
  EXPECT_EQ(config.musicPath, folder_ + "data/standard/Quarrion.mid");
}

TEST_F(ConfigFileTest, FolderWithoutTrailingSeparatorStillGivesPathsInsideIt) {
  // The folder without its trailing '/'. The paths must still come out inside it, not glued to its
  // name.
  const std::string bare = folder_.substr(0, folder_.size() - 1);
  EXPECT_EQ(DefaultConfig(bare).fontsPath, folder_ + "data/standard/Fonts.dxg");
  WriteIni("[Config]\nSpeed=3\n");
  EXPECT_EQ(ReadConfig(bare).speed, 3);
}

TEST_F(ConfigFileTest, SpeedOutsideZeroToTwentyFourFallsBackToFourteen) {
  EXPECT_EQ(Read("Speed=30").speed, 14);
  EXPECT_EQ(Read("Speed=0").speed, 0);
  EXPECT_EQ(Read("Speed=24").speed, 24);
  EXPECT_EQ(Read("Speed=20").speed, 20);  // the speed dialog clamps this one later
  EXPECT_EQ(Read("Speed=25").speed, 14);
  EXPECT_EQ(Read("Speed=-1").speed, 14);
  EXPECT_EQ(Read("Speed=256").speed, 14);  // not truncated to a byte (which would give 0)
  EXPECT_EQ(Read("Speed=fast").speed, 14);
  // A number too long for any integer type also falls back to 14 rather than failing or wrapping.
  EXPECT_EQ(Read("Speed=99999999999999999999999").speed, 14);
}

TEST_F(ConfigFileTest, MissingZoomIsMediumButUnusableZoomIsSmall) {
  EXPECT_EQ(Read("").zoom, 1);
  // A missing key gives 1, while a value present but not accepted (5, 257, empty, negative,
  // trailing letters) gives 0.
  EXPECT_EQ(Read("Zoom=5").zoom, 0);
  EXPECT_EQ(Read("Zoom=2").zoom, 2);
  EXPECT_EQ(Read("Zoom=257").zoom, 0);  // not truncated to a byte (which would give 1)
  EXPECT_EQ(Read("Zoom=").zoom, 0);
  EXPECT_EQ(Read("Zoom=-1").zoom, 0);
  EXPECT_EQ(Read("Zoom=1x").zoom, 0);
}

TEST_F(ConfigFileTest, UnacceptedLanguageAndSoundOffBecomeZero) {
  EXPECT_EQ(Read("Language=7").language, 0);
  EXPECT_EQ(Read("Language=2").language, 2);
  EXPECT_EQ(Read("Language=258").language, 0);
  EXPECT_EQ(Read("SoundOFF=1").soundOff, 1);
  EXPECT_EQ(Read("SoundOFF=2").soundOff, 0);
  EXPECT_EQ(Read("SoundOFF=257").soundOff, 0);
}

TEST_F(ConfigFileTest, ProfileSpellingsAreAcceptedAsTheyWouldBeByHand) {
  // Covers a UTF-8 byte order mark, blanks inside brackets and around keys and values, keys in any
  // case, a leading '+', quotes, a leading zero, and CRLF endings. The path keeps its inner blank
  // and loses the outer ones.
  const Config config = ParseConfig(
      "\xEF\xBB\xBF[ config ]\r\n  speed =  +7 \r\nLANGUAGE=\"1\"\r\nZoom=02\r\n[DATA]\r\nfonts = /a b/f.dxg \r\n",
      folder_);
  EXPECT_EQ(config.speed, 7);
  EXPECT_EQ(config.language, 1);
  EXPECT_EQ(config.zoom, 2);
  EXPECT_EQ(config.fontsPath, "/a b/f.dxg");
}

TEST_F(ConfigFileTest, KeysCountOnlyInTheirOwnSectionAndTheFirstOneWins) {
  const Config config = ParseConfig(
      "Speed=3\n[Data]\nSpeed=4\nOpen=/wrong.qcv\n[Config]\nSpeed=5\nSpeed=6\n[Config]\nZoom=2\n", folder_);
  EXPECT_EQ(config.speed, 5);
  EXPECT_EQ(config.lastCaveSetPath, "");
  EXPECT_EQ(config.zoom, 2);  // a repeated section still counts
}

TEST_F(ConfigFileTest, GarbageLinesAreSkippedAndTheRestIsRead) {
  // The bad lines are raw non-text bytes, an unclosed section, a key with an empty name, lines
  // commented with ';' and '#', NUL bytes, a line without '=', and an empty section name. Only
  // Speed=11 is taken; zoom stays at its default 1 because Zoom=2 was commented out.
  const std::string text = std::string("\x01\x02\xff\xfe junk\n[Config\n=7\n; Speed=9\n# Zoom=2\n") +
                           std::string("\0\0\0", 3) + "\n[Config]\nno equals sign here\nSpeed=11\n[]\n";
  const Config config = ParseConfig(text, folder_);
  EXPECT_EQ(config.speed, 11);
  EXPECT_EQ(config.zoom, 1);
}

TEST_F(ConfigFileTest, RandomBytesNeverCrashAndAlwaysGiveAcceptedValues) {
  // A fixed seed keeps every round the same from run to run. Odd rounds use any byte; even rounds
  // use only characters that build sections, keys and numbers, so they reach deeper into the
  // parser.
  std::mt19937 random(6);
  const std::string alphabet = "[]=;\n\r\t \"0123456789-+ConfigDataSpeedZoomLanguageSoundOFF\xc3\xa4";
  for (int round = 0; round < 2000; ++round) {
    std::string text(std::size_t(random() % 300), ' ');
    for (char& c : text) c = round % 2 ? char(random()) : alphabet[random() % alphabet.size()];
    const Config config = ParseConfig(text, folder_);
    EXPECT_LE(config.language, 2);
    EXPECT_LE(config.soundOff, 1);
    EXPECT_LE(config.zoom, 2);
    EXPECT_GE(config.speed, 0);
    EXPECT_LE(config.speed, 24);
  }
}

TEST_F(ConfigFileTest, UnreadableFilesGiveTheDefaultsAndAreNeverReplaced) {
  // A directory where the file should be: reading gives the defaults, writing fails, and the
  // directory is left as it was.
  fs::create_directory(folder_ + "Quarrion.ini");
  ExpectSame(ReadConfig(folder_), DefaultConfig(folder_));
  EXPECT_FALSE(WriteConfig(folder_, DefaultConfig(folder_)));
  EXPECT_TRUE(fs::is_directory(folder_ + "Quarrion.ini"));
  fs::remove(folder_ + "Quarrion.ini");

  // a FIFO nobody writes to: neither the start nor the close may wait for it
  ASSERT_EQ(mkfifo((folder_ + "Quarrion.ini").c_str(), 0600), 0);
  ExpectSame(ReadConfig(folder_), DefaultConfig(folder_));
  EXPECT_FALSE(WriteConfig(folder_, DefaultConfig(folder_)));
  EXPECT_TRUE(fs::is_fifo(folder_ + "Quarrion.ini"));
}

// Over the size limit: what fits is read, and the file, not read whole, is kept at close.
TEST_F(ConfigFileTest, AnOversizedFileCountsAsFarAsItFitsAndIsKept) {
  // 3 MiB of newlines push the [Data] section past the read limit, while the first three keys lie
  // well inside it.
  std::string huge = "[Config]\nSpeed=3\nZoom=2\nLanguage=1\n" + std::string(3 << 20, '\n') + "[Data]\nMusic=/x.mid\n";
  WriteIni(huge);
  const Config read = ReadConfig(folder_);
  EXPECT_EQ(read.speed, 3);
  EXPECT_EQ(read.zoom, 2);
  EXPECT_EQ(read.language, 1);
  EXPECT_EQ(read.musicPath, DefaultConfig(folder_).musicPath) << "what lies past the limit is not read";
  // A file that was not read whole is not rewritten, so its text stays byte for byte.
  EXPECT_FALSE(WriteConfig(folder_, DefaultConfig(folder_)));
  EXPECT_EQ(ReadIni(), huge);

  // a line cut by the limit is not read as a shorter value
  WriteIni("[Config]\n" + std::string((1 << 20) - 17, ';') + "\nSpeed=123456789\n");  // the limit falls after "Speed=1"
  // The cut line is dropped whole, so speed keeps its default rather than becoming 1.
  EXPECT_EQ(ReadConfig(folder_).speed, DefaultConfig(folder_).speed);
}

Config Unusual(const std::string& folder) {
  Config config = DefaultConfig(folder);
  // The path holds non-ASCII letters and characters the file format itself uses ('=', ';', '#',
  // brackets, quotes, a comma), which must all survive a write and read.
  config.lastCaveSetPath = "/home/pl/Jaskinie ż=;#[x]/moje, \"najlepsze\".qcv";
  config.language = 2;
  config.speed = 0;
  config.soundOff = 1;
  config.zoom = 0;
  // The other paths test outer blanks, quotes, an empty value, backslashes and a lone quote.
  config.graph24Path = "  leading and trailing blanks  ";
  config.graph32Path = "\"quoted\"";
  config.graph40Path = "";
  config.fontsPath = "C:\\data\\standard\\Fonts.dxg";
  config.soundsPath = "\"";
  config.musicPath = "/t/Quarrion.mid";
  config.soundFont = "/home/pl/SoundFonts/GM 1.sf2";
  return config;
}

TEST_F(ConfigFileTest, WrittenValuesReadBackUnchanged) {
  const Config written = Unusual(folder_);
  ASSERT_TRUE(WriteConfig(folder_, written));
  ExpectSame(ReadConfig(folder_), written);
  ASSERT_TRUE(WriteConfig(folder_, written));  // a rewrite replaces, it does not add
  ExpectSame(ReadConfig(folder_), written);
  // Updating the text just written with the same config keeps Open parsing back the same.
  EXPECT_EQ(ParseConfig(UpdateConfigText(ReadIni(), written), folder_).lastCaveSetPath, written.lastCaveSetPath);
}

TEST_F(ConfigFileTest, VolumesAndViewOptionsReadFromOldFilesAsBeforeAndKeepTheirValues) {
  // a file from before these keys: full volume, the view as it always was
  Config old = Read("Speed=9");
  EXPECT_EQ(old.musicVolume, 100);
  EXPECT_EQ(old.effectsVolume, 100);
  EXPECT_EQ(old.highContrast, 0);
  EXPECT_EQ(old.reducedFlashing, 0);
  // a volume out of range or not a number is full volume, never silence the player did not ask for
  for (const char* value : {"101", "-1", "50%", "", "0x10", "999999999999999999999"})
    EXPECT_EQ(Read(std::string("EffectsVolume=") + value).effectsVolume, 100) << value;
  // The blanks around 0 are trimmed, and 0 is accepted as a real volume.
  EXPECT_EQ(Read("MusicVolume= 0 ").musicVolume, 0);
  EXPECT_EQ(Read("HighContrast=2").highContrast, 0);

  Config config = DefaultConfig(folder_);
  config.musicVolume = 35;
  config.effectsVolume = 0;
  config.highContrast = 1;
  config.reducedFlashing = 1;
  ASSERT_TRUE(WriteConfig(folder_, config));
  const Config again = ReadConfig(folder_);
  EXPECT_EQ(again.musicVolume, 35);
  EXPECT_EQ(again.effectsVolume, 0);
  EXPECT_EQ(again.highContrast, 1);
  EXPECT_EQ(again.reducedFlashing, 1);
}

TEST_F(ConfigFileTest, ScreenOptionsReadFromOldFilesAsOffAndKeepTheirValues) {
  const Config old = Read("Speed=9");
  EXPECT_EQ(old.classicScreens, 0) << "a newcomer sees the prompts";
  EXPECT_EQ(old.askBeforeEnding, 0) << "the keys act at once, as they always did";
  EXPECT_EQ(old.labelledStrip, 0);
  // Only 0 and 1 are accepted, so 2 and "yes" read as off.
  EXPECT_EQ(Read("ClassicScreens=2").classicScreens, 0);
  EXPECT_EQ(Read("AskBeforeEnding=yes").askBeforeEnding, 0);

  Config config = DefaultConfig(folder_);
  config.classicScreens = 1;
  config.askBeforeEnding = 1;
  config.labelledStrip = 1;
  ASSERT_TRUE(WriteConfig(folder_, config));
  const Config again = ReadConfig(folder_);
  EXPECT_EQ(again.classicScreens, 1);
  EXPECT_EQ(again.askBeforeEnding, 1);
  EXPECT_EQ(again.labelledStrip, 1);
  // Turning one option off and writing again must leave the others as written.
  config.askBeforeEnding = 0;
  ASSERT_TRUE(WriteConfig(folder_, config));
  EXPECT_EQ(ReadConfig(folder_).askBeforeEnding, 0) << "each key is its own";
  EXPECT_EQ(ReadConfig(folder_).labelledStrip, 1);
}

TEST_F(ConfigFileTest, TheFirstStartOfferAndTheAskBeforeOptionAreKeptAndOldFilesReadAsAFirstStart) {
  const Config old = Read("Speed=9");
  EXPECT_EQ(old.howToPlayOffered, 0) << "a player of an older version has not seen the page";
  EXPECT_EQ(old.askBeforeEnding, 0) << "the game's own keys act at once unless asked for";
  // A value other than 0 or 1 counts as not offered.
  EXPECT_EQ(Read("HowToPlayOffered=7").howToPlayOffered, 0);
  Config config = DefaultConfig(folder_);
  config.howToPlayOffered = 1;
  config.askBeforeEnding = 1;
  ASSERT_TRUE(WriteConfig(folder_, config));
  const Config again = ReadConfig(folder_);
  EXPECT_EQ(again.howToPlayOffered, 1);
  EXPECT_EQ(again.askBeforeEnding, 1);
}

TEST_F(ConfigFileTest, FreshFileHoldsBothSectionsWithKeysInTableOrder) {
  // The defaults are made for the folder "/q/" while the file is written in folder_, so the
  // expected text can name fixed paths. A fresh file holds [Config], [Data] and [Controls] in that
  // order, with a blank line after each section.
  Config config = DefaultConfig("/q/");
  config.lastCaveSetPath = "/q/Levels/Quarrion.qcv";
  config.speed = 16;
  ASSERT_TRUE(WriteConfig(folder_, config));
  EXPECT_EQ(ReadIni(),
            "[Config]\nOpen=/q/Levels/Quarrion.qcv\nLanguage=0\nSpeed=16\nSoundOFF=0\nZoom=1\nResponsiveTaps=0\n"
            "MusicVolume=100\nEffectsVolume=100\nHighContrast=0\nReducedFlashing=0\nGhost=0\nClassicScreens=0\n"
            "AskBeforeEnding=0\nLabelledStrip=0\nHowToPlayOffered=0\n\n"
            "[Data]\nGraph24=/q/data/standard/Graphics24.dxg\nGraph32=/q/data/standard/Graphics32.dxg\n"
            "Graph40=/q/data/standard/Graphics40.dxg\nFonts=/q/data/standard/Fonts.dxg\n"
            "Sounds=/q/data/standard/Sounds.dxw\nMusic=/q/data/standard/Quarrion.mid\nSoundFont=\n\n"
            "[Controls]\nUp=K, Up, Keypad8\nUpPad=DpadUp\nDown=J, Down, Keypad2\nDownPad=DpadDown\n"
            "Left=H, Left, Keypad4\nLeftPad=DpadLeft\nRight=L, Right, Keypad6\nRightPad=DpadRight\n"
            "Fire=Z, Space, Ctrl\nFirePad=South\nPause=P\nPausePad=Start\nRestart=Escape\nRestartPad=Back\n"
            "Rewind=Backspace\nRewindPad=LeftShoulder\nHint=F1\nHintPad=None\n");
  std::size_t files = 0;
  // Counts the folder's entries: only Quarrion.ini may remain.
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(folder_)) ++files;
  EXPECT_EQ(files, 1u);  // no temporary file left behind
}

TEST_F(ConfigFileTest, RewriteKeepsForeignLinesAndUpdatesKeysWhereTheyStand) {
  // The old file has CRLF endings, a comment, [Data] before [Config], an extra key and a foreign
  // section.
  WriteIni("; my settings\r\n[Data]\r\nMusic=/old.mid\r\nExtra=kept\r\n[Config]\r\nZoom=2\r\n\r\n[Other]\r\nA=1\r\n");
  Config config = DefaultConfig(folder_);
  config.zoom = 0;
  config.musicPath = "/new.mid";
  ASSERT_TRUE(WriteConfig(folder_, config));
  const std::string text = ReadIni();
  // The comment and [Data] stay first, with their lines now ending in '\n', and Music is changed
  // in place.
  EXPECT_EQ(text.find("; my settings\n[Data]\nMusic=/new.mid\n"), 0u) << text;
  EXPECT_NE(text.find("Extra=kept\n"), std::string::npos);
  EXPECT_NE(text.find("[Other]\nA=1\n"), std::string::npos);
  EXPECT_EQ(text.find("Zoom=2"), std::string::npos);
  // Zoom is updated where it stood, and keys the old [Config] lacked follow it; Open is empty
  // because that is the default.
  EXPECT_NE(text.find("[Config]\nZoom=0\nOpen=\n"), std::string::npos) << text;
  ExpectSame(ReadConfig(folder_), config);
}

TEST_F(ConfigFileTest, LineBreakInAValueCannotForgeKeys) {
  Config config = DefaultConfig(folder_);
  // The value holds line breaks and a section header. Read back, Open is empty and Graph24 keeps
  // its real value, so no forged key took effect.
  config.lastCaveSetPath = "/x.qcv\n[Data]\nGraph24=/forged.dxg";
  ASSERT_TRUE(WriteConfig(folder_, config));
  const Config read = ReadConfig(folder_);
  EXPECT_EQ(read.lastCaveSetPath, "");
  EXPECT_EQ(read.graph24Path, config.graph24Path);
}

TEST_F(ConfigFileTest, FailedWriteReportsFalseAndLeavesTheOldFileAlone) {
  // The target folder does not exist, so the write must report false.
  EXPECT_FALSE(WriteConfig(folder_ + "no/such/folder/", DefaultConfig(folder_)));
  fs::create_directory(folder_ + "Quarrion.ini");
  std::ofstream(folder_ + "Quarrion.ini/keep") << "x";
  // Quarrion.ini is a directory here. The write fails and leaves its content in place.
  EXPECT_FALSE(WriteConfig(folder_, DefaultConfig(folder_)));
  EXPECT_TRUE(fs::exists(folder_ + "Quarrion.ini/keep"));
}

}  // namespace
}  // namespace quarrion

namespace quarrion {
namespace {

// An installed, read-only program folder must not lose the player's settings.
TEST(ConfigFolderTest, AnUnwritableProgramFolderKeepsTheFileInTheUsersFolder) {
  namespace fs = std::filesystem;
  // The process id in the name keeps runs of the test apart.
  const fs::path base = fs::temp_directory_path() / ("quarrion-xdg-" + std::to_string(getpid()));
  fs::remove_all(base);
  fs::create_directories(base / "program");
  fs::create_directories(base / "home");
  // The user's config folder is pointed into the test folder, so the fallback can be checked
  // without touching the real one.
  setenv("XDG_CONFIG_HOME", (base / "home").c_str(), 1);
  // A writable program folder is used as it is, with '/' added.
  EXPECT_EQ(ConfigFolder((base / "program").string()), (base / "program").string() + "/");
  if (geteuid() != 0) {  // root writes anywhere, so only a normal user sees the fallback
    // With only read and execute rights, no file can be made in the folder. ConfigFolder then
    // gives Quarrion/ in the user's config folder, and writing and reading through the program
    // path reach that file.
    fs::permissions(base / "program", fs::perms::owner_read | fs::perms::owner_exec);
    EXPECT_EQ(ConfigFolder((base / "program").string()), (base / "home").string() + "/Quarrion/");
    Config config = DefaultConfig((base / "program").string());
    config.speed = 9;
    EXPECT_TRUE(WriteConfig((base / "program").string(), config));
    EXPECT_EQ(ReadConfig((base / "program").string()).speed, 9);
    // Full rights are restored, so remove_all below can delete the folder.
    fs::permissions(base / "program", fs::perms::owner_all);
  }
  const std::string missing = (base / "no-such-folder").string();
  EXPECT_EQ(ConfigFolder(missing), missing + "/") << "a vanished folder is not taken for an installed one";
  fs::remove_all(base);
}

}  // namespace
}  // namespace quarrion
