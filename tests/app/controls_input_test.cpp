// SPDX-License-Identifier: GPL-3.0-or-later
// The player's bindings in play: keys and a virtual pad reach the key flags the scan reads, a
// moved command key reaches the key map as the key it replaced, and the defaults play as before.
#include <gtest/gtest.h>

#include <SDL.h>

#include <Qt>

#include "app/session/control_routing.h"
#include "app/platform/qt_media.h"
#include "core/game_state.h"
#include "tests/app/virtual_pad.h"
#include "view/key_commands.h"
#include "view/poll_input.h"

namespace quarrion {
namespace {

class ControlsInputTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER), 0) << SDL_GetError(); }
  void TearDown() override { SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER); }

  // One poll of the play controls into fresh key flags, as the scan does it.
  KeyFlags Flags(QtInput& input) {
    SDL_Delay(2);  // the pads are read again only in a new millisecond
    // The flags are cleared before each poll, so what the test reads comes from this poll alone
    // and not from one before it.
    game_->keys = KeyFlags{};
    PollInput(*game_, input);
    return game_->keys;
  }

  std::unique_ptr<GameState> game_ = std::make_unique<GameState>();
};

TEST_F(ControlsInputTest, DefaultKeysSteerAndFireAsTheyAlwaysDid) {
  QtInput input;
  // Each case gives a Qt key, whether it came from the keypad, and the KeyFlags member it must
  // raise. For example, the keypad's 8 steers up, while the main row's 8 is checked below not to.
  const struct {
    int key;
    bool keypad;
    uint8_t KeyFlags::*flag;
  } cases[] = {{Qt::Key_K, false, &KeyFlags::keyUp},       {Qt::Key_Up, true, &KeyFlags::keyUp},
               {Qt::Key_8, true, &KeyFlags::keyUp},        {Qt::Key_J, false, &KeyFlags::keyDown},
               {Qt::Key_4, true, &KeyFlags::keyLeft},      {Qt::Key_L, false, &KeyFlags::keyRight},
               {Qt::Key_Z, false, &KeyFlags::keyFire},     {Qt::Key_Space, false, &KeyFlags::keyFire},
               {Qt::Key_Control, false, &KeyFlags::keyFire}};
  // Each key is pressed and then released, so a flag that stays set after the release fails the
  // second check.
  for (const auto& c : cases) {
    input.KeyEvent(c.key, true, c.keypad);
    EXPECT_EQ(Flags(input).*c.flag, 1) << c.key;
    input.KeyEvent(c.key, false, c.keypad);
    EXPECT_EQ(Flags(input).*c.flag, 0) << c.key;
  }
  // The main row's 8 and P stay held together, so a single poll shows that neither raises up or
  // fire.
  input.KeyEvent(Qt::Key_8, true, false);
  input.KeyEvent(Qt::Key_P, true);
  const KeyFlags none = Flags(input);
  EXPECT_FALSE(none.keyUp || none.keyFire) << "the main row's 8 and P do not steer";
  // Z let go while Ctrl is still held: fire stays, as when Ctrl was read on its own
  input.KeyEvent(Qt::Key_Z, true);
  input.KeyEvent(Qt::Key_Control, true);
  input.KeyEvent(Qt::Key_Z, false);
  EXPECT_EQ(Flags(input).keyFire, 1);
}

TEST_F(ControlsInputTest, ChangedBindingsSteerFromKeyAndPadAndTheOldOnesNoLonger) {
  QtInput input;
  ControlBindings b = DefaultControls();
  ASSERT_TRUE(BindKey(b, PlayAction::Up, 0, 'W').bound);
  ASSERT_TRUE(BindPadButton(b, PlayAction::Fire, PadButton::North).bound);
  // K is held before the new bindings arrive. This shows that SetControls drops keys held under
  // the old bindings, and the press that follows shows that K no longer steers at all.
  input.KeyEvent(Qt::Key_K, true);
  input.SetControls(b);
  EXPECT_EQ(Flags(input).keyUp, 0) << "a key held under the old bindings is let go";
  input.KeyEvent(Qt::Key_K, true);
  EXPECT_EQ(Flags(input).keyUp, 0);
  input.KeyEvent(Qt::Key_W, true);
  EXPECT_EQ(Flags(input).keyUp, 1);
  input.KeyEvent(Qt::Key_W, false);

  // The virtual pad's A is the south button and Y the north one. After the rebinding only north
  // fires, while the d-pad still steers as before.
  VirtualPad pad = VirtualPad::Controller();
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  pad.Button(SDL_CONTROLLER_BUTTON_A, true);
  EXPECT_EQ(Flags(input).keyFire, 0) << "south no longer fires";
  pad.Button(SDL_CONTROLLER_BUTTON_Y, true);
  EXPECT_EQ(Flags(input).keyFire, 1) << "north does";
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
  EXPECT_EQ(Flags(input).keyLeft, 1);
  // A negative Y value pushes the left stick up. In the same poll the d-pad's left is let go, and
  // keyUp must still come from the stick.
  pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  pad.Button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
  EXPECT_EQ(Flags(input).keyUp, 1) << "the stick steers whatever the bindings";
}

