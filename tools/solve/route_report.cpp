/*
 * Replays every stored route and every cave's demo at each clock phase through CheckLevelRoute and
 * CheckDemo, printing one line each and then a summary. Failing names are gathered into one
 * space-separated list. The least margin is tracked over surviving routes only, with demos left
 * out. The result is 0 only when nothing failed.
 */
#include "tools/solve/route_report.h"

#include <cstdio>
#include <string>

#include "core/demo.h"
#include "solver/route_check.h"
#include "solver/solution_file.h"

namespace quarrion {
namespace {

void PrintCheck(const std::string& name, const RouteCheck& check) {
  // FAILS is padded to the width of survives so the margin column lines up.
  std::printf("%-7s %s margin %3d ticks", name.c_str(), check.survives ? "survives" : "FAILS   ", check.marginTicks);
  if (!check.survives)
    std::printf(", fails at %d of %d phases, first at speed %d offset %d ms after %ld passes", check.failures,
                check.phasesChecked, check.firstFailure.speedMs, check.firstFailure.offsetMs, check.failedAfterPasses);
  std::printf("\n");
}

}  // namespace

int ReportRoutes(const CaveSet& caves, const Solutions& solutions) {
  int failed = 0;
  int checked = 0;
  // -1 marks that no margin has been seen yet; if no route survives, the summary prints -1 and an
  // empty name.
  int leastMargin = -1;
  std::string leastName;
  std::string failures;
  for (int cave = 0; cave < kCaveCount; ++cave)
    for (int level = 0; level < kLevelCount; ++level) {
      const std::string& keys = solutions[std::size_t(cave)][std::size_t(level)];
      if (keys.empty()) continue;
      const std::string name = LevelName(cave, level);
      const RouteCheck check = CheckLevelRoute(caves, cave, level, keys);
      PrintCheck(name, check);
      ++checked;
      if (!check.survives) {
        ++failed;
        failures += " " + name;
      } else if (leastMargin < 0 || check.marginTicks < leastMargin) {
        leastMargin = check.marginTicks;
        leastName = name;
      }
    }
  for (int cave = 0; cave < kCaveCount; ++cave) {
    if (!HasDemo(caves, cave)) continue;
    // Demos are named by cave letter, so cave 2 gives "demo C".
    const std::string name = std::string("demo ") + char('A' + cave);
    const RouteCheck check = CheckDemo(caves, cave);
    PrintCheck(name, check);
    ++checked;
    if (!check.survives) {
      ++failed;
      failures += " " + name;
    }
  }
  std::printf("%d of %d routes and demos reach the exit at all %zu phases; least margin %d ticks (%s)\n",
              checked - failed, checked, RoutePhases().size(), leastMargin, leastName.c_str());
  std::printf("failing:%s\n", failures.empty() ? " none" : failures.c_str());
  return failed == 0 ? 0 : 1;
}

}  // namespace quarrion
