// The kept passes: differences that turn each image into its neighbour, and a bound on memory.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "core/rewind_history.h"
#include "core/state_image.h"

namespace quarrion {
namespace {

TEST(StateImage, ADifferenceTurnsEitherImageIntoTheOther) {
  auto game = std::make_unique<GameState>();
  StateImage a{};
  StateImage b{};
  TakeImage(*game, ViewScroll{3, 4}, a);
  b = a;
  std::mt19937 draw(5);
  // the very first and last bytes, lone bytes, and runs with short gaps
  b.front() ^= 1;
  b.back() ^= 0x80;
  for (int i = 0; i < 60; ++i) b[draw() % b.size()] = uint8_t(draw());
  std::vector<uint8_t> delta;
  AppendDelta(a, b, delta);
  EXPECT_LT(delta.size(), std::size_t{300});
  StateImage c = a;
  ASSERT_TRUE(ApplyDelta(delta.data(), delta.size(), c));
  EXPECT_EQ(c, b);
  ASSERT_TRUE(ApplyDelta(delta.data(), delta.size(), c));
  EXPECT_EQ(c, a);

  std::vector<uint8_t> none;
  AppendDelta(a, a, none);
  EXPECT_TRUE(none.empty());
}

TEST(StateImage, PutBackGivesTheStateTaken) {
  auto game = std::make_unique<GameState>();
  game->grids.playfield(5, 6) = 7;
  game->grids.motionMap(40, 22) = 3;
  game->play.score = 1234;
  game->play.amoebaCount = -1;
  game->params.magicWallTime = 9;
  game->camera.offsetX = -6;
  game->keys.keyFire = 1;
  game->random(100);
  StateImage image{};
  TakeImage(*game, ViewScroll{20, 10}, image);
  auto other = std::make_unique<GameState>();
  const ViewScroll view = PutImage(image, *other);
  EXPECT_TRUE(other->grids == game->grids);
  EXPECT_TRUE(other->play == game->play);
  EXPECT_TRUE(other->params == game->params);
  EXPECT_TRUE(other->camera == game->camera);
  EXPECT_TRUE(other->keys == game->keys);
  EXPECT_EQ(other->random.State(), game->random.State());
  EXPECT_EQ(view, (ViewScroll{20, 10}));
}

TEST(StateImage, ADamagedDifferenceIsRefused) {
  StateImage image{};
  // a skip past the end, a run past the end, a run longer than its bytes, a count never ending
  const std::vector<std::vector<uint8_t>> bad = {
      {0xFF, 0x7F, 1, 0}, {0x00, 0xFF, 0x7F, 1}, {0x00, 0x05, 1, 2}, {0x80, 0x80, 0x80, 0x80, 0x80}};
  for (const auto& delta : bad) EXPECT_FALSE(ApplyDelta(delta.data(), delta.size(), image));
}

// Passes of a made-up play: one cell and the score change each pass.
void PlayPass(GameState& game, int pass) {
  game.grids.playfield(1 + pass % 40, 1 + pass % 22) = uint8_t(pass);
  game.play.score = pass;
}

TEST(RewindHistory, StepsBackThroughEveryPassAndDropsTheFuture) {
  auto game = std::make_unique<GameState>();
  RewindHistory history;
  history.Begin(*game, ViewScroll{});
  std::vector<StateImage> images(1);
  TakeImage(*game, ViewScroll{}, images[0]);
  for (int pass = 1; pass <= 50; ++pass) {
    PlayPass(*game, pass);
    history.Record(*game, ViewScroll{pass, 0});
    images.emplace_back();
    TakeImage(*game, ViewScroll{pass, 0}, images.back());
  }
  for (int pass = 50; pass > 20; --pass) {
    ASSERT_EQ(history.Current(), images[std::size_t(pass)]) << pass;
    ASSERT_TRUE(history.StepBack());
  }
  // going on from pass 20: the new pass 21 follows it and the old ones are gone
  PutImage(history.Current(), *game);
  PlayPass(*game, 99);
  history.Record(*game, ViewScroll{});
  EXPECT_EQ(history.Passes(), 21);
  EXPECT_EQ(history.Cursor(), 21);
  for (int pass = 20; pass >= 0; --pass) {
    ASSERT_TRUE(history.StepBack());
    ASSERT_EQ(history.Current(), images[std::size_t(pass)]) << pass;
  }
  EXPECT_FALSE(history.StepBack());
}

TEST(RewindHistory, KeepsWithinItsBoundByForgettingTheOldestPasses) {
  auto game = std::make_unique<GameState>();
  RewindHistory history(2000);
  history.Begin(*game, ViewScroll{});
  std::vector<StateImage> images;
  for (int pass = 1; pass <= 400; ++pass) {
    PlayPass(*game, pass);
    history.Record(*game, ViewScroll{});
    images.emplace_back();
    TakeImage(*game, ViewScroll{}, images.back());
  }
  EXPECT_GT(history.Forgotten(), 0);
  EXPECT_LE(history.BytesKept(), std::size_t{2000} + history.Passes() * sizeof(uint32_t) + 2 * kStateImageBytes);
  EXPECT_EQ(history.Forgotten() + history.Passes(), 400);
  // what is left still steps back exactly, to the oldest pass kept
  int steps = 0;
  while (history.StepBack()) ++steps;
  EXPECT_EQ(steps, history.Passes());
  EXPECT_EQ(history.Current(), images[std::size_t(history.Forgotten() - 1)]);
}

}  // namespace
}  // namespace quarrion
