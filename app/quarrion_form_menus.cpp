// The window's menus: the menu bar and its actions, their captions in the player's language, and
// their enabled and visible states as the session decides them.
#include <QAbstractButton>
#include <QKeySequence>
#include <QLabel>
#include <QMenuBar>

#include "app/editor_panel.h"
#include "app/game_hint.h"
#include "app/qt_text.h"
#include "app/quarrion_form.h"
#include "app/session/menu_state.h"
#include "app/solve_check.h"
#include "app/texts/language.h"
#include "core/game_flow.h"

namespace quarrion {

// Makes an action whose caption and object name are both the given name, until ApplyLanguage sets
// a text for that name. It registers the action in actions_ under the name, and that map is what
// Action, ApplyLanguage and ApplyMenuState look up. A second action with the same name would take
// over the entry. With a null slot nothing is connected, so the caller connects it itself.
QAction* TQuarrionForm::AddAction(QMenu* menu, const char* name, void (TQuarrionForm::*slot)()) {
  QAction* action = menu->addAction(QString::fromLatin1(name));
  action->setObjectName(QString::fromLatin1(name));
  if (slot != nullptr) connect(action, &QAction::triggered, this, slot);
  actions_[name] = action;
  return action;
}

// Returns null for a name that was never registered; ApplyLanguage relies on that null to try the
// panel's controls next.
QAction* TQuarrionForm::MenuAction(const std::string& name) const {
  const auto found = actions_.find(name);
  return found == actions_.end() ? nullptr : found->second;
}

QAction* TQuarrionForm::Action(const char* name) const { return MenuAction(name); }

// Builds the bar in a fixed order: Game, Edit, Options, then Help as a bare action. Commands that
// need an argument are added with a null slot and connected to lambdas right after, because a
// member slot cannot carry the command or the index.
void TQuarrionForm::CreateMenus() {
  GameMenu = menuBar()->addMenu("Game");
  GameMenu->setObjectName("GameMenu");
  AddAction(GameMenu, "GameMenu_Start", &TQuarrionForm::Start);
  AddAction(GameMenu, "GameMenu_Stop", &TQuarrionForm::Stop);
  AddAction(GameMenu, "GameMenu_LoadGame", &TQuarrionForm::Load);
  GameMenu->addSeparator();
  AddAction(GameMenu, "PlayDemo1", &TQuarrionForm::PlayDemo);
  AddAction(GameMenu, "RecordDemo1", &TQuarrionForm::RecordDemo);
  GameMenu->addSeparator();
  AddAction(GameMenu, "GameMenu_CavesEditor", &TQuarrionForm::Editor);
  AddAction(GameMenu, "GameMenu_New", nullptr);
  AddAction(GameMenu, "GameMenu_LoadCaves", nullptr);
  AddAction(GameMenu, "GameMenu_SaveCaves", nullptr);
  AddAction(GameMenu, "GameMenu_SaveCavesAs", nullptr);
  GameMenu->addSeparator();
  AddAction(GameMenu, "GameMenu_Exit", nullptr);
  connect(Action("GameMenu_New"), &QAction::triggered, this, [this] { RunCaveSetCommand(NewCaveSetCommand); });
  connect(Action("GameMenu_LoadCaves"), &QAction::triggered, this, [this] { RunCaveSetCommand(LoadCaveSetCommand); });
  connect(Action("GameMenu_SaveCaves"), &QAction::triggered, this, [this] {
    RunCaveSetCommand([](CaveSetCommandContext& c) { SaveCaveSetCommand(c); }, true);  // a failure is shown by the command
  });
  connect(Action("GameMenu_SaveCavesAs"), &QAction::triggered, this,
          [this] { RunCaveSetCommand([](CaveSetCommandContext& c) { SaveCaveSetAsCommand(c); }, true); });
  connect(Action("GameMenu_Exit"), &QAction::triggered, this, [this] { ExitCommand(); });

  // the editor's own menu, shown only while the editor is open
  EditMenu = menuBar()->addMenu("Edit");
  EditMenu->setObjectName("EditMenu");
  // The Edit menu's own action is stored by name so that ApplyMenuState can hide or show the whole
  // menu through its visible flag.
  actions_["EditMenu"] = EditMenu->menuAction();
  QAction* undo = AddAction(EditMenu, "EditMenu_Undo", &TQuarrionForm::EditorUndo);
  undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
  QAction* redo = AddAction(EditMenu, "EditMenu_Redo", &TQuarrionForm::EditorRedo);
  redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
  // The undo and redo actions are brought up to date each time the menu opens, so their state
  // matches the history at that moment.
  connect(EditMenu, &QMenu::aboutToShow, this, [this] { UpdateUndoActions(); });

  OptionsMenu = menuBar()->addMenu("Options");
  OptionsMenu->setObjectName("OptionsMenu");
  AddAction(OptionsMenu, "OptionsMenu_Speed", &TQuarrionForm::ShowSpeedDialog);
  Menu_Zoom = OptionsMenu->addMenu("Zoom");
  Menu_Zoom->setObjectName("Menu_Zoom");
  actions_["Menu_Zoom"] = Menu_Zoom->menuAction();
  // The array index is the zoom value captured by each lambda: 0 small, 1 medium, 2 large. The
  // same index also names the action, so the two lists must stay in step.
  const char* zoomNames[3] = {"Zoom_Small", "Zoom_Medium", "Zoom_Large"};
  for (int zoom = 0; zoom < 3; ++zoom) {
    QAction* action = AddAction(Menu_Zoom, zoomNames[zoom], nullptr);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, zoom] { SetZoom(zoom); });
  }
  AddAction(OptionsMenu, "FullScreen", &TQuarrionForm::ToggleFullScreen);
  QAction* mute = AddAction(OptionsMenu, "OptionsMenu_Mute", &TQuarrionForm::ToggleMute);
  mute->setCheckable(true);
  OptionsMenu_Language = OptionsMenu->addMenu("Language");
  OptionsMenu_Language->setObjectName("OptionsMenu_Language");
  actions_["OptionsMenu_Language"] = OptionsMenu_Language->menuAction();
  // As with zoom, the index captured here is the value SetLanguage compares with config_.language
  // and stores.
  const char* languageNames[3] = {"OptionsMenu_Language_English", "OptionsMenu_Language_Deutsch",
                                  "OptionsMenu_Language_Polski"};
  for (int language = 0; language < 3; ++language) {
    QAction* action = AddAction(OptionsMenu_Language, languageNames[language], nullptr);
    action->setCheckable(true);
    connect(action, &QAction::triggered, this, [this, language] { SetLanguage(language); });
  }
  AddAction(OptionsMenu, "CustomWindow", &TQuarrionForm::CustomWindow);
  QAction* taps = AddAction(OptionsMenu, "OptionsMenu_ResponsiveTaps", &TQuarrionForm::ToggleResponsiveTaps);
  taps->setCheckable(true);

  // a click on Help opens the help at once, pausing the game as the H key does
  HelpMenu = menuBar()->addAction("Help");
  HelpMenu->setObjectName("HelpMenu");
  actions_["HelpMenu"] = HelpMenu;
  actions_["HelpMenu_Help"] = HelpMenu;
  connect(HelpMenu, &QAction::triggered, this, [this] {
    PauseForHelp(*game, *this);
    ShowHelp();
  });

  // the game and options menus pause the clock while they are open
  connect(GameMenu, &QMenu::aboutToShow, this, [this] { GamePauseWhenMenu(); });
  connect(OptionsMenu, &QMenu::aboutToShow, this, [this] { GamePauseWhenMenu(); });
  connect(GameMenu, &QMenu::aboutToHide, this, [this] { frameTimer.SetEnabled(true); });
  connect(OptionsMenu, &QMenu::aboutToHide, this, [this] { frameTimer.SetEnabled(true); });
}

