/*
 * Builds the menu bar (Game, Edit, Options and a bare Help action) and three element popups in the
 * constructor. Every action is recorded in actions_ under its object name. Apply, ApplyTexts and
 * OpenPopup all find actions through that map by string, and Adopt adds actions made elsewhere.
 * Each command is a lambda calling the session. The Game and Options menus tell the session when
 * they open and close, and every menu's closing schedules GiveKeysBack. Being a QObject child of
 * the window, the object serves as context for all these connections, so they end with it.
 */
#include "app/window/window_menus.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include "app/platform/qt_text.h"

namespace quarrion {
namespace {

// In PopupItem order; each popup draws a separator before its second and fourth items.
constexpr const char* kPopupItemNames[kPopupItemCount] = {
    "PopUpMenu_Flies_FacingLeft",        "PopUpMenu_Flies_FacingUp",       "PopUpMenu_Flies_FacingRight",
    "PopUpMenu_Flies_FacingDown",        "PopUpMenu_StoneDiamond_Stationary", "PopUpMenu_StoneDiamond_Falling",
    "PopUp_Horizontal",                  "PopUp_Vertical"};

}  // namespace

WindowMenus::WindowMenus(QMainWindow& window, GameSession& session)
    : QObject(&window), window_(window), session_(session) {
  // The lambdas reach the session through s, not through this.
  GameSession& s = session_;
  QMenuBar* bar = window_.menuBar();
  game_ = bar->addMenu("Game");
  game_->setObjectName("GameMenu");
  Add(game_, "GameMenu_Start", [&s] { s.Start(); });
  Add(game_, "GameMenu_Stop", [&s] { s.Stop(); });
  Add(game_, "GameMenu_LoadGame", [&s] { s.Load(); });
  game_->addSeparator();
  Add(game_, "PlayDemo1", [&s] { s.PlayDemo(); });
  Add(game_, "RecordDemo1", [&s] { s.RecordDemo(); });
  game_->addSeparator();
  Add(game_, "GameMenu_QuickSave", [&s] { s.QuickSave(); });
  Add(game_, "GameMenu_QuickLoad", [&s] { s.QuickLoad(); });
  game_->addSeparator();
  Add(game_, "GameMenu_CavesEditor", [&s] { s.Editor(); });
  Add(game_, "GameMenu_New", [&s] { s.NewCaves(); });
  Add(game_, "GameMenu_LoadCaves", [&s] { s.LoadCaves(); });
  // Save is the only Game command with a shortcut, the platform's standard Save keys.
  Add(game_, "GameMenu_SaveCaves", [&s] { s.SaveCaves(); })->setShortcut(QKeySequence::Save);
  Add(game_, "GameMenu_SaveCavesAs", [&s] { s.SaveCavesAs(); });
  game_->addSeparator();
  Add(game_, "GameMenu_Exit", [&s] { s.ExitCommand(); });

  // the editor's own menu, shown only while the editor is open
  edit_ = bar->addMenu("Edit");
  edit_->setObjectName("EditMenu");
  // The Edit menu's own action is registered so that Apply can hide or disable the whole menu
  // under the name "EditMenu".
  actions_["EditMenu"] = edit_->menuAction();
  Add(edit_, "EditMenu_Undo", [&s] { s.EditorUndo(); })->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  Add(edit_, "EditMenu_Redo", [&s] { s.EditorRedo(); })
      ->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  edit_->addSeparator();
  Add(edit_, "EditMenu_CaveNames", [&s] { s.EditCaveNames(); });
  // Each opening of Edit makes the session push fresh states first, for example whether Undo and
  // Redo are available.
  connect(edit_, &QMenu::aboutToShow, this, [&s] { s.ApplyMenus(); });

  options_ = bar->addMenu("Options");
  options_->setObjectName("OptionsMenu");
  Add(options_, "OptionsMenu_Speed", [&s] { s.ShowSpeedDialog(); });
  QMenu* zoom = options_->addMenu("Zoom");
  zoom->setObjectName("Menu_Zoom");
  // Registered like the Edit menu, so the Zoom submenu can be disabled or hidden as a whole.
  actions_["Menu_Zoom"] = zoom->menuAction();
  const char* zoomNames[3] = {"Zoom_Small", "Zoom_Medium", "Zoom_Large"};
  // The zoom index 0..2 is captured by value, so each item passes its own index to SetZoom.
  for (int z = 0; z < 3; ++z) Add(zoom, zoomNames[z], [&s, z] { s.SetZoom(z); })->setCheckable(true);
  Add(options_, "FullScreen", [&s] { s.ToggleFullScreen(); });
  Add(options_, "OptionsMenu_Mute", [&s] { s.ToggleMute(); })->setCheckable(true);
  QMenu* language = options_->addMenu("Language");
  language->setObjectName("OptionsMenu_Language");
  actions_["OptionsMenu_Language"] = language->menuAction();
  const char* languageNames[3] = {"OptionsMenu_Language_English", "OptionsMenu_Language_Deutsch",
                                  "OptionsMenu_Language_Polski"};
  // The same applies to languages: index 0, 1 or 2 goes to SetLanguage in the order of
  // languageNames.
  for (int l = 0; l < 3; ++l) Add(language, languageNames[l], [&s, l] { s.SetLanguage(l); })->setCheckable(true);
  Add(options_, "CustomWindow", [&s] { s.CustomWindow(); });
  Add(options_, "OptionsMenu_ResponsiveTaps", [&s] { s.ToggleResponsiveTaps(); })->setCheckable(true);
  options_->addSeparator();
  Add(options_, "OptionsMenu_Controls", [&s] { s.ShowControls(); });
  Add(options_, "OptionsMenu_Volumes", [&s] { s.ShowVolumes(); });
  Add(options_, "OptionsMenu_HighContrast", [&s] { s.ToggleHighContrast(); })->setCheckable(true);
  Add(options_, "OptionsMenu_ReducedFlashing", [&s] { s.ToggleReducedFlashing(); })->setCheckable(true);
  Add(options_, "OptionsMenu_Ghost", [&s] { s.ToggleGhost(); })->setCheckable(true);
  Add(options_, "OptionsMenu_ClassicScreens", [&s] { s.ToggleClassicScreens(); })->setCheckable(true);
  Add(options_, "OptionsMenu_AskBeforeEnding", [&s] { s.ToggleAskBeforeEnding(); })->setCheckable(true);
  Add(options_, "OptionsMenu_LabelledStrip", [&s] { s.ToggleLabelledStrip(); })->setCheckable(true);

  // a click on Help opens the help at once: a menu bar item without a drop-down
  QAction* help = bar->addAction("Help");
  help->setObjectName("HelpMenu");
  // One action under two names, so states and captions sent for either name reach it.
  actions_["HelpMenu"] = help;
  actions_["HelpMenu_Help"] = help;
  connect(help, &QAction::triggered, this, [&s] { s.HelpCommand(); });

  // the game and options menus pause the game while they are open
  for (QMenu* menu : {game_, options_}) {
    connect(menu, &QMenu::aboutToShow, this, [&s] { s.MenuOpened(); });
    connect(menu, &QMenu::aboutToHide, this, [&s] { s.MenuClosed(); });
  }
  // This connects alongside the pause handlers above, so Game and Options both resume the game and
  // give the keys back on closing.
  for (QMenu* menu : {game_, edit_, options_}) connect(menu, &QMenu::aboutToHide, this, [this] { GiveKeysBack(); });

  // Each entry pairs a name from kPopupItemNames with the PopupItem that PopupChosen receives.
  popups_[0] = Popup("PopupMenu_Flies", {{kPopupItemNames[0], PopupItem::FacingLeft},
                                         {kPopupItemNames[1], PopupItem::FacingUp},
                                         {kPopupItemNames[2], PopupItem::FacingRight},
                                         {kPopupItemNames[3], PopupItem::FacingDown}});
  popups_[1] = Popup("PopupMenu_StoneDiamond",
                     {{kPopupItemNames[4], PopupItem::Stationary}, {kPopupItemNames[5], PopupItem::Falling}});
  popups_[2] = Popup("PopupMenu_ExWalls",
                     {{kPopupItemNames[6], PopupItem::Horizontal}, {kPopupItemNames[7], PopupItem::Vertical}});
}

void WindowMenus::GiveKeysBack() {
  // a menu closed with Esc leaves the menu bar holding the keyboard, and Space would open the menu
  // again; once the menu has gone, the bar is left as a second Esc leaves it, and the keys go back
  // to where they were
  QTimer::singleShot(0, this, [this] {
    // Moving from one menu to the next briefly shows the next popup; the bar is left alone then.
    if (QApplication::activePopupWidget() != nullptr) return;  // on to the next menu: still in the bar
    QMenuBar* bar = window_.menuBar();
    // When the keyboard is already elsewhere, nothing is sent.
    if (!bar->hasFocus()) return;
    // The Escape is synthetic and sent synchronously, straight to the bar.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(bar, &escape);
  });
}

// The name serves as the caption until ApplyTexts replaces it, and as the object name. Adding a
// second action under a name already registered replaces the map entry.
QAction* WindowMenus::Add(QMenu* menu, const char* name, std::function<void()> command) {
  QAction* action = menu->addAction(QString::fromLatin1(name));
  action->setObjectName(QString::fromLatin1(name));
  connect(action, &QAction::triggered, this, std::move(command));
  actions_[name] = action;
  return action;
}

// A separator goes before every odd index. Four fly items come out as Left, separator, Up, Right,
// separator, Down; two items come out as first, separator, second.
QMenu* WindowMenus::Popup(const char* name, std::vector<std::pair<const char*, PopupItem>> items) {
  auto* menu = new QMenu(&window_);
  menu->setObjectName(name);
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i % 2 == 1) menu->addSeparator();
    const PopupItem item = items[i].second;
    Add(menu, items[i].first, [this, item] { session_.PopupChosen(item); })->setCheckable(true);
  }
  return menu;
}

