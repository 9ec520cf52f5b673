// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include "app/session/session_records.h"
#include "core/game_phases.h"
#include "tests/session/session_fixture.h"

namespace quarrion::testing {
namespace {

class SessionPlayTest : public SessionTest {
 protected:
  // Every picture's pixels, one after another.
  std::vector<uint32_t> Pixels() const {
    std::vector<uint32_t> all;
    for (const ImageItem& item : media_.images.Data().items)
      all.insert(all.end(), item.bitmap.pixels.begin(), item.bitmap.pixels.end());
    return all;
  }
  bool Press(int qtKey) { return session_->KeyPressed(qtKey, false, 0, false, false, false); }
  void Release(int qtKey) { session_->KeyReleased(qtKey, false); }
  // Holds the keys the polls read for a span of play.
  void Hold(const InputState& keys, int64_t ms) {
    media_.input.Set(keys);
    Run(ms);
    media_.input.Set({});
  }
};

// Walks right for 1.5 s and stands for 0.5 s. Holding Backspace for 3 s then rewinds, and a
// direction key goes on from the pass that is shown.
TEST_F(SessionPlayTest, HoldingTheRewindKeyTakesPlayBackAndADirectionGoesOnFromThere) {
  PlayUntilBorn();
  const PlayState start = Game().play;
  InputState right;
  right.right = true;
  Hold(right, 1500);
  Hold({}, 500);
  const int movedTo = Game().play.playerX;
  ASSERT_NE(movedTo, start.playerX) << "the player walked";
  // KeyPressed starts the rewind, and it runs through the frames of Run until KeyReleased.
  Press(qtkey::Backspace);
  Run(3000);
  Release(qtkey::Backspace);
  EXPECT_EQ(session_->RewindState().State(), Rewind::Mode::Paused);
  const PlayState shown = Game().play;
  EXPECT_NE(shown.playerX, movedTo) << "the world as it was";
  Run(1000);
  EXPECT_EQ(Game().play.playerX, shown.playerX) << "released: play stays where the rewind stopped";
  // The first direction press after the rewind leaves rewind mode, and the game continues from the
  // rewound pass.
  Press(qtkey::Right);
  EXPECT_FALSE(session_->RewindState().Active());
  EXPECT_EQ(Game().play.assistUsed, 1) << "the game is marked assisted";
  Run(14);
  ASSERT_NE(session_->Records(), nullptr);
  const RewindHistory& history = session_->RewindState().History();
  // Cursor plus Forgotten gives the absolute pass the rewind stopped at, so the recorder must have
  // dropped every pass recorded after it.
  EXPECT_EQ(session_->Records()->Recorder().PassesDone(), history.Cursor() + history.Forgotten())
      << "the run keeps the moves up to the pass it went on from, and no more";
  EXPECT_FALSE(session_->View().stripNotice.empty()) << "the strip says the game is assisted";
}

TEST_F(SessionPlayTest, QuickSaveAndLoadPutTheCaveBackAndTheMenuFollows) {
  PlayUntilBorn();
  EXPECT_FALSE(port_.Menu("GameMenu_QuickLoad").enabled);
  // F5 saves a quick copy, and only after that is the quick-load item enabled.
  Press(qtkey::F5);
  const int savedX = Game().play.playerX;
  EXPECT_TRUE(port_.Menu("GameMenu_QuickLoad").enabled);
  InputState right;
  right.right = true;
  Hold(right, 1500);
  ASSERT_NE(Game().play.playerX, savedX);
  // F9 puts the saved position back, and the load counts as help, like the rewind does.
  Press(qtkey::F9);
  EXPECT_EQ(Game().play.playerX, savedX);
  EXPECT_EQ(Game().play.assistUsed, 1);
}

TEST_F(SessionPlayTest, AMovedPauseKeyPausesAndIsKeptWhilePNoLongerPauses) {
  // Slot 0 of the pause action becomes X, and slots 1 and 2 are cleared, so no slot is left on P.
  ControlBindings bindings = session_->Settings().controls;
  ASSERT_TRUE(BindKey(bindings, PlayAction::Pause, 0, qtkey::Letter('X')).bound);
  ClearKey(bindings, PlayAction::Pause, 1);
  ClearKey(bindings, PlayAction::Pause, 2);
  session_->SetControls(bindings);
  EXPECT_EQ(port_.controls_, bindings) << "the window's input follows";
  PlayUntilBorn();
  Press('P');
  EXPECT_EQ(Game().play.phase, PhasePlay) << "P is no pause key any more";
  Press('X');
  EXPECT_EQ(Game().play.phase, PhasePause);
  // MayClose writes the settings, and Make starts the program again on the same folder to show the
  // bindings are read back.
  ASSERT_TRUE(session_->MayClose());
  Make();
  EXPECT_EQ(session_->Settings().controls, bindings);
  EXPECT_EQ(port_.controls_, bindings);
}

TEST_F(SessionPlayTest, APadsStartPausesAndItsRewindButtonRewindsWhileHeld) {
  PlayUntilBorn();
  Run(1000);
  EXPECT_TRUE(session_->PadCommands({PlayAction::Hint}, false)) << "the hint is the window's to ask";
  // A Rewind command starts rewinding at once, without waiting for a frame.
  session_->PadCommands({PlayAction::Rewind}, true);
  EXPECT_EQ(session_->RewindState().State(), Rewind::Mode::Rewinding);
  Run(200);
  // An empty command set ends the hold, and rewinding stops at the pass reached.
  session_->PadCommands({}, false);
  EXPECT_EQ(session_->RewindState().State(), Rewind::Mode::Paused);
  session_->PadCommands({PlayAction::Pause}, false);
  Run(14);
  EXPECT_FALSE(session_->RewindState().Active()) << "P goes on from the pass shown";
}

TEST_F(SessionPlayTest, VolumesReachTheMixerAndAreKept) {
  // The second volume, 130, is above the range, so the wave mixer receives 100.
  session_->SetVolumes(40, 130);
  EXPECT_EQ(media_.midi.Volume(), 40);
  EXPECT_EQ(media_.waves.Volume(), 100) << "clamped";
  session_->SetVolumes(40, 25);
  ASSERT_TRUE(session_->MayClose());
  // After MayClose the volumes 40 and 25 are kept, and the new start applies them to both mixers.
  Make();
  EXPECT_EQ(media_.midi.Volume(), 40);
  EXPECT_EQ(media_.waves.Volume(), 25);
}

TEST_F(SessionPlayTest, HighContrastRecoloursTheLoadedTilesAndTurningItOffBringsThemBack) {
  // The pixels of every loaded picture are compared before and after recolouring. Turning high
  // contrast off must give back exactly the pack's pixels.
  const std::vector<uint32_t> normal = Pixels();
  session_->ToggleHighContrast();
  EXPECT_TRUE(port_.Menu("OptionsMenu_HighContrast").checked);
  EXPECT_NE(Pixels(), normal);
  session_->ToggleHighContrast();
  EXPECT_EQ(Pixels(), normal) << "off: the pack's own colours again";
  session_->ToggleHighContrast();
  session_->Editor();  // the editor's pack is recoloured too
  // After Editor the loaded images include the editor's pack, so this snapshot is taken with
  // contrast on and the editor open.
  const std::vector<uint32_t> editorContrast = Pixels();
  session_->ToggleHighContrast();
  EXPECT_NE(Pixels(), editorContrast);
  session_->ToggleReducedFlashing();
  EXPECT_EQ(session_->View().reducedFlashing, 1);
  EXPECT_TRUE(port_.Menu("OptionsMenu_ReducedFlashing").checked);
}

}  // namespace
}  // namespace quarrion::testing
