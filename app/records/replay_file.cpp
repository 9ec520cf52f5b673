#include "app/records/replay_file.h"

#include <charconv>
#include <set>
#include <string_view>

#include "core/cave_set.h"
#include "core/key_letters.h"
#include "core/regular_file.h"

namespace quarrion {
namespace {

constexpr std::string_view kHeader = "Quarrion replay ";
constexpr int kMaxSpeedMs = 24;
constexpr std::size_t kMovesPerLine = 80;

// Accepts only decimal digits filling the whole text, within low..high: "007" gives 7, while "",
// "-3", "+3", " 3" and "12x" fail; the first-character test refuses the minus sign that from_chars
// would otherwise take.
bool WholeNumber(std::string_view text, long low, long high, long& value) {
  if (text.empty() || text.front() < '0' || text.front() > '9') return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size() && value >= low && value <= high;
}

// Each letter must be one that KeyFlagsOf accepts; the flags it fills are discarded, and empty
// text passes.
bool ValidMoves(std::string_view letters) {
  KeyFlags keys;
  for (char c : letters)
    if (!KeyFlagsOf(c, keys)) return false;
  return true;
}

class ReplayParser {
 public:
  explicit ReplayParser(ReplayError& error) : error_(error) {}

  // A trailing '\r' is dropped so CRLF files read the same; a final newline ends the loop without
  // an extra empty line, so only empty text leaves number at 0.
  std::optional<Replay> Parse(std::string_view text) {
    error_ = ReplayError{};
    int number = 0;
    while (!text.empty()) {
      const std::size_t end = text.find('\n');
      std::string_view line = text.substr(0, end);
      text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
      if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
      ++number;
      if (number == 1 ? !Header(line) : !Line(line, number)) return std::nullopt;
    }
    if (number == 0) return Fail(ReplayErrorKind::NotReplay, 1, "");
    for (const char* name : {"set", "cave", "level", "moves"})
      if (seen_.count(name) == 0) return Fail(ReplayErrorKind::Missing, 0, name);
    return replay_;
  }

 private:
  std::nullopt_t Fail(ReplayErrorKind kind, int line, std::string detail) {
    error_ = ReplayError{kind, line, std::move(detail)};
    return std::nullopt;
  }

  bool Header(std::string_view line) {
    long version = 0;
    // "Quarrion replay 1" passes, while "Quarrion replay", "Quarrion replay x" and "Quarrion
    // replay 1 " with a trailing blank all fail as NotReplay.
    if (line.substr(0, kHeader.size()) != kHeader || !WholeNumber(line.substr(kHeader.size()), 1, 1000000, version)) {
      Fail(ReplayErrorKind::NotReplay, 1, "");
      return false;
    }
    if (version > kReplayVersion) {
      Fail(ReplayErrorKind::NewerVersion, 1, std::to_string(version));
      return false;
    }
    return true;
  }

  bool Line(std::string_view line, int number) {
    if (line.empty() || line.front() == '#') return true;
    // The name is what comes before the first space and the value is everything after it: "cave C"
    // gives "cave" and "C"; with no space the value is empty, and a line starting with a space has
    // an empty name.
    const std::size_t blank = line.find(' ');
    const std::string name(line.substr(0, blank));
    const std::string_view value = blank == std::string_view::npos ? std::string_view() : line.substr(blank + 1);
    if (name.empty()) {
      Fail(ReplayErrorKind::BadLine, number, "");
      return false;
    }
    static const std::set<std::string> kKnown = {"set", "cave", "level", "speed", "outcome", "score", "clock", "moves"};
    if (kKnown.count(name) == 0) return true;  // a later version's line
    // Moves lines may repeat and are joined in order, while any other name given twice fails; the
    // insert below still marks moves as seen for the required-name check.
    if (name != "moves" && !seen_.insert(name).second) {
      Fail(ReplayErrorKind::Repeated, number, name);
      return false;
    }
    seen_.insert(name);
    if (!Value(name, value)) {
      Fail(ReplayErrorKind::BadValue, number, name);
      return false;
    }
    return true;
  }

