// The hint at once from a known route: on the route it is the route's rest with no search, a
// step off it a short search leads back onto it, and far from it the caller is told to search.
#include <gtest/gtest.h>

#include "solver/hint.h"
#include "solver/level_play.h"
#include "solver/route_check.h"
#include "solver/solver.h"
#include "tests/solver/solver_test_support.h"

namespace quarrion::test {
namespace {

std::unique_ptr<CaveSet> ThreeDiamonds() {
  return CaveSetOf({"I.....*.........",
                    ".====.======....",
                    "..*...*.....=...",
                    ".=====.===..=.X.",
                    "................"},
                   3);
}

struct Fixture {
  std::unique_ptr<CaveSet> caves = ThreeDiamonds();
  std::string route;
  KnownRoute known;
  Fixture() {
    SolveBudget budget;
    budget.memoryBytes = std::size_t{64} << 20;
    const SolveOutcome outcome = SolveLevel(*caves, 0, 0, budget);
    route = outcome.keys;
    known = RouteFromLevelStart(*caves, 0, 0, route);
  }
  // The level played from its start with these keys.
  LevelPlay After(const std::string& keys) const {
    LevelPlay play(*caves);
    play.Start(0, 0);
    for (char k : keys) play.Step(Keys(k));
    return play;
  }
};

bool Moves(char k) { return k != '.'; }

TEST(RouteHint, OnTheRouteTheAnswerIsItsRestWithoutASearch) {
  Fixture f;
  ASSERT_GT(f.route.size(), 20u);
  for (std::size_t at : {f.route.size() / 4, f.route.size() / 2, f.route.size() * 3 / 4}) {
    SCOPED_TRACE(at);
    const LevelPlay play = f.After(f.route.substr(0, at));
    const RouteHint hint = HintFromKnownRoute(play.Game(), f.known);
    ASSERT_TRUE(hint.found);
    EXPECT_GE(hint.joinedAt, long(at));
    EXPECT_EQ(hint.keys, f.route.substr(std::size_t(hint.joinedAt)));
    EXPECT_EQ(hint.detour, 0);
    // the route's replay and the check of its rest at every phase: no search
    EXPECT_LE(hint.passesSimulated, long(f.route.size() * (RoutePhases().size() + 1)));
    EXPECT_TRUE(CheckRouteFrom(play.Game(), hint.keys).survives);
  }
}

TEST(RouteHint, WaitingOnTheRouteStillJoinsIt) {
  // the clock has gone on, the cave has not: the same place on the route
  Fixture f;
  const std::size_t at = f.route.size() / 2;
  const LevelPlay play = f.After(f.route.substr(0, at) + "....");
  const RouteHint hint = HintFromKnownRoute(play.Game(), f.known);
  ASSERT_TRUE(hint.found);
  EXPECT_EQ(hint.detour, 0);
  EXPECT_TRUE(CheckRouteFrom(play.Game(), hint.keys).survives);
}

TEST(RouteHint, AStepOffTheRouteIsLedBackOntoIt) {
  Fixture f;
  int led = 0;
  for (std::size_t at = f.route.size() / 3; at < f.route.size() * 2 / 3; ++at) {
    if (!Moves(f.route[at])) continue;
    // a step somewhere else than the route goes, then a pause
    for (char aside : std::string("UDLR")) {
      if (aside == f.route[at]) continue;
      LevelPlay play = f.After(f.route.substr(0, at) + aside + "..");
      if (!play.InPlay() || play.PlayerLost()) continue;
      const RouteHint hint = HintFromKnownRoute(play.Game(), f.known);
      if (!hint.found) continue;
      EXPECT_TRUE(CheckRouteFrom(play.Game(), hint.keys).survives) << at << aside;
      EXPECT_LE(hint.passesSimulated, kJoinSearchPasses + long(f.route.size() * 8 * RoutePhases().size()));
      if (hint.joinedAt >= 0 && hint.detour > 0) ++led;
    }
  }
  EXPECT_GT(led, 0) << "some step aside is answered by a way back onto the route";
}

TEST(RouteHint, FarFromTheRouteItSaysSoAndTheSearchAnswers) {
  Fixture f;
  // down the left side, away from where the route goes first
  const LevelPlay play = f.After(std::string(12, '.') + "DDDD");
  ASSERT_TRUE(play.InPlay());
  const RouteHint hint = HintFromKnownRoute(play.Game(), f.known, 20);
  EXPECT_FALSE(hint.found);
  EXPECT_TRUE(hint.keys.empty());
  Solver solver;
  SolveBudget budget;
  budget.memoryBytes = std::size_t{64} << 20;
  solver.StartFrom(play.Game(), budget);
  const SolveOutcome outcome = solver.Wait();
  ASSERT_EQ(outcome.status, SolveStatus::Solved);
  EXPECT_TRUE(CheckRouteFrom(play.Game(), outcome.keys).survives);
}

TEST(RouteHint, NoRouteOrARouteThatNoLongerFitsIsNoAnswer) {
  Fixture f;
  const LevelPlay play = f.After(f.route.substr(0, f.route.size() / 2));
  EXPECT_FALSE(HintFromKnownRoute(play.Game(), KnownRoute{}).found);
  // a route cut short of the exit: its rest gets nowhere, and a short search finds no way in
  KnownRoute cut = f.known;
  cut.keys = f.route.substr(0, f.route.size() - 3);
  const RouteHint hint = HintFromKnownRoute(play.Game(), cut, 20);
  EXPECT_FALSE(hint.found);
}

}  // namespace
}  // namespace quarrion::test