TEST_F(ControlsInputTest, PadCommandButtonsGiveEachPressOnce) {
  QtInput input;
  // Every take is preceded by a delay, because the pads are read again only in a new millisecond.
  // Without it a take could see the state of the previous poll.
  VirtualPad pad = VirtualPad::Controller();
  ASSERT_TRUE(pad.Plugged()) << SDL_GetError();
  SDL_Delay(2);
  EXPECT_TRUE(input.TakePadCommands().empty());
  pad.Button(SDL_CONTROLLER_BUTTON_START, true);
  SDL_Delay(2);
  EXPECT_EQ(input.TakePadCommands(), std::vector<PlayAction>{PlayAction::Pause});
  SDL_Delay(2);
  // START is still held here, so no second Pause comes. A command is given once for each press,
  // not for each poll.
  EXPECT_TRUE(input.TakePadCommands().empty()) << "held is not pressed again";
  pad.Button(SDL_CONTROLLER_BUTTON_START, false);
  // Back and the left shoulder go down before the same take, and they come out as Restart and then
  // Rewind, in that order.
  pad.Button(SDL_CONTROLLER_BUTTON_BACK, true);
  pad.Button(SDL_CONTROLLER_BUTTON_LEFTSHOULDER, true);
  SDL_Delay(2);
  EXPECT_EQ(input.TakePadCommands(), (std::vector<PlayAction>{PlayAction::Restart, PlayAction::Rewind}));
  EXPECT_EQ(CommandVirtualKey(PlayAction::Restart), VkEscape);
  EXPECT_EQ(input.PressedPadButton(), PadButton::Back);
}

TEST(ControlRoutingTest, MovedCommandKeysReachTheKeyMapAsTheKeysTheyReplace) {
  const ControlBindings defaults = DefaultControls();
  // With the defaults, P keeps its own key and no command key is added, since sending both would
  // pause twice.
  RoutedKey r = RouteKeyDown(defaults, Qt::Key_P, false, VkLetter('P'));
  EXPECT_EQ(r.ownKey, VkLetter('P'));
  EXPECT_EQ(r.commandKey, 0) << "never twice: the pause would undo itself";
  EXPECT_TRUE(RouteKeyDown(defaults, Qt::Key_F1, false, 0).hint);
  EXPECT_TRUE(RouteKeyDown(defaults, Qt::Key_Backspace, false, 0).rewind);
  EXPECT_EQ(RouteKeyDown(defaults, Qt::Key_H, false, VkLetter('H')).ownKey, VkLetter('H')) << "help stays";

  // Old slots are cleared before new keys are bound, so each BindKey must report bound. Pause
  // moves to Space, Restart to R and Hint to I.
  ControlBindings b = defaults;
  ClearKey(b, PlayAction::Pause, 0);
  ClearKey(b, PlayAction::Fire, 1);
  ASSERT_TRUE(BindKey(b, PlayAction::Pause, 0, qtkey::Space).bound);
  ClearKey(b, PlayAction::Restart, 0);
  ASSERT_TRUE(BindKey(b, PlayAction::Restart, 0, 'R').bound);
  ClearKey(b, PlayAction::Hint, 0);
  ASSERT_TRUE(BindKey(b, PlayAction::Hint, 0, 'I').bound);
  EXPECT_EQ(RouteKeyDown(b, Qt::Key_P, false, VkLetter('P')).ownKey, 0) << "P no longer pauses";
  EXPECT_EQ(RouteKeyDown(b, Qt::Key_Escape, false, VkEscape).ownKey, 0) << "Esc no longer costs a life";
  // Space still passes its own key for the title, and it also carries P as the command key, so the
  // key map sees a pause.
  r = RouteKeyDown(b, Qt::Key_Space, false, VkSpace);
  EXPECT_EQ(r.ownKey, VkSpace) << "Space still starts from the title";
  EXPECT_EQ(r.commandKey, VkLetter('P'));
  // R reaches the key map as Escape, the key that restart replaced.
  EXPECT_EQ(RouteKeyDown(b, Qt::Key_R, false, VkLetter('R')).commandKey, VkEscape);
  EXPECT_TRUE(RouteKeyDown(b, Qt::Key_I, false, VkLetter('I')).hint);
  EXPECT_FALSE(RouteKeyDown(b, Qt::Key_F1, false, 0).hint);
}

}  // namespace
}  // namespace quarrion
