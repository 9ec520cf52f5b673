// The record store at the size a keen player reaches: 10000 runs over the 100 levels of a set (and
// runs of other sets beside them). Measured: the cave browser's data (every level's bests), opening
// the store with its integrity check, and writing one run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <random>
#include <string>

#include "app/records/record_store.h"

namespace quarrion {
namespace {

constexpr uint64_t kSet = 0x3f0c2a9d81b4e657ull;
constexpr int kRuns = 10000;

RunRecord RandomRun(std::mt19937& random, uint64_t set) {
  static const std::string letters = "...UDLRudlr";
  RunRecord run;
  run.setId = set;
  run.cave = int(random() % 20);
  run.level = int(random() % 5);
  run.outcome = RunOutcome(random() % 4);
  run.score = int32_t(random() % 400);
  run.clockUsed = int(random() % 150);
  run.moves.resize(200 + random() % 1200);  // a route and its dawdling: 200 to 1400 passes
  for (char& c : run.moves) c = letters[random() % letters.size()];
  run.passes = int(run.moves.size());
  for (int32_t t = 90; t < run.passes * 8; t += 88 + int(random() % 4)) run.clockTicks.push_back(t);
  run.hint = random() % 10 == 0;
  run.playedAt = 1700000000 + int64_t(random() % 10000000);
  return run;
}

// One store for every benchmark, made once: 10000 runs of the set, 2000 of two others.
const std::string& StoreFolder() {
  static const std::string folder = [] {
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("quarrion-bench-records-" + std::to_string(getpid()))).string();
    std::filesystem::remove_all(path);
    std::unique_ptr<RecordStore> store = RecordStore::Open(path);
    std::mt19937 random(1);
    for (int i = 0; i < kRuns; ++i) store->AddRun(RandomRun(random, kSet));
    for (int i = 0; i < 2000; ++i) store->AddRun(RandomRun(random, kSet + 1 + uint64_t(i % 2)));
    return path;
  }();
  return folder;
}

void BM_BrowserBestsOfSet(benchmark::State& state) {
  std::unique_ptr<RecordStore> store = RecordStore::Open(StoreFolder());
  std::size_t levels = 0;
  for (auto _ : state) {
    const std::vector<LevelBests> bests = store->BestsOfSet(kSet);
    levels = bests.size();
    benchmark::DoNotOptimize(bests.data());
  }
  state.counters["level_classes"] = double(levels);
}
BENCHMARK(BM_BrowserBestsOfSet)->Unit(benchmark::kMillisecond);

// The browser opened from the title with no store open yet: opening, checking, then the bests.
void BM_BrowserOpenStoreAndBests(benchmark::State& state) {
  StoreFolder();
  for (auto _ : state) {
    std::unique_ptr<RecordStore> store = RecordStore::Open(StoreFolder());
    benchmark::DoNotOptimize(store->BestsOfSet(kSet).size());
  }
  state.counters["store_MiB"] =
      double(std::filesystem::file_size(StoreFolder() + "/" + kRecordStoreName)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_BrowserOpenStoreAndBests)->Unit(benchmark::kMillisecond);

void BM_WriteOneRun(benchmark::State& state) {
  std::unique_ptr<RecordStore> store = RecordStore::Open(StoreFolder());
  std::mt19937 random(2);
  const RunRecord run = RandomRun(random, kSet + 9);
  for (auto _ : state) benchmark::DoNotOptimize(store->AddRun(run));
}
BENCHMARK(BM_WriteOneRun)->Unit(benchmark::kMillisecond)->Iterations(200);

void BM_NewBestOfARun(benchmark::State& state) {
  std::unique_ptr<RecordStore> store = RecordStore::Open(StoreFolder());
  const std::string lastOfSet = "SELECT max(id) FROM runs WHERE set_id = " + std::to_string(int64_t(kSet));
  const int64_t last = store->Connection().Number(lastOfSet.c_str(), 1);
  for (auto _ : state) benchmark::DoNotOptimize(store->NewBestOf(last).Any());
}
BENCHMARK(BM_NewBestOfARun)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quarrion

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(quarrion::StoreFolder());
  return 0;
}
