// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/session/level_pars.h"
#include "core/cave_set_file.h"
#include "core/elements.h"
#include "tests/session/session_fixture.h"

namespace quarrion::testing {
namespace {

// Runs on the session fixture, whose folder holds a copy of the built Levels with the bundled set
// and its solutions file.
class LevelParsTest : public SessionTest {
 protected:
  std::string Solutions() const { return (folder_ / "Levels" / "Quarrion.solutions").string(); }
};

TEST_F(LevelParsTest, TheBundledSolutionsProveEveryLevelWithAParWithinItsTime) {
  ASSERT_TRUE(fs::exists(Solutions())) << "the solutions are built beside the bundled set";
  // Proves pars for the loaded caves from the first readable file in the list of paths.
  const std::vector<LevelPar> pars = ProvenPars(Game().caves, {Solutions()});
  EXPECT_EQ(pars.size(), 100u);
  for (const LevelPar& par : pars) {
    // The level's time is its cave-time property plus one. A proven par's clock must be above zero
    // and no more than that.
    const int time = Game().caves.PropertyAt(par.cave, par.level, PropCaveTime) + 1;
    EXPECT_GT(par.clock, 0);
    EXPECT_LE(par.clock, time) << "cave " << par.cave << " level " << par.level;
  }
  EXPECT_EQ(session_->Pars().size(), pars.size()) << "the session finds them beside the set in play";
}

TEST_F(LevelParsTest, ASolutionThatNoLongerReachesTheExitProvesNothing) {
  CaveSet& caves = Game().caves;
  // Every dirt cell of cave 0, level 0 becomes steel wall, so the stored moves no longer reach the
  // exit there.
  for (int x = 0; x < kMapWidth; ++x)
    for (int y = 0; y < kMapHeight; ++y)
      if (caves.Cell(0, 0, x, y) == Dirt) caves.Cell(0, 0, x, y) = SteelWall;  // the way is walled off
  const std::vector<LevelPar> pars = ProvenPars(caves, {Solutions()});
  EXPECT_EQ(ParOf(pars, 0, 0), nullptr);
  // Level 1 of the same cave is untouched and still proves its par.
  EXPECT_NE(ParOf(pars, 0, 1), nullptr);
}

TEST_F(LevelParsTest, AMissingOrBrokenFileGivesNoneAndTheNextPlaceIsTried) {
  const std::string broken = (folder_ / "broken.solutions").string();
  // A one-line text file that is not in the solutions format.
  std::ofstream(broken) << "not a solutions file\n";
  EXPECT_TRUE(ProvenPars(Game().caves, {broken}).empty());
  EXPECT_TRUE(ProvenPars(Game().caves, {(folder_ / "none").string()}).empty());
  // The broken file is passed over and the bundled file after it gives all 100 pars.
  EXPECT_EQ(ProvenPars(Game().caves, {broken, Solutions()}).size(), 100u);
  EXPECT_TRUE(ProvenPars(Game().caves, {folder_.string()}).empty()) << "a folder is no file";
}

TEST(SolutionPathsTest, BesideTheSetThenInTheBundledFolderUnderItsName) {
  EXPECT_EQ(SolutionPathsFor("/home/p/.local/share/Quarrion/Levels/Quarrion.qcv", "/usr/share/quarrion/Levels"),
            (std::vector<std::string>{"/home/p/.local/share/Quarrion/Levels/Quarrion.solutions",
                                      "/usr/share/quarrion/Levels/Quarrion.solutions"}));
  // When the set lies in the bundled folder, both places are the same path and it is listed once.
  EXPECT_EQ(SolutionPathsFor("/x/Levels/Mine.qcv", "/x/Levels"), (std::vector<std::string>{"/x/Levels/Mine.solutions"}));
  EXPECT_TRUE(SolutionPathsFor("", "/x/Levels").empty()) << "a new set has no file yet";
}

}  // namespace
}  // namespace quarrion::testing
