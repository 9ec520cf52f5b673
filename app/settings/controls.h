// SPDX-License-Identifier: GPL-3.0-or-later
// The player's own keys and pad buttons for the play actions, kept in Quarrion.ini in the section
// "Controls". The defaults are the game's keys as they always were, so a file without the section,
// or a set never changed, plays exactly as before. Plain C++: keys are Qt's key codes as numbers.
#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/settings/ini_text.h"

namespace quarrion {

enum class PlayAction : uint8_t { Up, Down, Left, Right, Fire, Pause, Restart, Rewind, Hint };
inline constexpr int kPlayActionCount = 9;
// The directions and fire have three keys each by default (a letter, an arrow or Space, the
// keypad or Ctrl), so three slots keep every default key.
inline constexpr int kKeysPerAction = 3;

// A key as the window reports it: Qt's key code, plus kKeypadBit for a key of the numeric keypad
// that has a twin elsewhere (its digits and signs). 0 is no key.
using KeyCode = int;
inline constexpr KeyCode kNoKey = 0;
inline constexpr KeyCode kKeypadBit = 0x20000000;  // the value of Qt's keypad modifier

// Qt's codes of the keys the defaults and the command keys name (the Qt side checks they match).
namespace qtkey {
inline constexpr KeyCode Space = 0x20, Escape = 0x01000000, Tab = 0x01000001, Backspace = 0x01000003,
                         Return = 0x01000004, Enter = 0x01000005, Left = 0x01000012, Up = 0x01000013,
                         Right = 0x01000014, Down = 0x01000015, Control = 0x01000021, F1 = 0x01000030,
                         F5 = 0x01000034, F9 = 0x01000038;
constexpr KeyCode Letter(char c) { return KeyCode(c); }  // 'A'..'Z'
}  // namespace qtkey

// Pad buttons by where they sit, numbered as SDL numbers a mapped pad's buttons.
enum class PadButton : int8_t {
  None = -1,
  South, East, West, North, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
  DpadUp, DpadDown, DpadLeft, DpadRight,
};
inline constexpr int kPadButtonCount = 15;

// Whose labels a pad carries, as far as SDL can tell.
enum class PadFamily : uint8_t { Unknown, Xbox, PlayStation, Nintendo };

struct ActionBinding {
  std::array<KeyCode, kKeysPerAction> keys{};
  PadButton pad = PadButton::None;
  bool operator==(const ActionBinding&) const = default;
};

struct ControlBindings {
  std::array<ActionBinding, kPlayActionCount> actions{};
  const ActionBinding& operator[](PlayAction a) const { return actions[std::size_t(a)]; }
  ActionBinding& operator[](PlayAction a) { return actions[std::size_t(a)]; }
  bool operator==(const ControlBindings&) const = default;
};

// K, Up, keypad 8 and the d-pad for up (and so on), Z, Space, Ctrl and the south button for fire,
// P and Start pause, Esc and Back restart, Backspace and the left shoulder rewind, F1 asks a hint.
ControlBindings DefaultControls();

// The key the window reports, as bindings store it: the keypad only tells apart keys that have
// a twin on the main keyboard, so the keypad's arrows (Num Lock off) are the arrows.
KeyCode NormalKey(int qtKey, bool keypad);
bool IsUsableKey(KeyCode key);

// Which action a key or button is bound to, if any.
std::optional<PlayAction> ActionOfKey(const ControlBindings& bindings, KeyCode key);
std::optional<PlayAction> ActionOfPadButton(const ControlBindings& bindings, PadButton button);

// Keys the game's fixed commands own (help, load, demo, mute, next cave, speed, test, stop,
// full screen). Only an action whose default key it is may have one (H steers left, L right).
bool IsCommandKey(KeyCode key);

// What binding a key or button would do. Refused: taken by another action, or a command key.
struct BindOutcome {
  bool bound = false;
  std::optional<PlayAction> takenBy;  // the action that holds the key or button already
  bool commandKey = false;
};
// Puts the key into a slot of the action; the same key in another slot of that action moves.
BindOutcome BindKey(ControlBindings& bindings, PlayAction action, int slot, KeyCode key);
BindOutcome BindPadButton(ControlBindings& bindings, PlayAction action, PadButton button);
void ClearKey(ControlBindings& bindings, PlayAction action, int slot);

// Names as the file stores them ("K", "Up", "Keypad8", "Ctrl", "F1", or the code as 0x...).
std::string KeyName(KeyCode key);
std::optional<KeyCode> KeyFromName(std::string_view name);
std::string_view PadButtonName(PadButton button);  // "South", "DpadUp", ... "None"
std::optional<PadButton> PadButtonFromName(std::string_view name);
std::string_view ActionKeyName(PlayAction action);  // the key of the file: "Up", "Fire", ...

// The label a pad of that family prints on the button ("A", "✕", "+"), empty where none is known.
std::string_view PadButtonLabel(PadButton button, PadFamily family);

// The bindings in the Controls section. A missing entry keeps the action's defaults; an entry
// naming nothing usable too; an empty entry binds nothing. A key or button that an earlier action
// already holds, or a command key, is dropped, so what is read never conflicts.
ControlBindings ParseControls(const std::vector<IniLine>& lines);
// Writes every action's keys and pad button into the Controls section.
void SetControlKeys(std::vector<IniLine>& lines, const ControlBindings& bindings);

}  // namespace quarrion
