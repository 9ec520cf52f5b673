// SPDX-License-Identifier: GPL-3.0-or-later
// The player's bindings on the way from a key or pad button to the game. The directions and fire
// are sampled by QtInput, which reads the bindings itself; the command actions go through the key
// map, so a moved command key is turned into the key the map knows, and the key it moved from no
// longer gives it. Keys of the fixed commands (H, L, D, M, N, S, T, Q, Alt+Enter, Space and Ctrl on
// the title) keep their commands whatever the bindings.
#pragma once
#include <optional>

#include "app/settings/controls.h"

namespace quarrion {

struct RoutedKey {
  int ownKey = 0;      // the key's own meaning for FormKeyDown; 0 = none (P or Esc moved away)
  int commandKey = 0;  // then this one too, when not 0: the bound pause or restart as P or Esc
  bool hint = false;   // ask for a hint, as F1 did
  bool rewind = false;  // the rewind key went down
};

// A key-down of the window: qtKey and keypad as Qt reports them, virtualKey as the window maps
// the key for the key map today (VirtualKeyOf).
RoutedKey RouteKeyDown(const ControlBindings& bindings, int qtKey, bool keypad, int virtualKey);

// The key map's key for a command action given by a pad button: P for pause, Esc for restart;
// 0 for the others (hint and rewind are not the key map's).
int CommandVirtualKey(PlayAction action);

}  // namespace quarrion
