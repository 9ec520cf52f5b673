// Plays a level the way the window does, for the recorder's tests: frames at the speed with some
// lateness, the cave clock on its own schedule of wall time (so it falls between passes wherever
// the load puts it), a pause the player takes, keys one letter a pass, the recorder hooked in
// where the session hooks it.
#pragma once
#include <random>
#include <string>

#include "app/records/run_recorder.h"
#include "app/records/set_identity.h"
#include "core/game_clock.h"
#include "core/game_flow.h"
#include "core/game_phases.h"
#include "core/key_letters.h"
#include "core/sim_time.h"

namespace quarrion::testing_support {

struct WindowLikePlay {
  int speedMs = 14;
  int lateMs = 6;         // each frame comes up to this much late
  long pauseAtFrame = -1;  // the player presses P here ...
  long pauseFrames = 0;    // ... and again this many frames later
  unsigned seed = 1;
};

class WindowLikeShell : public ShellHooks {
 public:
  WindowLikeShell(GameState& game, const std::string& keys, RunRecorder& recorder)
      : game_(game), keys_(keys), recorder_(recorder) {}
  void PollInput() override {
    const std::size_t pass = std::size_t(recorder_.PassesDone());
    KeyFlagsOf(pass < keys_.size() ? keys_[pass] : '.', game_.keys);
    recorder_.OnPoll(game_);
  }

 private:
  GameState& game_;
  const std::string& keys_;
  RunRecorder& recorder_;
};

// Starts a new game on the level and plays keys until the run ends (or the keys do: abandoned).
inline RunRecord PlayLikeTheWindow(GameState& game, int cave, int level, const std::string& keys,
                                   const WindowLikePlay& how) {
  RunRecorder recorder;
  WindowLikeShell shell(game, keys, recorder);
  game.caveSet.caveSetFileName.clear();
  game.caveSet.caveSetLoaded = 1;
  game.caves.Record(kSavedLivesColumn) = 0;
  ReturnToTitle(game);
  game.play.titleIntro = 0;
  game.play.caveNo = uint8_t(cave);
  game.play.levelNo = uint8_t(level);
  Start(game, shell);
  recorder.Begin(game, IdentityOfSet(game.caves), how.speedMs, 1700000000);
  std::mt19937 random(how.seed);
  std::uniform_int_distribution<int> late(0, how.lateMs);
  long nowMs = 0;
  long nextClockMs = kClockTickMs;
  for (long frame = 0; frame < 2000000; ++frame) {
    if (frame == how.pauseAtFrame || frame == how.pauseAtFrame + how.pauseFrames) PauseKey(game, shell);
    nowMs += how.speedMs + late(random);
    for (; nextClockMs <= nowMs; nextClockMs += kClockTickMs) {
      recorder.OnClockTick(game);
      GameClock(game, shell);
    }
    FrameTick(game, shell);
    if (const auto outcome = RunOutcomeNow(game)) return recorder.Finish(game, *outcome);
    const PlayState& s = game.play;
    if (recorder.PassesDone() >= long(keys.size()) && s.phase == PhasePlay && s.subFrame == 0)
      return recorder.Finish(game, RunOutcome::Abandoned);
  }
  return recorder.Finish(game, RunOutcome::Abandoned);
}

}  // namespace quarrion::testing_support
