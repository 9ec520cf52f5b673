/*
 * Reads and writes the names file beside a cave set. ParseCaveNames splits the text at newlines
 * and hands each line to ParseLine, which trims it, checks the cave letter, the language code, the
 * bar and the byte limits, and fills one slot of CaveNames. The first refused line empties all the
 * names and gives its number and reason. CaveNamesText writes the filled slots back in cave then
 * language order, in the form ParseLine reads. ReadCaveNames and WriteCaveNames wrap these around
 * the regular-file reader and the safe writer.
 */
#include "core/cave_names.h"

#include <cerrno>

#include "core/regular_file.h"

namespace quarrion {
namespace {

constexpr std::string_view kLanguageCodes[kCaveNameLanguages] = {"en", "de", "pl"};
constexpr std::string_view kSeparator = " | ";

// Only the back also drops '\r', so a file with CRLF line ends reads like one with LF ends.
std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) text.remove_suffix(1);
  return text;
}

// Control characters would reach the screen and the file again; tabs count as blanks.
bool HasControlCharacter(std::string_view text) {
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) return true;
  }
  return false;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// The bar between name and line: the first '|' with a blank on each side. Tabs count as blanks
// here too, so a name can never end in a blank and a bar, and the written " | " reads back at
// the same place.
std::size_t SeparatorBar(std::string_view text) {
  // Starting at 1 and stopping one short of the end keeps both neighbours inside the text: "a | b"
  // gives 2, while "a|b" and "| b" give npos.
  for (std::size_t i = 1; i + 1 < text.size(); ++i)
    if (text[i] == '|' && IsBlank(text[i - 1]) && IsBlank(text[i + 1])) return i;
  return std::string_view::npos;
}

int LanguageOf(std::string_view code) {
  for (int l = 0; l < kCaveNameLanguages; ++l)
    if (code == kLanguageCodes[l]) return l;
  return -1;
}

// One line of the file; empty when it is taken, else the reason it is refused.
std::string ParseLine(std::string_view line, CaveNames& names) {
  line = Trimmed(line);
  if (line.empty() || line.front() == '#') return {};
  if (HasControlCharacter(line)) return "a control character";
  const char letter = line.front();
  const int cave = letter >= 'A' && letter < char('A' + kCaveCount) ? letter - 'A' : -1;
  if (cave < 0 || line.size() < 2 || (line[1] != ' ' && line[1] != '\t'))
    return "it does not start with a cave letter A to T";
  std::string_view rest = Trimmed(line.substr(2));
  const std::size_t codeEnd = rest.find_first_of(" \t");
  // With no blank after the code, substr takes the whole rest, so a lone "en" still matches a
  // language and is refused next for having no name.
  const int language = LanguageOf(rest.substr(0, codeEnd));
  if (language < 0) return "the cave letter is not followed by en, de or pl";
  if (codeEnd == std::string_view::npos) return "no name follows the language";
  rest = Trimmed(rest.substr(codeEnd));
  std::string_view name = rest;
  std::string_view what;
  // Without a bar the whole rest is the name and the line stays empty; "First Dig | Dig" gives the
  // name "First Dig" and the line "Dig".
  if (const std::size_t bar = SeparatorBar(rest); bar != std::string_view::npos) {
    name = Trimmed(rest.substr(0, bar));
    what = Trimmed(rest.substr(bar + 1));
  }
  // A bar at the very front is never found by SeparatorBar, which starts at index 1, so it is
  // refused here.
  if (name.empty() || name.front() == '|') return "no name follows the language";
  if (name.size() > kMaxCaveNameBytes) return "the name is longer than " + std::to_string(kMaxCaveNameBytes) + " bytes";
  if (what.size() > kMaxCaveLineBytes) return "the line is longer than " + std::to_string(kMaxCaveLineBytes) + " bytes";
  CaveName& entry = names.caves[std::size_t(cave)][std::size_t(language)];
  // A second entry for the same cave and language refuses the whole file instead of replacing the
  // first.
  if (!entry.name.empty()) return "cave " + std::string(1, letter) + " has a name in this language already";
  entry.name = std::string(name);
  entry.line = std::string(what);
  return {};
}

}  // namespace

