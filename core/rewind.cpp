#include "core/rewind.h"

#include "core/demo.h"
#include "core/game_flow.h"
#include "core/game_phases.h"
#include "core/sim_time.h"

namespace quarrion {
namespace {

constexpr int kAmoebaSound = 13;
constexpr int kMagicWallSound = 20;
constexpr int kLastShownSubFrame = 6;  // every other frame of a step, backwards: 6, 4, 2, 0

bool MayStand(const PlayState& s) {
  return s.phase == PhasePlay || s.phase == PhasePause || s.phase == PhaseOutOfTime;
}

// The loops a rewind stopped sound again where the state says they run; the rules only start them
// when they were off. A state put back paused stays silent, as the pause key leaves it.
void ResumeLoopedSounds(const PlayState& s, ShellHooks& shell) {
  if (s.phase != PhasePlay) return;
  if (s.amoebaSoundOn) shell.PlayLoopedSound(kAmoebaSound);
  if (s.magicWallSoundOn) shell.PlayLoopedSound(kMagicWallSound);
}

}  // namespace

bool PassDue(const PlayState& s) { return s.inGame == InGamePlay && s.phase == PhasePlay && s.subFrame == 0; }

ViewScroll ViewScrollOf(const ShellHooks& shell) {
  int x = 0;
  int y = 0;
  shell.GetViewScroll(x, y);
  return ViewScroll{x, y};
}

ViewScroll RestoreImage(const StateImage& image, GameState& game) {
  const int32_t hiScore = game.play.hiScore;
  const uint8_t hintUsed = game.play.hintUsed;
  const ViewScroll view = PutImage(image, game);
  // the set's hi-score may have risen since, and a hint asked for stays asked
  game.play.hiScore = hiScore;
  game.play.hintUsed = uint8_t(game.play.hintUsed | hintUsed);
  game.play.assistUsed = 1;
  return view;
}

void Rewind::FrameTick(GameState& game, ShellHooks& shell) {
  PlayState& s = game.play;
  if (Active()) {
    const bool standing = s.inGame == InGamePlay && history_.IsFor(s);
    if (standing && s.phase == PhasePause) {
      RewindTick(game, shell);
      return;
    }
    // the pause was resumed another way (the pause key): play goes on from the pass shown, exactly
    if (standing && s.phase == PhasePlay) {
      GoOn(game, shell);
    } else {
      mode_ = Mode::Off;  // the game left the cave meanwhile (stop, a new start, the editor)
    }
  }
  const bool kept = PassDue(s) && !s.demoPlaying && !s.demoRecording;
  if (!kept) {
    quarrion::FrameTick(game, shell);
    return;
  }
  if (!history_.IsFor(s)) history_.Begin(game, ViewScrollOf(shell));
  quarrion::FrameTick(game, shell);
  history_.Record(game, ViewScrollOf(shell));
}

bool Rewind::KeyDown(GameState& game, ShellHooks& shell) {
  PlayState& s = game.play;
  if (s.inGame != InGamePlay || s.demoPlaying || !MayStand(s)) return false;
  if (s.demoRecording) {
    EndDemoRecording(game, shell);  // a demo is one run forward: it ends where the rewind begins
    return false;
  }
  if (mode_ == Mode::Rewinding) return true;  // the key's own repeat
  if (mode_ == Mode::Paused) {
    mode_ = Mode::Rewinding;
    frame_ = kRewindTicksPerPass;  // the shown pass has been seen: on to the one before
    return true;
  }
  if (!history_.IsFor(s)) return false;
  shell.StopLoopedSounds();
  s.assistUsed = 1;
  // from the key on the game stands still; the next frame tick shows the kept pass
  FreezeAnimation(s);
  s.phase = PhasePause;
  mode_ = Mode::Rewinding;
  frame_ = 0;
  return true;
}

void Rewind::KeyUp() {
  if (mode_ == Mode::Rewinding) mode_ = Mode::Paused;
}

bool Rewind::GoOn(GameState& game, ShellHooks& shell) {
  if (!Active()) return false;
  mode_ = Mode::Off;
  history_.DropFuture();
  PutBack(game, shell, history_.Current());
  return true;
}

void Rewind::Adopt(GameState& game, ShellHooks& shell, const StateImage& image, const RewindHistory& history) {
  mode_ = Mode::Off;
  history_ = history;
  shell.StopLoopedSounds();
  PutBack(game, shell, image);
}

void Rewind::RewindTick(GameState& game, ShellHooks& shell) {
  if (mode_ == Mode::Paused) {
    Show(game, shell, 0);
    return;
  }
  if (frame_ >= kRewindTicksPerPass) frame_ = history_.StepBack() ? 0 : kRewindTicksPerPass - 1;
  // the image before the first pass has no frames after it to show
  const int subFrame = history_.Cursor() == 0 ? 0 : kLastShownSubFrame - 2 * frame_;
  Show(game, shell, subFrame);
  ++frame_;
}

void Rewind::Show(GameState& game, ShellHooks& shell, int subFrame) {
  const ViewScroll view = RestoreImage(history_.Current(), game);
  shell.SetViewScroll(view.x, view.y);
  // the camera went on moving for the frames of the step after the pass; it does again
  for (int i = 0; i < subFrame; ++i) shell.UpdateCamera();
  PlayState& s = game.play;
  s.subFrame = uint8_t(subFrame);
  // standing still as a pause does keeps the clock and the rules off the shown pass
  FreezeAnimation(s);
  s.phase = PhasePause;
  s.idleCounter = kIdleClockTicks;
  shell.DrawGameFrame();
}

void Rewind::PutBack(GameState& game, ShellHooks& shell, const StateImage& image) {
  const ViewScroll view = RestoreImage(image, game);
  shell.SetViewScroll(view.x, view.y);
  ResumeLoopedSounds(game.play, shell);
}

}  // namespace quarrion
