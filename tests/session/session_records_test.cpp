// The records in a session without a window: runs of real play recorded and stored with how they
// ended, the new best in the strip, the hall of fame at a game over with its name asked once, the
// title's keys, replay files refused for another set, the store's notice shown once.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "app/records/player_name.h"
#include "app/records/replay_player.h"
#include "app/records/set_identity.h"
#include "app/session/records_port.h"
#include "app/session/session_records.h"
#include "app/texts/records_texts.h"
#include "core/game_phases.h"
#include "tests/session/session_fixture.h"

namespace quarrion::testing {
namespace {

// Stands in for the window's side of the records. Each call is kept in a vector or counted, so a
// test can check what the session asked to show and how many times.
class FakeRecordsPort : public RecordsPort {
 public:
  void ShowRecordsNotice(const std::string& text) override { notices_.push_back(text); }
  void ShowHallOfFame(const HallOfFameView& view) override { halls_.push_back(view); }
  void ShowCaveBrowser() override { ++browsers_; }
  void WatchReplay(const Replay& replay) override { replays_.push_back(replay); }

  // Kept in the order shown; the damaged-store test expects exactly one after 100 frames.
  std::vector<std::string> notices_;
  std::vector<HallOfFameView> halls_;
  int browsers_ = 0;
  std::vector<Replay> replays_;
};

// The stored keys that take a default level to its exit.
std::string SolutionOf(const std::string& name) {
  // Finds the line of solutions.txt that starts with the name and a space and returns the rest.
  // Because of the space, "A1" cannot match a line for "A10". The result is empty when the file or
  // line is missing, which callers assert against.
  std::ifstream file(std::string(QUARRION_TEST_DATA) + "/solutions.txt");
  std::string line;
  while (std::getline(file, line))
    if (line.rfind(name + " ", 0) == 0) return line.substr(name.size() + 1);
  return {};
}

InputState StateOf(char letter) {
  InputState state;
  // OR-ing 0x20 folds an ASCII capital to lower case, so 'R' and 'r' both press right. Any
  // lower-case letter also holds fire: 'r' is right with fire and 'R' right alone. 'F' is fire
  // alone, and '.' or any other character presses nothing.
  const char lower = char(letter | 0x20);
  state.up = lower == 'u';
  state.down = lower == 'd';
  state.left = lower == 'l';
  state.right = lower == 'r';
  state.button1 = letter == 'F' || (letter >= 'a' && letter <= 'z');
  return state;
}

// SetUp hands the fake port to the session after the base SetUp. Tests that make a new session
// with Make set the port again before looking at it.
class SessionRecordsTest : public SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    session_->SetRecordsPort(&records_);
  }
  SessionRecords& Records() { return *session_->Records(); }
  template <typename Reader>
  auto Read(Reader reader) {
    // Runs the callback on the record store through the writer and returns its result. Tests flush
    // the writer first so the runs they expect have been written.
    return Records().Writer().With(reader);
  }
  // The identity hash of the loaded caves: the key under which runs, bests and the hall of fame
  // are read.
  uint64_t Set() { return IdentityOfSet(Game().caves).hash; }
  // Feeds keys a pass at a time (the frame that runs a pass sees one state) until the run ends
  // or frames run out.
  void PlayKeys(const std::string& keys, int maxFrames = 20000) {
    // Each frame presses the key whose index is the number of passes done, so keys[i] stays held
    // for all of pass i, however many Run(14) steps it spans. Past the end of keys, '.' presses
    // nothing. The loop stops when the recorder ends the run or after maxFrames.
    for (int frame = 0; frame < maxFrames && Records().Recorder().Active(); ++frame) {
      const std::size_t pass = std::size_t(Records().Recorder().PassesDone());
      media_.input.Set(StateOf(pass < keys.size() ? keys[pass] : '.'));
      Run(14);
    }
    // Releases every key so no press carries over into later steps of the test.
    media_.input.Set(InputState{});
  }
  void UntilPlay() {
    // Waits at most 5000 steps for play with the player born; the assert fails the test if play is
    // never reached.
    for (int frames = 0; frames < 5000 && !(Game().play.phase == PhasePlay && Game().play.playerBorn); ++frames) Run(14);
    ASSERT_EQ(Game().play.phase, PhasePlay);
  }
  std::vector<RunRecord> RunsOf(int cave, int level) {
    const uint64_t set = Set();
    // Up to 50 stored runs of that cave and level in this set.
    return Read([&](RecordStore& store) { return store.RunsOfLevel(set, cave, level, 50); });
  }

  FakeRecordsPort records_;
};

