// The window's menu bar and the editor's element popups: every action by its object name, wired
// to the session's commands, with the states and captions the session decides applied to them.
#pragma once
#include <QObject>
#include <map>
#include <string>
#include <vector>

#include "app/session/game_session.h"

class QAction;
class QMainWindow;
class QMenu;
class QWidget;

namespace quarrion {

class WindowMenus : public QObject {
 public:
  WindowMenus(QMainWindow& window, GameSession& session);

  // A menu command by its action's object name; null for an unknown name.
  QAction* Action(const std::string& name) const;
  QMenu* GameMenu() const { return game_; }
  QMenu* EditMenu() const { return edit_; }
  // An action another part of the window made (the hint, the check), known by its name too.
  void Adopt(const std::string& name, QAction* action) { actions_[name] = action; }

  void Apply(const std::vector<MenuItemState>& items);
  // Captions of the menus and their items, and the language check marks.
  void ApplyTexts(const LanguageView& texts);
  // The popup of a middle click, its item checked, at a point of the given widget.
  void OpenPopup(const PopupRequest& request, QWidget& over);

 private:
  QAction* Add(QMenu* menu, const char* name, std::function<void()> command);
  // After a menu closes: the keyboard goes back to the game, not to the menu bar.
  void GiveKeysBack();
  QMenu* Popup(const char* name, std::vector<std::pair<const char*, PopupItem>> items);

  QMainWindow& window_;
  GameSession& session_;
  std::map<std::string, QAction*> actions_;
  QMenu* game_ = nullptr;
  QMenu* edit_ = nullptr;
  QMenu* options_ = nullptr;
  QMenu* popups_[3] = {};  // flies, boulder and diamond, growing walls
};

}  // namespace quarrion
