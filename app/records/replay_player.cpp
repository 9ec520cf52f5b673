/*
 * Drives a GameState through a replay. ReplayPlayer keeps its own copy of the replay, resets the
 * state to a new game on the replay's cave and level, and uses its Hooks as the shell, so input
 * polls read the moves while every other request goes to the caller's presentation. Each Frame
 * first runs the clock ticks that are due, then one frame tick, and records an end once the game
 * reports an outcome or the moves are used up. PlayReplay runs it headless after checking the set
 * identity.
 */
#include "app/records/replay_player.h"

#include <algorithm>

#include "app/records/run_recorder.h"
#include "app/records/set_identity.h"
#include "core/game_clock.h"
#include "core/game_flow.h"
#include "core/game_phases.h"
#include "core/key_letters.h"
#include "core/sim_time.h"

namespace quarrion {

bool ReplayFitsSet(const Replay& replay, const CaveSet& caves) { return IdentityOfSet(caves) == replay.set; }

// Everything goes to the presentation but the play controls, which come from the moves: the
// letter of pass p at every row of it, '.' beyond the moves.
class ReplayPlayer::Hooks : public ShellHooks {
 public:
  Hooks(GameState& game, const std::string& moves, ShellHooks& outer) : game_(game), moves_(moves), outer_(outer) {}

  // The pass index is the number of polls so far divided by kPollsPerPass, so that many polls in a
  // row read the same letter.
  void PollInput() override {
    const std::size_t pass = std::size_t(polls_++ / kPollsPerPass);
    KeyFlagsOf(pass < moves_.size() ? moves_[pass] : '.', game_.keys);
  }
  long PassesDone() const { return polls_ / kPollsPerPass; }
  void Reset() { polls_ = 0; }

  void PlaySound(int item) override { outer_.PlaySound(item); }
  void StopSound(int item) override { outer_.StopSound(item); }
  void PlayLoopedSound(int item) override { outer_.PlayLoopedSound(item); }
  void StopLoopedSounds() override { outer_.StopLoopedSounds(); }
  void StopMusic() override { outer_.StopMusic(); }
  void RestartMusic() override { outer_.RestartMusic(); }
  void StoreEditorFields() override { outer_.StoreEditorFields(); }
  void LoadEditorFields() override { outer_.LoadEditorFields(); }
  void ShowCaveLevel() override { outer_.ShowCaveLevel(); }
  void HideEditorControls() override { outer_.HideEditorControls(); }
  void LoadGraphicsForZoom() override { outer_.LoadGraphicsForZoom(); }
  void ShowZoomMenu() override { outer_.ShowZoomMenu(); }
  void SetCaption(const std::string& caption) override { outer_.SetCaption(caption); }
  void SetPaletteIndex(int index) override { outer_.SetPaletteIndex(index); }
  void EnableDemoMenus() override { outer_.EnableDemoMenus(); }
  void EnableStartStopMenus() override { outer_.EnableStartStopMenus(); }
  void UpdateCamera() override { outer_.UpdateCamera(); }
  void DrawGameFrame() override { outer_.DrawGameFrame(); }
  void ReturnToEditor() override { outer_.ReturnToEditor(); }
  bool IsMuted() const override { return outer_.IsMuted(); }
  void ReturnToTitle() override { outer_.ReturnToTitle(); }

