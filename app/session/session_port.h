// What the game session asks of the window system: the caption, the menus, the surface's place,
// the editor panel, questions and file choosers, and the dialogs. The window implements it; tests
// implement it with answers of their own. Every text arrives in the player's language.
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "app/session/menu_state.h"
#include "app/settings/controls.h"
#include "app/texts/language.h"
#include "core/cave_names.h"
#include "core/cave_set_commands.h"
#include "editor/drawing_tools.h"
#include "editor/editor_fields.h"
#include "editor/editor_state.h"

namespace quarrion {

class SessionPort {
 public:
  virtual ~SessionPort() = default;

  virtual void SetCaption(const std::string& caption) = 0;
  // Every menu item's state (enabled, visible, checked) as the session decides it.
  virtual void ApplyMenus(const std::vector<MenuItemState>& items) = 0;
  // The captions and hints of the menus and the panel, and the language of the window's helpers.
  virtual void ApplyTexts(const LanguageView& texts, int language) = 0;

  // The surface: the game at a zoom (width × height pixels), or the editor's fixed layout.
  virtual void ShowGame(int zoom, int width, int height) = 0;
  virtual void ShowEditor(int width, int height) = 0;
  virtual bool FullScreen() const = 0;
  virtual void SetFullScreen(bool on, int zoom, int width, int height) = 0;

  // The editor panel and its check: shown and enabled only in the editor.
  virtual void SetEditorControlsActive(bool active) = 0;
  virtual void ShowPanelTexts(const EditorPanel& panel) = 0;
  virtual void ShowCaveLevel(const CaveLevelLabel& label) = 0;
  virtual void ShowCursorLine(const std::string& line) = 0;
  virtual void FocusTestCave() = 0;
  virtual void OpenPopup(const PopupRequest& request) = 0;

  // Questions and choosers; each lets go of the held keys first.
  // noByDefault: No is the answer Enter gives (a question whose Yes replaces a file).
  virtual bool AskYesNo(const std::string& text, const std::string& caption, bool noByDefault = false) = 0;
  virtual SaveAnswer AskSaveChanges(const std::string& text, const std::string& caption) = 0;
  virtual void Warn(const std::string& text, const std::string& caption) = 0;
  virtual std::optional<std::string> ChooseCaveSetToOpen(const std::string& folder) = 0;
  virtual std::optional<std::string> ChooseCaveSetToSave(const std::string& folder) = 0;
  // A cave's names in the three languages, to change; nothing when cancelled.
  virtual std::optional<CaveNameEntries> AskCaveNames(int cave, const CaveNameEntries& names, int language) = 0;

  // The dialogs. ShowHelp is true when the help was left with OK.
  virtual bool ShowHelp(int language) = 0;
  virtual void ShowSpeedDialog(int language) = 0;
  virtual void ShowAdvancedDialog() = 0;
  virtual void ShowCustomGame(int language) = 0;
  virtual void ShowControlsDialog(int language) = 0;
  virtual void ShowVolumesDialog(int language) = 0;
  // The play controls as bound now, for the keyboard and the pads.
  virtual void UseControls(const ControlBindings& bindings) = 0;
  // How to play, shown modally: the goal, the elements, the keys and what they cost.
  virtual void ShowHowToPlay(int language) = 0;

  // The window's own close, with its questions.
  virtual void CloseWindow() = 0;
  // The program cannot go on (not even its own pictures load).
  virtual void EndProgram(int code) = 0;
};

}  // namespace quarrion
