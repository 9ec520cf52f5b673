#include "app/settings/config.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <vector>

#include "app/settings/ini_text.h"
#include "app/settings/user_data.h"
#include "core/regular_file.h"
#include "core/safe_file.h"

namespace quarrion {
namespace {

// Far beyond any real configuration; of a bigger file only this much is read, and it is never rewritten.
constexpr std::size_t kMaxConfigBytes = 1 << 20;

constexpr char kConfigSection[] = "Config";
constexpr char kDataSection[] = "Data";

// A choice byte: missing key gives its default, anything present but not 0..highest gives 0.
uint8_t ReadChoice(const std::vector<IniLine>& lines, std::string_view key, uint8_t missing, int highest) {
  const auto text = IniLookup(lines, kConfigSection, key);
  if (!text) return missing;
  const auto value = ParseIniInteger(*text);
  return value && *value >= 0 && *value <= highest ? uint8_t(*value) : 0;
}

int8_t ReadSpeed(const std::vector<IniLine>& lines) {
  constexpr int8_t kDefaultSpeed = 14;
  const auto text = IniLookup(lines, kConfigSection, "Speed");
  if (!text) return kDefaultSpeed;
  const auto value = ParseIniInteger(*text);
  return value && *value >= 0 && *value <= 24 ? int8_t(*value) : kDefaultSpeed;
}

// A volume in per cent: missing or unusable, full volume, which is how the game sounded before it
// had volume settings.
uint8_t ReadPercent(const std::vector<IniLine>& lines, std::string_view key) {
  constexpr uint8_t kFull = 100;
  const auto text = IniLookup(lines, kConfigSection, key);
  if (!text) return kFull;
  const auto value = ParseIniInteger(*text);
  return value && *value >= 0 && *value <= kFull ? uint8_t(*value) : kFull;
}

void ReadPath(const std::vector<IniLine>& lines, std::string_view section, std::string_view key, std::string& path) {
  if (auto text = IniLookup(lines, section, key)) path = std::move(*text);
}

// Packs inside the program's data are stored relative to it, so a moved install still finds them.
void ReadPackPath(const std::vector<IniLine>& lines, std::string_view key, std::string& path,
                  const std::string& programFolder) {
  if (auto text = IniLookup(lines, kDataSection, key)) path = ResolvedPackPath(*text, programFolder);
}

struct KeyValue {
  const char* section;
  const char* key;
  std::string value;
};

std::vector<KeyValue> KeysInTableOrder(const Config& config) {
  return {{kConfigSection, "Open", config.lastCaveSetPath},
          {kConfigSection, "Language", std::to_string(int(config.language))},
          {kConfigSection, "Speed", std::to_string(int(config.speed))},
          {kConfigSection, "SoundOFF", std::to_string(int(config.soundOff))},
          {kConfigSection, "Zoom", std::to_string(int(config.zoom))},
          {kDataSection, "Graph24", config.graph24Path},
          {kDataSection, "Graph32", config.graph32Path},
          {kDataSection, "Graph40", config.graph40Path},
          {kDataSection, "Fonts", config.fontsPath},
          {kDataSection, "Sounds", config.soundsPath},
          {kDataSection, "Music", config.musicPath},
          {kDataSection, "SoundFont", config.soundFont},
          {kConfigSection, "ResponsiveTaps", std::to_string(int(config.responsiveTaps))},
          {kConfigSection, "MusicVolume", std::to_string(int(config.musicVolume))},
          {kConfigSection, "EffectsVolume", std::to_string(int(config.effectsVolume))},
          {kConfigSection, "HighContrast", std::to_string(int(config.highContrast))},
          {kConfigSection, "ReducedFlashing", std::to_string(int(config.reducedFlashing))},
          {kConfigSection, "Ghost", std::to_string(int(config.ghost))},
          {kConfigSection, "ClassicScreens", std::to_string(int(config.classicScreens))},
          {kConfigSection, "AskBeforeEnding", std::to_string(int(config.askBeforeEnding))},
          {kConfigSection, "LabelledStrip", std::to_string(int(config.labelledStrip))},
          {kConfigSection, "HowToPlayOffered", std::to_string(int(config.howToPlayOffered))}};
}

std::string FilePath(const std::string& programFolder) {
  return ConfigFolder(programFolder) + std::string(kConfigFileName);
}

// The configuration's text: a longer file is read only as far as the format's limit, up to its
// last whole line, so the settings in it still count.
FileReadResult ReadConfigFile(const std::string& path) {
  FileReadResult file = ReadFilePrefix(path, kMaxConfigBytes);
  if (file.cut) {
    const auto lastLineEnd = std::find(file.bytes.rbegin(), file.bytes.rend(), uint8_t('\n'));
    file.bytes.erase(lastLineEnd.base(), file.bytes.end());
  }
  return file;
}

std::string_view TextOf(const FileReadResult& file) {
  if (!file) return {};
  return std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size());
}

}  // namespace

