// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <memory>

#include "app/records/record_store.h"
#include "app/records/set_identity.h"
#include "app/session/session_records.h"
#include "core/game_phases.h"
#include "tests/session/session_fixture.h"

namespace quarrion::testing {
namespace {

// Adds two helpers to the session fixture: one puts a finished run of cave A, level 1 in the
// record store, and one starts that cave and collects the ghost's column from the view on each
// frame.
class SessionGhostTest : public SessionTest {
 protected:
  // A best run of cave A, level 1 in the store: walking right from the inbox, then standing.
  void StoreBestRun() {
    ASSERT_NE(session_->Records(), nullptr);
    RunRecord run;
    // The run is filed under the identity hash of the caves loaded in the session, so it belongs
    // to the set that is played next.
    run.setId = IdentityOfSet(Game().caves).hash;
    run.outcome = RunOutcome::Exit;
    run.score = 50;
    // There are 30 idle passes, 12 passes walking right and 40 idle passes, 82 moves in all, so
    // `passes` becomes 82.
    run.moves = std::string(30, '.') + std::string(12, 'R') + std::string(40, '.');
    run.passes = int(run.moves.size());
    session_->Records()->Writer().With([&run](RecordStore& store) { return store.AddRun(run); });
  }
  // Starts cave A, level 1 and plays eight seconds with no key held, noting the ghost's cells.
  std::unique_ptr<GameState> PlayEightSeconds(std::vector<int>& ghostColumns) {
    // The first Space leaves the intro and the second starts the game, as in PlayUntilBorn, but
    // without waiting for the birth.
    session_->KeyDown(VkSpace, false, false);
    session_->KeyDown(VkSpace, false, false);
    // 8000 / 14 gives 571 frames of 14 ms each, about 7994 ms of play.
    for (int frame = 0; frame < 8000 / 14; ++frame) {
      Run(14);
      // A negative ghostX means no ghost is drawn, so only the frames that show one add a column.
      if (session_->View().ghostX >= 0) ghostColumns.push_back(session_->View().ghostX);
    }
    // The game is copied here so that its cells, play state and random state can be compared after
    // the session is made again.
    return std::make_unique<GameState>(Game());
  }
};

TEST_F(SessionGhostTest, TheGhostWalksTheBestRunBesideThePlayerAndTouchesNothingOfTheGame) {
  StoreBestRun();
  std::vector<int> withoutGhost;
  const std::unique_ptr<GameState> plain = PlayEightSeconds(withoutGhost);
  EXPECT_TRUE(withoutGhost.empty()) << "off by default";

  // The record store lives under XDG_DATA_HOME inside the test folder, so the best run stored
  // before this second start is still there.
  Make();
  session_->ToggleGhost();
  EXPECT_TRUE(port_.Menu("OptionsMenu_Ghost").checked);
  std::vector<int> columns;
  const std::unique_ptr<GameState> ghosted = PlayEightSeconds(columns);
  ASSERT_FALSE(columns.empty()) << "the ghost is shown once born";
  EXPECT_GT(columns.back(), columns.front()) << "it walks right as its run did";
  EXPECT_EQ(ghosted->grids, plain->grids) << "the game's cells are its own";
  EXPECT_EQ(ghosted->play, plain->play);
  EXPECT_EQ(ghosted->random.State(), plain->random.State()) << "and so are its random draws";
}

// StoreBestRun is never called here, so the store holds no run for the ghost to follow.
TEST_F(SessionGhostTest, NoBestRunNoGhost) {
  session_->ToggleGhost();
  std::vector<int> columns;
  PlayEightSeconds(columns);
  EXPECT_TRUE(columns.empty());
}

}  // namespace
}  // namespace quarrion::testing
