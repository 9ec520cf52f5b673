// The looks before the search claim only what is certain: every level of the default set can be
// solved, so none may be called impossible by them.
#include <gtest/gtest.h>

#include <memory>

#include "core/cave_set_file.h"
#include "solver/level_play.h"
#include "solver/proofs.h"
#include "solver/solution_file.h"

namespace quarrion {
namespace {

TEST(DefaultSetProofs, NoLevelIsCalledImpossibleBeforeTheSearch) {
  auto caves = std::make_unique<CaveSet>();
  ASSERT_TRUE(ReadCaveSetFile(QUARRION_DEFAULT_CAVES, *caves)) << "no cave set at " << QUARRION_DEFAULT_CAVES;
  for (int cave = 0; cave < kCaveCount; ++cave)
    for (int level = 0; level < kLevelCount; ++level) {
      LevelPlay play(*caves);
      play.Start(cave, level);
      ASSERT_TRUE(play.InPlay());
      // small caves keep a start position that is not their inbox: the reach is sought from the inbox
      EXPECT_TRUE(ExitWithinReach(play.Game())) << LevelName(cave, level);
      EXPECT_EQ(CheapImpossibility(play.Game()), ImpossibleReason::None) << LevelName(cave, level);
    }
}

}  // namespace
}  // namespace quarrion
