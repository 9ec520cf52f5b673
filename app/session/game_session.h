// The game session: one controller below the window. It owns the game, view and editor state and
// the settings, answers the core's outward calls, runs the frame tick and the cave clock from one
// scheduler, decides the menus from the state, and holds the editor's workflow and the start-up.
// It sees the window only through its port and the media through their interface, so every part
// of it runs in tests without Qt or SDL.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/media/media.h"
#include "app/session/game_shell.h"
#include "app/session/session_port.h"
#include "app/settings/config.h"
#include "app/settings/recovery.h"
#include "core/cave_set_commands.h"
#include "core/tick_scheduler.h"
#include "editor/editor_state.h"
#include "view/key_commands.h"
#include "view/view_state.h"

namespace quarrion {

// Milliseconds of a monotonic clock; the window's is the system's, a test's its own.
using SessionClock = std::function<int64_t()>;
int64_t SteadyMilliseconds();

// The game comes first, so the shell below can be given it.
struct OwnedGame {
  std::unique_ptr<GameState> ownedGame_ = std::make_unique<GameState>();
};

class GameSession : private OwnedGame, public GameShell, private KeyActions, private CaveSetDialogs {
 public:
  GameSession(Media& media, SessionPort& port, std::string programFolder, std::vector<std::string> arguments,
              SessionClock now = SteadyMilliseconds);
  ~GameSession() override;

  // The start-up: settings, packs, the cave set, the tune, the tiles and the zoom. False when not
  // even a default pack loads and the program must end.
  bool Creation();

  GameState& Game() { return game_; }
  const GameState& Game() const { return game_; }
  ViewState& View() { return view_; }
  EditorState& EditorModel() { return *editor_; }
  Config& Settings() { return config_; }
  const Config& Settings() const { return config_; }
  const std::string& ProgramFolder() const { return programFolder_; }
  Media& MediaParts() { return media_; }
  // The zoom as drawn: an unknown one draws as zoom 0.
  int ZoomInForce() const { return view_.zoom <= 2 ? view_.zoom : 0; }

  // ticks and focus
  // One firing of the frame timer: the clock ticks due, the game's step, the title or editor view.
  void GameTimer();
  bool ClockRunning() const { return scheduler_.ClockRunning(); }
  void FocusChanged(bool active);
  // A menu opened: nothing moves until it closes.
  void MenuOpened();
  void MenuClosed();
  // The frame timer and the clock together (the custom game dialog's packing).
  void SetTimersEnabled(bool enabled);
  // The tune has stopped: only one that played to its end loops or hands over to the demos.
  void MusicStopped();

  // the menus and texts as the state has them now
  std::vector<MenuItemState> Menus() const;
  void ApplyMenus();
  void ApplyLanguage();

  // keys: a virtual key (VkLetter, VkSpace...) with Shift and Alt
  void KeyDown(int key, bool shift, bool alt);
  // The T key in the editor on a level without exits asks first; false stops the key there.
  bool ExitsConfirmedForKey(bool autoRepeat);

  // commands of the menus
  void Start();
  void Stop();
  void Load() override;
  void PlayDemo();
  void RecordDemo();
  void Editor();
  void ExitCommand();
  void NewCaves();
  void LoadCaves();
  void SaveCaves();
  void SaveCavesAs();
  void SetZoom(int zoom);
  void SetLanguage(int language);
  void SetSpeed(int speed);
  void ToggleMute() override;
  void ToggleResponsiveTaps();
  void ToggleFullScreen() override;
  void ShowHelp() override;
  void HelpCommand();
  void ShowSpeedDialog() override;
  void CustomWindow();
  // How to play, from the help and F2 on the title: nothing moves behind the page.
  void HowToPlay();
  // True once, at the very first start; the settings then remember that the page was offered.
  bool TakeHowToPlayOffer();

  // the editor: the panel, the mouse on the surface (buttons 1 left, 2 right, 3 middle), popups, undo
  void ClickPanelButton(const std::string& name);
  bool PanelTyped(int field, const std::string& text);
  void PanelArrow(int field, int delta);
  void EditorMouseDownWith(int button, int x, int y, int modifiers);
  void EditorMouseMove(int heldButtons, int x, int y);
  void EditorMouseUp(int button, int x, int y);
  void MouseLeftSurface() { cursorX_ = cursorY_ = -1; }
  void PopupChosen(PopupItem item);
  void EditorUndo();
  void EditorRedo();
  // Asks before testing or saving a level without an inbox or outbox; true to go on.
  bool ConfirmExits();
  // Images of the 40-pixel pack for the editor; false when not even the default loads.
  bool LoadEditorImages();
  // The one way the program ends for want of its own default pictures.
  void EndWithoutPictures();

  // start-up notes, closing and stopping
  // What start-up could not open, said once.
  std::vector<std::string> TakeRefusals();
  void RestoreKeptChanges(const KeptChanges& kept);
  // The window's close: the settings are written whatever the answer; false keeps the window.
  bool MayClose();
  // A stop by signal: the settings written and unsaved editor changes kept aside, no question.
  void KeepForStop();
  // Every setting as it is in force now into Quarrion.ini.
  void WriteSettings();

  // ShellHooks
  void UpdateCamera() override;
  void DrawGameFrame() override;
  void PlayLoopedSound(int item) override;
  void PollInput() override;
  bool IsMuted() const override { return Shell().muted != 0; }
  void ReturnToTitle() override;
  void StoreEditorFields() override;
  void LoadEditorFields() override;
  void ShowCaveLevel() override;
  void HideEditorControls() override;
  void ReturnToEditor() override { Editor(); }
  void SetCaption(const std::string& caption) override;
  void SetPaletteIndex(int index) override { editor_->paletteIndex = int16_t(index); }
  void EnableDemoMenus() override { ApplyMenus(); }
  void EnableStartStopMenus() override { ApplyMenus(); }
  void LoadGraphicsForZoom() override;
  void ShowZoomMenu() override { ApplyMenus(); }

 private:
  // KeyActions
  void PlaySoundDirect(int item) override { media_.waves.Play(item); }
  void EditorCave(int delta) override;
  void EditorLevel(int delta) override;

  // CaveSetDialogs
  std::optional<std::string> ChooseFileToOpen(const std::string& initialFolder) override;
  std::optional<std::string> ChooseFileToSave(const std::string& initialFolder) override;
  SaveAnswer AskSaveChanges() override;
  bool AskReplaceChangedFile(const std::string& path) override;
  void ShowWriteFailure(const std::string& path, const FileWriteResult& failure) override;

  // saves: the command writes the set, so a level without exits is asked about first.
  void RunCaveSetCommand(void (*command)(CaveSetCommandContext&), bool saves = false);
  CaveSetCommandContext CaveSetContext();
  void LeaveEditor();
  bool AskEditorQuestion(int entry);
  void ShowPanelTexts();
  void EditorChanged();
  // Once a frame in the editor and after each edit: the unsaved mark and the cursor line.
  void ShowEditorStatus();

  SessionPort& port_;
  std::string programFolder_;
  std::vector<std::string> arguments_;
  SessionClock now_;
  TickScheduler scheduler_;
  ViewState view_;
  std::unique_ptr<EditorState> editor_ = std::make_unique<EditorState>();
  Config config_;
  std::vector<std::string> refusedSets_;
  bool openLineKept_ = false;  // Open= names a refused set: kept until another is opened
  std::string caption_;        // as shown, the unsaved mark included
  int cursorX_ = -1;           // the editor cell under the mouse
  int cursorY_ = -1;
};

}  // namespace quarrion
