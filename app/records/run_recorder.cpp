/*
 * Builds a run record in step with the shell. Begin resets the record and notes the score and hint
 * flag at the cave's start. OnPoll adds a key letter every kPollsPerPass polls, and OnClockTick
 * stores where each counting tick fell. RewoundTo cuts both back, and Finish fills in the totals
 * and makes the recorder idle. The pass count is derived from polls_ alone.
 */
#include "app/records/run_recorder.h"

#include "core/game_phases.h"
#include "core/key_letters.h"

namespace quarrion {

int32_t ClockPosition(long passesDone, uint8_t subFrame) {
  // The frame that runs the next pass counts as the last of the current pass. With 8 ticks a pass
  // and 3 passes done, subFrame 0 gives 24+7=31 and subFrame 2 gives 25.
  return int32_t(passesDone * kTicksPerPass + (subFrame + kTicksPerPass - 1) % kTicksPerPass);
}

bool ClockTickCounts(const GameState& game) {
  const PlayState& s = game.play;
  return s.phase == PhasePlay && s.inGame == InGamePlay && s.playerBorn == 1;
}

std::optional<RunOutcome> RunOutcomeNow(const GameState& game) {
  const PlayState& s = game.play;
  if (s.phase == PhaseNextCaveWait) return RunOutcome::Exit;
  if (s.phase == PhaseOutOfTime) return RunOutcome::Timeout;
  if (s.phase == PhasePlay && !s.playerAlive) return RunOutcome::Dead;
  return std::nullopt;
}

void RunRecorder::Begin(const GameState& game, SetIdentity set, int speedMs, int64_t now) {
  run_ = RunRecord{};
  run_.setId = set.hash;
  run_.cave = game.play.caveNo;
  run_.level = game.play.levelNo;
  run_.playedAt = now;
  run_.speedMs = speedMs;
  startScore_ = game.play.score;
  hintAtStart_ = game.play.hintUsed;
  polls_ = 0;
  active_ = true;
}

void RunRecorder::OnPoll(const GameState& game) {
  if (!active_) return;
  // The letter is taken only on the poll that completes a pass, so moves holds one letter per
  // pass.
  if (++polls_ % kPollsPerPass == 0) run_.moves += KeyLetterOf(game.keys);
}

void RunRecorder::OnClockTick(const GameState& game) {
  if (!active_ || !ClockTickCounts(game)) return;
  run_.clockTicks.push_back(ClockPosition(PassesDone(), game.play.subFrame));
}

void RunRecorder::RewoundTo(long passesDone) {
  // Only a real step back acts: a negative count, or one at or past the passes done, changes
  // nothing.
  if (!active_ || passesDone < 0 || passesDone >= PassesDone()) return;
  run_.rewind = true;
  polls_ = passesDone * kPollsPerPass;
  run_.moves.resize(std::size_t(passesDone));
  // Ticks at or after this position fell in passes that were undone. Moves and polls_ are cut to
  // the same pass count first.
  const int32_t end = int32_t(passesDone * kTicksPerPass);
  while (!run_.clockTicks.empty() && run_.clockTicks.back() >= end) run_.clockTicks.pop_back();
}

RunRecord RunRecorder::Finish(const PlayState& play, RunOutcome outcome) {
  active_ = false;
  run_.outcome = outcome;
  // The score is what this cave added since Begin, not the game's total.
  run_.score = play.score - startScore_;
  run_.diamonds = play.diamondsCollected;
  run_.clockUsed = int(run_.clockTicks.size());
  run_.passes = int(run_.moves.size());
  // a hint asked in an earlier cave of the game leaves the flag set: only a new one marks this run
  if (!hintAtStart_ && play.hintUsed) run_.hint = true;
  return run_;
}

}  // namespace quarrion
