/*
 * Records the demos named in a small list file. ParseDemoList maps each cave letter A..T to a
 * level 1..5, stored zero-based, with -1 for caves not listed. RecordListedDemos reads that list
 * and the solutions file, records each listed cave's demo from its stored keys, and then checks
 * that playback ends in the exit. Every problem is appended to errors and the other caves go on.
 */
#include "tools/caves/demo_list.h"

#include <fstream>
#include <sstream>

#include "solver/demo_from_solution.h"
#include "solver/solution_file.h"
#include "core/regular_file.h"

namespace quarrion {

// far beyond any cave written by hand
constexpr std::size_t kMaxCaveTextBytes = std::size_t(4) << 20;

std::array<int, kCaveCount> ParseDemoList(const std::string& name, const std::string& text,
                                          std::vector<std::string>& errors) {
  std::array<int, kCaveCount> levels;
  levels.fill(-1);
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    std::istringstream words(line);
    std::string caveWord;
    std::string levelWord;
    std::string extra;
    // Reading a third word catches trailing text: "A 1 x" leaves extra non-empty and is rejected
    // below.
    words >> caveWord >> levelWord >> extra;
    // Blank lines and lines whose first word starts with # are skipped before any check.
    if (caveWord.empty() || caveWord[0] == '#') continue;
    if (caveWord.size() != 1 || caveWord[0] < 'A' || caveWord[0] > 'T' || levelWord.size() != 1 ||
        levelWord[0] < '1' || levelWord[0] > '5' || !extra.empty()) {
      errors.push_back(name + ":" + std::to_string(lineNo) + ": a line must read A 1, cave A..T and level 1..5");
      continue;
    }
    int& slot = levels[std::size_t(caveWord[0] - 'A')];
    // A repeated cave is reported, but its later level still overwrites the slot: "B 2" followed
    // by "B 4" leaves slot B at 3.
    if (slot >= 0) errors.push_back(name + ":" + std::to_string(lineNo) + ": cave " + caveWord + " is given twice");
    slot = levelWord[0] - '1';
  }
  return levels;
}

void RecordListedDemos(const std::string& demosPath, const std::string& solutionsPath, CaveSet& caves,
                       std::vector<std::string>& errors) {
  std::string text;
  std::string error;
  if (!ReadTextFile(demosPath, kMaxCaveTextBytes, text, error)) {
    errors.push_back(error);
    return;
  }
  // Errors in the list do not stop the run; its valid lines are still recorded.
  const std::array<int, kCaveCount> levels = ParseDemoList(demosPath, text, errors);
  Solutions solutions;
  // Only a solutions file that cannot be read ends the whole run here.
  if (!ReadSolutions(solutionsPath, solutions, errors)) return;
  for (int cave = 0; cave < kCaveCount; ++cave) {
    const int level = levels[std::size_t(cave)];
    if (level < 0) continue;
    const std::string name = LevelName(cave, level);
    const std::string& keys = solutions[std::size_t(cave)][std::size_t(level)];
    // An empty key string means the level has no stored solution, so there is nothing to record.
    if (keys.empty()) {
      errors.push_back(demosPath + ": the demo of " + name + " has no solution in " + solutionsPath);
      continue;
    }
    std::string why;
    if (!RecordDemoFromKeys(caves, cave, level, keys, why)) {
      errors.push_back(demosPath + ": the demo of " + name + " cannot be recorded: " + why);
      continue;
    }
    if (!DemoEndsInExit(caves, cave, 0))
      errors.push_back(demosPath + ": the demo of " + name + " does not end in the exit when played back");
  }
}

}  // namespace quarrion
