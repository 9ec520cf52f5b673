// The menus as a function of the game's state: which commands are offered (visible) and which can
// be chosen (enabled) on the title, in play, in the editor and in the editor's cave test. The
// window applies the whole list after anything that may change them.
#pragma once
#include <string_view>
#include <vector>

#include "core/game_state.h"

namespace quarrion {

struct MenuItemState {
  std::string_view action;  // the menu action's object name
  bool enabled = true;
  bool visible = true;
  bool checked = false;  // for the items that carry a check mark
};

std::vector<MenuItemState> MenuStateFor(const GameState& game);

// One item of the list by its action's name; an unknown name gives a hidden, disabled item.
MenuItemState MenuItemOf(const std::vector<MenuItemState>& menus, std::string_view action);

}  // namespace quarrion
