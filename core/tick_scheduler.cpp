#include "core/tick_scheduler.h"

#include "core/game_clock.h"
#include "core/game_phases.h"

namespace quarrion {

void FrameTick(GameState& game, ShellHooks& shell) {
  PlayState& s = game.play;
  if (s.extraLifeFlash > 0) --s.extraLifeFlash;
  if (s.inGame == InGamePlay) Game(game, shell);
}

void TickScheduler::StartClock(int64_t nowMs) {
  clockRunning_ = true;
  nextClockMs_ = nowMs + kClockTickMs;
}

void TickScheduler::Frame(int64_t nowMs, GameState& game, ShellHooks& shell) {
  // a clock tick due at the same millisecond as the frame comes first
  Clock(nowMs, game, shell);
  FrameTick(game, shell);
  ++frames_;
}

void TickScheduler::Clock(int64_t nowMs, GameState& game, ShellHooks& shell) {
  while (clockRunning_ && nextClockMs_ <= nowMs) {
    shell.ClockTickDue();
    GameClock(game, shell);
    ++clockTicks_;
    // the tick may have stopped the clock (a step that left the game); a stall is not made up for
    nextClockMs_ = nowMs - nextClockMs_ >= kClockTickMs ? nowMs + kClockTickMs : nextClockMs_ + kClockTickMs;
  }
}

}  // namespace quarrion
