/*
 * Tests the sim tool's replay mode through ModeMain, with both output streams captured. A replay
 * of a small hand-built level must end as game mode ends on the same keys, and a recorded end that
 * differs gives status 1. A replay of another set, a bad file or bad arguments gives status 2,
 * with the reason on the error stream. SetUp writes the cave set to a temporary file and fills in
 * the replay with that set's identity, cave and level. Run writes the replay anew on each call, so
 * a change a test makes to replay_ takes effect.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "app/records/replay_file.h"
#include "app/records/set_identity.h"
#include "core/cave_set_file.h"
#include "core/elements.h"
#include "tools/sim/game_mode.h"
#include "tests/temp_path.h"

namespace quarrion::sim {
namespace {

class ReplayModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    caves_ = std::make_unique<CaveSet>();
    ResetCaves(*caves_);
    // cave B level 3: inbox, dirt, a diamond, the exit below the space after it
    caves_->Cell(1, 2, 1, 1) = InBox;
    caves_->Cell(1, 2, 3, 1) = Diamond;
    caves_->Cell(1, 2, 4, 1) = Space;
    caves_->Cell(1, 2, 4, 2) = OutBox;
    // One diamond is needed, the one at column 3, and the inbox delay is zero.
    caves_->PropertyAt(1, 2, PropDiamondsNeeded) = 1;
    caves_->PropertyAt(1, 2, PropInboxDelay) = 0;
    set_ = testing_support::UniqueTempPath("quarrion-replay-set", ".qcv");
    replayPath_ = testing_support::UniqueTempPath("quarrion-replay", ".qrp");
    ASSERT_TRUE(WriteCaveSetFile(set_, *caves_));
    replay_.set = IdentityOfSet(*caves_);
    replay_.cave = 1;
    replay_.level = 2;
    replay_.moves = "....RRRD.";  // the pass after the step into the exit finds the player there
  }
  void TearDown() override {
    std::filesystem::remove(set_);
    std::filesystem::remove(replayPath_);
  }

  int Run(std::vector<std::string> args) {
    std::ofstream(replayPath_) << FormatReplay(replay_);
    std::ostringstream out, err;
    const int status = ModeMain(args, out, err);
    out_ = out.str();
    err_ = err.str();
    return status;
  }
  int Replay() { return Run({set_, "--replay", replayPath_}); }

  std::unique_ptr<CaveSet> caves_;
  std::string set_, replayPath_, out_, err_;
  quarrion::Replay replay_;
};

// The same moves as game mode's own run: the same end, the time bonus counted.
TEST_F(ReplayModeTest, AReplayPlaysHeadlessToTheEndGameModeGives) {
  ASSERT_EQ(Replay(), 0) << err_;
  // rfind with position 0 is a starts-with test.
  ASSERT_EQ(out_.rfind("end exit passes 9 score ", 0), 0u) << out_;
  const std::string replayEnd = out_;
  ASSERT_EQ(Run({set_, "--mode", "game", "--cave", "1", "--level", "2", "--keys", replay_.moves}), 0);
  const std::string gameEnd = out_.substr(out_.rfind("end "));
  // The replay's end line, cut before " diamonds", must equal game mode's last end line without
  // its final character, the newline.
  EXPECT_EQ(replayEnd.substr(0, replayEnd.find(" diamonds")), gameEnd.substr(0, gameEnd.size() - 1));
}

TEST_F(ReplayModeTest, ARecordedEndIsCheckedAndADifferenceSaysSo) {
  replay_.outcome = RunOutcome::Exit;
  ASSERT_EQ(Replay(), 0);
  const std::string line = out_.substr(0, out_.find('\n'));
  // The score starts six characters after "score ". One more than the real score forces a
  // difference.
  replay_.score = std::stoi(line.substr(line.find("score ") + 6)) + 1;
  EXPECT_EQ(Replay(), 1);
  EXPECT_NE(out_.find("differs from the recorded end: exit score "), std::string::npos) << out_;
  replay_.moves = "....";
  replay_.score.reset();
  // Four idle moves never reach the exit, so the result differs from the recorded Exit outcome.
  // With the score reset, the difference comes from the outcome alone.
  EXPECT_EQ(Replay(), 1);
  EXPECT_EQ(out_.rfind("end abandoned passes 4 ", 0), 0u) << out_;
}

TEST_F(ReplayModeTest, AReplayOfAnotherSetIsNamedAndNotPlayed) {
  // Flipping one bit of the hash makes the identity name another set.
  replay_.set.hash ^= 1;
  EXPECT_EQ(Replay(), 2);
  EXPECT_EQ(out_, "");
  EXPECT_NE(err_.find("another cave set"), std::string::npos) << err_;
}

TEST_F(ReplayModeTest, ABadReplayFileOrArgumentsAreRefusedWithTheReason) {
  // The cave set file, given as the replay, is refused by its content.
  EXPECT_EQ(Run({set_, "--replay", set_}), 2);
  EXPECT_NE(err_.find("is not a Quarrion replay"), std::string::npos) << err_;
  EXPECT_EQ(Run({set_, "--replay", replayPath_, "--cave", "1"}), 2);
  EXPECT_NE(err_.find("--cave does not go with --replay"), std::string::npos) << err_;
  // --replay with no file after it is refused as well.
  EXPECT_EQ(Run({set_, "--replay"}), 2);
}

}  // namespace
}  // namespace quarrion::sim