CaveNameFault CaveNameFaultOf(const CaveName& entry) {
  if (HasControlCharacter(entry.name) || HasControlCharacter(entry.line)) return CaveNameFault::ControlCharacter;
  if (entry.name.size() > kMaxCaveNameBytes) return CaveNameFault::NameTooLong;
  if (entry.line.size() > kMaxCaveLineBytes) return CaveNameFault::LineTooLong;
  // An empty name with an empty line is simply an unset slot; a line alone would be lost, since
  // CaveNamesText skips slots without a name.
  if (entry.name.empty()) return entry.line.empty() ? CaveNameFault::None : CaveNameFault::LineWithoutName;
  // a bar the reader would take for the one before the line, or one it refuses at the front
  const bool endsInBar = entry.name.size() >= 2 && entry.name.back() == '|' && IsBlank(entry.name[entry.name.size() - 2]);
  if (entry.name.front() == '|' || SeparatorBar(entry.name) != std::string_view::npos ||
      (endsInBar && !entry.line.empty()))
    return CaveNameFault::BarInName;
  return CaveNameFault::None;
}

bool CaveNames::Empty() const {
  for (const auto& cave : caves)
    for (const CaveName& entry : cave)
      if (!entry.name.empty()) return false;
  return true;
}

const CaveName* CaveNames::Find(int cave, int language) const {
  if (cave < 0 || cave >= kCaveCount) return nullptr;
  const auto& entries = caves[std::size_t(cave)];
  // A language out of range starts from English, so the list below may check English twice.
  const int first = language >= 0 && language < kCaveNameLanguages ? language : 0;
  // the player's language first, English next, then whatever the file has
  for (const int l : {first, 0, 1, 2})
    if (!entries[std::size_t(l)].name.empty()) return &entries[std::size_t(l)];
  return nullptr;
}

std::string CaveNamesPathFor(const std::string& caveSetPath) {
  const std::size_t dot = caveSetPath.rfind('.');
  const std::size_t slash = caveSetPath.rfind('/');
  const bool hasExtension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
  // The extension must be exactly three bytes after a dot that follows the last slash:
  // "lv/set.QCV" gives "lv/set.names", "a.b/set" gives "a.b/set.names", "set.qcvx" gives
  // "set.qcvx.names".
  if (hasExtension && caveSetPath.size() - dot == 4) {
    std::string extension = caveSetPath.substr(dot + 1);
    // Setting bit 0x20 lowers ASCII letters; only the case variants of "qcv" can come out equal to
    // it.
    for (char& c : extension) c = char(c | 0x20);
    if (extension == "qcv") return caveSetPath.substr(0, dot) + ".names";
  }
  return caveSetPath + ".names";
}

CaveNamesRead ParseCaveNames(std::string_view text) {
  CaveNamesRead read;
  int number = 0;
  std::size_t at = 0;
  while (at < text.size()) {
    std::size_t end = text.find('\n', at);
    // A last line without a newline ends at the text's end; after a final newline, at equals the
    // size and no empty extra line is counted.
    if (end == std::string_view::npos) end = text.size();
    ++number;
    const std::string reason = ParseLine(text.substr(at, end - at), read.names);
    if (!reason.empty()) {
      // Dropping the names taken so far makes a refused file read as no names at all.
      read.names = CaveNames{};
      read.error = "line " + std::to_string(number) + ": " + reason;
      return read;
    }
    at = end + 1;
  }
  return read;
}

std::string CaveNamesText(const CaveNames& names) {
  std::string text =
      "# Quarrion cave names: the cave's letter, the language (en, de, pl), its name, and after \" | \"\n"
      "# one line on what the cave asks.\n";
  for (int cave = 0; cave < kCaveCount; ++cave)
    for (int l = 0; l < kCaveNameLanguages; ++l) {
      const CaveName& entry = names.caves[std::size_t(cave)][std::size_t(l)];
      if (entry.name.empty()) continue;
      text += char('A' + cave);
      text += ' ';
      text += kLanguageCodes[l];
      text += ' ';
      text += entry.name;
      // The bar with a blank on each side is written only before a line, the form SeparatorBar
      // finds again.
      if (!entry.line.empty()) text += std::string(kSeparator) + entry.line;
      text += '\n';
    }
  return text;
}

CaveNamesRead ReadCaveNames(const std::string& path) {
  const FileReadResult file = ReadRegularFile(path, kMaxCaveNamesBytes);
  if (!file) {
    CaveNamesRead none;
    // ENOENT is the one failure left without an error, so a set without a names file reads as
    // having none.
    if (file.error != ENOENT) none.error = path + ": " + file.Reason();
    return none;
  }
  CaveNamesRead read =
      ParseCaveNames(std::string_view(reinterpret_cast<const char*>(file.bytes.data()), file.bytes.size()));
  if (!read) read.error = path + ", " + read.error;
  return read;
}

FileWriteResult WriteCaveNames(const std::string& path, const CaveNames& names) {
  return WriteFileSafely(path, CaveNamesText(names));
}

}  // namespace quarrion
