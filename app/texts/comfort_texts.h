// SPDX-License-Identifier: GPL-3.0-or-later
// The texts of the player's comforts: the controls and volume dialogs, the pad's buttons and the
// view options, in the three languages. Kept beside the language table, which stays as it is.
#pragma once
#include <string_view>

namespace quarrion {

enum class ComfortText {
  ControlsMenu,         // the Options menu items
  VolumesMenu,
  HighContrastMenu,
  ReducedFlashingMenu,
  ControlsTitle,        // the controls dialog
  ActionColumn,
  KeysColumn,
  PadColumn,
  ActionUp,             // the play actions, in PlayAction's order
  ActionDown,
  ActionLeft,
  ActionRight,
  ActionFire,
  ActionPause,
  ActionRestart,
  ActionRewind,
  ActionHint,
  PressKey,             // %1 the action
  TakenBy,              // %1 the key or button, %2 the action that has it
  CommandKey,           // %1 the key
  Bound,                // %1 the key or button, %2 the action
  Clear,
  Reset,
  Keypad,               // %1 the key on the keypad
  PadSouth,             // the pad's buttons by position, in PadButton's order
  PadEast,
  PadWest,
  PadNorth,
  PadBack,
  PadGuide,
  PadStart,
  PadLeftStick,
  PadRightStick,
  PadLeftShoulder,
  PadRightShoulder,
  PadDpadUp,
  PadDpadDown,
  PadDpadLeft,
  PadDpadRight,
  VolumesTitle,         // the volume dialog
  MusicVolume,
  EffectsVolume,
  Ok,
  Cancel,
};
inline constexpr int kComfortTextCount = int(ComfortText::Cancel) + 1;

// The text in a language; an unknown language reads as English.
std::string_view ComfortTextOf(ComfortText text, int language);

}  // namespace quarrion
