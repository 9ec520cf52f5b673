// The rewind's costs at the default speed with the cave clock running: bytes kept per minute of
// play on every level of the default cave set played by its stored solutions, on the first level
// of each cave played by a random walk, and on a busy cave full of moving things; the cost of
// keeping one pass, and of putting one pass back (the frame drawn after it is the game's ordinary
// frame and not counted).
#include <benchmark/benchmark.h>

#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "core/cave_set_file.h"
#include "core/elements.h"
#include "core/game_clock.h"
#include "core/game_flow.h"
#include "core/game_phases.h"
#include "core/key_letters.h"
#include "core/rewind.h"
#include "core/sim_time.h"

namespace quarrion {
namespace {

constexpr double kPassesPerMinute = 60000.0 / (kDefaultSpeedMs * kTicksPerPass);

struct WalkShell : ShellHooks {
  explicit WalkShell(GameState& g) : game(g) {}
  void PollInput() override { KeyFlagsOf(letter, game.keys); }
  GameState& game;
  char letter = '.';
};

// One cave played from its start by the given letters, one a pass, then by a random walk: a new
// letter every four passes, mostly directions.
class Walk {
 public:
  Walk(const CaveSet& caves, int cave, int level, unsigned seed, std::string letters = "")
      : game_(std::make_unique<GameState>()), shell_(*game_), draw_(seed), letters_(std::move(letters)) {
    game_->caves = caves;
    game_->caveSet.caveSetLoaded = 1;
    game_->play.caveNo = uint8_t(cave);
    game_->play.levelNo = uint8_t(level);
    Start(*game_, shell_);
  }

  // Plays up to n passes; stops early when the cave is over (out of time, the exit reached).
  int Play(int n) {
    int played = 0;
    for (int tick = 0; tick < n * kTicksPerPass * 2 + 400 && played < n; ++tick) {
      if (PassDue(game_->play)) shell_.letter = NextLetter();
      const int before = rewind_.History().Passes();
      nowMs_ += kDefaultSpeedMs;
      while (nextClockMs_ <= nowMs_) {
        GameClock(*game_, shell_);
        nextClockMs_ += kClockTickMs;
      }
      rewind_.FrameTick(*game_, shell_);
      played += rewind_.History().Passes() - before;
      if (game_->play.phase >= PhaseTimeBonus) break;
    }
    return played;
  }

  GameState& Game() { return *game_; }
  const RewindHistory& History() const { return rewind_.History(); }

 private:
  char NextLetter() {
    const std::size_t pass = passes_++;
    if (pass < letters_.size()) return letters_[pass];
    return pass % 4 == 0 ? "UDLRRLD.uF"[draw_() % 10] : shell_.letter;
  }

