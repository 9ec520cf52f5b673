/*
 * Runs one game tick. It clears the sound events and runs the handler for the current phase. It
 * freezes the animation on entering a wait, draws the frame and checks whether time has run out.
 * It then advances subFrame through the pass and, at subFrame 1, plays the sounds gathered during
 * the pass. Play scans the cave only once per pass. Cover and uncover phases count coverCounter
 * down, the time bonus turns remaining time into score, and the final cover leads to the editor,
 * the title or the next demo. Frozen phases restore the saved subFrame and animToggle each tick.
 */
#include "core/game_phases.h"

#include "core/cave_scan.h"
#include "core/cave_set.h"
#include "core/cave_start.h"
#include "core/demo.h"
#include "core/game_flow.h"

namespace quarrion {
namespace {

constexpr int kCaveStartSound = 16;
constexpr int kExtraLifeSound = 17;
constexpr int kExitShortSound = 18;
constexpr int kExitLongSound = 19;
constexpr uint8_t kMaxLives = 9;
constexpr uint8_t kTimeBonusShortMark = 50;

// Cover and uncover flip the animation toggle at every whole step, like play does.
void CountCoverTick(PlayState& s) {
  --s.coverCounter;
  if (s.subFrame == 0) s.animToggle = uint8_t(1 - s.animToggle);
}

// Game advances subFrame after every handler. Restoring the saved copies here undoes that, so a
// frozen phase draws the same animation frame every tick.
void Thaw(PlayState& s) {
  s.subFrame = s.savedSubFrame;
  s.animToggle = s.savedAnimToggle;
}

// The cave is scanned only on the pass's first tick; the other ticks of the pass only redraw.
void PlayTick(GameState& game, ShellHooks& shell) {
  PlayState& s = game.play;
  if (s.subFrame != 0) return;
  s.animToggle = uint8_t(1 - s.animToggle);
  CaveScan(game, shell);
}

// Covers two cells per row each tick. When the counter reaches 0 it covers the whole field,
// refills the counter for the uncover and restarts the start sound from its beginning.
void CoverTick(GameState& game, ShellHooks& shell) {
  PlayState& s = game.play;
  CountCoverTick(s);
  if (s.coverCounter > 0) {
    CoverStep(game, 2);
    return;
  }
  CoverAll(game);
  s.coverCounter = kCoverTicks;
  s.phase = PhaseUncover;
  shell.StopSound(kCaveStartSound);
  shell.PlaySound(kCaveStartSound);
}

void UncoverTick(GameState& game) {
  PlayState& s = game.play;
  CountCoverTick(s);
  if (s.coverCounter > 0) {
    UncoverStep(game);
    return;
  }
  FinishUncover(game);
  s.phase = PhasePlay;
}

// Pause and out-of-time share this handler. Once caveTime is 0, the player is dead.
void StandStillTick(GameState& game) {
  PlayState& s = game.play;
  Thaw(s);
  if (game.params.caveTime != 0) return;
  // a player killed before the clock ran out keeps that cause
  if (s.playerAlive && s.lifeLost == LifeNotLost) s.lifeLost = LifeLostOutOfTime;
  s.playerAlive = 0;
}

// Each tick moves one unit of time into score at level + 1 points per unit. For example, 30 units
// left on level 2 add 90 points over 30 ticks, and the next tick after time reaches 0 goes to the
// next-cave wait.
void TimeBonusTick(GameState& game, ShellHooks& shell) {
  PlayState& s = game.play;
  Thaw(s);
  uint8_t& caveTime = game.params.caveTime;
  if (caveTime == 0) {
    // a completed small cave gives a life, without the extra-life sound
    if (IsSmallCave(s.caveNo) && s.lives < kMaxLives) ++s.lives;
    shell.StopLoopedSounds();
    s.phase = PhaseNextCaveWait;
    return;
  }
  --caveTime;
  if (caveTime == kTimeBonusShortMark) shell.PlaySound(kExitShortSound);
  if (caveTime == 0) shell.StopSound(kExitLongSound);
  s.score += s.levelNo + 1;
  if (s.score >= s.nextLifeScore) {
    // The threshold moves on even when lives are at the maximum, so the same 500 points never
    // grants a life later.
    s.nextLifeScore += 500;
    if (s.lives < kMaxLives) {
      ++s.lives;
      shell.PlaySound(kExtraLifeSound);
    }
  }
  // The score is kept in the cave set, where the next CaveStart reads it back as the hi-score.
  if (s.hiScore < s.score && EarnsHiScore(s)) {
    s.hiScore = s.score;
    StoreHiScore(game.caves, s.hiScore);
  }
}

// EnterNextCaveWait sets the delay to 1, so the cave changes at the next tick. After a time bonus,
// the delay is still the 88 that CaveStart set.
void NextCaveWaitTick(GameState& game, ShellHooks& shell) {
  PlayState& s = game.play;
  Thaw(s);
  if (--s.nextCaveDelay > 0) return;
  if (s.editorActive) {
    shell.ReturnToEditor();
    return;
  }
  AdvanceCave(s);
  // a next cave that cannot be played is replaced by the first one, playable or not
  if (!IsCavePlayable(game.caves, s.caveNo, s.levelNo)) {
    s.caveNo = 0;
    s.levelNo = 0;
  }
  CaveStart(game, shell);
}

void FinalCoverTick(GameState& game, ShellHooks& shell) {
  PlayState& s = game.play;
  CountCoverTick(s);
  if (s.coverCounter > 0) {
    CoverStep(game, 4);
    return;
  }
  CoverAll(game);
  s.coverCounter = kCoverTicks;
  if (s.editorActive) {
    shell.ReturnToEditor();
  } else if (s.attractMode == 0) {
    shell.RestartMusic();
    ReturnToTitle(game);
    s.inGame = InGameTitle;
  } else {
    // Steps past the cave just shown, so PlayDemoCommand searches for the next demo from the
    // following cave.
    s.caveNo = NextCaveInOrder(s.caveNo);
    PlayDemoCommand(game, shell);
  }
}

void PhaseTick(GameState& game, ShellHooks& shell) {
  switch (game.play.phase) {
    case PhasePlay: PlayTick(game, shell); break;
    case PhaseCover: CoverTick(game, shell); break;
    case PhaseUncover: UncoverTick(game); break;
    case PhasePause:
    case PhaseOutOfTime: StandStillTick(game); break;
    case PhaseTimeBonus: TimeBonusTick(game, shell); break;
    case PhaseNextCaveWait: NextCaveWaitTick(game, shell); break;
    case PhaseGameOver:
    case PhaseDemoEnd: FinalCoverTick(game, shell); break;
    default: break;  // no other phase is ever set
  }
}

bool IsFrozenWait(uint8_t phase) { return phase == PhaseTimeBonus || phase == PhaseNextCaveWait; }

// Runs after drawing on every tick. It only acts when caveTime is 0 and the phase is numbered
// below PhaseTimeBonus.
void EnterOutOfTime(GameState& game, ShellHooks& shell) {
  PlayState& s = game.play;
  if (game.params.caveTime != 0 || s.phase >= PhaseTimeBonus) return;
  if (s.demoRecording) EndDemoRecording(game, shell);
  // the recording's end has covered the screen already; out of time would leave it stranded
  if (s.phase >= PhaseTimeBonus) return;
  s.phase = PhaseOutOfTime;
  FreezeAnimation(s);
}

}  // namespace

// Plays the events the pass's scan recorded. Some events choose among several sound numbers at
// random.
void PlayPassSounds(GameState& game, ShellHooks& shell) {
  const SoundEvents& e = game.sounds;
  Random& random = game.random;
  switch (e.sndFall) {
    case 1: shell.PlaySound(int(random(3))); break;
    case 2: shell.PlaySound(3); break;
    case 3: shell.PlaySound(4); break;
    default: break;
  }
  switch (e.sndPlayer) {
    case 1: shell.PlaySound(5 + int(random(2))); break;
    case 2: shell.PlaySound(7); break;
    case 3: shell.PlaySound(8); break;
    case 4: shell.PlaySound(9); break;
    default: break;
  }
  if (e.sndExplosion == 1) shell.PlaySound(11 + int(random(2)));
  if (e.sndOoze == 1) shell.PlaySound(14);
  if (e.sndOoze == 2) shell.PlaySound(22);
  if (e.sndKilled == 1) shell.PlaySound(10);
  if (e.sndChime == 1) shell.PlaySound(15);
  if (e.sndExitLong == 1) shell.PlaySound(kExitLongSound);
  if (e.sndExitShort == 1) shell.PlaySound(kExitShortSound);
  if (e.sndWall == 1) shell.PlaySound(9);
}

void Game(GameState& game, ShellHooks& shell) {
  PlayState& s = game.play;
  s.idleCounter = kIdleClockTicks;
  // The scan at subFrame 0 fills these events, and the same call plays them once subFrame has
  // moved to 1. Clearing them here keeps them from being replayed on later ticks.
  game.sounds = SoundEvents{};

  const uint8_t phaseBefore = s.phase;
  PhaseTick(game, shell);
  // the exit enters the time bonus inside the pass; from there on the animation stands still
  if (IsFrozenWait(s.phase) && !IsFrozenWait(phaseBefore)) FreezeAnimation(s);

  shell.UpdateCamera();
  shell.DrawGameFrame();
  EnterOutOfTime(game, shell);

  // Wraps back to 0 after kTicksPerPass ticks, which starts the next pass.
  s.subFrame = uint8_t((s.subFrame + 1) % kTicksPerPass);
  if (s.subFrame == 1) PlayPassSounds(game, shell);
}

}  // namespace quarrion
