// Reading and writing cave set files: exactly the 96000 bytes of the set, recognised by length alone.
#pragma once
#include <string>

#include "core/cave_set.h"
#include "core/game_state.h"
#include "core/regular_file.h"
#include "core/safe_file.h"

namespace quarrion {

// True when a file of this length is taken as a cave set: its length rounded down to whole
// 128-byte units is 96000, so 96000..96127 bytes.
bool IsAcceptedCaveSetLength(unsigned long long length);

// A regular file whose length is not that of a cave set.
inline constexpr int kNotCaveSetLengthError = 0x10101;

struct CaveSetReadResult {
  int error = 0;  // 0, an errno, kNotRegularFileError or kNotCaveSetLengthError
  unsigned long long length = 0;
  FileIdentity identity;  // the file read
  explicit operator bool() const { return error == 0; }
};

// Reads the first 96000 bytes into caves when the file is accepted; a refused or unreadable
// file leaves caves untouched and says why.
CaveSetReadResult ReadCaveSetFile(const std::string& path, CaveSet& caves);

// Writes the set through the safe writer: a failure at any step leaves the old file as it was and
// says why. The silent writes of play ignore the result; the save commands report it.
FileWriteResult WriteCaveSetFile(const std::string& path, const CaveSet& caves);

// The game's own write of the set (saved position, hi-score, demos), silent whatever happens.
// It goes only into the file the set came from: when another file has taken its place (a link,
// a copy, something that is not a cave set) nothing is written and standard error says so.
void WriteCaveSetSilently(CaveSetState& set, const CaveSet& caves);

// True when the path no longer holds the file the set was read from or last written to (a missing
// file counts as not replaced: writing it loses nothing).
bool CaveSetFileWasReplaced(const CaveSetState& set, const std::string& path);

// The set name of a path: no folder, last four characters dropped.
std::string CaveSetNameOf(const std::string& path);

// The window caption for a set name: "Quarrion - NAME.qcv", or "Quarrion" without a name.
std::string CaveSetCaption(const std::string& setName);

}  // namespace quarrion
