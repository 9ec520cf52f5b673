// Replay files: a run as a small text file the player can keep, send and open again. It names the
// set (by identity), the cave and level, the speed it was played at, where the cave clock ticked,
// and one key letter per pass; a run's recorded end, when known, lets a player check it.
//
//   Quarrion replay 1
//   set 3f0c2a9d81b4e657
//   cave C
//   level 2
//   speed 14
//   outcome exit
//   score 213
//   clock 97 197 297
//   moves ...................RRDDRDDDlRDDDDDDDLDDD
//   moves lRRDDDDRRRRRRUURRRRRRRUURRRRRRDDDR
//
// Lines are "name value"; moves lines join in order; unknown names are skipped, so a later version
// may add lines without breaking this reader. Without a clock line the clock is simulated at the speed.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/records/run_record.h"
#include "app/records/set_identity.h"

namespace quarrion {

inline constexpr std::size_t kMaxReplayBytes = 1u << 20;  // far above the longest cave's passes
inline constexpr int kReplayVersion = 1;

struct Replay {
  SetIdentity set;
  int cave = 0;
  int level = 0;
  int speedMs = 14;
  bool hasClock = false;
  std::vector<int32_t> clockTicks;
  std::string moves;
  std::optional<RunOutcome> outcome;  // as recorded, when the file says
  std::optional<int32_t> score;
};

enum class ReplayErrorKind {
  None,
  FileUnreadable,  // detail: the system's reason (missing, a folder, a FIFO, unreadable)
  FileTooLarge,
  NotReplay,       // the first line is not "Quarrion replay N"
  NewerVersion,    // detail: the version
  BadLine,         // a line that is no "name value"
  BadValue,        // detail: the name whose value is wrong
  Repeated,        // detail: the name given twice
  Missing,         // detail: the name not given
};

struct ReplayError {
  ReplayErrorKind kind = ReplayErrorKind::None;
  int line = 0;  // 1-based, 0 when the error has no line
  std::string detail;

  explicit operator bool() const { return kind != ReplayErrorKind::None; }
};

// Reads the text of a replay file.
std::optional<Replay> ParseReplay(const std::string& text, ReplayError& error);
// Reads a replay file: a regular file of at most kMaxReplayBytes.
std::optional<Replay> ReadReplayFile(const std::string& path, ReplayError& error);

// The text of a replay file; moves are wrapped at 80 letters a line.
std::string FormatReplay(const Replay& replay);
// A stored run as a replay (its clock, outcome and score included).
Replay ReplayOfRun(const RunRecord& run);

}  // namespace quarrion