QAction* WindowMenus::Action(const std::string& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

// States naming no known action are skipped. The checked state is applied only to checkable
// actions, and enabled and visible to every action found.
void WindowMenus::Apply(const std::vector<MenuItemState>& items) {
  for (const MenuItemState& item : items) {
    QAction* action = Action(std::string(item.action));
    if (action == nullptr) continue;
    action->setEnabled(item.enabled);
    action->setVisible(item.visible);
    if (action->isCheckable()) action->setChecked(item.checked);
  }
}

// Only Caption texts are used. The Game, Options and Edit menus are titled directly; every other
// name is looked up in actions_.
void WindowMenus::ApplyTexts(const LanguageView& texts) {
  for (const ControlText& text : texts.texts) {
    if (text.property != TextProperty::Caption) continue;
    const std::string name(text.control);
    if (name == "GameMenu") game_->setTitle(Qs(text.text));
    else if (name == "OptionsMenu") options_->setTitle(Qs(text.text));
    else if (name == "EditMenu") edit_->setTitle(Qs(text.text));
    else if (QAction* action = Action(name)) action->setText(Qs(text.text));
  }
  // Language items carry a caption and the check mark of the current language.
  for (const LanguageItem& item : texts.languageItems) {
    if (QAction* action = Action(std::string(item.control))) {
      action->setText(Qs(item.caption));
      action->setChecked(item.checked);
    }
  }
}

void WindowMenus::OpenPopup(const PopupRequest& request, QWidget& over) {
  // checkedItem indexes kPopupItemNames across all three popups, so 5 checks Falling and leaves
  // the other seven unchecked. Every one of these names is registered in the constructor.
  for (int item = 0; item < kPopupItemCount; ++item) Action(kPopupItemNames[item])->setChecked(item == request.checkedItem);
  // Any request that is neither Flies nor StoneDiamond opens the growing-walls popup.
  QMenu* menu = request.menu == PopupMenu::Flies          ? popups_[0]
                : request.menu == PopupMenu::StoneDiamond ? popups_[1]
                                                          : popups_[2];
  QPoint at = over.mapToGlobal(QPoint(request.x, request.y));
  // Only the flies popup is centred on the point: a size hint of 160 by 120 moves it 80 left and
  // 60 up.
  if (menu == popups_[0]) at -= QPoint(menu->sizeHint().width() / 2, menu->sizeHint().height() / 2);
  menu->popup(at);
}

}  // namespace quarrion