std::string ConfigFolder(const std::string& programFolder) {
  const std::string folder = WithTrailingSeparator(programFolder);
  // a folder that is missing altogether is not an installed program: its writes just fail
  const bool installed = DataFolder(folder) != folder;
  if (access(folder.c_str(), F_OK) != 0 || (!installed && access(folder.c_str(), W_OK) == 0)) return folder;
  // an installed program folder is read-only, or belongs to the package manager even for root:
  // keep the settings where the user's settings live
  const std::string userFolder = UserConfigFolder();
  if (userFolder.empty()) return folder;
  std::error_code error;
  std::filesystem::create_directories(userFolder, error);
  return userFolder;
}

Config DefaultConfig(const std::string& programFolder) {
  const std::string packs = DataFolder(programFolder) + "data/standard/";
  Config config;
  config.graph24Path = packs + "Graphics24.dxg";
  config.graph32Path = packs + "Graphics32.dxg";
  config.graph40Path = packs + "Graphics40.dxg";
  config.fontsPath = packs + "Fonts.dxg";
  config.soundsPath = packs + "Sounds.dxw";
  config.musicPath = packs + "Quarrion.mid";
  return config;
}

Config ParseConfig(std::string_view text, const std::string& programFolder) {
  const std::vector<IniLine> lines = SplitIniLines(text);
  Config config = DefaultConfig(programFolder);
  ReadPath(lines, kConfigSection, "Open", config.lastCaveSetPath);
  config.language = ReadChoice(lines, "Language", 0, 2);
  config.speed = ReadSpeed(lines);
  config.soundOff = ReadChoice(lines, "SoundOFF", 0, 1);
  // a missing Zoom starts medium, an unusable one small
  config.zoom = ReadChoice(lines, "Zoom", 1, 2);
  config.responsiveTaps = ReadChoice(lines, "ResponsiveTaps", 0, 1);
  config.musicVolume = ReadPercent(lines, "MusicVolume");
  config.effectsVolume = ReadPercent(lines, "EffectsVolume");
  config.highContrast = ReadChoice(lines, "HighContrast", 0, 1);
  config.reducedFlashing = ReadChoice(lines, "ReducedFlashing", 0, 1);
  config.ghost = ReadChoice(lines, "Ghost", 0, 1);
  config.classicScreens = ReadChoice(lines, "ClassicScreens", 0, 1);
  config.askBeforeEnding = ReadChoice(lines, "AskBeforeEnding", 0, 1);
  config.labelledStrip = ReadChoice(lines, "LabelledStrip", 0, 1);
  // a file from before the page counts as a first start: its player has not seen it either
  config.howToPlayOffered = ReadChoice(lines, "HowToPlayOffered", 0, 1);
  config.controls = ParseControls(lines);
  ReadPackPath(lines, "Graph24", config.graph24Path, programFolder);
  ReadPackPath(lines, "Graph32", config.graph32Path, programFolder);
  ReadPackPath(lines, "Graph40", config.graph40Path, programFolder);
  ReadPackPath(lines, "Fonts", config.fontsPath, programFolder);
  ReadPackPath(lines, "Sounds", config.soundsPath, programFolder);
  ReadPackPath(lines, "Music", config.musicPath, programFolder);
  ReadPath(lines, kDataSection, "SoundFont", config.soundFont);
  return config;
}

std::string UpdateConfigText(std::string_view oldText, const Config& config) {
  std::vector<IniLine> lines = SplitIniLines(oldText);
  for (const KeyValue& entry : KeysInTableOrder(config)) SetIniKey(lines, entry.section, entry.key, entry.value);
  SetControlKeys(lines, config.controls);
  return JoinIniLines(lines);
}

Config ReadConfig(const std::string& programFolder) {
  const std::string path = FilePath(programFolder);
  const FileReadResult file = ReadConfigFile(path);
  if (file.cut)
    std::fprintf(stderr, "Quarrion: %s is larger than %zu bytes; only its first %zu bytes were read.\n", path.c_str(),
                 kMaxConfigBytes, kMaxConfigBytes);
  else if (!file && file.error != ENOENT)
    std::fprintf(stderr, "Quarrion: %s cannot be read (%s); the settings start from their defaults.\n", path.c_str(),
                 file.Reason().c_str());
  return ParseConfig(TextOf(file), programFolder);
}

bool WriteConfig(const std::string& programFolder, const Config& config) {
  const std::string path = FilePath(programFolder);
  const FileReadResult old = ReadConfigFile(path);
  // a file that was not read whole is not ours to rewrite: its lines would be lost
  if (old.cut || (!old && old.error != ENOENT)) {
    std::fprintf(stderr, "Quarrion: %s is left as it is (%s); the settings of this run are not saved.\n", path.c_str(),
                 old.cut ? "it is larger than a configuration may be" : old.Reason().c_str());
    return false;
  }
  Config stored = config;
  for (std::string* pack : {&stored.graph24Path, &stored.graph32Path, &stored.graph40Path, &stored.fontsPath,
                            &stored.soundsPath, &stored.musicPath})
    *pack = StoredPackPath(*pack, programFolder);
  const std::string text = UpdateConfigText(TextOf(old), stored);

  return bool(WriteFileSafely(path, text));
}

}  // namespace quarrion
