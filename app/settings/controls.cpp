// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/settings/controls.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <system_error>

namespace quarrion {
namespace {

// Section of Quarrion.ini that holds every action's keys and pad button. ParseControls reads it
// and SetControlKeys writes it, so the two must name the same section.
constexpr char kControlsSection[] = "Controls";
// Upper bound on a bare code, used by IsUsableKey and by hex names in KeyFromName. The keypad bit
// lies above it, so it must be masked off before this test.
constexpr KeyCode kHighestKey = 0x01FFFFFE;  // Qt's "unknown key" is one above
// Caps what SplitNames collects; ParseControls keeps at most kKeysPerAction of those names anyway.
constexpr std::size_t kMaxEntryKeys = 16;    // more names in one entry are not looked at

struct NamedKey {
  std::string_view name;
  KeyCode key;
};

// Keys named in the file; letters and digits name themselves, every other key is written as its code.
constexpr NamedKey kNamedKeys[] = {
    {"Space", 0x20},          {"Escape", 0x01000000}, {"Tab", 0x01000001},      {"Backspace", 0x01000003},
    {"Return", 0x01000004},   {"Enter", 0x01000005},  {"Insert", 0x01000006},   {"Delete", 0x01000007},
    {"Pause", 0x01000008},    {"Home", 0x01000010},   {"End", 0x01000011},      {"Left", 0x01000012},
    {"Up", 0x01000013},       {"Right", 0x01000014},  {"Down", 0x01000015},     {"PageUp", 0x01000016},
    {"PageDown", 0x01000017}, {"Shift", 0x01000020},  {"Ctrl", 0x01000021},     {"Meta", 0x01000022},
    {"Alt", 0x01000023},      {"CapsLock", 0x01000024}, {"AltGr", 0x01001103}, {"Plus", 0x2B},
    {"Minus", 0x2D},          {"Asterisk", 0x2A},     {"Slash", 0x2F},          {"Period", 0x2E},
    {"Comma", 0x2C},
};
// F1..F12 are consecutive codes from here, so KeyName and KeyFromName compute them: F12 is kF1 +
// 11 = 0x0100003B.
constexpr KeyCode kF1 = 0x01000030;
constexpr int kFunctionKeys = 12;

// Indexed by the PlayAction value, so the order must match the enum. Each string is a key of the
// Controls section; the pad entry adds "Pad", as in "UpPad".
constexpr std::string_view kActionNames[kPlayActionCount] = {"Up",    "Down",    "Left",   "Right", "Fire",
                                                             "Pause", "Restart", "Rewind", "Hint"};
// Indexed by PadButton values 0..14; None (-1) has no slot and is named apart in PadButtonName.
constexpr std::string_view kPadNames[kPadButtonCount] = {
    "South",       "East",      "West",         "North",         "Back",   "Guide",    "Start",    "LeftStick",
    "RightStick",  "LeftShoulder", "RightShoulder", "DpadUp", "DpadDown", "DpadLeft", "DpadRight"};

// The fixed command keys of the key map: D, H, L, M, N, Q, S, T, Enter (with Alt), F2, which opens
// How to play on the title, and F5 and F9, which keep and put back the quick save.
constexpr KeyCode kCommandKeys[] = {'D', 'H', 'L', 'M', 'N', 'Q', 'S', 'T', qtkey::Return, qtkey::Enter, kF1 + 1, qtkey::F5, qtkey::F9};

// Keys of the keypad that have a twin on the main keyboard.
bool HasMainTwin(int qtKey) {
  // Only these keys keep kKeypadBit. For any other key NormalKey drops the bit, so keypad arrows
  // and keypad Enter bind as the main-keyboard keys.
  return (qtKey >= '0' && qtKey <= '9') || qtKey == '+' || qtKey == '-' || qtKey == '*' || qtKey == '/' ||
         qtKey == '.' || qtKey == ',';
}

// Linear search over the three slots. An empty slot holds kNoKey, so callers that could pass
// kNoKey test for it first, as ActionOfKey does.
bool Holds(const ActionBinding& binding, KeyCode key) {
  return std::find(binding.keys.begin(), binding.keys.end(), key) != binding.keys.end();
}

// Lets BindKey give a command key only to an action that has it by default. H is a command key but
// a default of Left, so Left may take H back.
bool IsDefaultKeyOf(PlayAction action, KeyCode key) { return Holds(DefaultControls()[action], key); }

// The comma-separated names of one entry, blanks around each dropped.
std::vector<std::string_view> SplitNames(std::string_view text) {
  std::vector<std::string_view> names;
  // Empty pieces from ",," or a trailing comma add nothing, so "K, , Up," yields K and Up. Once 16
  // names are held, the rest of the text is not split.
  while (names.size() < kMaxEntryKeys) {
    const auto comma = text.find(',');
    const std::string_view name = TrimBlanks(text.substr(0, comma));
    if (!name.empty()) names.push_back(name);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return names;
}

}  // namespace

ControlBindings DefaultControls() {
  using namespace qtkey;
  // Built fresh on each call. IsDefaultKeyOf and ParseControls both use it, so a change here
  // alters both the defaults of a new file and which command keys an action may hold.
  ControlBindings b;
  // Keypad 8 as NormalKey('8', true) stores it: 0x38 | 0x20000000 = 0x20000038.
  b[PlayAction::Up] = {{Letter('K'), Up, '8' | kKeypadBit}, PadButton::DpadUp};
  b[PlayAction::Down] = {{Letter('J'), Down, '2' | kKeypadBit}, PadButton::DpadDown};
  b[PlayAction::Left] = {{Letter('H'), Left, '4' | kKeypadBit}, PadButton::DpadLeft};
  b[PlayAction::Right] = {{Letter('L'), Right, '6' | kKeypadBit}, PadButton::DpadRight};
  b[PlayAction::Fire] = {{Letter('Z'), Space, Control}, PadButton::South};
  // Unused slots hold kNoKey, which IsUsableKey refuses; KeyName then gives an empty name and
  // SetControlKeys skips it.
  b[PlayAction::Pause] = {{Letter('P'), kNoKey, kNoKey}, PadButton::Start};
  b[PlayAction::Restart] = {{Escape, kNoKey, kNoKey}, PadButton::Back};
  b[PlayAction::Rewind] = {{Backspace, kNoKey, kNoKey}, PadButton::LeftShoulder};
  // Hint has no default button; ActionOfPadButton never matches None.
  b[PlayAction::Hint] = {{F1, kNoKey, kNoKey}, PadButton::None};
  return b;
}

// NormalKey('5', true) gives 0x20000035, while NormalKey(qtkey::Left, true) gives plain Left.
KeyCode NormalKey(int qtKey, bool keypad) { return keypad && HasMainTwin(qtKey) ? qtKey | kKeypadBit : qtKey; }

bool IsUsableKey(KeyCode key) {
  const KeyCode bare = key & ~kKeypadBit;
  // kNoKey (0) and the other control codes fall below 0x20, so an empty slot is never usable.
  if (bare < 0x20 || bare > kHighestKey) return false;
  if (bare >= 'a' && bare <= 'z') return false;  // Qt names letters by their capitals
  // A keypad bit is accepted only on a key with a main twin, the same set NormalKey produces.
  return (key & kKeypadBit) == 0 || HasMainTwin(bare);
}

std::optional<PlayAction> ActionOfKey(const ControlBindings& bindings, KeyCode key) {
  if (key == kNoKey) return std::nullopt;
  // Actions are tried in PlayAction order and the first holder is returned.
  for (int a = 0; a < kPlayActionCount; ++a)
    if (Holds(bindings.actions[std::size_t(a)], key)) return PlayAction(a);
  return std::nullopt;
}

std::optional<PlayAction> ActionOfPadButton(const ControlBindings& bindings, PadButton button) {
  // None answers nothing even though several actions may hold None.
  if (button == PadButton::None) return std::nullopt;
  for (int a = 0; a < kPlayActionCount; ++a)
    if (bindings.actions[std::size_t(a)].pad == button) return PlayAction(a);
  return std::nullopt;
}

// Both Return and Enter are listed, so main and keypad Enter both count. F2 appears as kF1 + 1.
bool IsCommandKey(KeyCode key) { return std::find(std::begin(kCommandKeys), std::end(kCommandKeys), key) != std::end(kCommandKeys); }

BindOutcome BindKey(ControlBindings& bindings, PlayAction action, int slot, KeyCode key) {
  BindOutcome outcome;
  // A refused bind leaves the bindings untouched and returns bound false with no takenBy. This
  // covers a slot outside 0..2 and an unusable key such as kNoKey.
  if (slot < 0 || slot >= kKeysPerAction || !IsUsableKey(key)) return outcome;
  const std::optional<PlayAction> owner = ActionOfKey(bindings, key);
  // A key held by this same action passes, so the key can move between its own slots.
  if (owner && *owner != action) {
    outcome.takenBy = owner;
    return outcome;
  }
  // Tested after ownership, so a command key held by another action reports takenBy, not
  // commandKey.
  if (IsCommandKey(key) && !IsDefaultKeyOf(action, key)) {
    outcome.commandKey = true;
    return outcome;
  }
  ActionBinding& binding = bindings[action];
  for (KeyCode& held : binding.keys)
    if (held == key) held = kNoKey;  // one key in one slot only
  // The emptied slot is not refilled. Binding K into slot 2 of Up {K, Up, Keypad8} gives {kNoKey,
  // Up, K}, and keypad 8 is dropped.
  binding.keys[std::size_t(slot)] = key;
  outcome.bound = true;
  return outcome;
}

BindOutcome BindPadButton(ControlBindings& bindings, PlayAction action, PadButton button) {
  BindOutcome outcome;
  // None (-1) passes this check, so binding None clears the action's button. Pad buttons have no
  // command-key test.
  if (int(button) < int(PadButton::None) || int(button) >= kPadButtonCount) return outcome;
  const std::optional<PlayAction> owner = ActionOfPadButton(bindings, button);
  if (owner && *owner != action) {
    outcome.takenBy = owner;
    return outcome;
  }
  bindings[action].pad = button;
  outcome.bound = true;
  return outcome;
}

void ClearKey(ControlBindings& bindings, PlayAction action, int slot) {
  // A slot outside 0..2 is ignored.
  if (slot >= 0 && slot < kKeysPerAction) bindings[action].keys[std::size_t(slot)] = kNoKey;
}

std::string KeyName(KeyCode key) {
  // Empty for kNoKey and any unusable code; SetControlKeys relies on this to skip slots.
  if (!IsUsableKey(key)) return {};
  const KeyCode bare = key & ~kKeypadBit;
  std::string name = (key & kKeypadBit) != 0 ? "Keypad" : "";
  // 0x20000038 gives "Keypad" + '8' = "Keypad8".
  if ((bare >= 'A' && bare <= 'Z') || (bare >= '0' && bare <= '9')) return name + char(bare);
  // kF1 + 4 gives "F5".
  if (bare >= kF1 && bare < kF1 + kFunctionKeys) return name + 'F' + std::to_string(bare - kF1 + 1);
  // Keypad '+' (0x2B with the bit) becomes "KeypadPlus".
  for (const NamedKey& named : kNamedKeys)
    if (named.key == bare) return name + std::string(named.name);
  char code[16];
  // Any other key is written as a hex code, for example "0x1000060", which KeyFromName reads back.
  std::snprintf(code, sizeof code, "0x%X", unsigned(bare));
  return name + code;
}

std::optional<KeyCode> KeyFromName(std::string_view name) {
  KeyCode keypad = 0;
  // The prefix is matched without case and needs at least one more character. "Keypad" alone stays
  // whole, matches nothing and is refused.
  if (name.size() > 6 && SameIniName(name.substr(0, 6), "Keypad")) {
    keypad = kKeypadBit;
    name.remove_prefix(6);
  }
  std::optional<KeyCode> bare;
  if (name.size() == 1 && ((name[0] >= '0' && name[0] <= '9') || (name[0] >= 'A' && name[0] <= 'Z'))) bare = name[0];
  // A lower-case letter is read as its capital, because IsUsableKey refuses 'a'..'z'.
  if (name.size() == 1 && name[0] >= 'a' && name[0] <= 'z') bare = name[0] - 'a' + 'A';
  // name[1] != '0' refuses "F0" and "F01". The digit-only test refuses "F+1" and "F 1", which
  // ParseIniInteger alone would take.
  if (name.size() >= 2 && (name[0] == 'F' || name[0] == 'f') && name[1] != '0') {
    const auto number = ParseIniInteger(name.substr(1));
    if (number && *number >= 1 && *number <= kFunctionKeys && name.substr(1).find_first_not_of("0123456789") == std::string_view::npos)
      bare = kF1 + KeyCode(*number) - 1;
  }
  // Names compare without case, so "pageup" reads as PageUp.
  for (const NamedKey& named : kNamedKeys)
    if (SameIniName(name, named.name)) bare = named.key;
  // Tried only when nothing else matched; "0x2B" gives '+'.
  if (!bare && name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
    unsigned value = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data() + 2, end, value, 16);
    if (error == std::errc() && stop == end && value <= unsigned(kHighestKey)) bare = KeyCode(value);
  }
  // The keypad bit is checked together with the key, so "KeypadA" or "KeypadUp" is refused rather
  // than read as A or Up.
  if (!bare || !IsUsableKey(*bare | keypad)) return std::nullopt;
  return *bare | keypad;
}

std::string_view PadButtonName(PadButton button) {
  const int n = int(button);
  // Any value outside 0..14, None included, is written as "None".
  return n >= 0 && n < kPadButtonCount ? kPadNames[n] : "None";
}

// An unknown name gives nothing, so ParseControls keeps the button it had.
std::optional<PadButton> PadButtonFromName(std::string_view name) {
  if (SameIniName(name, "None")) return PadButton::None;
  for (int n = 0; n < kPadButtonCount; ++n)
    if (SameIniName(name, kPadNames[n])) return PadButton(n);
  return std::nullopt;
}

std::string_view ActionKeyName(PlayAction action) { return kActionNames[std::size_t(action)]; }

std::string_view PadButtonLabel(PadButton button, PadFamily family) {
  // south, east, west, north, back, guide, start, then the shoulders
  static constexpr std::string_view kXbox[] = {"A", "B", "X", "Y", "View", "", "Menu", "LB", "RB"};
  static constexpr std::string_view kPlayStation[] = {"✕", "○", "□", "△", "Share", "PS", "Options", "L1", "R1"};
  static constexpr std::string_view kNintendo[] = {"B", "A", "Y", "X", "−", "", "+", "L", "R"};
  int n = int(button);
  // The shoulders are 9 and 10 in PadButton but 7 and 8 in the tables: RightShoulder gives 7 + (10
  // - 9) = 8, "RB" on Xbox. Sticks and d-pad give empty.
  if (button == PadButton::LeftShoulder || button == PadButton::RightShoulder)
    n = 7 + (n - int(PadButton::LeftShoulder));
  else if (n < 0 || n > int(PadButton::Start))
    return {};
  switch (family) {
    case PadFamily::Xbox: return kXbox[n];
    case PadFamily::PlayStation: return kPlayStation[n];
    case PadFamily::Nintendo: return kNintendo[n];
    // PadFamily::Unknown gives an empty label.
    default: return {};
  }
}

ControlBindings ParseControls(const std::vector<IniLine>& lines) {
  const ControlBindings defaults = DefaultControls();
  // Starting from the defaults lets an action without entries keep its default keys and button.
  ControlBindings wanted = defaults;
  for (int a = 0; a < kPlayActionCount; ++a) {
    const PlayAction action = PlayAction(a);
    ActionBinding& binding = wanted[action];
    if (const auto text = IniLookup(lines, kControlsSection, ActionKeyName(action))) {
      ActionBinding read;
      std::size_t slot = 0;
      const std::vector<std::string_view> names = SplitNames(*text);
      for (const std::string_view name : names) {
        const auto key = KeyFromName(name);
        // Up to three distinct usable names fill the slots in order. Repeats and unreadable names
        // take no slot, so "Q, Q, W" gives {Q, W, kNoKey}.
        if (key && slot < read.keys.size() && !Holds(read, *key)) read.keys[slot++] = *key;
      }
      // an entry left empty unbinds the keys; one naming nothing usable is not taken at its word
      if (slot > 0 || names.empty()) binding.keys = read.keys;
    }
    // The button's key is the action name plus "Pad". An unreadable button name keeps the default.
    if (const auto text = IniLookup(lines, kControlsSection, std::string(ActionKeyName(action)) + "Pad"))
      if (const auto button = PadButtonFromName(TrimBlanks(*text))) binding.pad = *button;
  }
  // taken through the same checks as the dialog's, in action order: what is read never conflicts
  ControlBindings bindings;
  // Binding into empty bindings lets an earlier action win any clash: if Up and Fire both list K,
  // Up keeps K. A command key that is not one of the action's defaults is dropped too.
  for (int a = 0; a < kPlayActionCount; ++a) {
    const PlayAction action = PlayAction(a);
    int slot = 0;
    for (const KeyCode key : wanted[action].keys)
      if (key != kNoKey && BindKey(bindings, action, slot, key).bound) ++slot;
    // The result is unused. A button an earlier action holds leaves this one at None, the
    // value-initialised default.
    BindPadButton(bindings, action, wanted[action].pad);
  }
  return bindings;
}

void SetControlKeys(std::vector<IniLine>& lines, const ControlBindings& bindings) {
  for (int a = 0; a < kPlayActionCount; ++a) {
    const PlayAction action = PlayAction(a);
    std::string keys;
    // Empty slots are skipped, so {kNoKey, Up, K} writes "Up, K". An action with no keys writes an
    // empty value, which ParseControls reads as no keys at all.
    for (const KeyCode key : bindings[action].keys) {
      const std::string name = KeyName(key);
      if (name.empty()) continue;
      if (!keys.empty()) keys += ", ";
      keys += name;
    }
    // SetIniKey replaces an existing entry where it stands, so the section's other lines stay.
    SetIniKey(lines, kControlsSection, ActionKeyName(action), keys);
    SetIniKey(lines, kControlsSection, std::string(ActionKeyName(action)) + "Pad",
              std::string(PadButtonName(bindings[action].pad)));
  }
}

}  // namespace quarrion
