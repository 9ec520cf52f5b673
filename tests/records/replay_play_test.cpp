#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>
#include <vector>

#include "app/records/record_store.h"
#include "app/records/replay_file.h"
#include "app/records/replay_player.h"
#include "core/cave_set_file.h"
#include "core/elements.h"
#include "tests/records/window_like_play.h"
#include "solver/solution_file.h"

namespace quarrion {
namespace {

using testing_support::PlayLikeTheWindow;
using testing_support::WindowLikePlay;

std::unique_ptr<GameState> DefaultGame() {
  auto game = std::make_unique<GameState>();
  const CaveSetReadResult read = ReadCaveSetFile(QUARRION_DEFAULT_CAVES, game->caves);
  EXPECT_TRUE(bool(read)) << QUARRION_DEFAULT_CAVES << ": " << FileErrorText(read.error);
  return game;
}

Solutions DefaultSolutions() {
  Solutions solutions;
  std::vector<std::string> errors;
  EXPECT_TRUE(ReadSolutions(std::string(QUARRION_TEST_DATA) + "/solutions.txt", solutions, errors));
  return solutions;
}

// The run as the store gives it back, written as a file and read again, then played headless.
ReplayEnd ReplayThroughStoreAndFile(const RunRecord& run, RecordStore& store) {
  const int64_t id = store.AddRun(run);
  EXPECT_NE(id, 0);
  const std::optional<RunRecord> stored = store.Run(id);
  EXPECT_TRUE(stored.has_value());
  ReplayError error;
  const std::optional<Replay> replay = ParseReplay(FormatReplay(ReplayOfRun(*stored)), error);
  EXPECT_TRUE(replay.has_value()) << int(error.kind) << " line " << error.line;
  std::unique_ptr<GameState> game = DefaultGame();
  ReplayEnd end;
  bool otherSet = true;
  EXPECT_TRUE(PlayReplay(*game, *replay, end, otherSet));
  EXPECT_FALSE(otherSet);
  return end;
}

void ExpectSameEnd(const RunRecord& run, const ReplayEnd& end, const std::string& what) {
  EXPECT_EQ(OutcomeWord(end.outcome), std::string(OutcomeWord(run.outcome))) << what;
  EXPECT_EQ(end.score, run.score) << what;
  EXPECT_EQ(end.passes, run.passes) << what;
  EXPECT_EQ(end.diamonds, run.diamonds) << what;
  EXPECT_EQ(end.clockUsed, run.clockUsed) << what;
}

// Every level of the default set played with its stored route, the clock on late frames and a
// pause: the replay of the recorded run ends exactly where the run did, score and clock included.
TEST(ReplayPlay, EveryDefaultLevelRecordedOnLateFramesReplaysToTheSameEnd) {
  const Solutions solutions = DefaultSolutions();
  std::unique_ptr<RecordStore> store = RecordStore::InMemory();
  int exits = 0;
  int differsWithoutClock = 0;
  for (int cave = 0; cave < kCaveCount; ++cave) {
    for (int level = 0; level < kLevelCount; ++level) {
      std::unique_ptr<GameState> game = DefaultGame();
      WindowLikePlay how;
      how.seed = unsigned(cave * 5 + level + 1);
      how.pauseAtFrame = 400;
      how.pauseFrames = 150;
      const RunRecord run = PlayLikeTheWindow(*game, cave, level, solutions[cave][level], how);
      const std::string name = LevelName(cave, level);
      ExpectSameEnd(run, ReplayThroughStoreAndFile(run, *store), name);
      exits += run.outcome == RunOutcome::Exit;
      // the same moves on a clock simulated at the speed end elsewhere: why the ticks are kept
      Replay simulated = ReplayOfRun(run);
      simulated.hasClock = false;
      std::unique_ptr<GameState> again = DefaultGame();
      ReplayEnd end;
      bool otherSet = false;
      ASSERT_TRUE(PlayReplay(*again, simulated, end, otherSet)) << name;
      differsWithoutClock += end.clockUsed != run.clockUsed || end.score != run.score;
    }
  }
  EXPECT_GT(exits, 50);  // late frames cost a route some time, but most still reach the exit
  EXPECT_GT(differsWithoutClock, 0);
}

// Random keys die, time out or are left: each end is replayed as it was, moves that ran out included.
TEST(ReplayPlay, RandomRunsReplayToTheirEnds) {
  std::mt19937 random(7);
  const std::string letters = ".UDLRudlrF";
  int deaths = 0;
  std::unique_ptr<RecordStore> store = RecordStore::InMemory();
  for (int trial = 0; trial < 24; ++trial) {
    std::string keys(std::size_t(200 + trial * 40), '.');
    for (char& key : keys) key = letters[random() % letters.size()];
    std::unique_ptr<GameState> game = DefaultGame();
    WindowLikePlay how;
    how.seed = unsigned(trial);
    how.lateMs = 12;
    const RunRecord run = PlayLikeTheWindow(*game, trial % kCaveCount, trial % kLevelCount, keys, how);
    ExpectSameEnd(run, ReplayThroughStoreAndFile(run, *store), "trial " + std::to_string(trial));
    deaths += run.outcome == RunOutcome::Dead;
  }
  EXPECT_GT(deaths, 0);
}

TEST(ReplayPlay, AReplayOfAnEditedSetIsNotPlayed) {
  std::unique_ptr<GameState> game = DefaultGame();
  const RunRecord run = PlayLikeTheWindow(*game, 0, 0, "....RRRR", WindowLikePlay{});
  std::unique_ptr<GameState> edited = DefaultGame();
  edited->caves.Cell(0, 0, 5, 5) = edited->caves.Cell(0, 0, 5, 5) == Dirt ? uint8_t{Space} : uint8_t{Dirt};
  const CaveSet before = edited->caves;
  ReplayEnd end;
  bool otherSet = false;
  EXPECT_FALSE(PlayReplay(*edited, ReplayOfRun(run), end, otherSet));
  EXPECT_TRUE(otherSet);
  EXPECT_EQ(edited->caves.bytes, before.bytes);
  EXPECT_EQ(edited->play.inGame, InGameTitle);  // nothing was started
}

// The viewer's controls: a step runs one pass, a restart begins the same run again.
TEST(ReplayPlay, StepAndRestartFollowTheSameRun) {
  const Solutions solutions = DefaultSolutions();
  std::unique_ptr<GameState> recorded = DefaultGame();
  const RunRecord run = PlayLikeTheWindow(*recorded, 2, 1, solutions[2][1], WindowLikePlay{});
  std::unique_ptr<GameState> game = DefaultGame();
  ShellHooks silent;
  ReplayPlayer player(*game, ReplayOfRun(run), silent);
  while (player.PassesDone() < 30) player.StepPass();
  EXPECT_EQ(player.PassesDone(), 30);
  const auto atThirty = game->grids.playfield;
  player.Restart();
  EXPECT_EQ(player.PassesDone(), 0);
  while (player.PassesDone() < 30) player.StepPass();
  EXPECT_EQ(game->grids.playfield.cells, atThirty.cells);
  const std::optional<ReplayEnd> end = player.PlayToEnd(1000000);
  ASSERT_TRUE(end.has_value());
  ExpectSameEnd(run, *end, "C2");
}

TEST(RunRecorder, ARewindDropsTheLaterMovesAndTicksAndMarksTheRun) {
  const Solutions solutions = DefaultSolutions();
  std::unique_ptr<GameState> game = DefaultGame();
  RunRecorder recorder;
  testing_support::WindowLikeShell shell(*game, solutions[0][0], recorder);
  game->play.caveNo = 0;
  Start(*game, shell);
  recorder.Begin(*game, IdentityOfSet(game->caves), 14, 0);
  SimTime time(14);
  while (recorder.PassesDone() < 120) {
    recorder.OnClockTick(*game);  // a tick before every frame: many count
    time.Tick(*game, shell);
  }
  ASSERT_GT(recorder.Current().clockTicks.size(), 40u);
  recorder.RewoundTo(60);
  const RunRecord& run = recorder.Current();
  EXPECT_TRUE(run.rewind);
  EXPECT_EQ(run.moves, solutions[0][0].substr(0, 60));
  EXPECT_LT(run.clockTicks.back(), 60 * kTicksPerPass);
  EXPECT_GT(run.clockTicks.size(), 10u);
}

}  // namespace
}  // namespace quarrion
