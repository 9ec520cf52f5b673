#include "tools/solve/unseen_caves.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

#include "core/elements.h"
#include "core/game_state.h"
#include "editor/editor_fields.h"
#include "editor/editor_state.h"
#include "editor/generator.h"

namespace quarrion {
namespace {

constexpr int kTighterClocks = 15;
constexpr int kMoreDiamonds = 10;
constexpr int kRandomCells = 13;  // the rest come from the editor's generator

// A small generator of our own (splitmix64): the same numbers on every machine and library,
// which the standard distributions do not promise.
class Draw {
 public:
  explicit Draw(uint64_t seed) : state_(seed) {}
  uint64_t Next() {
    uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  // from..to, both included
  int Between(int from, int to) { return from + int(Next() % uint64_t(to - from + 1)); }

 private:
  uint64_t state_;
};

int Width(int cave) { return IsSmallCave(cave) ? kSmallMapWidth : kMapWidth; }
int Height(int cave) { return IsSmallCave(cave) ? kSmallMapHeight : kMapHeight; }

int CountDiamonds(const CaveSet& caves, int cave, int level) {
  int count = 0;
  for (int y = 0; y < Height(cave); ++y)
    for (int x = 0; x < Width(cave); ++x) count += caves.Cell(cave, level, x, y) == Diamond;
  return count;
}

// The default levels the changed ones are taken from, each at most once: the set's levels in an
// order drawn from the seed.
UnseenCave DefaultLevel(UnseenKind kind, int index, uint64_t seed) {
  std::array<int, kCaveCount * kLevelCount> order{};
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = int(i);
  Draw draw(seed);
  for (int i = int(order.size()) - 1; i > 0; --i)
    std::swap(order[std::size_t(i)], order[std::size_t(draw.Between(0, i))]);
  const int block = order[std::size_t(index)];
  return {kind, block / kLevelCount, block % kLevelCount, {}};
}

// A level that was tuned by hand, its clock cut to 35..75 % of its time.
UnseenCave TighterClock(CaveSet& caves, UnseenCave u, Draw& draw) {
  uint8_t& time = caves.PropertyAt(u.cave, u.level, PropCaveTime);
  const int percent = draw.Between(35, 75);
  const int before = time;
  time = uint8_t(std::max(1, before * percent / 100));
  u.what = "time " + std::to_string(before) + " -> " + std::to_string(time) + " (" + std::to_string(percent) + "%)";
  return u;
}

// A level that was tuned by hand, asking 10..60 % more diamonds (at least one more).
UnseenCave MoreDiamonds(CaveSet& caves, UnseenCave u, Draw& draw) {
  uint8_t& needed = caves.PropertyAt(u.cave, u.level, PropDiamondsNeeded);
  const int before = needed;
  needed = uint8_t(std::min(255, before + std::max(1, before * draw.Between(10, 60) / 100)));
  u.what = "needs " + std::to_string(before) + " -> " + std::to_string(needed) + " (" +
           std::to_string(CountDiamonds(caves, u.cave, u.level)) + " in the map)";
  return u;
}

// Default properties but the clock and the diamonds needed, which a new cave must choose.
void SetPlayProperties(CaveSet& caves, const UnseenCave& u, Draw& draw, int diamondsPercent) {
  for (int column = 0; column < kPropertyCount; ++column)
    caves.PropertyAt(u.cave, u.level, column) = kDefaultProperties[std::size_t(column)];
  const int diamonds = CountDiamonds(caves, u.cave, u.level);
  caves.PropertyAt(u.cave, u.level, PropDiamondsNeeded) = uint8_t(std::clamp(diamonds * diamondsPercent / 100, 1, 255));
  caves.PropertyAt(u.cave, u.level, PropCaveTime) =
      uint8_t(IsSmallCave(u.cave) ? draw.Between(20, 50) : draw.Between(45, 130));
}

// An inbox and an exit on two different cells inside the frame.
void PlaceDoors(CaveSet& caves, const UnseenCave& u, Draw& draw) {
  const int x0 = draw.Between(1, Width(u.cave) - 2);
  const int y0 = draw.Between(1, Height(u.cave) - 2);
  int x1 = x0;
  int y1 = y0;
  while (x1 == x0 && y1 == y0) {
    x1 = draw.Between(1, Width(u.cave) - 2);
    y1 = draw.Between(1, Height(u.cave) - 2);
  }
  caves.Cell(u.cave, u.level, x0, y0) = InBox;
  caves.Cell(u.cave, u.level, x1, y1) = OutBox;
}

std::string Summary(const CaveSet& caves, const UnseenCave& u) {
  return std::to_string(Width(u.cave)) + "x" + std::to_string(Height(u.cave)) + " " +
         std::to_string(CountDiamonds(caves, u.cave, u.level)) + " dia. needs " +
         std::to_string(caves.PropertyAt(u.cave, u.level, PropDiamondsNeeded)) + " time " +
         std::to_string(caves.PropertyAt(u.cave, u.level, PropCaveTime));
}

UnseenCave PlacedSlot(UnseenKind kind, Draw& draw) {
  const bool small = draw.Between(0, 3) == 0;
  return {kind, small ? draw.Between(kFirstSmallCave, kCaveCount - 1) : draw.Between(0, kFirstSmallCave - 1),
          draw.Between(0, kLevelCount - 1), {}};
}

// Cells drawn one by one: dirt, space, boulders, diamonds, brick, a few fireflies and butterflies.
UnseenCave RandomCells(CaveSet& caves, Draw& draw) {
  UnseenCave u = PlacedSlot(UnseenKind::RandomCells, draw);
  const int space = draw.Between(5, 15);
  const int boulders = draw.Between(10, 25);
  const int diamonds = draw.Between(3, 8);
  const int bricks = draw.Between(0, 10);
  for (int y = 0; y < Height(u.cave); ++y)
    for (int x = 0; x < Width(u.cave); ++x) {
      const bool frame = x == 0 || y == 0 || x == Width(u.cave) - 1 || y == Height(u.cave) - 1;
      const int r = draw.Between(0, 99);
      uint8_t code = Dirt;
      if (r < space) code = Space;
      else if (r < space + boulders) code = Boulder;
      else if (r < space + boulders + diamonds) code = Diamond;
      else if (r < space + boulders + diamonds + bricks) code = BrickWall;
      caves.Cell(u.cave, u.level, x, y) = frame ? uint8_t{SteelWall} : code;
    }
  const int creatures = draw.Between(0, IsSmallCave(u.cave) ? 2 : 6);
  for (int i = 0; i < creatures; ++i)
    caves.Cell(u.cave, u.level, draw.Between(1, Width(u.cave) - 2), draw.Between(1, Height(u.cave) - 2)) =
        draw.Between(0, 1) == 0 ? FireflyLeft : ButterflyDown;
  PlaceDoors(caves, u, draw);
  for (int column = kPropertyCount; column < kPropertyCount + kGeneratorColumns; ++column)
    caves.PropertyAt(u.cave, u.level, column) = 0;
  SetPlayProperties(caves, u, draw, draw.Between(40, 80));
  u.what = Summary(caves, u);
  return u;
}

// The editor's generator, as a designer would use it: a seed, dirt as the fill, boulders,
// diamonds, space and one of brick, fireflies or butterflies; then an inbox and an exit.
UnseenCave Generated(CaveSet& caves, Draw& draw) {
  UnseenCave u = PlacedSlot(UnseenKind::Generated, draw);
  constexpr uint8_t kDirtSlot = 1, kSpaceSlot = 2, kBoulderSlot = 3, kDiamondSlot = 4, kFireflySlot = 7,
                    kButterflySlot = 8, kBrickSlot = 9;
  constexpr uint8_t kLastSlots[] = {kBrickSlot, kFireflySlot, kButterflySlot};
  const uint8_t last = kLastSlots[draw.Between(0, 2)];
  const uint8_t slots[5] = {kDirtSlot, kBoulderSlot, kSpaceSlot, kDiamondSlot, last};
  const int probabilities[4] = {draw.Between(20, 60), draw.Between(10, 40), draw.Between(8, 20),
                                last == kBrickSlot ? draw.Between(4, 14) : draw.Between(1, 4)};
  const int seed = draw.Between(0, 255);
  caves.PropertyAt(u.cave, u.level, PropGeneratorSeed) = uint8_t(seed);
  for (int i = 0; i < 4; ++i)
    caves.PropertyAt(u.cave, u.level, PropGeneratorProbability1 + i) = uint8_t(probabilities[i]);
  for (int i = 0; i < 5; ++i) caves.PropertyAt(u.cave, u.level, PropGeneratorFill + i) = slots[i];
  auto game = std::make_unique<GameState>();
  game->caves = caves;
  game->play.caveNo = uint8_t(u.cave);
  game->play.levelNo = uint8_t(u.level);
  EditorState editor;
  LoadEditorFields(*game, editor);
  GenerateLevel(*game, editor);
  caves = game->caves;
  PlaceDoors(caves, u, draw);
  SetPlayProperties(caves, u, draw, draw.Between(40, 80));
  const char* lastName = last == kBrickSlot ? "brick" : last == kFireflySlot ? "firefl." : "butterf.";
  u.what = "seed " + std::to_string(seed) + " " + lastName + " " + Summary(caves, u);
  return u;
}

}  // namespace

const char* UnseenKindName(UnseenKind kind) {
  switch (kind) {
    case UnseenKind::TighterClock: return "tighter clock";
    case UnseenKind::MoreDiamonds: return "more diamonds";
    case UnseenKind::RandomCells: return "random cells";
    case UnseenKind::Generated: return "generator";
  }
  return "?";
}

UnseenCave MakeUnseenCave(CaveSet& caves, int index, uint64_t seed) {
  // each cave its own stream, so that changing one kind leaves the others as they were
  Draw draw(seed * 1000003u + uint64_t(index));
  draw.Next();
  if (index < kTighterClocks) return TighterClock(caves, DefaultLevel(UnseenKind::TighterClock, index, seed), draw);
  if (index < kTighterClocks + kMoreDiamonds)
    return MoreDiamonds(caves, DefaultLevel(UnseenKind::MoreDiamonds, index, seed), draw);
  if (index < kTighterClocks + kMoreDiamonds + kRandomCells) return RandomCells(caves, draw);
  return Generated(caves, draw);
}

}  // namespace quarrion
