/*
 * Tests GameShell, the sound and music layer between a GameState and headless media: the wave list
 * records each play and stop call in order, and the MIDI player reports whether it is playing and
 * its position. The shell works on the same GameState the test holds, so the tests set flags such
 * as amoebaSoundOn or inGame on game_ and read them back after each call. The fields are declared
 * in the order the shell needs them, since it is built from *game_ and view_.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/session/game_shell.h"
#include "app/media/headless_media.h"

namespace quarrion {
namespace {

using Call = RecordingSoundList::Call;

class GameShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Any existing file will do here. The test binary's own path lets Open succeed, so the music
    // counts as available.
    media_.midi.SetFileName("/proc/self/exe");
    ASSERT_TRUE(media_.midi.Open());
  }
  // Members are initialised in declaration order, so game_ and view_ must come before shell_,
  // which is built from both.
  std::unique_ptr<GameState> game_ = std::make_unique<GameState>();
  HeadlessMedia media_;
  Media view_ = media_.View();
  GameShell shell_{*game_, view_};
};

TEST_F(GameShellTest, MutedPlaysNothingButStopsStillReachTheSoundList) {
  // Sound 9 is played while muted and never reaches the list. Stop 13 still does.
  shell_.PlaySound(8);
  shell_.Shell().muted = 1;
  shell_.PlaySound(9);
  shell_.StopSound(13);
  const std::vector<Call> expected = {{"play", 8, 0}, {"stop", 13, 0}};
  EXPECT_EQ(media_.waves.Calls(), expected);
}

TEST_F(GameShellTest, StopLoopedSoundsClearsTheirFlags) {
  game_->play.amoebaSoundOn = 1;
  game_->play.magicWallSoundOn = 1;
  shell_.StopLoopedSounds();
  EXPECT_EQ(game_->play.amoebaSoundOn, 0);
  EXPECT_EQ(game_->play.magicWallSoundOn, 0);
  // Both flags are cleared, and three stop calls reach the list in this order.
  const std::vector<Call> expected = {{"stop", 13, 0}, {"stop", 20, 0}, {"stop", 16, 0}};
  EXPECT_EQ(media_.waves.Calls(), expected);
}

TEST_F(GameShellTest, RestartMusicPlaysFromTheStartUnlessMutedOrUnavailable) {
  media_.midi.Play();
  // The tune is 5000 ms in before the restart, which must set its position back to 0.
  media_.midi.Advance(5000);
  shell_.RestartMusic();
  EXPECT_TRUE(media_.midi.Playing());
  EXPECT_EQ(media_.midi.Position(), 0);
  shell_.StopMusic();
  EXPECT_FALSE(media_.midi.Playing());
  // With no music available, the restart plays nothing.
  shell_.Shell().musicAvailable = 0;
  shell_.RestartMusic();
  EXPECT_FALSE(media_.midi.Playing());
}

TEST_F(GameShellTest, UnmutingOnTheTitleRestartsTheTuneAndRearmsLoopedSounds) {
  shell_.ToggleMute();
  EXPECT_EQ(shell_.Shell().muted, 1);
  EXPECT_FALSE(media_.midi.Playing());
  game_->play.amoebaSoundOn = 1;
  shell_.ToggleMute();
  EXPECT_EQ(shell_.Shell().muted, 0);
  // Unmuting clears the looped sound flag, so the sound can be started again by the game.
  EXPECT_EQ(game_->play.amoebaSoundOn, 0);
  EXPECT_TRUE(media_.midi.Playing());
}

TEST_F(GameShellTest, UnmutingInAGameLeavesTheTuneOff) {
  shell_.ToggleMute();
  // In play rather than on the title, unmuting leaves the tune stopped.
  game_->play.inGame = InGamePlay;
  shell_.ToggleMute();
  EXPECT_FALSE(media_.midi.Playing());
}

}  // namespace
}  // namespace quarrion
