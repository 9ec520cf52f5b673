// A game run pass by pass with the rewind in the frame tick: caves drawn as text rows or taken
// from a set, keys given as the simulator's letters, the cave clock ticking by the pass count of
// the kept line (as often as at the default speed), and the real camera. The run keeps the
// letters of the passes still kept, so a fresh run of them can be compared.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/cave_set.h"
#include "core/game_clock.h"
#include "core/game_flow.h"
#include "core/game_phases.h"
#include "core/key_letters.h"
#include "core/rewind.h"
#include "core/sim_time.h"
#include "tests/core/cave_text.h"
#include "view/camera.h"

namespace quarrion::test {

constexpr int kPassMs = kDefaultSpeedMs * kTicksPerPass;

// A clock tick comes before pass p (1, 2, ...) of the kept line when 1250 ms end within it.
inline bool ClockBeforePass(std::size_t p) { return (p * kPassMs) / kClockTickMs > ((p - 1) * kPassMs) / kClockTickMs; }

// Cave 0 level 0 drawn from rows (steel where they leave off; cave time 200, one diamond needed,
// certain pushes, no inbox delay) in an otherwise empty set.
inline CaveSet DrawnCaves(const std::vector<std::string>& rows) {
  CaveSet caves;
  ResetCaves(caves);
  for (int cy = 0; cy < kMapHeight; ++cy)
    for (int cx = 0; cx < kMapWidth; ++cx) caves.Cell(0, 0, cx, cy) = SteelWall;
  for (std::size_t r = 0; r < rows.size(); ++r)
    for (std::size_t c = 0; c < rows[r].size(); ++c) caves.Cell(0, 0, int(c), int(r)) = CodeOf(rows[r][c]);
  const uint8_t props[kPropertyCount] = {199, 1, 5, 10, 20, 50, 200, 4, 4, 1, 0, 1};
  for (int i = 0; i < kPropertyCount; ++i) caves.PropertyAt(0, 0, i) = props[i];
  StoreHiScore(caves, 100000);  // out of reach unless a test lowers it
  return caves;
}

// What one drawn frame showed, enough to tell two frames apart.
struct Frame {
  uint64_t field = 0;
  uint8_t subFrame = 0;
  uint8_t animToggle = 0;
  Camera camera;
  int scrollX = 0;
  int scrollY = 0;
  int pass = -1;  // the kept pass shown, filled after the tick
  bool operator==(const Frame& o) const {
    return field == o.field && subFrame == o.subFrame && animToggle == o.animToggle && camera == o.camera &&
           scrollX == o.scrollX && scrollY == o.scrollY;
  }
};

struct RewindShell : ShellHooks {
  explicit RewindShell(GameState& g) : game(g) {}

  void PollInput() override { KeyFlagsOf(letter, game.keys); }
  void PlaySound(int item) override { played.push_back(item); }
  void PlayLoopedSound(int item) override { looped.push_back(item); }
  void StopLoopedSounds() override { ++loopStops; }
  void UpdateCamera() override { CameraTick(game, view); }
  void DrawGameFrame() override {
    Frame f;
    uint64_t h = 1469598103934665603ull;
    for (uint8_t b : game.grids.playfield.cells) h = (h ^ b) * 1099511628211ull;
    for (uint8_t b : game.grids.motionMap.cells) h = (h ^ b) * 1099511628211ull;
    f.field = h;
    f.subFrame = game.play.subFrame;
    f.animToggle = game.play.animToggle;
    f.camera = game.camera;
    f.scrollX = view.scrollX;
    f.scrollY = view.scrollY;
    frames.push_back(f);
  }
  void GetViewScroll(int& x, int& y) const override {
    x = view.scrollX;
    y = view.scrollY;
  }
  void SetViewScroll(int x, int y) override {
    view.scrollX = x;
    view.scrollY = y;
  }

  GameState& game;
  ViewState view;
  char letter = '.';
  std::vector<int> played, looped;
  int loopStops = 0;
  std::vector<Frame> frames;
};

class RewindRun {
 public:
  // Starts a cave of the set up to its first pass. Without keep, the plain frame tick runs and
  // nothing is kept.
  RewindRun(const CaveSet& caves, int cave, int level, bool keep = true)
      : game_(std::make_unique<GameState>()), shell(*game_), keep_(keep) {
    GameState& g = *game_;
    g.caves = caves;
    g.caveSet.caveSetLoaded = 1;
    g.play.caveNo = uint8_t(cave);
    g.play.levelNo = uint8_t(level);
    Start(g, shell);
    ToNextPass();
  }
  explicit RewindRun(const std::vector<std::string>& rows, bool keep = true)
      : RewindRun(DrawnCaves(rows), 0, 0, keep) {}

