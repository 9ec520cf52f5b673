// Plays a replay on a game state of its own: a new game on the replay's level, the moves fed to
// the scan pass by pass, the clock ticks put back where the run had them (or simulated at the
// replay's speed). The window's viewer steps it frame by frame and draws; quarrion-sim and the
// tests run it to its end. It never touches any other game.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>

#include "app/records/replay_file.h"
#include "app/records/run_record.h"
#include "core/game_state.h"
#include "core/shell_hooks.h"

namespace quarrion {

// Whether a replay was made on this set (as it is now); one of another set, or of this set before
// an edit, must not be played: its moves would be run on other caves.
bool ReplayFitsSet(const Replay& replay, const CaveSet& caves);

struct ReplayEnd {
  RunOutcome outcome = RunOutcome::Abandoned;  // Abandoned: the moves ran out before an end
  int32_t score = 0;
  long passes = 0;
  int diamonds = 0;
  int clockUsed = 0;
};

class ReplayPlayer {
 public:
  // presentation receives everything the game step asks of a shell but the play controls.
  ReplayPlayer(GameState& game, const Replay& replay, ShellHooks& presentation);
  ~ReplayPlayer();
  ReplayPlayer(const ReplayPlayer&) = delete;
  ReplayPlayer& operator=(const ReplayPlayer&) = delete;

  // Starts (or starts again) a new game on the replay's level, score 0; the set is never written.
  void Restart();
  // One frame: the clock ticks due, then the frame tick. False once the run has ended.
  bool Frame();
  // Frames until the end, at most maxFrames; the end, or nothing when it was not reached.
  std::optional<ReplayEnd> PlayToEnd(long maxFrames);
  // Frames until one more pass has run (or the end): the viewer's step.
  void StepPass();

  bool Ended() const { return end_.has_value(); }
  const std::optional<ReplayEnd>& End() const { return end_; }
  long PassesDone() const;
  int64_t Frames() const { return frames_; }

 private:
  class Hooks;
  bool MovesDone() const;
  void ClockTick();

  GameState& game_;
  const Replay replay_;
  std::unique_ptr<Hooks> hooks_;
  int64_t nowMs_ = 0;
  int64_t nextClockMs_ = 0;
  std::size_t nextTick_ = 0;
  int clockUsed_ = 0;
  int64_t frames_ = 0;
  std::optional<ReplayEnd> end_;
};

// Plays a replay headless on game (which holds the set) to its end; false with the reason when
// it fits another set or never ends.
bool PlayReplay(GameState& game, const Replay& replay, ReplayEnd& end, bool& otherSet);

}  // namespace quarrion