TEST_F(SessionRecordsTest, AnExitIsStoredWithItsMovesAndReplaysToTheSameEndWithANewBestInTheStrip) {
  const std::string keys = SolutionOf("A1");
  ASSERT_FALSE(keys.empty());
  ASSERT_TRUE(session_->StartLevel(0, 0));
  ASSERT_TRUE(Records().Recorder().Active()) << "a real start begins a run";
  // The keys reach the exit, and the recorder ends the run there.
  PlayKeys(keys);
  ASSERT_FALSE(Records().Recorder().Active());
  Records().Writer().Flush();
  Run(14);  // the write's result reaches the strip at the next frame
  const std::vector<RunRecord> runs = RunsOf(0, 0);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].outcome, RunOutcome::Exit);
  EXPECT_GT(runs[0].score, 0);
  EXPECT_FALSE(runs[0].Assisted());
  EXPECT_EQ(session_->View().stripNotice, NewBestStripText(0));
  EXPECT_GT(session_->View().stripNoticeFrames, 0);

  // the stored run, as a replay, ends where the played one did: its clock ticks were kept
  const std::optional<Replay> replay = session_->ReplayOfStoredRun(runs[0].id);
  ASSERT_TRUE(replay.has_value());
  EXPECT_EQ(replay->moves.substr(0, 20), keys.substr(0, 20));
  // The copy gets only the caves and the cave-set state, so the replay runs apart from the live
  // game and cannot change it.
  GameState copy;
  copy.caves = Game().caves;
  copy.caveSet = Game().caveSet;
  ReplayEnd end;
  bool otherSet = false;
  // PlayReplay fills end and otherSet; it must succeed for a replay of the set just played.
  ASSERT_TRUE(PlayReplay(copy, *replay, end, otherSet));
  EXPECT_EQ(end.outcome, RunOutcome::Exit);
  EXPECT_EQ(end.score, runs[0].score);
  // The clock used by the replay matches the one stored with the run, which is why the same score
  // comes out.
  EXPECT_EQ(end.clockUsed, Read([&](RecordStore& s) { return s.Run(runs[0].id)->clockUsed; }));
}

TEST_F(SessionRecordsTest, RunsLeftByTheKeysAreAbandonedNeverExitsAndAnUnbornRunIsNotKept) {
  ASSERT_TRUE(session_->StartLevel(0, 0));
  UntilPlay();
  Run(500);
  session_->KeyDown(VkLetter('N'), false, false);  // the next cave, without reaching the exit
  EXPECT_FALSE(Records().Recorder().Active());
  UntilPlay();
  Run(300);
  // Escape in cave 1 ends that run as abandoned and starts cave 1 again as a new run.
  session_->KeyDown(VkEscape, false, false);  // the life given up: that cave again
  EXPECT_TRUE(Records().Recorder().Active()) << "the cave started again is a run of its own";
  session_->KeyDown(VkLetter('Q'), false, false);  // before the player is born: nothing kept
  Run(14);
  EXPECT_FALSE(Records().Recorder().Active());
  Records().Writer().Flush();
  const std::vector<RunRecord> first = RunsOf(0, 0);
  ASSERT_EQ(first.size(), 1u);
  EXPECT_EQ(first[0].outcome, RunOutcome::Abandoned) << "N skips the cave: no exit";
  // Only one run for cave 1: the restart quit before the player was born left nothing. The kept
  // run is the one ended by Escape, after some passes.
  const std::vector<RunRecord> second = RunsOf(1, 0);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(second[0].outcome, RunOutcome::Abandoned);
  EXPECT_GT(second[0].passes, 0);
  Run(14);
  EXPECT_EQ(session_->View().stripNoticeFrames, 0) << "no new best without an exit";
}

TEST_F(SessionRecordsTest, DemosAreNeverRecordedAndAHintMarksTheRunAssisted) {
  session_->PlayDemo();
  ASSERT_TRUE(Game().play.demoPlaying);
  Run(3000);
  EXPECT_FALSE(Records().Recorder().Active());
  session_->Stop();
  Run(100);
  ASSERT_TRUE(session_->StartLevel(0, 0));
  UntilPlay();
  Run(200);
  session_->HintGiven();
  session_->KeyDown(VkLetter('Q'), false, false);
  Run(14);
  Records().Writer().Flush();
  const uint64_t set = Set();
  // The demo's 3000 frames stored nothing, so the one run is the real one.
  EXPECT_EQ(Read([](RecordStore& s) { return s.RunCount(); }), 1) << "only the real run";
  // true asks for the bests of assisted runs; the hinted run counts there and not among the
  // unassisted.
  const LevelBests assisted = Read([&](RecordStore& s) { return s.Bests(set, 0, 0, true); });
  EXPECT_EQ(assisted.runs, 1);
  EXPECT_EQ(Read([&](RecordStore& s) { return s.Bests(set, 0, 0, false); }).runs, 0);
}

