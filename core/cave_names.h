// The names file beside a cave set: SET.names next to SET.qcv gives each cave a name and one line
// on what it asks, in English, German and Polish. Plain UTF-8 text, one line per cave and language:
//
//   # comments and blank lines are skipped
//   A en First Dig | Dig, collect the diamonds, step aside from falling boulders.
//   A de Erster Stich | Graben, Diamanten sammeln, fallenden Felsen ausweichen.
//
// The cave's letter (A..T), the language (en, de, pl), the name, and after " | " (a bar with a
// blank or tab on each side) the line, which may be left out. The file is read whole or not at all: any line that breaks these rules refuses
// it, with the line's number and the reason.
#pragma once
#include <array>
#include <cstdint>
#include <cstddef>
#include <string>
#include <string_view>

#include "core/cave_set.h"
#include "core/safe_file.h"

namespace quarrion {

inline constexpr std::size_t kMaxCaveNamesBytes = 64 * 1024;
inline constexpr std::size_t kMaxCaveNameBytes = 48;
inline constexpr std::size_t kMaxCaveLineBytes = 160;
inline constexpr int kCaveNameLanguages = 3;  // en, de, pl: the game's languages in their order

struct CaveName {
  std::string name;  // empty: none given
  std::string line;
  bool operator==(const CaveName&) const = default;
};

// Why an entry typed in the editor cannot be kept as it is; None when the file would read it back
// unchanged. The entry is taken with blanks around the name and the line already trimmed.
enum class CaveNameFault : uint8_t { None, NameTooLong, LineTooLong, ControlCharacter, LineWithoutName, BarInName };
CaveNameFault CaveNameFaultOf(const CaveName& entry);

// One cave's entries in the game's languages, in their order.
using CaveNameEntries = std::array<CaveName, kCaveNameLanguages>;

struct CaveNames {
  // no braces: an empty brace initialiser here crashes clang 14, and the strings start empty anyway
  std::array<CaveNameEntries, kCaveCount> caves;

  bool Empty() const;
  // The cave's entry in a language, else in English, else in any language; null when it has none.
  const CaveName* Find(int cave, int language) const;
  bool operator==(const CaveNames&) const = default;
};

struct CaveNamesRead {
  CaveNames names;
  std::string error;  // empty when read (a missing file reads as no names); else why it was refused
  explicit operator bool() const { return error.empty(); }
};

// The names file that belongs to a cave set: its ".qcv" (any case) replaced by ".names".
std::string CaveNamesPathFor(const std::string& caveSetPath);

// Names from the file's text; a refusal names the line ("line 3: ...").
CaveNamesRead ParseCaveNames(std::string_view text);
// The file's text for the names; parsing it gives the same names back.
std::string CaveNamesText(const CaveNames& names);

// The names file at path: a regular file of at most kMaxCaveNamesBytes. A missing file gives no
// names and no error; anything else unreadable or refused gives its reason, the path in front.
CaveNamesRead ReadCaveNames(const std::string& path);
// Written through the safe writer.
FileWriteResult WriteCaveNames(const std::string& path, const CaveNames& names);

}  // namespace quarrion
