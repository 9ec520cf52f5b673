// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/session/level_pars.h"

#include <filesystem>

#include "solver/route_check.h"
#include "solver/solution_file.h"

namespace quarrion {

// For example, "sets/Mine.set" with bundled folder "L" gives "sets/Mine.solutions" then
// "L/Mine.solutions". The second path is dropped when it equals the first or when the folder is
// empty.
std::vector<std::string> SolutionPathsFor(const std::string& setPath, const std::string& bundledLevelsFolder) {
  if (setPath.empty()) return {};
  const std::filesystem::path set(setPath);
  std::filesystem::path beside = set;
  beside.replace_extension(".solutions");
  std::vector<std::string> paths{beside.string()};
  const std::filesystem::path bundled = std::filesystem::path(bundledLevelsFolder) / beside.filename();
  if (!bundledLevelsFolder.empty() && bundled != beside) paths.push_back(bundled.string());
  return paths;
}

// Only the first path that is a regular file and reads without failing is used. Later paths are
// not tried after that, even when the file proves no level.
std::vector<LevelPar> ProvenPars(const CaveSet& caves, const std::vector<std::string>& paths) {
  for (const std::string& path : paths) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) continue;
    Solutions solutions;
    std::vector<std::string> faults;
    if (!ReadSolutions(path, solutions, faults)) continue;
    std::vector<LevelPar> pars;
    // one clock phase is proof enough that the level can be solved, and keeps the browser quick
    const std::vector<ClockPhase> plainClock{ClockPhase{}};
    for (int cave = 0; cave < kCaveCount; ++cave)
      for (int level = 0; level < kLevelCount; ++level) {
        const std::string& keys = solutions[std::size_t(cave)][std::size_t(level)];
        if (keys.empty()) continue;
        const RouteCheck check = CheckLevelRoute(caves, cave, level, keys, plainClock, true);
        // A level counts only when its stored keys survive the route check; empty key strings are
        // skipped.
        if (!check.survives) continue;
        const int time = caves.PropertyAt(cave, level, PropCaveTime);
        // A cave time of 255 stays 255; any other time gets one added. The par is that start minus
        // the margin left, for example time 120 and margin 30 give 121 - 30 = 91.
        const int start = time == 255 ? 255 : time + 1;
        pars.push_back({cave, level, start - check.marginTicks});
      }
    return pars;
  }
  return {};
}

const LevelPar* ParOf(const std::vector<LevelPar>& pars, int cave, int level) {
  // Linear scan returning the first match, or null when the level has no par.
  for (const LevelPar& par : pars)
    if (par.cave == cave && par.level == level) return &par;
  return nullptr;
}

}  // namespace quarrion
