/*
 * Builds the list of folders searched for SoundFonts from the XDG variables, and picks one
 * SoundFont for the title tune. SoundFontFolders splits the system data list on ':' and appends
 * three subfolders to each root, starting with the user's root. FindSoundFont tries the configured
 * path first, then each folder in order through FirstInFolder. FirstInFolder prefers fixed names
 * over any other .sf2 or .sf3 file. Every candidate must pass IsSoundFont, which reads only a
 * 12-byte head. The note gathers why a configured font was passed over, or why none was found.
 */
#include "app/settings/sound_font.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "app/settings/user_data.h"
#include "core/regular_file.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// The names distributions give their default General MIDI font (Debian's alternatives link,
// Fedora's), then the fonts Debian's timgm6mb-soundfont and fluid-soundfont-gm install.
constexpr std::array<const char*, 6> kPreferredNames = {"default-GM.sf2", "default-GM.sf3", "default.sf2",
                                                        "FluidR3_GM.sf2", "FluidR3_GM.sf3", "TimGM6mb.sf2"};
// Each subfolder is appended to a root that already ends in '/', and FindSoundFont's folders get
// their own trailing '/'.
constexpr std::array<const char*, 3> kSubfolders = {"soundfonts", "sounds/sf2", "sounds/sf3"};

bool HasSoundFontExtension(const fs::path& path) {
  std::string ext = path.extension().string();
  // The extension is lower-cased so "Font.SF2" counts too; passing unsigned char keeps tolower
  // defined for bytes above 127.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return ext == ".sf2" || ext == ".sf3";
}

// The folder must end in '/', since file names are appended to it directly.
std::string FirstInFolder(const std::string& folder) {
  for (const char* name : kPreferredNames) {
    const std::string path = folder + name;
    if (IsSoundFont(path)) return path;
  }
  std::vector<std::string> others;
  std::error_code error;
  // An unreadable folder or a failed step ends the listing quietly, keeping what was found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
    if (HasSoundFontExtension(it->path())) others.push_back(it->path().string());
  }
  // The names are sorted so the choice does not depend on the order the directory lists them in.
  std::sort(others.begin(), others.end());
  for (const std::string& path : others)
    if (IsSoundFont(path)) return path;
  return {};
}

}  // namespace

std::vector<std::string> SoundFontFolders(const char* dataHome, const char* dataDirs, const char* home) {
  std::vector<std::string> roots;
  const std::string userRoot = XdgBaseFolder(dataHome, home, ".local/share");
  if (!userRoot.empty()) roots.push_back(userRoot);
  const std::string systemDirs = dataDirs != nullptr && *dataDirs != '\0' ? dataDirs : "/usr/local/share:/usr/share";
  std::size_t start = 0;
  // Using <= takes the piece after the last ':' too. For "/a::/b", end goes 2, then 3 (an empty
  // piece, skipped), then 6, giving the roots "/a/" and "/b/".
  while (start <= systemDirs.size()) {
    const std::size_t end = std::min(systemDirs.find(':', start), systemDirs.size());
    if (end > start) roots.push_back(WithTrailingSeparator(systemDirs.substr(start, end - start)));
    start = end + 1;
  }
  std::vector<std::string> folders;
  for (const std::string& root : roots)
    for (const char* sub : kSubfolders) folders.push_back(root + sub + '/');
  return folders;
}

std::vector<std::string> SoundFontFolders() {
  return SoundFontFolders(std::getenv("XDG_DATA_HOME"), std::getenv("XDG_DATA_DIRS"), std::getenv("HOME"));
}

bool IsSoundFont(const std::string& path) {
  // only its head is read, and only of a regular file: a FIFO named here must not hang the start
  const FileReadResult file = ReadFilePrefix(path, 12);
  // A RIFF file holds its form type at byte 8, after the 4-byte tag and the 4-byte size.
  if (!file || file.bytes.size() < 12) return false;
  return std::memcmp(file.bytes.data(), "RIFF", 4) == 0 && std::memcmp(file.bytes.data() + 8, "sfbk", 4) == 0;
}

SoundFontChoice FindSoundFont(const std::string& configured, const std::vector<std::string>& folders) {
  SoundFontChoice choice;
  if (!configured.empty()) {
    if (IsSoundFont(configured)) {
      choice.path = configured;
      return choice;
    }
    // The note is left unfinished here, and the search below completes it with the font used or
    // the failure.
    choice.note = "the SoundFont \"" + configured + "\" named in Quarrion.ini is not a readable SoundFont; ";
  }
  for (const std::string& folder : folders) {
    choice.path = FirstInFolder(folder);
    if (choice.path.empty()) continue;
    // a search that finds one is the normal case and not worth a line, unless the setting failed
    if (!choice.note.empty()) choice.note += "using \"" + choice.path + "\" instead.";
    return choice;
  }
  std::string looked;
  // looked joins every searched folder with ", " for the message.
  for (const std::string& folder : folders) looked += (looked.empty() ? "" : ", ") + folder;
  choice.note += "no General MIDI SoundFont found (looked in " + looked +
                 "), so the tune stays off. Install one (on Debian: timgm6mb-soundfont or fluid-soundfont-gm) "
                 "or name one as SoundFont in section [Data] of Quarrion.ini.";
  return choice;
}

}  // namespace quarrion
