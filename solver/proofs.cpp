#include "solver/proofs.h"

#include <array>
#include <vector>

#include "core/elements.h"
#include "solver/state_key.h"

namespace quarrion {
namespace {

bool IsExit(uint8_t code) {
  return code == OutBox || code == OutBoxOpen || code == PlayerEnteringExit || code == PlayerInExit;
}

bool IsPlayerOrInbox(uint8_t code) {
  return code == Player || code == PlayerMoved || code == InBox || code == PlayerBirth1 || code == PlayerBirth2 ||
         code == PlayerBirth3;
}

bool IsButterfly(uint8_t code) { return code >= ButterflyDownMoved && code <= ButterflyRight; }

bool IsBoulder(uint8_t code) {
  return code == Boulder || code == BoulderPushedRight || code == BoulderFalling || code == BoulderFallingMoved;
}

bool IsDiamondToBe(uint8_t code) {
  return code == Diamond || code == DiamondFalling || code == DiamondFallingMoved ||
         (code >= ExplodeToDiamonds && code <= DiamondExplosion4);
}

// Codes that never turn into a diamond by themselves, nor make one; anything not named here might.
bool MakesNoDiamond(uint8_t code) {
  switch (code) {
    case Space: case Dirt: case BrickWall: case OutBox: case OutBoxOpen: case SteelWall:
    case HExpandingWall: case HExpandingWallNew: case VExpandingWall: case VExpandingWallNew:
    case Player: case PlayerMoved: case Slime: case InBox: case PlayerBirth1: case PlayerBirth2:
    case PlayerBirth3: case PlayerEnteringExit: case PlayerInExit:
      return true;
    default:
      // fireflies and explosions to space leave space behind
      return (code >= FireflyRightMoved && code <= FireflyDown) || (code >= ExplodeToSpace && code <= SpaceExplosion4);
  }
}

}  // namespace

int DiamondsObtainableAtMost(const GameState& game) {
  int diamonds = 0;
  int boulders = 0;
  bool magicWall = false;
  for (int x = 1; x <= kMapWidth; ++x)
    for (int y = 1; y <= kMapHeight; ++y) {
      const uint8_t code = game.grids.playfield(x, y);
      if (IsDiamondToBe(code)) {
        ++diamonds;
      } else if (IsButterfly(code)) {
        diamonds += 9;
      } else if (IsBoulder(code)) {
        ++boulders;
      } else if (code == MagicWall) {
        magicWall = true;
      } else if (!MakesNoDiamond(code)) {
        return -1;
      }
    }
  // a magic wall turns boulders into diamonds and diamonds into boulders: never more of both
  return diamonds + (magicWall ? boulders : 0);
}

bool ExitWithinReach(const GameState& game) {
  std::array<uint8_t, kGridCells> seen{};
  std::vector<std::pair<int, int>> flood;
  // from every cell the player is, or may be born in: the start position a small cave keeps is no
  // sure guide to its inbox
  for (int x = 1; x <= kMapWidth; ++x)
    for (int y = 1; y <= kMapHeight; ++y)
      if (IsPlayerOrInbox(game.grids.playfield(x, y))) {
        flood.push_back({x, y});
        seen[Grid::Index(x, y)] = 1;
      }
  if (flood.empty()) {
    int px = 0;
    int py = 0;
    FindPlayer(game, px, py);
    flood.push_back({px, py});
    seen[Grid::Index(px, py)] = 1;
  }
  while (!flood.empty()) {
    const auto [x, y] = flood.back();
    flood.pop_back();
    if (IsExit(game.grids.playfield(x, y))) return true;
    constexpr std::array<std::pair<int, int>, 4> kSteps = {{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
    for (const auto& [dx, dy] : kSteps) {
      const int nx = x + dx;
      const int ny = y + dy;
      if (nx < 1 || nx > kMapWidth || ny < 1 || ny > kMapHeight) continue;
      // steel is the one thing nothing opens: digging, pushing and blasting all stop at it
      if (seen[Grid::Index(nx, ny)] || game.grids.playfield(nx, ny) == SteelWall) continue;
      seen[Grid::Index(nx, ny)] = 1;
      flood.push_back({nx, ny});
    }
  }
  return false;
}

ImpossibleReason CheapImpossibility(const GameState& game) {
  bool anyExit = false;
  bool exitOpen = false;
  for (int x = 1; x <= kMapWidth; ++x)
    for (int y = 1; y <= kMapHeight; ++y) {
      const uint8_t code = game.grids.playfield(x, y);
      anyExit = anyExit || IsExit(code);
      exitOpen = exitOpen || code == OutBoxOpen;
    }
  // no rule of play draws an exit
  if (!anyExit) return ImpossibleReason::NoExit;
  if (!ExitWithinReach(game)) return ImpossibleReason::ExitWalledOff;
  if (!exitOpen) {
    const int most = DiamondsObtainableAtMost(game);
    if (most >= 0 && game.play.diamondsCollected + most < game.params.diamondsNeeded)
      return ImpossibleReason::TooFewDiamonds;
  }
  return ImpossibleReason::None;
}

}  // namespace quarrion
