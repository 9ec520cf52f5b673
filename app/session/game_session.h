// The game session: one controller below the window. It owns the game, view and editor state and
// the settings, answers the core's outward calls, runs the frame tick and the cave clock from one
// scheduler, decides the menus from the state, and holds the editor's workflow and the start-up.
// It sees the window only through its port and the media through their interface, so every part
// of it runs in tests without Qt or SDL.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/media/media.h"
#include "app/session/game_shell.h"
#include "app/session/level_pars.h"
#include "app/session/screen_notes.h"
#include "app/session/session_port.h"
#include "app/settings/config.h"
#include "app/settings/recovery.h"
#include "core/cave_names.h"
#include "core/cave_set_commands.h"
#include "core/quick_save.h"
#include "core/rewind.h"
#include "core/tick_scheduler.h"
#include "editor/editor_state.h"
#include "view/key_commands.h"
#include "view/view_state.h"

namespace quarrion {

class SessionRecords;
class GhostRun;
class RecordsPort;
struct HallOfFameView;
struct LevelBests;
struct Replay;
// A command-line argument that names a replay file (FILE.qrp) rather than a cave set.
bool IsReplayArgument(const std::string& argument);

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

  // keys: a virtual key (VkLetter, VkSpace...) with Shift and Alt; autoRepeat for a key held down,
  // which never confirms a question the key asked
  void KeyDown(int key, bool shift, bool alt, bool autoRepeat = false);
  // A key as the window has it (Qt's code, the keypad, its virtual key): the player's bindings
  // route it to the command map, the rewind and the quick save. True when it asks for a hint.
  bool KeyPressed(int qtKey, bool keypad, int virtualKey, bool shift, bool alt, bool autoRepeat);
  void KeyReleased(int qtKey, bool keypad);
  // The pads' command buttons pressed since the last tick and whether the rewind button is held.
  // True when one asks for a hint.
  bool PadCommands(const std::vector<PlayAction>& pressed, bool rewindHeld);
  // F5 and F9: the exact state of the cave and level in play kept, and put back.
  void QuickSave();
  void QuickLoad();
  const Rewind& RewindState() const { return rewind_; }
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
  void ToggleClassicScreens();
  void ToggleAskBeforeEnding();
  void ToggleLabelledStrip();
  void ToggleFullScreen() override;
  void ShowHelp() override;
  void HelpCommand();
  void ShowSpeedDialog() override;
  void CustomWindow();
  void ShowControls();
  void ShowVolumes();
  // The controls dialog's bindings, kept and used at once.
  void SetControls(const ControlBindings& bindings);
  // Levels in per cent, heard at once and kept.
  void SetVolumes(int music, int effects);
  void ToggleHighContrast();
  void ToggleReducedFlashing();
  void ToggleGhost();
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
  // The edited cave's name and line in each language; the set is then unsaved until saved.
  void EditCaveNames();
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

  // records (game_session_records.cpp): the hall of fame, the cave browser, replays
  void SetRecordsPort(RecordsPort* port);
  SessionRecords* Records() { return records_.get(); }
  // The levels of the set in play that its stored solutions prove solvable, with their pars;
  // worked out once for each set and kept.
  const std::vector<LevelPar>& Pars();
  void HintGiven();
  void ShowHallOfFame();
  void ShowCaveBrowser();
  void SetPlayerName(const std::string& name);
  // Starts a new game (or the saved one) on a cave and level; false when it cannot be played.
  bool StartLevel(int cave, int level);
  std::vector<LevelBests> BestsOfSet();
  // Reads a replay file and hands it to the viewer; a bad file or another set's replay is said.
  std::optional<Replay> OpenReplay(const std::string& path);
  std::optional<Replay> ReplayOfStoredRun(int64_t runId);
  // The additions to the screens as the next frame draws them, and the names of the set's caves.
  const ScreenExtras& Extras() const { return extras_; }
  const CaveNames& Names() const { return names_; }

  // ShellHooks
  void ClockTickDue() override;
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
  void GetViewScroll(int& x, int& y) const override {
    x = view_.scrollX;
    y = view_.scrollY;
  }
  void SetViewScroll(int x, int y) override {
    view_.scrollX = x;
    view_.scrollY = y;
  }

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
  // The names go beside the set wherever it is written; false when they could not.
  bool WriteBesideCaveSet(const std::string& path) override;

  // saves: the command writes the set, so a level without exits is asked about first.
  void RunCaveSetCommand(void (*command)(CaveSetCommandContext&), bool saves = false);
  CaveSetCommandContext CaveSetContext();
  void LeaveEditor();
  bool AskEditorQuestion(int entry);
  void ShowPanelTexts();
  void EditorChanged();
  // Once a frame in the editor and after each edit: the unsaved mark and the cursor line.
  void ShowEditorStatus();
  // The playfield's pictures of a pack, recoloured when the high-contrast view is on.
  bool LoadPictures(std::string& path, const std::string& defaultPath);
  // A direction or fire while a rewind stands: play goes on from the pass shown.
  void GoOnAfterRewind();
  // After a frame: a run that went on from an earlier pass keeps only the moves up to it, and
  // the strip says the first time in a game that it is assisted.
  void FollowRewind();
  // After a frame: the ghost of the level's best run, made at the cave's start, one pass on.
  void FollowGhost();
  void StripNotice(std::string_view text);

  void OpenRecords();
  void WatchRecords(bool afterKey);
  void RecordPoll();
  void LeaveRecords();
  bool RecordsKey(int key);
  void RecordsNotice(const std::string& text);
  HallOfFameView HallOfFame(uint64_t setId, int place);
  std::vector<std::string> TakeReplayArguments();
  // The extras for the frame about to be drawn; the names file read again when the set changed.
  void RefreshExtras();
  // The names of the set in force, read again when the set has changed.
  void RefreshNames();
  // The close button during a game, when asking is on: false keeps the window.
  bool GameMayEnd();

  SessionPort& port_;
  std::unique_ptr<SessionRecords> records_;
  RecordsPort* recordsPort_ = nullptr;
  std::string recordsNotice_;  // the store's notice, shown once a records port is there
  std::vector<std::string> replayArguments_;  // replay files named on the command line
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
  ScreenNotes notes_;
  ScreenExtras extras_;
  CaveNames names_;
  std::string namesFor_;       // the set file the names were read for
  bool namesEdited_ = false;   // names typed in the editor, not yet written
  int cursorX_ = -1;           // the editor cell under the mouse
  int cursorY_ = -1;
  Rewind rewind_;
  QuickSaves quickSaves_;
  bool padRewindHeld_ = false;
  bool rewindWasActive_ = false;
  bool assistNoted_ = false;  // the strip has said that this game is assisted
  std::unique_ptr<GhostRun> ghost_;
  uint16_t ghostStarts_ = 0;  // the cave start the ghost was looked for at
  bool ghostLooked_ = false;
  std::vector<LevelPar> pars_;
  uint64_t parsSet_ = 0;  // the identity of the set the pars are of
  bool parsKnown_ = false;
};

}  // namespace quarrion
