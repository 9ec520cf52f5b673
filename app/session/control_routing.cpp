// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/session/control_routing.h"

#include "view/key_commands.h"

namespace quarrion {

int CommandVirtualKey(PlayAction action) {
  switch (action) {
    case PlayAction::Pause: return VkLetter('P');
    case PlayAction::Restart: return VkEscape;
    default: return 0;
  }
}

RoutedKey RouteKeyDown(const ControlBindings& bindings, int qtKey, bool keypad, int virtualKey) {
  const std::optional<PlayAction> action = ActionOfKey(bindings, NormalKey(qtKey, keypad));
  RoutedKey routed;
  routed.ownKey = virtualKey;
  // P and Esc give pause and restart only while they are bound to them
  if (virtualKey == VkLetter('P') && action != PlayAction::Pause) routed.ownKey = 0;
  if (virtualKey == VkEscape && action != PlayAction::Restart) routed.ownKey = 0;
  // a key with a meaning of its own (Space starts from the title) keeps it beside the new one
  if (action && CommandVirtualKey(*action) != routed.ownKey) routed.commandKey = CommandVirtualKey(*action);
  routed.hint = action == PlayAction::Hint;
  routed.rewind = action == PlayAction::Rewind;
  return routed;
}

}  // namespace quarrion