TEST_F(SessionRecordsTest, AGameOverEntersTheHallOfFameAndTheNameIsAskedOnceAndKept) {
  ASSERT_TRUE(session_->StartLevel(0, 0));
  PlayKeys(SolutionOf("A1"));
  // then every life given up in the next cave
  for (int lives = 0; lives < 10 && Game().play.phase != PhaseGameOver; ++lives) {
    UntilPlay();
    session_->KeyDown(VkEscape, false, false);
  }
  ASSERT_EQ(Game().play.phase, PhaseGameOver);
  Records().Writer().Flush();
  Run(14);
  ASSERT_EQ(records_.halls_.size(), 1u);
  const HallOfFameView& hall = records_.halls_[0];
  EXPECT_EQ(hall.place, 1);
  EXPECT_TRUE(hall.askName);
  EXPECT_EQ(hall.offeredName, DefaultPlayerName());
  ASSERT_EQ(hall.entries.size(), 1u);
  EXPECT_GT(hall.entries[0].score, 0);
  // Cave 0 was finished and cave 1 entered, so two caves were reached.
  EXPECT_EQ(hall.entries[0].cavesReached, 2);
  session_->SetPlayerName("Ada");
  const uint64_t set = Set();
  EXPECT_EQ(Read([&](RecordStore& s) { return s.HallOfFame(set); })[0].name, "Ada") << "the game takes the name";

  Make();  // the name is remembered by the next start, and F shows the table from the title
  session_->SetRecordsPort(&records_);
  // In the new session the F key on the title shows the table without a new place (place 0). No
  // name is asked, and the kept name is offered.
  session_->KeyDown(VkLetter('F'), false, false);
  ASSERT_EQ(records_.halls_.size(), 2u);
  EXPECT_EQ(records_.halls_[1].place, 0);
  EXPECT_FALSE(records_.halls_[1].askName);
  EXPECT_EQ(records_.halls_[1].offeredName, "Ada");
  // B from the title opens the cave browser once.
  session_->KeyDown(VkLetter('B'), false, false);
  EXPECT_EQ(records_.browsers_, 1);
}

TEST_F(SessionRecordsTest, AReplayOfAnotherSetIsRefusedAndOneOfThisSetIsHandedToTheViewer) {
  Replay replay;
  replay.set = IdentityOfSet(Game().caves);
  replay.moves = "....RRDD";
  const fs::path path = folder_ / "run.qrp";
  std::ofstream(path) << FormatReplay(replay);
  ASSERT_TRUE(session_->OpenReplay(path.string()).has_value());
  ASSERT_EQ(records_.replays_.size(), 1u);

  // Flipping the lowest bit of the hash makes the replay's set differ from the loaded one, while
  // the file stays well formed.
  replay.set.hash ^= 1;
  std::ofstream(path, std::ios::trunc) << FormatReplay(replay);
  // The refused open returns nothing and shows the other-set notice, and the viewer gets no new
  // replay.
  EXPECT_FALSE(session_->OpenReplay(path.string()).has_value());
  EXPECT_EQ(records_.replays_.size(), 1u) << "another set's replay is not played";
  ASSERT_FALSE(records_.notices_.empty());
  EXPECT_EQ(records_.notices_.back(), ReplayOtherSetText(0));
}

TEST_F(SessionRecordsTest, ADamagedStoreIsMovedAsideWithANoticeShownOnceAndPlayGoesOn) {
  // The session is destroyed first, so the store can be replaced before a new one opens it.
  session_.reset();
  const fs::path store = folder_ / "home/Quarrion/Records.sqlite";
  fs::create_directories(store.parent_path());
  // 4096 bytes of 'x' are not a valid store; the new session must move the file aside with a
  // ".damaged" suffix and start a new store.
  std::ofstream(store) << std::string(4096, 'x');
  Make();
  session_->SetRecordsPort(&records_);
  Run(100);
  ASSERT_EQ(records_.notices_.size(), 1u);
  EXPECT_NE(records_.notices_[0].find("Records.sqlite.damaged"), std::string::npos) << records_.notices_[0];
  EXPECT_TRUE(fs::exists(store.string() + ".damaged"));
  EXPECT_TRUE(Records().Writer().OnDisk()) << "a new store is started";
  // Play still starts after the store was replaced.
  ASSERT_TRUE(session_->StartLevel(0, 0));
}

TEST_F(SessionRecordsTest, AReplayFileNamedOnTheCommandLineIsOpenedInsteadOfTakenForACaveSet) {
  Replay replay;
  replay.set = IdentityOfSet(Game().caves);
  replay.moves = "....";
  const fs::path path = folder_ / "start.qrp";
  std::ofstream(path) << FormatReplay(replay);
  // The replay file is passed as a start argument, but the default cave set still opens. The
  // replay reaches the viewer after one step.
  Make({path.string()});
  session_->SetRecordsPort(&records_);
  EXPECT_TRUE(Game().caveSet.caveSetLoaded) << "the default set opens";
  Run(14);
  EXPECT_EQ(records_.replays_.size(), 1u);
}

}  // namespace
}  // namespace quarrion::testing