  GameState& game() { return *game_; }
  PlayState& play() { return game_->play; }
  const RewindHistory& history() const { return rewind.History(); }

  void Tick() {
    if (keep_) {
      rewind.FrameTick(*game_, shell);
    } else {
      FrameTick(*game_, shell);
    }
    if (!shell.frames.empty() && shell.frames.back().pass < 0) shell.frames.back().pass = history().Cursor();
  }

  // Ticks up to the tick that plays the next pass; false when play stopped passing.
  bool ToNextPass() {
    for (int i = 0; i < 400; ++i) {
      if (PassDue(play())) return true;
      Tick();
    }
    return false;
  }

  // Plays one pass per letter, the clock ticking by the kept line's passes.
  void Play(const std::string& letters) {
    for (char c : letters) {
      if (!ToNextPass()) {
        ADD_FAILURE() << "no pass due after " << kept;
        return;
      }
      if (ClockBeforePass(kept.size() + 1)) GameClock(*game_, shell);
      shell.letter = c;
      Tick();
      kept += c;
    }
    shell.letter = '.';
  }
  // Plays passes with no key until done holds; false when it never did.
  template <typename Done>
  bool PlayUntil(Done done, int maxPasses = 300) {
    for (int i = 0; i < maxPasses && !done(*game_); ++i) Play(".");
    return done(*game_);
  }

  // Holds the rewind key until n passes are undone (or the cave's start is reached), lets go,
  // and forgets the letters of the undone passes.
  void RewindPasses(int n) {
    ASSERT_TRUE(rewind.KeyDown(*game_, shell));
    const int target = std::max(0, history().Cursor() - n);
    for (int i = 0; i < 8 * n + 8 && history().Cursor() > target; ++i) Tick();
    rewind.KeyUp();
    Tick();
    kept.resize(std::size_t(history().Cursor()));
  }
  void GoOn() { ASSERT_TRUE(rewind.GoOn(*game_, shell)); }

  Rewind rewind;

 private:
  std::unique_ptr<GameState> game_;

 public:
  RewindShell shell;
  std::string kept;

 private:
  bool keep_;
};

// The rows of the drawn area as text.
inline std::string PictureOf(const GameState& game, int width, int height) {
  std::string out;
  for (int r = 0; r < height; ++r) {
    for (int c = 0; c < width; ++c) out += CharOf(game.grids.playfield(c + 1, r + 1));
    out += "\n";
  }
  return out;
}

// Everything a pass can change is the same, but the marks a rewind leaves: assisted play, and
// with it no hi-score earned.
inline void ExpectSameState(const GameState& a, const GameState& b, const ViewState& va, const ViewState& vb) {
  EXPECT_EQ(PictureOf(a, kMapWidth, kMapHeight), PictureOf(b, kMapWidth, kMapHeight));
  EXPECT_TRUE(a.grids == b.grids);
  EXPECT_TRUE(a.params == b.params);
  PlayState pa = a.play;
  PlayState pb = b.play;
  pa.assistUsed = pb.assistUsed = 0;
  pa.hiScore = pb.hiScore = 0;
  EXPECT_EQ(pa.playerX, pb.playerX);
  EXPECT_EQ(pa.score, pb.score);
  EXPECT_EQ(pa.subFrame, pb.subFrame);
  EXPECT_TRUE(pa == pb);
  EXPECT_TRUE(a.camera == b.camera);
  EXPECT_TRUE(a.sounds == b.sounds);
  EXPECT_TRUE(a.keys == b.keys);
  EXPECT_EQ(a.random.State(), b.random.State());
  EXPECT_EQ(va.scrollX, vb.scrollX);
  EXPECT_EQ(va.scrollY, vb.scrollY);
}

// A fresh run of the kept letters, without any rewind, ends where the run does.
inline void ExpectSameAsFreshRun(RewindRun& run, const std::vector<std::string>& rows) {
  RewindRun fresh(rows, false);
  fresh.Play(run.kept);
  ExpectSameState(run.game(), fresh.game(), run.shell.view, fresh.shell.view);
}

}  // namespace quarrion::test
