// The cave browser's opening with every level of the default set (100 pictures drawn by the view,
// their texts and the bests), shown and laid out offscreen: it should stay under 200 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QListWidget>
#include <cstdlib>

#include "app/session/level_pars.h"
#include "app/window/cave_browser_dialog.h"
#include "core/cave_set_file.h"
#include "view/level_preview.h"

namespace quarrion {
namespace {

QApplication& App() {
  static int argc = 1;
  static char name[] = "quarrion_bench_browser";
  static char* argv[] = {name, nullptr};
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  static QApplication app(argc, argv);
  return app;
}

const CaveSet& DefaultCaves() {
  static CaveSet caves = [] {
    CaveSet loaded;
    ReadCaveSetFile(QUARRION_DEFAULT_CAVES, loaded);
    return loaded;
  }();
  return caves;
}

std::vector<LevelBests> SomeBests() {
  std::vector<LevelBests> bests;
  for (int cave = 0; cave < kCaveCount; ++cave)
    for (int level = 0; level < kLevelCount; level += 2) bests.push_back({cave, level, false, 3, 1, 120, 40, 90});
  return bests;
}

void BM_OpenBrowser(benchmark::State& state) {
  App();
  const std::vector<LevelBests> bests = SomeBests();
  // the bundled names beside the set, as the game opens the browser with them
  const CaveNames names = ReadCaveNames(CaveNamesPathFor(QUARRION_DEFAULT_CAVES)).names;
  int levels = 0;
  for (auto _ : state) {
    CaveBrowserDialog dialog(nullptr, DefaultCaves(), names, bests, {}, 0);
    dialog.show();
    QApplication::processEvents();
    levels = dialog.LevelCount();
    benchmark::DoNotOptimize(dialog.List()->count());
  }
  state.counters["levels"] = levels;
}
BENCHMARK(BM_OpenBrowser)->Unit(benchmark::kMillisecond);

void BM_LevelPreviews(benchmark::State& state) {
  for (auto _ : state)
    for (int cave = 0; cave < kCaveCount; ++cave)
      for (int level = 0; level < kLevelCount; ++level) benchmark::DoNotOptimize(DrawLevelPreview(DefaultCaves(), cave, level, 4));
}
BENCHMARK(BM_LevelPreviews)->Unit(benchmark::kMillisecond);

// The first opening for a set also proves its levels from the stored solutions (kept after that).
void BM_ProvePars(benchmark::State& state) {
  const std::string solutions = std::string(QUARRION_BIN_DIR) + "/Levels/Quarrion.solutions";
  std::size_t proven = 0;
  for (auto _ : state) proven = ProvenPars(DefaultCaves(), {solutions}).size();
  state.counters["proven"] = double(proven);
}
BENCHMARK(BM_ProvePars)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace quarrion

BENCHMARK_MAIN();
