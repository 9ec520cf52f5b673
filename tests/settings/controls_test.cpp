// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "app/settings/config.h"
#include "app/settings/controls.h"

namespace quarrion {
namespace {

// Tests the control bindings: the default keys and pad buttons, BindKey and BindPadButton with
// their refusals, the [Controls] text form, and the reading of hostile entries. Parse puts the
// section header in front, so a test passes only the entries. Written renders a set through
// SetControlKeys into fresh lines, and many tests chain the two to check that a set writes back to
// itself. ExpectNoConflict is the shared invariant check, run after each change or read: it goes
// from each action's slots back through ActionOfKey and ActionOfPadButton, so a key held by two
// actions fails, and so does an unusable key.
ControlBindings Parse(const std::string& section) { return ParseControls(SplitIniLines("[Controls]\n" + section)); }

// Starts from an empty line list, so the text holds only what SetControlKeys writes. Callers strip
// its first 11 characters, the length of "[Controls]\n", because Parse adds that header again.
std::string Written(const ControlBindings& bindings) {
  std::vector<IniLine> lines;
  SetControlKeys(lines, bindings);
  return JoinIniLines(lines);
}

// No key or button in two actions, none in two slots, every key usable.
void ExpectNoConflict(const ControlBindings& b) {
  // The reverse lookups are the conflict check. If two actions held one key, ActionOfKey could
  // name only one of them, so the check fails for the other.
  for (int a = 0; a < kPlayActionCount; ++a) {
    const ActionBinding& binding = b.actions[std::size_t(a)];
    for (int s = 0; s < kKeysPerAction; ++s) {
      const KeyCode key = binding.keys[std::size_t(s)];
      if (key == kNoKey) continue;
      EXPECT_TRUE(IsUsableKey(key)) << key;
      EXPECT_EQ(ActionOfKey(b, key), PlayAction(a)) << KeyName(key);
      // Each slot is compared only with the later slots of the same action. This catches one key
      // twice in one action, which the reverse lookup cannot see.
      for (int t = s + 1; t < kKeysPerAction; ++t) EXPECT_NE(key, binding.keys[std::size_t(t)]);
    }
    if (binding.pad != PadButton::None) {
      EXPECT_EQ(ActionOfPadButton(b, binding.pad), PlayAction(a));
    }
  }
}

TEST(ControlsTest, DefaultsAreTheGamesOwnKeysAndThePadsExpectedButtons) {
  const ControlBindings b = DefaultControls();
  EXPECT_EQ(ActionOfKey(b, 'K'), PlayAction::Up);
  EXPECT_EQ(ActionOfKey(b, qtkey::Down), PlayAction::Down);
  // The second argument of NormalKey marks a keypad key, so keypad 4 steers left.
  EXPECT_EQ(ActionOfKey(b, NormalKey('4', true)), PlayAction::Left);
  EXPECT_EQ(ActionOfKey(b, NormalKey('4', false)), std::nullopt) << "the main row's digits do not steer";
  EXPECT_EQ(ActionOfKey(b, NormalKey(qtkey::Up, true)), PlayAction::Up) << "the keypad's arrows are the arrows";
  EXPECT_EQ(ActionOfKey(b, qtkey::Control), PlayAction::Fire);
  EXPECT_EQ(ActionOfKey(b, qtkey::Space), PlayAction::Fire);
  EXPECT_EQ(ActionOfKey(b, 'P'), PlayAction::Pause);
  EXPECT_EQ(ActionOfKey(b, qtkey::Escape), PlayAction::Restart);
  EXPECT_EQ(ActionOfKey(b, qtkey::F1), PlayAction::Hint);
  EXPECT_EQ(ActionOfPadButton(b, PadButton::South), PlayAction::Fire);
  EXPECT_EQ(ActionOfPadButton(b, PadButton::Start), PlayAction::Pause);
  EXPECT_EQ(ActionOfPadButton(b, PadButton::Back), PlayAction::Restart);
  EXPECT_EQ(ActionOfPadButton(b, PadButton::LeftShoulder), PlayAction::Rewind);
  // North is free by default, which the next test relies on when it binds North to Hint.
  EXPECT_EQ(ActionOfPadButton(b, PadButton::North), std::nullopt);
  ExpectNoConflict(b);
}

TEST(ControlsTest, ConflictsAndCommandKeysAreRefusedAndLeaveTheSetAsItWas) {
  ControlBindings b = DefaultControls();
  const ControlBindings before = b;
  // K belongs to Up by default, so Fire is refused and takenBy names the action that holds K.
  BindOutcome outcome = BindKey(b, PlayAction::Fire, 0, 'K');
  EXPECT_FALSE(outcome.bound);
  EXPECT_EQ(outcome.takenBy, PlayAction::Up);
  outcome = BindKey(b, PlayAction::Up, 1, 'Q');
  EXPECT_FALSE(outcome.bound);
  EXPECT_TRUE(outcome.commandKey) << "Q stops the game: no action may take it";
  EXPECT_TRUE(BindKey(b, PlayAction::Pause, 1, qtkey::F1 + 1).commandKey) << "F2 opens How to play on the title";
  outcome = BindPadButton(b, PlayAction::Hint, PadButton::South);
  EXPECT_FALSE(outcome.bound);
  EXPECT_EQ(outcome.takenBy, PlayAction::Fire);
  EXPECT_FALSE(BindKey(b, PlayAction::Up, 3, 'W').bound) << "no fourth slot";
  EXPECT_FALSE(BindKey(b, PlayAction::Up, 0, 'w').bound) << "Qt never reports small letters";
  // None of the refusals above may change the set, so it must still equal the copy taken before
  // them.
  EXPECT_EQ(b, before);

  // H is a command key too, but Left had it from the start
  ClearKey(b, PlayAction::Left, 0);
  // With slot 0 cleared, Left may still take H into slot 2, but Right may not, so the exception
  // covers only the action that had the key.
  EXPECT_TRUE(BindKey(b, PlayAction::Left, 2, 'H').bound);
  EXPECT_FALSE(BindKey(b, PlayAction::Right, 0, 'H').bound);
}

TEST(ControlsTest, ChangedBindingIsUsedMovesWithinItsActionAndResetGivesTheDefaults) {
  ControlBindings b = DefaultControls();
  ASSERT_TRUE(BindKey(b, PlayAction::Up, 0, 'W').bound);
  EXPECT_EQ(ActionOfKey(b, 'W'), PlayAction::Up);
  EXPECT_EQ(ActionOfKey(b, 'K'), std::nullopt) << "the key the slot held is free again";
  // Binding a key that the action already holds into another slot moves the key rather than
  // doubling it.
  ASSERT_TRUE(BindKey(b, PlayAction::Up, 2, 'W').bound);
  EXPECT_EQ(b[PlayAction::Up].keys[0], kNoKey) << "one key is in one slot only";
  ASSERT_TRUE(BindPadButton(b, PlayAction::Hint, PadButton::North).bound);
  EXPECT_EQ(ActionOfPadButton(b, PadButton::North), PlayAction::Hint);
  ExpectNoConflict(b);
  b = DefaultControls();
  EXPECT_EQ(b, DefaultControls());
}

TEST(ControlsTest, BindingsSurviveTheFileAndAFileWithoutThemPlaysAsBefore) {
  // A file with only a [Config] section reads as exactly the defaults.
  EXPECT_EQ(ParseControls(SplitIniLines("[Config]\nSpeed=3\n")), DefaultControls());
  EXPECT_EQ(Parse(Written(DefaultControls()).substr(11)), DefaultControls());

  ControlBindings b = DefaultControls();
  ASSERT_TRUE(BindKey(b, PlayAction::Up, 0, 'W').bound);
  ASSERT_TRUE(BindKey(b, PlayAction::Fire, 0, qtkey::Tab).bound);
  ASSERT_TRUE(BindKey(b, PlayAction::Rewind, 1, 0xC4).bound);  // a German keyboard's Ä: no name, a code
  ASSERT_TRUE(BindKey(b, PlayAction::Pause, 1, NormalKey('+', true)).bound);
  // Binding PadButton::None succeeds, and it takes Restart's button away.
  ASSERT_TRUE(BindPadButton(b, PlayAction::Restart, PadButton::None).bound);
  ClearKey(b, PlayAction::Hint, 0);
  const std::string text = Written(b);
  // Slots are written in order, separated by ", ". W replaced K in slot 0, and the other two
  // default keys stay.
  EXPECT_NE(text.find("Up=W, Up, Keypad8\n"), std::string::npos) << text;
  // A key with no name is written as a hexadecimal code, and the round trip below reads that code
  // back.
  EXPECT_NE(text.find("Rewind=Backspace, 0xC4\n"), std::string::npos) << text;
  // With every slot empty, the entry is written with an empty value. An empty value reads back as
  // no keys, as Right= shows in the next test.
  EXPECT_NE(text.find("Hint=\n"), std::string::npos) << text;

  // through the whole configuration text, as the window saves and the next start reads it
  Config config = DefaultConfig("/nowhere/");
  config.controls = b;
  // The input has its own Speed line and a comment. The update must keep the comment, and updating
  // its own output again must change no byte.
  const std::string ini = UpdateConfigText("[Config]\nSpeed=9\n; mine\n", config);
  EXPECT_EQ(ParseConfig(ini, "/nowhere/").controls, b);
  EXPECT_NE(ini.find("; mine"), std::string::npos);
  EXPECT_EQ(UpdateConfigText(ini, config), ini) << "a second save changes nothing";
}

TEST(ControlsTest, HostileEntriesNeverGiveAConflictOrAnUnusableKey) {
  // K taken by Fire first in the file, yet Up comes first: Fire loses it
  ControlBindings b = Parse("Fire=K, x\nUp=K\nDownPad=South\nPause=Q\nLeft=nonsense\nRight=\nRestartPad=Jump\n");
  ExpectNoConflict(b);
  EXPECT_EQ(ActionOfKey(b, 'K'), PlayAction::Up);
  // The x that stood second in Fire's entry is not left in slot 1, though it still reaches Fire.
  EXPECT_EQ(b[PlayAction::Fire].keys[1], kNoKey);
  EXPECT_EQ(ActionOfKey(b, 'X'), PlayAction::Fire) << "small letters in the file read as keys";
  EXPECT_EQ(ActionOfPadButton(b, PadButton::South), PlayAction::Down);
  EXPECT_EQ(b[PlayAction::Fire].pad, PadButton::None) << "the button went to the earlier action";
  EXPECT_EQ(ActionOfKey(b, 'Q'), std::nullopt) << "a command key is never bound";
  EXPECT_EQ(b[PlayAction::Left], DefaultControls()[PlayAction::Left]) << "nothing usable: the defaults";
  EXPECT_EQ(b[PlayAction::Right].keys, (std::array<KeyCode, 3>{})) << "left empty on purpose";
  // An unknown button name keeps Restart's default button rather than clearing it.
  EXPECT_EQ(b[PlayAction::Restart].pad, PadButton::Back);

  // Each name is malformed or outside what KeyFromName accepts. F0 and F13 lie outside F1 to F12,
  // and Keypad alone, with a letter or with a hex code after it, names no key.
  for (const char* name : {"0x0", "0x1F", "0x2000000", "0xFFFFFFFF", "0x-1", "F0", "F13", "F1x", "Keypad", "KeypadK",
                           "0x1000030000", "", "Keypad0x20"})
    EXPECT_EQ(KeyFromName(name), std::nullopt) << name;
  // Names match regardless of case: "f12" gives F1 + 11, and "KEYPAD8" gives '8' with the keypad
  // bit set.
  EXPECT_EQ(KeyFromName("f12"), qtkey::F1 + 11);
  EXPECT_EQ(KeyFromName("KEYPAD8"), '8' | kKeypadBit);

  // random bytes in the section: whatever is read is a set without conflicts that writes back to itself
  std::mt19937 random(28);
  const std::string alphabet = "UpDownFireKeypad0x1F,= \n\t\"[]LeftSouthPadHint9AZ";
  for (int round = 0; round < 300; ++round) {
    std::string text;
    for (int i = 0; i < 120; ++i) text += alphabet[random() % alphabet.size()];
    const ControlBindings read = Parse(text);
    ExpectNoConflict(read);
    // Reading, writing and reading again must give the same set, so anything the reader accepts is
    // something the writer can express.
    EXPECT_EQ(Parse(Written(read).substr(11)), read) << text;
  }
}

TEST(ControlsTest, PadButtonsCarryTheirMakersLabelsWhereKnown) {
  EXPECT_EQ(PadButtonLabel(PadButton::South, PadFamily::Xbox), "A");
  EXPECT_EQ(PadButtonLabel(PadButton::South, PadFamily::Nintendo), "B") << "by position, not by letter";
  EXPECT_EQ(PadButtonLabel(PadButton::North, PadFamily::PlayStation), "△");
  EXPECT_EQ(PadButtonLabel(PadButton::RightShoulder, PadFamily::PlayStation), "R1");
  EXPECT_EQ(PadButtonLabel(PadButton::Start, PadFamily::Unknown), "");
  EXPECT_EQ(PadButtonLabel(PadButton::DpadUp, PadFamily::Xbox), "");
  // Starting at -1 also sends one value below the first counted button through the name round
  // trip.
  for (int n = -1; n < kPadButtonCount; ++n)
    EXPECT_EQ(PadButtonFromName(PadButtonName(PadButton(n))), PadButton(n)) << n;
}

}  // namespace
}  // namespace quarrion
