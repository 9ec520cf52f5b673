// The General MIDI SoundFont is found where systems install one, or taken from Quarrion.ini.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/settings/sound_font_fixture.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;
using testing_support::SoundFontSearchTest;
using testing_support::WriteFakeSoundFont;

TEST_F(SoundFontSearchTest, FoldersGoFromTheUsersDataToEachSystemFolderInTurn) {
  // The second argument is a colon-separated list. Each base, the first argument first, gets
  // soundfonts/, sounds/sf2/ and sounds/sf3/ in that order, and a trailing slash on a base gives
  // no double slash.
  const std::vector<std::string> folders = SoundFontFolders("/data/me", "/opt/share:/usr/share/", "/home/me");
  const std::vector<std::string> expected = {
      "/data/me/soundfonts/",   "/data/me/sounds/sf2/",   "/data/me/sounds/sf3/",
      "/opt/share/soundfonts/", "/opt/share/sounds/sf2/", "/opt/share/sounds/sf3/",
      "/usr/share/soundfonts/", "/usr/share/sounds/sf2/", "/usr/share/sounds/sf3/"};
  EXPECT_EQ(folders, expected);
  // unset or empty variables take the defaults of the desktop's base directories
  const std::vector<std::string> defaults = SoundFontFolders(nullptr, "", "/home/me");
  ASSERT_EQ(defaults.size(), 9u);
  EXPECT_EQ(defaults[0], "/home/me/.local/share/soundfonts/");
  EXPECT_EQ(defaults[3], "/usr/local/share/soundfonts/");
  EXPECT_EQ(defaults[7], "/usr/share/sounds/sf2/");
}

TEST_F(SoundFontSearchTest, FirstFolderWithOneWinsAndTheSystemDefaultNameComesFirstThere) {
  // Folders() orders home, then local, then usr. This font in usr is found only after every local
  // folder has no usable font.
  WriteFakeSoundFont(In("usr/soundfonts/default-GM.sf2"));
  WriteFakeSoundFont(In("local/sounds/sf2/aaa.sf2"));
  WriteFakeSoundFont(In("local/sounds/sf2/TimGM6mb.sf2"));
  WriteFakeSoundFont(In("local/sounds/sf3/default-GM.sf3"));
  // not a SoundFont, though named like one: passed over
  std::ofstream(In("local/sounds/sf2/FluidR3_GM.sf2")) << "not a SoundFont";
  SoundFontChoice choice = FindSoundFont("", Folders());
  // TimGM6mb.sf2 wins over aaa.sf2 in the same folder, so within a folder the name decides, not
  // alphabetical order.
  EXPECT_EQ(choice.path, In("local/sounds/sf2/TimGM6mb.sf2"));
  EXPECT_EQ(choice.note, "") << "a font found by the search needs no log line";

  fs::remove(In("local/sounds/sf2/TimGM6mb.sf2"));
  EXPECT_EQ(FindSoundFont("", Folders()).path, In("local/sounds/sf2/aaa.sf2"));
  fs::remove(In("local/sounds/sf2/aaa.sf2"));
  // Only the fake FluidR3_GM.sf2 is left in local/sounds/sf2, so the search moves on to the next
  // folder, local/sounds/sf3.
  EXPECT_EQ(FindSoundFont("", Folders()).path, In("local/sounds/sf3/default-GM.sf3"));
  // the user's own folder comes before every system folder, in any name and case of extension
  WriteFakeSoundFont(In("home/soundfonts/Mine.SF2"));
  EXPECT_EQ(FindSoundFont("", Folders()).path, In("home/soundfonts/Mine.SF2"));
}

TEST_F(SoundFontSearchTest, ConfiguredFontIsUsedAndAnUnusableOneIsReportedAndReplaced) {
  WriteFakeSoundFont(In("usr/sounds/sf2/TimGM6mb.sf2"));
  WriteFakeSoundFont(In("elsewhere/My GM.sf2"));
  SoundFontChoice choice = FindSoundFont(In("elsewhere/My GM.sf2"), Folders());
  // A configured font that is usable is taken as it is, even outside every searched folder, and no
  // note is given.
  EXPECT_EQ(choice.path, In("elsewhere/My GM.sf2"));
  EXPECT_EQ(choice.note, "");

  // A configured path that does not exist falls back to the search, and the note names both the
  // missing file and the file used instead.
  choice = FindSoundFont(In("elsewhere/gone.sf2"), Folders());
  EXPECT_EQ(choice.path, In("usr/sounds/sf2/TimGM6mb.sf2"));
  EXPECT_NE(choice.note.find(In("elsewhere/gone.sf2")), std::string::npos) << choice.note;
  EXPECT_NE(choice.note.find("TimGM6mb.sf2\" instead"), std::string::npos) << choice.note;
  // a folder is not a SoundFont either
  EXPECT_EQ(FindSoundFont(In("elsewhere"), Folders()).path, In("usr/sounds/sf2/TimGM6mb.sf2"));
}

TEST_F(SoundFontSearchTest, NoneFoundGivesNoPathAndSaysWhereItLookedAndWhatToDo) {
  fs::create_directories(In("usr/sounds/sf2"));
  // An empty file named .sf2 lacks the header, so no usable font is found anywhere.
  std::ofstream(In("usr/sounds/sf2/empty.sf2")) << "";
  const SoundFontChoice choice = FindSoundFont(In("missing.sf2"), Folders());
  EXPECT_EQ(choice.path, "");
  EXPECT_NE(choice.note.find("missing.sf2"), std::string::npos) << choice.note;
  EXPECT_NE(choice.note.find("no General MIDI SoundFont found"), std::string::npos) << choice.note;
  // The note lists the folders searched, so this usr folder's path appears in it.
  EXPECT_NE(choice.note.find(In("usr/sounds/sf2/")), std::string::npos) << choice.note;
  EXPECT_NE(choice.note.find("SoundFont in section [Data] of Quarrion.ini"), std::string::npos) << choice.note;
}

}  // namespace
}  // namespace quarrion
