/*
 * Checks the queries that a RecordStore answers over recorded runs and games, using a fresh
 * in-memory store for each test. The queries are per-level bests, the list of bests for a set,
 * whether a new run set a best, the hall of fame and the stored player name. ARun and Game fill
 * only the fields these queries read, and ARun counts passes as the length of the move string. A
 * last test checks the order in which PlayerNameFrom falls back from one source to the next.
 */
#include <gtest/gtest.h>

#include "app/records/player_name.h"
#include "app/records/record_store.h"

namespace quarrion {
namespace {

// Two set ids; the runs of one never count towards the other's bests or hall.
constexpr uint64_t kSet = 0x1234;
constexpr uint64_t kEditedSet = 0x5678;

RunRecord ARun(int cave, int level, RunOutcome outcome, int32_t score, int clock, const std::string& moves,
              bool hint = false) {
  RunRecord run;
  run.setId = kSet;
  run.cave = cave;
  run.level = level;
  run.outcome = outcome;
  run.score = score;
  run.clockUsed = clock;
  run.moves = moves;
  run.passes = int(moves.size());
  run.hint = hint;
  return run;
}

class RecordQueriesTest : public ::testing::Test {
 protected:
  // gtest builds a new fixture object for each test, so no store is shared between tests.
  std::unique_ptr<RecordStore> store_ = RecordStore::InMemory();
};

// Each best comes from its own run; deaths and abandoned runs count as tries but set no best.
TEST_F(RecordQueriesTest, BestsComeFromRunsThatReachedTheExitEachFromItsOwnRun) {
  store_->AddRun(ARun(4, 1, RunOutcome::Exit, 150, 60, "RRRRRRRR..."));
  store_->AddRun(ARun(4, 1, RunOutcome::Exit, 90, 35, "RR.R.R.R.RR"));
  store_->AddRun(ARun(4, 1, RunOutcome::Exit, 120, 50, "RRRR"));
  store_->AddRun(ARun(4, 1, RunOutcome::Dead, 999, 1, "R"));
  store_->AddRun(ARun(4, 1, RunOutcome::Abandoned, 500, 2, ""));
  const LevelBests bests = store_->Bests(kSet, 4, 1, false);
  // Five runs with three exits. The score of 150 comes from the first run, the clock of 35 from
  // the second and the move count of 4 from the third. The Dead run's score of 999 and clock of 1
  // are ignored.
  EXPECT_EQ(bests.runs, 5);
  EXPECT_EQ(bests.exits, 3);
  EXPECT_EQ(bests.bestScore, 150);
  EXPECT_EQ(bests.leastClock, 35);
  EXPECT_EQ(bests.fewestMoves, 4);
  // A level with no runs gives zero counts rather than an error.
  EXPECT_EQ(store_->Bests(kSet, 4, 2, false).runs, 0);
}

TEST_F(RecordQueriesTest, AssistedRunsAndEditedSetsKeepBestsApart) {
  store_->AddRun(ARun(0, 0, RunOutcome::Exit, 100, 50, "RRRRR"));
  store_->AddRun(ARun(0, 0, RunOutcome::Exit, 300, 20, "RR", /*hint=*/true));
  RunRecord rewound = ARun(0, 0, RunOutcome::Exit, 200, 30, "RRR");
  rewound.rewind = true;
  store_->AddRun(rewound);
  RunRecord edited = ARun(0, 0, RunOutcome::Exit, 900, 1, "R");
  edited.setId = kEditedSet;
  store_->AddRun(edited);
  // Only the first run is unassisted, because a hint and a rewind each make a run assisted. The
  // assisted class therefore holds two exits, with a best score of 300 and a fewest-moves count of
  // 2.
  const LevelBests own = store_->Bests(kSet, 0, 0, false);
  EXPECT_EQ(own.bestScore, 100);
  EXPECT_EQ(own.leastClock, 50);
  const LevelBests assisted = store_->Bests(kSet, 0, 0, true);
  EXPECT_EQ(assisted.exits, 2);
  EXPECT_EQ(assisted.bestScore, 300);
  EXPECT_EQ(assisted.fewestMoves, 2);
  EXPECT_EQ(store_->Bests(kEditedSet, 0, 0, false).bestScore, 900);
}

TEST_F(RecordQueriesTest, TheSetsBestsListEveryPlayedLevelAndClassOnce) {
  for (int cave = 0; cave < 20; ++cave)
    for (int level = 0; level < 5; level += 2) store_->AddRun(ARun(cave, level, RunOutcome::Exit, cave * 10 + level, 9, "R"));
  store_->AddRun(ARun(3, 2, RunOutcome::Exit, 1, 1, "R", true));
  store_->AddRun(ARun(3, 2, RunOutcome::Dead, 0, 1, "R"));
  const std::vector<LevelBests> all = store_->BestsOfSet(kSet);
  // 20 caves × levels 0, 2 and 4 give 60 unassisted entries. The hinted exit at cave 3, level 2
  // adds a single assisted entry, for 61. The dead run adds no entry but counts as a run.
  ASSERT_EQ(all.size(), 61u);
  for (const LevelBests& bests : all) {
    if (bests.assisted) continue;
    // The score cave*10 + level is unique to each level, so an entry mixed up with another would
    // show here.
    EXPECT_EQ(bests.bestScore, bests.cave * 10 + bests.level);
    EXPECT_EQ(bests.runs, bests.cave == 3 && bests.level == 2 ? 2 : 1);
  }
  EXPECT_TRUE(store_->BestsOfSet(kEditedSet).empty());
}

TEST_F(RecordQueriesTest, ANewBestIsToldAgainstTheRunsBeforeItInItsClass) {
  const int64_t first = store_->AddRun(ARun(2, 3, RunOutcome::Exit, 100, 40, "RRRR"));
  // first is set by the first exit of a level within its class.
  EXPECT_TRUE(store_->NewBestOf(first).first);
  const int64_t worse = store_->AddRun(ARun(2, 3, RunOutcome::Exit, 90, 45, "RRRRR"));
  EXPECT_FALSE(store_->NewBestOf(worse).Any());
  const int64_t faster = store_->AddRun(ARun(2, 3, RunOutcome::Exit, 100, 39, "RRRRR"));
  const NewBest better = store_->NewBestOf(faster);
  EXPECT_FALSE(better.first);
  EXPECT_FALSE(better.score);  // equal is no new best
  // A clock of 39 beats 40, but 5 moves do not beat 4.
  EXPECT_TRUE(better.clock);
  EXPECT_FALSE(better.moves);
  const int64_t died = store_->AddRun(ARun(2, 3, RunOutcome::Dead, 500, 1, "R"));
  EXPECT_FALSE(store_->NewBestOf(died).Any());
  // the first assisted exit is a first of its own class, whatever the unassisted runs did
  const int64_t assisted = store_->AddRun(ARun(2, 3, RunOutcome::Exit, 10, 90, "RRRRRRRR", true));
  EXPECT_TRUE(store_->NewBestOf(assisted).first);
  // An id with no run behind it reports no best.
  EXPECT_FALSE(store_->NewBestOf(12345).Any());
}

GameRecord Game(int32_t score, const std::string& name, bool assisted = false, uint64_t set = kSet) {
  GameRecord game;
  game.setId = set;
  game.score = score;
  // cavesReached and playedAt are derived from the score, so the 1200 game has 12 caves and a time
  // of 1700001200.
  game.cavesReached = score / 100;
  game.playedAt = 1700000000 + score;
  game.name = name;
  game.assisted = assisted;
  return game;
}

TEST_F(RecordQueriesTest, TheHallOfFameHoldsTheTenBestUnassistedGamesOfTheSet) {
  // AddGame gives the game's 1-based place in the hall, and 0 when it does not enter. Each rising
  // score here takes first place.
  for (int i = 1; i <= 12; ++i) EXPECT_EQ(store_->AddGame(Game(i * 100, "p" + std::to_string(i))), 1);
  EXPECT_EQ(store_->AddGame(Game(50, "low")), 0);             // below the ten
  EXPECT_EQ(store_->AddGame(Game(5000, "helped", true)), 0);  // assisted: never in it
  // Another set keeps its own hall, so this game is first there.
  EXPECT_EQ(store_->AddGame(Game(9999, "other", false, kEditedSet)), 1);
  // The hall holds 1200, 1100 and 1000 ahead of the tie, which ranks below the equal score already
  // there.
  EXPECT_EQ(store_->AddGame(Game(1000, "tie")), 4);  // after the earlier 1000
  const std::vector<GameRecord> hall = store_->HallOfFame(kSet);
  ASSERT_EQ(hall.size(), 10u);
  EXPECT_EQ(hall[0].name, "p12");
  EXPECT_EQ(hall[0].cavesReached, 12);
  EXPECT_EQ(hall[0].playedAt, 1700001200);
  EXPECT_EQ(hall[2].name, "p10");
  EXPECT_EQ(hall[3].name, "tie");
  // After 14 unassisted games for kSet, only ten are kept, in non-increasing score order.
  for (std::size_t i = 1; i < hall.size(); ++i) EXPECT_GE(hall[i - 1].score, hall[i].score);
}

TEST_F(RecordQueriesTest, ThePlayersNameIsRememberedAndReplaced) {
  EXPECT_EQ(store_->PlayerName(), "");
  // A non-ASCII name stored as UTF-8.
  EXPECT_TRUE(store_->SetPlayerName("Zoë"));
  EXPECT_TRUE(store_->SetPlayerName("Zoë K."));
  EXPECT_EQ(store_->PlayerName(), "Zoë K.");
}

TEST(PlayerName, TheFullNameComesFirstThenTheLoginThenUser) {
  // The first comma-separated field of the full name is used. ",,," has an empty first field, so
  // the login is used instead. A null or empty login falls through to the user, and with nothing
  // at all the result is "Player".
  EXPECT_EQ(PlayerNameFrom("Ada Lovelace,Room 4,555", "ada", "x"), "Ada Lovelace");
  EXPECT_EQ(PlayerNameFrom(",,,", "ada", "x"), "ada");
  EXPECT_EQ(PlayerNameFrom(nullptr, "", "anna"), "anna");
  EXPECT_EQ(PlayerNameFrom(nullptr, nullptr, nullptr), "Player");
  EXPECT_FALSE(DefaultPlayerName().empty());
}

}  // namespace
}  // namespace quarrion
