/*
 * Reads the stored-solutions text into a table indexed by cave and level. A bad line adds an error
 * and is skipped, so one read reports every faulty line.
 */
#include "solver/solution_file.h"

#include <fstream>
#include <sstream>

#include "solver/level_play.h"
#include "core/regular_file.h"

namespace quarrion {

// far beyond the routes of a whole set
constexpr std::size_t kMaxSolutionFileBytes = std::size_t(16) << 20;

std::string LevelName(int cave, int level) {
  // Cave 0, level 0 gives "A1"; cave 2, level 4 gives "C5".
  return std::string(1, char('A' + cave)) + char('1' + level);
}

bool ParseSolutions(const std::string& name, const std::string& text, Solutions& solutions,
                    std::vector<std::string>& errors) {
  const std::size_t errorsBefore = errors.size();
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    // Dropping a trailing carriage return lets files with Windows line ends parse too.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty() || line[0] == '#') continue;
    auto fail = [&](const std::string& why) { errors.push_back(name + ":" + std::to_string(lineNo) + ": " + why); };
    std::istringstream words(line);
    std::string levelName;
    std::string keys;
    std::string extra;
    // A third word lands in extra and makes the line fail; missing words leave their strings
    // empty.
    words >> levelName >> keys >> extra;
    if (levelName.size() != 2 || levelName[0] < 'A' || levelName[0] > 'T' || levelName[1] < '1' ||
        levelName[1] > '5' || keys.empty() || !extra.empty()) {
      fail("a line must read A1 KEYS, cave A..T and level 1..5");
      continue;
    }
    bool lettersOk = true;
    for (char c : keys) {
      KeyFlags flags;
      // The && stops KeyFlagsOf from being called again after the first bad letter.
      lettersOk = lettersOk && KeyFlagsOf(c, flags);
    }
    if (!lettersOk) {
      fail("keys must be . U D L R u d l r F");
      continue;
    }
    std::string& slot = solutions[std::size_t(levelName[0] - 'A')][std::size_t(levelName[1] - '1')];
    // The first line for a level is kept, and any later line for it is reported.
    if (!slot.empty()) {
      fail(levelName + " is given twice");
      continue;
    }
    slot = keys;
  }
  // Returns true only when this call added no error; errors already in the list do not count, and
  // good lines are stored even when others fail.
  return errors.size() == errorsBefore;
}

bool ReadSolutions(const std::string& path, Solutions& solutions, std::vector<std::string>& errors) {
  std::string text;
  std::string error;
  // The size cap is applied when the file is read.
  if (!ReadTextFile(path, kMaxSolutionFileBytes, text, error)) {
    errors.push_back(error);
    return false;
  }
  return ParseSolutions(path, text, solutions, errors);
}

}  // namespace quarrion