  std::unique_ptr<GameState> game_;
  WalkShell shell_;
  Rewind rewind_;
  std::mt19937 draw_;
  std::string letters_;
  std::size_t passes_ = 0;
  int64_t nowMs_ = 0;
  int64_t nextClockMs_ = kClockTickMs;
};

const CaveSet* DefaultCaves() {
  static const std::unique_ptr<CaveSet> caves = [] {
    auto set = std::make_unique<CaveSet>();
    if (!ReadCaveSetFile(QUARRION_DEFAULT_CAVES, *set)) set.reset();
    return set;
  }();
  return caves.get();
}

// Cave 0 of a set of its own: dirt with boulders and diamonds over gaps, creatures, an amoeba.
const CaveSet& BusyCaves() {
  static const std::unique_ptr<CaveSet> caves = [] {
    auto set = std::make_unique<CaveSet>();
    ResetCaves(*set);
    for (int cy = 0; cy < kMapHeight; ++cy) {
      for (int cx = 0; cx < kMapWidth; ++cx) {
        uint8_t code = (cx + 2 * cy) % 5 == 0 ? uint8_t{Boulder} : uint8_t{Dirt};
        if ((cx * 7 + cy) % 11 == 0) code = Diamond;
        if (cy % 4 == 3 && cx % 6 != 0) code = Space;
        if (cx % 9 == 4 && cy % 4 == 3) code = cx % 2 ? uint8_t{FireflyLeft} : uint8_t{ButterflyDown};
        if (cx >= 28 && cx <= 36 && cy >= 12 && cy <= 19 && (cx + cy) % 3 == 0) code = Amoeba;
        if (cx == 0 || cy == 0 || cx == kMapWidth - 1 || cy == kMapHeight - 1) code = SteelWall;
        set->Cell(0, 0, cx, cy) = code;
      }
    }
    set->Cell(0, 0, 2, 2) = InBox;
    const uint8_t props[kPropertyCount] = {199, 20, 5, 10, 20, 50, 200, 8, 8, 1, 0, 1};
    for (int i = 0; i < kPropertyCount; ++i) set->PropertyAt(0, 0, i) = props[i];
    return set;
  }();
  return *caves;
}

struct Solution {
  int cave = 0;
  int level = 0;
  std::string letters;
};

// The stored solutions: a cave letter and level digit, then the letters of its passes.
std::vector<Solution> Solutions() {
  std::vector<Solution> out;
  std::ifstream in(QUARRION_SOLUTIONS);
  std::string line;
  while (std::getline(in, line)) {
    if (line.size() < 4 || line[0] < 'A' || line[0] > 'T' || line[1] < '1' || line[1] > '5') continue;
    out.push_back(Solution{line[0] - 'A', line[1] - '1', line.substr(3)});
  }
  return out;
}

void Report(benchmark::State& state, double bytes, double passes) {
  state.counters["passes"] = passes;
  state.counters["bytes/pass"] = bytes / passes;
  state.counters["KiB/min"] = bytes / passes * kPassesPerMinute / 1024;
}

// The differences and their index: the two whole images are a constant beside them.
double DeltaBytes(const Walk& walk) { return double(walk.History().BytesKept() - 2 * kStateImageBytes); }

// Every level of the default set, played to its exit by its stored solution.
void KeptPerMinuteSolutions(benchmark::State& state) {
  const CaveSet* set = DefaultCaves();
  const std::vector<Solution> solutions = Solutions();
  if (set == nullptr || solutions.empty()) {
    state.SkipWithError("no default cave set or no solutions");
    return;
  }
  double bytes = 0;
  double passes = 0;
  double exits = 0;
  for (auto _ : state) {
    bytes = passes = exits = 0;
    for (const Solution& s : solutions) {
      Walk walk(*set, s.cave, s.level, 1, s.letters);
      passes += walk.Play(int(s.letters.size()));
      bytes += DeltaBytes(walk);
      exits += walk.Game().play.phase >= PhaseTimeBonus;
    }
  }
  Report(state, bytes, passes);
  state.counters["levels"] = double(solutions.size());
  state.counters["exits"] = exits;  // the solutions play as stored: every level to its exit
}
BENCHMARK(KeptPerMinuteSolutions)->Iterations(1)->Unit(benchmark::kMillisecond);

// range(0): 1 the first level of the default set's twenty caves, 0 the busy cave; a random walk
// of a minute at most each (a walk that dies leaves only the creatures moving).
void KeptPerMinuteWalking(benchmark::State& state) {
  const CaveSet* set = state.range(0) ? DefaultCaves() : &BusyCaves();
  if (set == nullptr) {
    state.SkipWithError("no default cave set");
    return;
  }
  const int caves = state.range(0) ? kCaveCount : 1;
  double bytes = 0;
  double passes = 0;
  for (auto _ : state) {
    bytes = passes = 0;
    for (int cave = 0; cave < caves; ++cave) {
      Walk walk(*set, cave, 0, unsigned(cave + 1));
      passes += walk.Play(int(kPassesPerMinute));
      bytes += DeltaBytes(walk);
    }
  }
  Report(state, bytes, passes);
}
BENCHMARK(KeptPerMinuteWalking)->Arg(1)->Arg(0)->Iterations(1)->Unit(benchmark::kMillisecond);

// The passes of one minute of the busy cave, as images, to keep again and again.
const std::vector<StateImage>& BusyMinute() {
  static const std::vector<StateImage> images = [] {
    std::vector<StateImage> out;
    Walk walk(BusyCaves(), 0, 0, 7);
    for (int i = 0; i < int(kPassesPerMinute); ++i) {
      if (walk.Play(1) == 0) break;
      out.emplace_back();
      TakeImage(walk.Game(), ViewScroll{}, out.back());
    }
    return out;
  }();
  return images;
}

// Putting an image into the game, the part of KeepPass that play itself does not need.
void PutImageOnly(benchmark::State& state) {
  const std::vector<StateImage>& images = BusyMinute();
  auto game = std::make_unique<GameState>();
  std::size_t i = 0;
  for (auto _ : state) {
    PutImage(images[i], *game);
    benchmark::DoNotOptimize(game->play.score);
    i = (i + 1) % images.size();
  }
}
BENCHMARK(PutImageOnly)->Unit(benchmark::kMicrosecond);

// One pass kept after it was played (measured with the image put into the game first).
void KeepPass(benchmark::State& state) {
  const std::vector<StateImage>& images = BusyMinute();
  auto game = std::make_unique<GameState>();
  RewindHistory history;
  std::size_t i = 0;
  for (auto _ : state) {
    PutImage(images[i], *game);
    if (i == 0) {
      history.Begin(*game, ViewScroll{});
    } else {
      history.Record(*game, ViewScroll{});
    }
    i = (i + 1) % images.size();
  }
  state.counters["passes kept"] = double(images.size());
}
BENCHMARK(KeepPass)->Unit(benchmark::kMicrosecond);

// One pass put back: a step back through the history and the image restored into the game.
void RestorePass(benchmark::State& state) {
  Walk walk(BusyCaves(), 0, 0, 7);
  walk.Play(int(kPassesPerMinute));
  const RewindHistory full = walk.History();
  RewindHistory history = full;
  auto game = std::make_unique<GameState>();
  for (auto _ : state) {
    if (!history.StepBack()) {
      state.PauseTiming();
      history = full;
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(RestoreImage(history.Current(), *game));
  }
  state.counters["passes kept"] = full.Passes();
}
BENCHMARK(RestorePass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace quarrion

BENCHMARK_MAIN();
