// Turns a cave's play into a run record as it happens: the key letter of every pass, where each
// cave clock tick that counted fell, and at the end the outcome, score, diamonds and clock used.
// The clock runs in real time in the window, so its ticks are kept: a replay puts them back at the
// same moments and ends exactly as the run did, whatever the speed or the load of the machine.
#pragma once
#include <cstdint>
#include <optional>

#include "app/records/run_record.h"
#include "app/records/set_identity.h"
#include "core/game_state.h"

namespace quarrion {

// Rows the scan polls the play controls at: one pass is this many polls.
inline constexpr int kPollsPerPass = kMapHeight;

// A moment between frames, in a count that only grows while the cave is played: passes done × 8,
// plus the frames since the last pass (the frame that will run the next pass counts as 7).
int32_t ClockPosition(long passesDone, uint8_t subFrame);

// Whether a clock tick at this moment counts down the cave's times (the rule of GameClock).
bool ClockTickCounts(const GameState& game);

// How the run in play has ended, read from the game as play leaves it: the exit once its time
// bonus is counted, out of time, or the player dead; nothing while it goes on.
std::optional<RunOutcome> RunOutcomeNow(const GameState& game);

class RunRecorder {
 public:
  // At every cave start of a real game (not a demo, not the editor's test), after CaveStart.
  void Begin(const GameState& game, SetIdentity set, int speedMs, int64_t now);
  bool Active() const { return active_; }

  // From the shell's PollInput, after the keys were sampled: the pass's letter is the keys the
  // scan left (the window samples them all within one tick, so they are the player's keys).
  void OnPoll(const GameState& game);
  // Just before each GameClock call.
  void OnClockTick(const GameState& game);
  void MarkHint() { run_.hint = true; }
  // A rewind or a quick load helped this run.
  void MarkRewind() { run_.rewind = true; }
  // The game went back to the state after passesDone passes: the later moves and ticks are gone.
  void RewoundTo(long passesDone);

  // Ends the run with an outcome (RunOutcomeNow's, or Abandoned when play is left before its end)
  // and gives its record; the recorder is idle afterwards.
  RunRecord Finish(const GameState& game, RunOutcome outcome) { return Finish(game.play, outcome); }
  // The same from the play state alone: a run left by a key that has already started another cave
  // ends with the state as it was at its last poll.
  RunRecord Finish(const PlayState& play, RunOutcome outcome);

  long PassesDone() const { return polls_ / kPollsPerPass; }
  const RunRecord& Current() const { return run_; }

 private:
  RunRecord run_;
  bool active_ = false;
  long polls_ = 0;
  int32_t startScore_ = 0;
  uint8_t hintAtStart_ = 0;
};

}  // namespace quarrion
