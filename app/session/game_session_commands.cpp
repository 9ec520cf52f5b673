// The session's menu commands and the menus and texts they leave: play, demos, zoom, language,
// sound, speed, full screen and the dialogs.
#include "app/session/game_session.h"
#include "app/texts/texts.h"
#include "core/demo.h"
#include "core/game_flow.h"
#include "editor/editor_session.h"
#include "view/camera.h"

namespace quarrion {
namespace {

constexpr std::string_view kZoomItems[3] = {"Zoom_Small", "Zoom_Medium", "Zoom_Large"};

}  // namespace

std::vector<MenuItemState> GameSession::Menus() const {
  std::vector<MenuItemState> items = MenuStateFor(game_);
  const bool editing = game_.play.inGame == InGameEditor;
  const bool typing = editor_->history.StepOpen();  // an open step becomes one when undo closes it
  items.push_back({"EditMenu_Undo", editing && (editor_->history.CanUndo() || typing), true});
  items.push_back({"EditMenu_Redo", editing && editor_->history.CanRedo(), true});
  for (int zoom = 0; zoom < 3; ++zoom) items.push_back({kZoomItems[zoom], true, true, zoom == ZoomInForce()});
  items.push_back({"OptionsMenu_Mute", true, true, Shell().muted != 0});
  items.push_back({"OptionsMenu_ResponsiveTaps", true, true, config_.responsiveTaps != 0});
  return items;
}

void GameSession::ApplyMenus() { port_.ApplyMenus(Menus()); }

void GameSession::ApplyLanguage() {
  port_.ApplyTexts(quarrion::ApplyLanguage(config_.language, game_.play.editorActive != 0), config_.language);
}

void GameSession::SetLanguage(int language) {
  config_.language = uint8_t(language);
  ApplyLanguage();  // the same language keeps the check marks as they are
}

void GameSession::SetZoom(int zoom) {
  quarrion::SetZoom(game_, view_, zoom);
  LoadGraphicsForZoom();
}

void GameSession::SetSpeed(int speed) {
  config_.speed = int8_t(speed);
  media_.frameTimer.SetInterval(speed);
}

void GameSession::Start() {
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
  if (game_.play.editorActive) NoteSetSavedOrChanged(*editor_);  // as the key does
}

void GameSession::PlayDemo() {
  if (!game_.caveSet.caveSetLoaded) return;
  PlayDemoCommand(game_, *this);
}

void GameSession::ToggleMute() {
  GameShell::ToggleMute();
  ApplyMenus();
}

void GameSession::ToggleResponsiveTaps() {
  config_.responsiveTaps = config_.responsiveTaps ? 0 : 1;
  media_.input.SetResponsiveTaps(config_.responsiveTaps != 0);
  ApplyMenus();
}

void GameSession::ToggleFullScreen() {
  if (game_.play.editorActive) return;
  const ZoomGeometry geometry = GeometryOf(ZoomInForce());
  port_.SetFullScreen(!port_.FullScreen(), ZoomInForce(), geometry.width, geometry.height);
}

void GameSession::ShowHelp() {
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
  game_.play.idleCounter = kIdleClockTicks;
}

bool GameSession::TakeHowToPlayOffer() {
  if (config_.howToPlayOffered) return false;
  config_.howToPlayOffered = 1;
  return true;
}

}  // namespace quarrion