 private:
  GameState& game_;
  const std::string& moves_;
  ShellHooks& outer_;
  long polls_ = 0;
};

ReplayPlayer::ReplayPlayer(GameState& game, const Replay& replay, ShellHooks& presentation)
    : game_(game), replay_(replay), hooks_(std::make_unique<Hooks>(game, replay_.moves, presentation)) {
  Restart();
}

ReplayPlayer::~ReplayPlayer() = default;

void ReplayPlayer::Restart() {
  PlayState& s = game_.play;
  game_.caveSet.caveSetFileName.clear();  // a replay never writes the set
  game_.caveSet.caveSetLoaded = 1;
  game_.caves.Record(kSavedLivesColumn) = 0;  // no saved game: the start command begins a new one
  s.editorActive = 0;
  s.hintUsed = 0;
  // The cave and level are set after ReturnToTitle and before Start, so Start sees the replay's
  // level.
  ReturnToTitle(game_);
  s.titleIntro = 0;
  s.caveNo = uint8_t(replay_.cave);
  s.levelNo = uint8_t(replay_.level);
  hooks_->Reset();
  nowMs_ = 0;
  // The first simulated tick falls due one tick period after the start, not at time 0.
  nextClockMs_ = kClockTickMs;
  nextTick_ = 0;
  clockUsed_ = 0;
  frames_ = 0;
  end_.reset();
  Start(game_, *hooks_);
}

void ReplayPlayer::ClockTick() {
  // Only ticks that ClockTickCounts accepts add to clockUsed_, but GameClock runs for every tick.
  if (ClockTickCounts(game_)) ++clockUsed_;
  GameClock(game_, *hooks_);
}

long ReplayPlayer::PassesDone() const { return hooks_->PassesDone(); }

// Every pass of the moves has run and the next frame would begin another.
bool ReplayPlayer::MovesDone() const {
  const PlayState& s = game_.play;
  // Also requires a frame boundary in play with subFrame 0, so every frame of the last pass runs
  // before the moves count as used up.
  return PassesDone() >= long(replay_.moves.size()) && s.inGame == InGamePlay && s.phase == PhasePlay &&
         s.subFrame == 0;
}

bool ReplayPlayer::Frame() {
  if (end_) return false;
  PlayState& s = game_.play;
  if (MovesDone()) {
    end_ = ReplayEnd{RunOutcome::Abandoned, s.score, PassesDone(), s.diamondsCollected, clockUsed_};
    return false;
  }
  if (replay_.hasClock) {
    // Runs, in order, each recorded tick whose position is at or before this frame's; nextTick_
    // only grows, so no tick runs twice, and several can run in one frame.
    const int32_t now = ClockPosition(PassesDone(), s.subFrame);
    for (; nextTick_ < replay_.clockTicks.size() && replay_.clockTicks[nextTick_] <= now; ++nextTick_) ClockTick();
  } else {
    // simulated time, as quarrion-sim keeps it: a tick due at the frame's millisecond comes first
    nowMs_ += std::max(replay_.speedMs, 1);
    // Because of the max above, speed 0 still advances 1 ms a frame, so ticks keep coming; a speed
    // above the tick period runs several ticks in one frame.
    for (; nextClockMs_ <= nowMs_; nextClockMs_ += kClockTickMs) ClockTick();
  }
  FrameTick(game_, *hooks_);
  ++frames_;
  // An outcome found after the frame tick ends the replay, and every later Frame call returns
  // false at once.
  if (const std::optional<RunOutcome> outcome = RunOutcomeNow(game_))
    end_ = ReplayEnd{*outcome, s.score, PassesDone(), s.diamondsCollected, clockUsed_};
  return !end_;
}

std::optional<ReplayEnd> ReplayPlayer::PlayToEnd(long maxFrames) {
  // Stops early when Frame returns false; if maxFrames runs out first, end_ is still empty and
  // nothing is returned.
  for (long frame = 0; frame < maxFrames && Frame();) ++frame;
  return end_;
}

void ReplayPlayer::StepPass() {
  const long target = PassesDone() + 1;
  while (PassesDone() < target && Frame()) {
  }
}

bool PlayReplay(GameState& game, const Replay& replay, ReplayEnd& end, bool& otherSet) {
  otherSet = !ReplayFitsSet(replay, game.caves);
  if (otherSet) return false;
  ShellHooks silent;
  ReplayPlayer player(game, replay, silent);
  // the cover, uncover and time bonus take a few hundred frames; every pass eight
  const long maxFrames = long(replay.moves.size() + 1) * kTicksPerPass + 4000;
  // With no end within the bound, the result is empty, end is left unchanged and otherSet stays
  // false, which tells this case apart from a set mismatch.
  const std::optional<ReplayEnd> result = player.PlayToEnd(maxFrames);
  if (!result) return false;
  end = *result;
  return true;
}

}  // namespace quarrion
