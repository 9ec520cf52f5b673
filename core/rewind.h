// Hold to rewind: while the rewind key is held, play runs backwards pass by pass at twice the step
// rate, drawn as it was; releasing pauses there, and the next direction or fire goes on from that
// pass. The frame tick of a game goes through Rewind::FrameTick, which keeps every pass of play.
#pragma once
#include <cstdint>

#include "core/game_state.h"
#include "core/rewind_history.h"
#include "core/shell_hooks.h"
#include "core/state_image.h"

namespace quarrion {

// Twice the step rate: a game step is eight frame ticks.
constexpr int kRewindTicksPerPass = 4;

// True when the next frame tick plays a pass of the cave.
bool PassDue(const PlayState& s);
// The view's scroll as the shell holds it.
ViewScroll ViewScrollOf(const ShellHooks& shell);
// Puts an image back as the state of play, keeping what belongs to the whole game: the hi-score
// and a hint asked for. The game is marked assisted. Returns the view's scroll to put back.
ViewScroll RestoreImage(const StateImage& image, GameState& game);

class Rewind {
 public:
  enum class Mode : uint8_t { Off, Rewinding, Paused };

  // One frame tick while the game shows: FrameTick's play, keeping every pass of a cave played
  // (demos are not kept); while rewinding or paused by a rewind the game stands still in its pause
  // phase and the kept passes are drawn instead, sliding back.
  void FrameTick(GameState& game, ShellHooks& shell);

  // The rewind key went down. A demo being recorded ends there instead; in play (or its pause, or
  // out of time) with passes kept, rewinding starts or resumes. True when it did.
  bool KeyDown(GameState& game, ShellHooks& shell);
  // The rewind key went up: play stays paused at the pass shown.
  void KeyUp();
  // A direction or fire while rewinding or paused by a rewind: the passes after the one shown are
  // forgotten and play goes on from it, exactly as it was. True when it did.
  bool GoOn(GameState& game, ShellHooks& shell);

  // Makes image and history the state of play at once (a quick load); any rewind ends.
  void Adopt(GameState& game, ShellHooks& shell, const StateImage& image, const RewindHistory& history);

  Mode State() const { return mode_; }
  bool Active() const { return mode_ != Mode::Off; }
  const RewindHistory& History() const { return history_; }
  // The pass the game stands at: the shown pass while rewinding, otherwise none (the live state).
  const StateImage* ShownImage() const { return Active() ? &history_.Current() : nullptr; }

 private:
  void RewindTick(GameState& game, ShellHooks& shell);
  void Show(GameState& game, ShellHooks& shell, int subFrame);
  void PutBack(GameState& game, ShellHooks& shell, const StateImage& image);

  RewindHistory history_;
  Mode mode_ = Mode::Off;
  int frame_ = 0;  // frames shown of the pass at the cursor while rewinding
};

}  // namespace quarrion
