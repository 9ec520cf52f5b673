// The main window: a thin port of the game session. It owns the Qt and SDL media, the surface's
// widget, the menus, the editor panel and the dialogs; it hands keys, mouse, focus and timer
// firings to the session as values and shows what the session asks it to.
#pragma once
#include <QMainWindow>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/platform/display_mode.h"
#include "app/platform/frame_pacing.h"
#include "app/platform/qt_media.h"
#include "app/platform/sdl_audio.h"
#include "app/session/game_session.h"
#include "app/session/session_port.h"
#include "app/window/window_dialogs.h"

class QAction;
class QKeyEvent;
class QVBoxLayout;

namespace quarrion {

class EditorPanelControls;
class EditorKeyFilter;
class TCustomGameForm;
class SolveCheck;
class GameHint;
class RecordsWindow;
class WindowMenus;

// The Qt and SDL implementations of the media, made before the session that uses them.
struct WindowMedia {
  QtSurface surface;
  ImageList images;
  ImageList fonts;
  ImageList scratchImages;
  SdlSoundList waves;
  QtInput input;
  QtFrameTimer frameTimer;
  SdlMidiPlayer midi;
  Media media{surface, images, fonts, scratchImages, waves, input, frameTimer, midi};
};

class TQuarrionForm : public QMainWindow, private SessionPort {
  Q_OBJECT
 public:
  TQuarrionForm(std::string programFolder, std::vector<std::string> arguments);
  ~TQuarrionForm() override;

  // The start-up sequence; false when a default pack failed and the program must end.
  bool Creation();
  // Creates the dialogs, after the main window as the program entry does.
  void CreateDialogs();
  // A stop signal: the settings written and unsaved editor changes kept, then the program ends.
  void CloseWithoutQuestions();
  // A scripted run has no window manager to make the window the active one.
  void ActivateForScript() { FocusChanged(true); }

  GameSession& Session() { return *session_; }
  GameState& Game() { return session_->Game(); }
  EditorState& EditorModel() { return session_->EditorModel(); }
  // A menu command by its action's object name; null for an unknown name.
  QAction* MenuAction(const std::string& name) const;
  TCustomGameForm* CustomGameForm() const { return dialogs_->CustomGameForm(); }
  EditorPanelControls& Panel() { return *panel_; }
  SolveCheck& SolvabilityCheck() { return *solveCheck_; }
  GameHint& Hint() { return *gameHint_; }
  RecordsWindow& Records() { return *records_; }
  // One firing of the frame timer, for tests that step the game frame by frame.
  void FrameTick() { FrameTimerFired(); }
  bool FrameTimerEnabled() const { return media_.frameTimer.Enabled(); }
  int FrameTimerInterval() const { return media_.frameTimer.TimerInterval(); }
  bool IsFullScreen() const { return display_->FullScreen(); }
  // Where the surface is drawn inside the drawing widget, scale included.
  QRect SurfaceRect() const;
  // The editor's mouse on the surface, in surface pixels (buttons 1 left, 2 right, 3 middle); the
  // first reads Ctrl, Shift and Alt, the second is given them (kWith... bits).
  void EditorMouseDown(int button, int x, int y);
  void EditorMouseDownWith(int button, int x, int y, int modifiers);

  // Questions answered without a message box (for tests).
  WindowDialogs& Dialogs() { return *dialogs_; }

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FocusChanged(bool active);
  // One firing of the frame timer: the pads' command buttons, then the session's tick.
  void FrameTimerFired();

  // SessionPort
  void SetCaption(const std::string& caption) override;
  void ApplyMenus(const std::vector<MenuItemState>& items) override;
  void ApplyTexts(const LanguageView& texts, int language) override;
  void ShowGame(int zoom, int width, int height) override;
  void ShowEditor(int width, int height) override;
  bool FullScreen() const override { return display_->FullScreen(); }
  void SetFullScreen(bool on, int zoom, int width, int height) override;
  void SetEditorControlsActive(bool active) override;
  void ShowPanelTexts(const EditorPanel& panel) override;
  void ShowCaveLevel(const CaveLevelLabel& label) override;
  void ShowCursorLine(const std::string& line) override;
  void FocusTestCave() override;
  void OpenPopup(const PopupRequest& request) override;
  bool AskYesNo(const std::string& text, const std::string& caption, bool noByDefault) override;
  SaveAnswer AskSaveChanges(const std::string& text, const std::string& caption) override;
  std::optional<CaveNameEntries> AskCaveNames(int cave, const CaveNameEntries& names, int language) override;
  void Warn(const std::string& text, const std::string& caption) override;
  std::optional<std::string> ChooseCaveSetToOpen(const std::string& folder) override;
  std::optional<std::string> ChooseCaveSetToSave(const std::string& folder) override;
  bool ShowHelp(int language) override { return dialogs_->ShowHelp(language); }
  void ShowSpeedDialog(int language) override { dialogs_->ShowSpeedDialog(language); }
  void ShowAdvancedDialog() override { dialogs_->ShowAdvancedDialog(); }
  void ShowCustomGame(int language) override { dialogs_->ShowCustomGame(language); }
  void ShowControlsDialog(int language) override { dialogs_->ShowControlsDialog(language); }
  void ShowVolumesDialog(int language) override { dialogs_->ShowVolumesDialog(language); }
  void UseControls(const ControlBindings& bindings) override { media_.input.SetControls(bindings); }
  void ShowHowToPlay(int language) override { dialogs_->ShowHowToPlay(language); }
  void CloseWindow() override { close(); }
  void EndProgram(int code) override;

  WindowMedia media_;
  std::unique_ptr<GameSession> session_;
  QWidget* client_ = nullptr;  // the surface and, in the editor, the panel below it
  QVBoxLayout* clientLayout_ = nullptr;
  ScreenWidget* screen_ = nullptr;
  std::unique_ptr<DisplayMode> display_;
  WindowMenus* menus_ = nullptr;
  std::unique_ptr<EditorPanelControls> panel_;  // the widgets themselves belong to the client area
  EditorKeyFilter* keyFilter_ = nullptr;
  SolveCheck* solveCheck_ = nullptr;  // a child of the window
  GameHint* gameHint_ = nullptr;      // a child of the screen
  RecordsWindow* records_ = nullptr;  // a child of the window
  std::unique_ptr<WindowDialogs> dialogs_;
  QTimer midiService_;
};

}  // namespace quarrion
