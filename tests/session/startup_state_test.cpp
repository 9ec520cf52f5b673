/*
 * Checks that ResetForStartup followed by DrawTileVariants gives the same start whatever happened
 * before. A fresh game is compared tile by tile with one whose generator, palette index and title
 * intro were changed first.
 */
#include "app/session/startup_state.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace quarrion {
namespace {

struct StartedRun {
  std::unique_ptr<GameState> game = std::make_unique<GameState>();
  ViewState view;
  EditorState editor;
  void Start() {
    ResetForStartup(*game, view, editor);
    DrawTileVariants(*game);
  }
};

// Every start shows the title the same way, whatever the generator went through before.
TEST(StartupState, EveryStartDrawsTheSameTilesFromTheSameGenerator) {
  StartedRun fresh;
  fresh.Start();
  StartedRun used;
  // A thousand draws move the generator far from its starting state, so equal results afterwards
  // show the start resets it.
  for (int i = 0; i < 1000; ++i) used.game->random(7);
  used.editor.paletteIndex = 3;
  used.game->play.titleIntro = 0;
  used.Start();
  // Counts how often each variant appears on the fresh map. Each of the four must appear more than
  // 100 times, so a map of one repeated variant would fail.
  std::array<int, 4> seen{};
  for (int y = 1; y <= kMapHeight; ++y)
    for (int x = 1; x <= kMapWidth; ++x) {
      const uint8_t variant = fresh.game->grids.tileVariant(x, y);
      ASSERT_LT(variant, 4);
      ++seen[variant];
      EXPECT_EQ(used.game->grids.tileVariant(x, y), variant) << x << "," << y;
    }
  for (const int count : seen) EXPECT_GT(count, 100) << "all four variants are drawn";
  // Equal generator states after such different histories mean ResetForStartup puts the generator
  // into one fixed state before the tiles are drawn.
  EXPECT_EQ(used.game->random.State(), fresh.game->random.State());
  EXPECT_EQ(used.editor.paletteIndex, kNoPalette);
  EXPECT_EQ(used.game->play.titleIntro, 1);
  EXPECT_EQ(used.game->play.idleCounter, kIdleClockTicks);
}

}  // namespace
}  // namespace quarrion
