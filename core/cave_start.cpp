/*
 * Prepares a cave for play and supplies the cover and uncover steps that the phase ticks call.
 * CaveStart copies the cave's cells into caveCopy one cell in from the grid edge, gives each cell
 * a random tile variant and places the player on the last inbox. It then loads the cave's
 * parameters, clears the per-cave play state and, in a real game, saves the position to the set
 * file. Last, it resets the random generator. Cover steps scatter cover tiles over the playfield.
 * Uncover steps copy caveCopy cells back, showing steel outside a small cave's area.
 */
#include "core/cave_start.h"

#include "core/cave_set_file.h"
#include "core/elements.h"

namespace quarrion {
namespace {

constexpr int kAmoebaSound = 13;
constexpr int kCaveStartSound = 16;
constexpr int kMagicWallSound = 20;

// The clock and scan count several of these values down during play, such as caveTime,
// magicWallTime and amoebaSlowTime, so every cave start must refill them from the set.
void ReadParameters(GameState& game) {
  const CaveSet& caves = game.caves;
  const int cave = game.play.caveNo;
  const int level = game.play.levelNo;
  auto prop = [&](int column) { return caves.PropertyAt(cave, level, column); };
  CaveParams& p = game.params;
  // the stored time is one short of the ticks played, but 255 cannot grow
  p.caveTime = prop(PropCaveTime) == 255 ? uint8_t{255} : uint8_t(prop(PropCaveTime) + 1);
  p.diamondsNeeded = prop(PropDiamondsNeeded);
  p.diamondValue = prop(PropDiamondValue);
  p.bonusValue = prop(PropBonusValue);
  p.magicWallTime = prop(PropMagicWallTime);
  p.amoebaSlowTime = prop(PropAmoebaSlowTime);
  p.amoebaMaxSize = prop(PropAmoebaMaxSize);
  p.amoebaSlowProb = prop(PropAmoebaSlowProb);
  p.amoebaFastProb = prop(PropAmoebaFastProb);
  p.slimePermeability = prop(PropSlimePermeability);
  p.inboxDelay = prop(PropInboxDelay);
  p.pushProbability = prop(PropPushProbability);
}

// Clears per-cave player, amoeba and magic wall state. It stops the two looped sounds so that none
// carries over from the previous cave.
void ResetCaveState(GameState& game, ShellHooks& shell) {
  PlayState& s = game.play;
  s.playerBorn = 0;
  s.playerMoving = 0;
  s.playerFacingRight = 0;
  s.playerTapping = 0;
  s.playerBlinking = 0;
  s.playerAnim = 7;
  s.coverCounter = 80;
  s.exitOpenedFlash = 0;
  s.magicWallState = 0;
  s.magicWallSoundOn = 0;
  s.diamondsCollected = 0;
  s.amoebaFast = 0;
  s.amoebaCount = 0;
  s.amoebaToDiamonds = 0;
  s.amoebaSoundOn = 0;
  shell.StopSound(kAmoebaSound);
  shell.StopSound(kMagicWallSound);
  s.amoebaActive = 0;
  s.boulderPushed = 0;
  // Growth starts at the slow probability. The clock's switch or a demo's recorded pass swaps in
  // the fast one later.
  s.amoebaGrowthProb = game.params.amoebaSlowProb;
  s.caveStyle = CaveStyleOf(s.caveNo);
  s.playerAlive = 1;
  s.lifeLost = LifeNotLost;
  s.dummyKilled = 0;
}

// Only a real game keeps its position: the editor's test and demos leave the file alone.
void SavePosition(GameState& game) {
  const PlayState& s = game.play;
  // An empty file name means no set file is loaded, so there is nothing to write.
  if (game.caveSet.caveSetFileName.empty() || s.editorActive || s.demoRecording || s.demoPlaying) return;
  game.caves.Record(kSavedCaveColumn) = s.caveNo;
  game.caves.Record(kSavedLevelColumn) = s.levelNo;
  game.caves.Record(kSavedLivesColumn) = s.lives;
  StoreSavedScore(game.caves, s.score);
  // This record row is what ReturnToTitle and Start read back to resume at this cave.
  WriteCaveSetSilently(game.caveSet, game.caves);  // a failed write changes nothing in play
}

// Grid coordinates start at 1. For a small cave, any cell past kSmallMapWidth or kSmallMapHeight
// lies outside the area.
bool OutsideSmallArea(const GameState& game, int x, int y) {
  return IsSmallCave(game.play.caveNo) && (x > kSmallMapWidth || y > kSmallMapHeight);
}

}  // namespace

// Small caves share style 8; other caves cycle through eight styles, so cave 10 gives style 2.
uint8_t CaveStyleOf(int cave) { return IsSmallCave(cave) ? uint8_t{8} : uint8_t(cave % 8); }

void CaveStart(GameState& game, ShellHooks& shell) {
  PlayState& s = game.play;
  if (s.editorActive) {
    shell.StoreEditorFields();
    shell.LoadGraphicsForZoom();
    shell.ShowZoomMenu();
    // An editor test always starts with a score of 0 and a single life.
    s.score = 0;
    s.lives = 1;
    s.nextLifeScore = 500;
  }
  shell.HideEditorControls();
  shell.StopMusic();
  s.inGame = InGamePlay;
  ++s.caveStarts;

  // reading order: with several inboxes the last one (lowest, then rightmost) places the player
  for (int cy = 0; cy < kMapHeight; ++cy) {
    for (int cx = 0; cx < kMapWidth; ++cx) {
      // The set's cell (cx, cy) lands at (cx + 1, cy + 1), which keeps row and column 0 free in
      // the grids.
      game.grids.tileVariant(cx + 1, cy + 1) = uint8_t(game.random(4));
      const uint8_t code = game.caves.Cell(s.caveNo, s.levelNo, cx, cy);
      game.grids.caveCopy(cx + 1, cy + 1) = code;
      if (code == InBox) {
        s.playerX = uint8_t(cx);
        s.playerY = uint8_t(cy);
      }
    }
  }

  ReadParameters(game);
  s.hiScore = int32_t(StoredHiScore(game.caves));

  for (int x = 1; x <= 41; ++x)
    for (int y = 1; y <= 23; ++y) game.grids.motionMap(x, y) = 0;

  game.camera = Camera{};
  s.nextCaveDelay = 88;
  s.animToggle = 1;
  s.subFrame = 0;
  s.phase = 1;
  shell.PlaySound(kCaveStartSound);

  ResetCaveState(game, shell);
  SavePosition(game);
  // This comes after the tile-variant draws, so play starts from the same random state at every
  // start of a cave.
  game.random.SetState(Random::kStartState);
}

// Draws n columns per row. Repeated draws hit the same cell, so a row is not fully covered until
// CoverAll runs.
void CoverStep(GameState& game, int n) {
  for (int y = 1; y <= kMapHeight; ++y) {
    for (int i = 0; i < n; ++i) {
      const int x = int(game.random(kMapWidth)) + 1;
      game.grids.playfield(x, y) = CoverTile;
    }
  }
}

void CoverAll(GameState& game) {
  for (int x = 1; x <= kMapWidth; ++x)
    for (int y = 1; y <= kMapHeight; ++y) game.grids.playfield(x, y) = CoverTile;
}

// Reveals one random cell per row each tick. Cells not drawn stay covered until FinishUncover.
void UncoverStep(GameState& game) {
  for (int y = 1; y <= kMapHeight; ++y) {
    const int x = int(game.random(kMapWidth)) + 1;
    game.grids.playfield(x, y) = OutsideSmallArea(game, x, y) ? uint8_t{SteelWall} : game.grids.caveCopy(x, y);
  }
}

void FinishUncover(GameState& game) {
  // Steel goes everywhere first, so the loop below only has to copy cells inside the playable
  // area.
  game.grids.playfield.Fill(SteelWall);
  for (int y = 1; y <= kMapHeight; ++y) {
    for (int x = 1; x <= kMapWidth; ++x) {
      if (!OutsideSmallArea(game, x, y)) game.grids.playfield(x, y) = game.grids.caveCopy(x, y);
    }
  }
}

}  // namespace quarrion
