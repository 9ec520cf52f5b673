/*
 * Tests MenuStateFor, which works out each menu item's enabled and visible state from a GameState,
 * and MenuItemOf, which finds one item by action name. Each test starts from a fresh GameState and
 * sets the loaded-set flag, the editor flag and the in-game mode directly. It then compares a
 * compact string of marks for a group of items. OpenEditor sets all three flags as an open editor
 * has them, and tests change single flags from there.
 */
#include "app/session/menu_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace quarrion {
namespace {

class MenuStateTest : public ::testing::Test {
 protected:
  // A fresh state per test, so flags set by one test never reach another.
  void SetUp() override { game_ = std::make_unique<GameState>(); }
  MenuItemState Item(std::string_view action) const { return MenuItemOf(MenuStateFor(*game_), action); }
  // "ev" for enabled and visible, "-v" visible only, "--" neither: one string for a group of items.
  std::string Shown(std::initializer_list<std::string_view> actions) const {
    std::string shown;
    for (const std::string_view action : actions) {
      const MenuItemState item = Item(action);
      // Each item gives two marks and a space. For example, an item that is enabled but hidden
      // gives "e- ".
      shown += std::string(item.enabled ? "e" : "-") + (item.visible ? "v" : "-") + " ";
    }
    return shown;
  }
  void OpenEditor() {
    game_->caveSet.caveSetLoaded = 1;
    game_->play.editorActive = 1;
    game_->play.inGame = InGameEditor;
  }
  std::unique_ptr<GameState> game_;
};

TEST_F(MenuStateTest, WithoutASetNothingCanBeStartedOrReplayed) {
  // These items are shown but cannot be used until a set is loaded.
  EXPECT_EQ(Shown({"GameMenu_Start", "GameMenu_Stop", "PlayDemo1", "RecordDemo1"}), "-v -v -v -v ");
  EXPECT_EQ(Shown({"GameMenu_LoadGame", "GameMenu_CavesEditor", "FullScreen", "Menu_Zoom"}), "ev ev ev ev ");
  EXPECT_EQ(Shown({"GameMenu_New", "GameMenu_LoadCaves", "GameMenu_SaveCaves", "GameMenu_SaveCavesAs"}),
            "-- -- -- -- ");
  EXPECT_FALSE(Item("EditMenu").visible);
}

TEST_F(MenuStateTest, ALoadedSetOffersTheGameOnTheTitleAndInPlay) {
  game_->caveSet.caveSetLoaded = 1;
  // The title and play modes must give the same four states.
  for (const uint8_t mode : {InGameTitle, InGamePlay}) {
    game_->play.inGame = mode;
    EXPECT_EQ(Shown({"GameMenu_Start", "GameMenu_Stop", "PlayDemo1", "RecordDemo1"}), "ev ev ev ev ") << int(mode);
  }
}

TEST_F(MenuStateTest, TheEditorSwapsTheGameCommandsForTheSetCommands) {
  OpenEditor();
  EXPECT_EQ(Shown({"GameMenu_Start", "GameMenu_Stop", "GameMenu_LoadGame", "GameMenu_CavesEditor"}), "-- -- -- -- ");
  EXPECT_EQ(Shown({"GameMenu_New", "GameMenu_LoadCaves", "GameMenu_SaveCaves", "GameMenu_SaveCavesAs"}),
            "ev ev ev ev ");
  EXPECT_EQ(Shown({"FullScreen", "Menu_Zoom", "PlayDemo1"}), "-- -- ev ");
  EXPECT_TRUE(Item("EditMenu").visible);
}

// A cave test plays at the game's zoom; another set may not be loaded under it, but it can be saved.
TEST_F(MenuStateTest, ACaveTestShowsTheZoomAndKeepsOtherSetsOut) {
  OpenEditor();
  // The editor stays active while the mode is play, which is the state of a cave test.
  game_->play.inGame = InGamePlay;
  EXPECT_EQ(Shown({"Menu_Zoom", "FullScreen"}), "ev -- ");
  EXPECT_EQ(Shown({"GameMenu_New", "GameMenu_LoadCaves", "GameMenu_SaveCaves"}), "-v -v ev ");
}

TEST_F(MenuStateTest, LeavingTheEditorWithANeverSavedSetLeavesNothingToPlay) {
  OpenEditor();
  // This is the state after leaving the editor with a set that never loaded from a file: no set is
  // loaded and the editor is off.
  game_->play.editorActive = 0;
  game_->play.inGame = InGameTitle;
  game_->caveSet.caveSetLoaded = 0;
  EXPECT_EQ(Shown({"GameMenu_Start", "PlayDemo1", "GameMenu_CavesEditor", "GameMenu_SaveCaves"}), "-v -v ev -- ");
}

TEST_F(MenuStateTest, AnUnknownActionIsNeitherShownNorOffered) {
  // A name no item has gives the hidden, disabled state.
  EXPECT_EQ(Shown({"NoSuchAction"}), "-- ");
}

}  // namespace
}  // namespace quarrion
