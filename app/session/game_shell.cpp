/*
 * Plays and stops the core's sounds and music on media_, with shell_.muted blocking PlaySound and
 * RestartMusic. StopLoopedSounds also clears the game's amoeba and magic wall sound flags, so the
 * core sees those sounds as off and can start them again. Muting stops everything. Unmuting clears
 * the same flags and plays the music again only on the title.
 */
#include "app/session/game_shell.h"

namespace quarrion {
namespace {

constexpr int kAmoebaSound = 13;
constexpr int kCaveStartSound = 16;
constexpr int kMagicWallSound = 20;

}  // namespace

void GameShell::PlaySound(int item) {
  if (shell_.muted) return;
  media_.waves.Play(item);
}

// Not gated by muted, so a sound can still be stopped while the shell is muted.
void GameShell::StopSound(int item) { media_.waves.Stop(item); }

void GameShell::StopLoopedSounds() {
  media_.waves.Stop(kAmoebaSound);
  game_.play.amoebaSoundOn = 0;
  media_.waves.Stop(kMagicWallSound);
  game_.play.magicWallSoundOn = 0;
  media_.waves.Stop(kCaveStartSound);
}

// Rewinds after stopping, so the next Play starts the tune from its beginning.
void GameShell::StopMusic() {
  if (!shell_.musicAvailable) return;
  media_.midi.Stop();
  media_.midi.Rewind();
}

void GameShell::RestartMusic() {
  if (!shell_.musicAvailable || shell_.muted) return;
  StopLoopedSounds();
  media_.midi.Rewind();
  media_.midi.Play();
}

void GameShell::ToggleMute() {
  if (!shell_.muted) {
    shell_.muted = 1;
    StopLoopedSounds();
    StopMusic();
    return;
  }
  shell_.muted = 0;
  // the looped sounds start again on the next scan that finds their cause
  game_.play.amoebaSoundOn = 0;
  game_.play.magicWallSoundOn = 0;
  if (game_.play.inGame == InGameTitle) RestartMusic();
}

}  // namespace quarrion