// Works in two passes over the same texts. Captions come first: they go to the three menu titles,
// then to a registered action, then to a panel label or button; other widget types get no text. A
// name that matches an action never reaches a panel control. Hints follow, and they go only to
// panel controls.
void TQuarrionForm::ApplyLanguage() {
  const LanguageView texts = quarrion::ApplyLanguage(config_.language, game->play.editorActive != 0);
  for (const ControlText& text : texts.texts) {
    if (text.property != TextProperty::Caption) continue;
    const std::string name(text.control);
    if (name == "GameMenu") {
      GameMenu->setTitle(Qs(text.text));
    } else if (name == "OptionsMenu") {
      OptionsMenu->setTitle(Qs(text.text));
    } else if (name == "EditMenu") {
      EditMenu->setTitle(Qs(text.text));
    } else if (QAction* action = Action(name.c_str())) {
      action->setText(Qs(text.text));
    } else if (QWidget* control = panel_ != nullptr ? panel_->Control(name) : nullptr) {
      if (auto* label = qobject_cast<QLabel*>(control)) label->setText(Qs(text.text));
      if (auto* button = qobject_cast<QAbstractButton*>(control)) button->setText(Qs(text.text));
    }
  }
  for (const ControlText& text : texts.texts) {
    if (text.property != TextProperty::Hint || panel_ == nullptr) continue;
    if (QWidget* control = panel_->Control(std::string(text.control))) control->setToolTip(Qs(text.text));
  }
  // FitCaptions runs only after every caption is set, so sizes are measured on the final texts.
  if (panel_ != nullptr) panel_->FitCaptions();
  if (solveCheck_) solveCheck_->ApplyLanguage(config_.language);
  if (gameHint_) gameHint_->ApplyLanguage(config_.language);
  // Each language entry sets its action's caption and check mark, so only the chosen language is
  // shown checked.
  for (const LanguageItem& item : texts.languageItems) {
    if (QAction* action = Action(std::string(item.control).c_str())) {
      action->setText(Qs(item.caption));
      action->setChecked(item.checked);
    }
  }
}

void TQuarrionForm::SetLanguage(int language) {
  if (language == config_.language) {
    ApplyLanguage();  // keeps the check marks as they are
    return;
  }
  config_.language = uint8_t(language);
  ApplyLanguage();
}

// The session's list decides everything here. Names with no registered action are skipped. Enabled
// and visible are both set on each pass, so an item does not keep a state left over from an
// earlier call.
void TQuarrionForm::ApplyMenuState() {
  for (const MenuItemState& item : MenuStateFor(*game)) {
    const auto found = actions_.find(std::string(item.action));
    if (found == actions_.end()) continue;
    found->second->setEnabled(item.enabled);
    found->second->setVisible(item.visible);
  }
}

}  // namespace quarrion
