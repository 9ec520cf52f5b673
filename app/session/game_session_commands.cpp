// The session's menu commands and the menus and texts they leave: play, demos, zoom, language,
// sound, speed, full screen and the dialogs.
#include "app/session/game_session.h"
#include "app/texts/cave_name_texts.h"
#include "app/texts/comfort_texts.h"
#include "app/texts/records_window_texts.h"
#include "app/texts/rewind_texts.h"
#include "app/texts/texts.h"
#include "core/demo.h"
#include "core/game_flow.h"
#include "editor/editor_session.h"
#include "view/camera.h"

namespace quarrion {
namespace {

// Indexed by zoom 0 to 2. Menus checks the entry equal to ZoomInForce, so a stored zoom of 5
// checks Zoom_Small.
constexpr std::string_view kZoomItems[3] = {"Zoom_Small", "Zoom_Medium", "Zoom_Large"};

}  // namespace

// Takes the items that MenuStateFor derives from the game, then appends the items this session
// owns. It is rebuilt from the current state on every call, so nothing here has to be kept in step
// by hand.
std::vector<MenuItemState> GameSession::Menus() const {
  std::vector<MenuItemState> items = MenuStateFor(game_);
  const bool editing = game_.play.inGame == InGameEditor;
  const bool typing = editor_->history.StepOpen();  // an open step becomes one when undo closes it
  // Enabled only in the editor view; outside it both undo and redo are off whatever the history
  // holds.
  items.push_back({"EditMenu_Undo", editing && (editor_->history.CanUndo() || typing), true});
  items.push_back({"EditMenu_Redo", editing && editor_->history.CanRedo(), true});
  items.push_back({"EditMenu_CaveNames", editing, true});
  // Exactly one zoom item is checked: with view_.zoom at 1 only Zoom_Medium is, and with an
  // unknown zoom such as 7 only Zoom_Small is.
  for (int zoom = 0; zoom < 3; ++zoom) items.push_back({kZoomItems[zoom], true, true, zoom == ZoomInForce()});
  items.push_back({"OptionsMenu_Mute", true, true, Shell().muted != 0});
  items.push_back({"OptionsMenu_ResponsiveTaps", true, true, config_.responsiveTaps != 0});
  // A demo counts as not playing, so quick save and load stay off while one runs.
  const bool playing = game_.play.inGame == InGamePlay && !game_.play.demoPlaying;
  // The third value is true outside the editor; while the editor is active it is true only during
  // play of a test.
  items.push_back({"GameMenu_QuickSave", playing, !game_.play.editorActive || playing});
  // Quick load also needs QuickSaves to hold a save for this game.
  items.push_back({"GameMenu_QuickLoad", playing && quickSaves_.Has(game_), !game_.play.editorActive || playing});
  items.push_back({"OptionsMenu_HighContrast", true, true, config_.highContrast != 0});
  items.push_back({"OptionsMenu_ReducedFlashing", true, true, config_.reducedFlashing != 0});
  items.push_back({"OptionsMenu_Ghost", true, true, config_.ghost != 0});
  items.push_back({"OptionsMenu_ClassicScreens", true, true, config_.classicScreens != 0});
  items.push_back({"OptionsMenu_AskBeforeEnding", true, true, config_.askBeforeEnding != 0});
  items.push_back({"OptionsMenu_LabelledStrip", true, true, config_.labelledStrip != 0});
  return items;
}

void GameSession::ApplyMenus() { port_.ApplyMenus(Menus()); }

void GameSession::ApplyLanguage() {
  // The base texts come from the language table; the editor flag selects the editor's menu in
  // place of the game's.
  LanguageView texts = quarrion::ApplyLanguage(config_.language, game_.play.editorActive != 0);
  // the items added beside the original menus, each from its own table
  const int l = config_.language;
  texts.texts.push_back({"GameMenu_QuickSave", TextProperty::Caption, -1, RewindTextOf(RewindText::QuickSaveMenu, l)});
  texts.texts.push_back({"GameMenu_QuickLoad", TextProperty::Caption, -1, RewindTextOf(RewindText::QuickLoadMenu, l)});
  texts.texts.push_back({"EditMenu_CaveNames", TextProperty::Caption, -1, CaveNameTextOf(CaveNameText::Menu, l)});
  texts.texts.push_back({"OptionsMenu_Controls", TextProperty::Caption, -1, ComfortTextOf(ComfortText::ControlsMenu, l)});
  texts.texts.push_back({"OptionsMenu_Volumes", TextProperty::Caption, -1, ComfortTextOf(ComfortText::VolumesMenu, l)});
  texts.texts.push_back(
      {"OptionsMenu_HighContrast", TextProperty::Caption, -1, ComfortTextOf(ComfortText::HighContrastMenu, l)});
  texts.texts.push_back(
      {"OptionsMenu_ReducedFlashing", TextProperty::Caption, -1, ComfortTextOf(ComfortText::ReducedFlashingMenu, l)});
  texts.texts.push_back({"OptionsMenu_Ghost", TextProperty::Caption, -1, RecordsTextOf(RecordsText::GhostMenu, l)});
  port_.ApplyTexts(texts, l);
}

void GameSession::SetLanguage(int language) {
  // Stored narrowed to uint8_t, and the whole text set is sent again at once.
  config_.language = uint8_t(language);
  ApplyLanguage();  // the same language keeps the check marks as they are
}

void GameSession::SetZoom(int zoom) {
  quarrion::SetZoom(game_, view_, zoom);
  // The pictures are reloaded after the zoom is set, because LoadGraphicsForZoom reads the zoom
  // that SetZoom has just left.
  LoadGraphicsForZoom();
}

void GameSession::SetSpeed(int speed) {
  // The same number is kept in the settings and handed unchanged to the frame timer as its
  // interval.
  config_.speed = int8_t(speed);
  media_.frameTimer.SetInterval(speed);
}

void GameSession::Start() {
  // With no cave set loaded the command does nothing.
  if (!game_.caveSet.caveSetLoaded) return;
  quarrion::Start(game_, *this);
}

void GameSession::Stop() { quarrion::Stop(game_, *this); }

void GameSession::Load() {
  auto c = CaveSetContext();
  LoadCaveSetCommand(c);
}

void GameSession::RecordDemo() {
  if (!game_.caveSet.caveSetLoaded) return;
  RecordDemoCommand(game_, *this);
  // In the editor the set's saved or changed note is brought up to date after recording.
  if (game_.play.editorActive) NoteSetSavedOrChanged(*editor_);  // as the key does
}

void GameSession::PlayDemo() {
  if (!game_.caveSet.caveSetLoaded) return;
  PlayDemoCommand(game_, *this);
}

void GameSession::ToggleMute() {
  // The base class flips the mute; the menus follow so that the check mark matches.
  GameShell::ToggleMute();
  ApplyMenus();
}

void GameSession::ToggleResponsiveTaps() {
  // Flips between 0 and 1 and tells the input at once, so the change works before the settings are
  // written.
  config_.responsiveTaps = config_.responsiveTaps ? 0 : 1;
  media_.input.SetResponsiveTaps(config_.responsiveTaps != 0);
  ApplyMenus();
}

void GameSession::ToggleFullScreen() {
  // Full screen is refused while the editor is active; Editor leaves full screen itself on entry.
  if (game_.play.editorActive) return;
  // The geometry is that of the zoom in force, so an unknown zoom sizes the screen as zoom 0.
  const ZoomGeometry geometry = GeometryOf(ZoomInForce());
  port_.SetFullScreen(!port_.FullScreen(), ZoomInForce(), geometry.width, geometry.height);
}

void GameSession::ShowHelp() {
  // The game resumes from its pause only when the port's help returns true.
  if (port_.ShowHelp(config_.language)) ResumeFromPause(game_.play);
}

void GameSession::HelpCommand() {
  // a click on Help pauses the game as the H key does
  PauseForHelp(game_, *this);
  ShowHelp();
}

void GameSession::ShowSpeedDialog() { port_.ShowSpeedDialog(config_.language); }

void GameSession::CustomWindow() { port_.ShowCustomGame(config_.language); }

void GameSession::HowToPlay() {
  // as while a menu is open: no demo starts and no cave time passes while the page is read
  MenuOpened();
  port_.ShowHowToPlay(config_.language);
  MenuClosed();
  // The idle counter is set to kIdleClockTicks once the page has closed.
  game_.play.idleCounter = kIdleClockTicks;
}

bool GameSession::TakeHowToPlayOffer() {
  // The first call sets the flag and returns true, and every later call returns false; the flag
  // lives in the settings, so WriteSettings keeps it.
  if (config_.howToPlayOffered) return false;
  config_.howToPlayOffered = 1;
  return true;
}

}  // namespace quarrion