  bool Value(const std::string& name, std::string_view value) {
    long number = 0;
    if (name == "set") {
      const std::optional<SetIdentity> set = SetIdentity::FromHex(value);
      if (set) replay_.set = *set;
      return set.has_value();
    }
    if (name == "cave") {
      // Stored 0-based from the letter, so "C" gives 2.
      if (value.size() != 1 || value[0] < 'A' || value[0] >= 'A' + kCaveCount) return false;
      replay_.cave = value[0] - 'A';
      return true;
    }
    if (name == "level") {
      if (!WholeNumber(value, 1, kLevelCount, number)) return false;
      // Files count levels from 1: "level 2" stores 1, and FormatReplay adds the 1 back.
      replay_.level = int(number) - 1;
      return true;
    }
    if (name == "speed") {
      if (!WholeNumber(value, 0, kMaxSpeedMs, number)) return false;
      replay_.speedMs = int(number);
      return true;
    }
    if (name == "outcome") {
      RunOutcome outcome{};
      if (!OutcomeFromWord(std::string(value), outcome)) return false;
      replay_.outcome = outcome;
      return true;
    }
    if (name == "score") {
      if (!WholeNumber(value, 0, INT32_MAX, number)) return false;
      replay_.score = int32_t(number);
      return true;
    }
    if (name == "clock") {
      replay_.hasClock = true;
      return SplitClockTicks(std::string(value), replay_.clockTicks);
    }
    // Only moves reaches this point, since every other known name returned above.
    if (!ValidMoves(value)) return false;
    replay_.moves.append(value);
    return true;
  }

  ReplayError& error_;
  Replay replay_;
  std::set<std::string> seen_;
};

}  // namespace

std::optional<Replay> ParseReplay(const std::string& text, ReplayError& error) {
  ReplayParser parser(error);
  return parser.Parse(text);
}

std::optional<Replay> ReadReplayFile(const std::string& path, ReplayError& error) {
  const FileReadResult file = ReadRegularFile(path, kMaxReplayBytes);
  if (file.error == kFileTooLargeError) {
    error = ReplayError{ReplayErrorKind::FileTooLarge, 0, std::to_string(file.length)};
    return std::nullopt;
  }
  if (!file) {
    error = ReplayError{ReplayErrorKind::FileUnreadable, 0, file.Reason()};
    return std::nullopt;
  }
  return ParseReplay(std::string(file.bytes.begin(), file.bytes.end()), error);
}

std::string FormatReplay(const Replay& replay) {
  std::string text = std::string(kHeader) + std::to_string(kReplayVersion) + "\n";
  text += "set " + replay.set.Hex() + "\n";
  text += "cave " + std::string(1, char('A' + replay.cave)) + "\n";
  text += "level " + std::to_string(replay.level + 1) + "\n";
  text += "speed " + std::to_string(replay.speedMs) + "\n";
  if (replay.outcome) text += std::string("outcome ") + OutcomeWord(*replay.outcome) + "\n";
  if (replay.score) text += "score " + std::to_string(*replay.score) + "\n";
  if (replay.hasClock) text += "clock " + JoinClockTicks(replay.clockTicks) + "\n";
  std::size_t at = 0;
  // A do-while, so even empty moves write one moves line, which the parser requires; 170 moves
  // give lines of 80, 80 and 10 letters.
  do {
    text += "moves " + replay.moves.substr(at, kMovesPerLine) + "\n";
    at += kMovesPerLine;
  } while (at < replay.moves.size());
  return text;
}

Replay ReplayOfRun(const RunRecord& run) {
  Replay replay;
  replay.set = SetIdentity{run.setId};
  replay.cave = run.cave;
  replay.level = run.level;
  replay.speedMs = run.speedMs;
  replay.hasClock = true;
  replay.clockTicks = run.clockTicks;
  replay.moves = run.moves;
  replay.outcome = run.outcome;
  replay.score = run.score;
  return replay;
}

}  // namespace quarrion
