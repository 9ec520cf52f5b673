/*
 * Builds the whole menu list fresh from editorActive, inGame and the loaded flag; every row gives
 * an action, enabled and visible, and leaves checked false. For example, while the editor tests a
 * cave, New and LoadCaves show but are disabled, and Zoom is shown and enabled. MenuItemOf looks
 * up one row by name.
 */
#include "app/session/menu_state.h"

namespace quarrion {

std::vector<MenuItemState> MenuStateFor(const GameState& game) {
  const PlayState& s = game.play;
  const bool editor = s.editorActive != 0;
  // the editor's test of a cave plays with the zoom of the game, and lets no other set in
  const bool testing = editor && s.inGame == InGamePlay;
  const bool loaded = game.caveSet.caveSetLoaded != 0;
  return {
      {"GameMenu_Start", !editor && loaded, !editor},
      {"GameMenu_Stop", !editor && loaded, !editor},
      {"GameMenu_LoadGame", !editor, !editor},
      {"PlayDemo1", loaded, true},
      {"RecordDemo1", loaded, true},
      {"GameMenu_CavesEditor", !editor, !editor},
      {"GameMenu_New", editor && !testing, editor},
      {"GameMenu_LoadCaves", editor && !testing, editor},
      {"GameMenu_SaveCaves", editor, editor},
      {"GameMenu_SaveCavesAs", editor, editor},
      {"EditMenu", true, editor},
      {"Menu_Zoom", !editor || testing, !editor || testing},
      {"FullScreen", !editor, !editor},
  };
}

MenuItemState MenuItemOf(const std::vector<MenuItemState>& menus, std::string_view action) {
  // The first row with the matching name wins.
  for (const MenuItemState& item : menus)
    if (item.action == action) return item;
  return MenuItemState{action, false, false};
}

}  // namespace quarrion
