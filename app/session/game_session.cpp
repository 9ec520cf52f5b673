#include "app/session/game_session.h"

#include <chrono>
#include <cstdio>
#include <utility>

#include "app/media/pack.h"
#include "app/session/editor_workflow.h"
#include "app/session/ghost_run.h"
#include "app/session/session_records.h"
#include "app/session/startup_cave_set.h"
#include "app/session/startup_state.h"
#include "app/settings/user_data.h"
#include "app/texts/texts.h"
#include "core/game_clock.h"
#include "core/game_flow.h"
#include "editor/editor_session.h"
#include "editor/editor_view.h"
#include "view/camera.h"
#include "view/game_frame.h"
#include "view/high_contrast.h"
#include "view/poll_input.h"
#include "view/title_screen.h"

namespace quarrion {

int64_t SteadyMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

GameSession::GameSession(Media& media, SessionPort& port, std::string programFolder,
                         std::vector<std::string> arguments, SessionClock now)
    : GameShell(*ownedGame_, media),
      port_(port),
      programFolder_(WithTrailingSeparator(std::move(programFolder))),
      arguments_(std::move(arguments)),
      now_(std::move(now)) {
  media_.midi.SetNotify([this] { MusicStopped(); });
}

GameSession::~GameSession() {
  LeaveRecords();
  media_.midi.SetNotify({});
  media_.frameTimer.SetEnabled(false);
}

bool GameSession::Creation() {
  ResetForStartup(game_, view_, *editor_);
  HideEditorControls();

  config_ = ReadConfig(programFolder_);
  media_.frameTimer.SetInterval(config_.speed);
  media_.input.SetResponsiveTaps(config_.responsiveTaps != 0);
  port_.UseControls(config_.controls);
  view_.reducedFlashing = config_.reducedFlashing;
  Shell().muted = config_.soundOff;
  ApplyLanguage();

  const Config defaults = DefaultConfig(programFolder_);
  // a pack that fails falls back to the default one, whose path is then kept
  if (!LoadImageListOrDefault(config_.fontsPath, defaults.fontsPath, media_.fonts)) return false;
  if (!LoadSoundListOrDefault(config_.soundsPath, defaults.soundsPath, media_.waves)) return false;
  media_.waves.SetVolume(config_.effectsVolume);
  media_.midi.SetVolume(config_.musicVolume);

  replayArguments_ = TakeReplayArguments();
  const StartupCaveSet start =
      OpenStartupCaveSet(game_, arguments_, config_.lastCaveSetPath, programFolder_, config_.language);
  refusedSets_ = start.refusals;
  openLineKept_ = start.openLineKept;

  media_.midi.SetFileName(config_.musicPath);
  media_.midi.SetSoundFont(config_.soundFont);
  if (!media_.midi.Open()) Shell().musicAvailable = 0;

  DrawTileVariants(game_);
  OpenRecords();

  view_.zoom = config_.zoom;
  LoadGraphicsForZoom();
  if (!media_.images.Count()) return false;
  game_.play.inGame = InGameTitle;
  ApplyMenus();
  SetCaption(std::string(kStartupWindowCaption));
  media_.frameTimer.SetEnabled(true);
  return true;
}

void GameSession::GameTimer() {
  const int64_t now = now_();
  if (!scheduler_.ClockRunning()) scheduler_.StartClock(now);
  // the game's step is the one the simulator and the tests run; a step that leaves the game
  // draws its new view from the next tick on
  const uint8_t mode = game_.play.inGame;
  scheduler_.Clock(now, game_, *this);
  if (rewind_.State() == Rewind::Mode::Paused) GoOnAfterRewind();
  rewind_.FrameTick(game_, *this);  // the frame tick, keeping every pass for the rewind
  FollowRewind();
  WatchRecords(false);
  FollowGhost();
  if (mode == InGameEditor) {
    DrawEditorView(game_, *editor_, media_);
    ShowEditorStatus();
  } else if (mode == InGameTitle) {
    RefreshExtras();
    media_.surface.Fill(0);
    DrawTitleScreen(game_, view_, media_, &extras_);
    media_.surface.Flip();
  }
}

void GameSession::FocusChanged(bool active) {
  if (!active) {
    rewind_.KeyUp();  // a held key's release goes to another window
    padRewindHeld_ = false;
    GameShell::StopLoopedSounds();
    StopMusic();
    scheduler_.StopClock();
    // no frame is drawn until the focus returns: the sign goes over the last one
    if (game_.play.inGame == InGamePlay && !config_.classicScreens) {
      RefreshExtras();
      DrawPauseSign(view_, extras_, media_);
      media_.surface.Flip();
    }
    return;
  }
  scheduler_.StartClock(now_());
  if (game_.play.inGame == InGameTitle) RestartMusic();
}

void GameSession::MenuOpened() {
  ApplyMenus();  // the quick load follows the cave in play
  game_.play.idleCounter = kIdleClockTicks;
  GameShell::StopLoopedSounds();
  scheduler_.StopClock();
  media_.frameTimer.SetEnabled(false);  // nothing moves while a menu is open
}

void GameSession::MenuClosed() { media_.frameTimer.SetEnabled(true); }

void GameSession::SetTimersEnabled(bool enabled) {
  media_.frameTimer.SetEnabled(enabled);
  if (enabled) {
    scheduler_.StartClock(now_());
  } else {
    scheduler_.StopClock();
  }
}

void GameSession::MusicStopped() {
  if (media_.midi.Position() != media_.midi.TrackLength()) return;
  TitleMusicEnded(game_, *this);
}

void GameSession::LoadGraphicsForZoom() {
  const int zoom = ZoomInForce();
  std::string* paths[3] = {&config_.graph24Path, &config_.graph32Path, &config_.graph40Path};
  const Config defaults = DefaultConfig(programFolder_);
  const std::string* defaultPaths[3] = {&defaults.graph24Path, &defaults.graph32Path, &defaults.graph40Path};
  if (!LoadPictures(*paths[zoom], *defaultPaths[zoom])) {
    EndWithoutPictures();
    return;
  }
  const ZoomGeometry geometry = GeometryOf(zoom);
  media_.surface.Resize(geometry.width, geometry.height);
  port_.ShowGame(zoom, geometry.width, geometry.height);
  ApplyMenus();
}

bool GameSession::LoadEditorImages() { return LoadPictures(config_.graph40Path, DefaultConfig(programFolder_).graph40Path); }

bool GameSession::LoadPictures(std::string& path, const std::string& defaultPath) {
  if (!LoadImageListOrDefault(path, defaultPath, media_.images)) return false;
  if (config_.highContrast) media_.images.Data() = HighContrastTiles(media_.images.Data());
  return true;
}

void GameSession::EndWithoutPictures() {
  // the default packs are part of the program: without them nothing can be drawn
  std::fprintf(stderr, "Quarrion: not even the default pictures can be loaded; the program ends.\n");
  port_.EndProgram(1);
}

void GameSession::UpdateCamera() { CameraTick(game_, view_); }

void GameSession::DrawGameFrame() {
  // a step that just went back to the editor or the title leaves the frame to their own view
  if (game_.play.inGame != InGamePlay) return;
  RefreshExtras();
  quarrion::DrawGameFrame(game_, view_, media_, &extras_);
}

void GameSession::PollInput() {
  quarrion::PollInput(game_, media_.input);
  media_.input.ScanRead();  // the scan has seen the taps kept for it
  RecordPoll();
}

void GameSession::PlayLoopedSound(int item) {
  media_.waves.SetLooped(item, true);
  PlaySound(item);
}

void GameSession::ReturnToTitle() { quarrion::ReturnToTitle(game_); }

void GameSession::SetCaption(const std::string& caption) {
  caption_ = caption;
  port_.SetCaption(caption);
}

void GameSession::KeyDown(int key, bool shift, bool alt, bool autoRepeat) {
  // F2 is no command of the game's key map: on the title it opens How to play
  if (key == VkF2) {
    if (game_.play.inGame == InGameTitle && !game_.play.editorActive) HowToPlay();
    return;
  }
  if (!notes_.KeyMayAct(game_, key, shift, autoRepeat, config_.askBeforeEnding != 0, now_())) return;
  if (RecordsKey(key)) return;
  KeyContext context{game_, *this, *this, editor_->paletteIndex};
  const uint8_t wasRecording = game_.play.demoRecording;
  FormKeyDown(context, key, shift, alt);
  WatchRecords(true);
  // a recording started in the editor changes the set outside the undo steps
  if (game_.play.editorActive && game_.play.demoRecording && !wasRecording) NoteSetSavedOrChanged(*editor_);
}

std::vector<std::string> GameSession::TakeRefusals() { return std::exchange(refusedSets_, {}); }

void GameSession::WriteSettings() {
  config_.soundOff = Shell().muted;
  config_.zoom = uint8_t(ZoomInForce());
  if (!openLineKept_) config_.lastCaveSetPath = game_.caveSet.caveSetFileName;
  WriteConfig(programFolder_, config_);
}

bool GameSession::MayClose() {
  WriteSettings();  // written whatever the answer below
  if (!GameMayEnd()) return false;
  auto c = CaveSetContext();
  if (!MayCloseWindow(c)) return false;
  media_.frameTimer.SetEnabled(false);
  return true;
}

void GameSession::KeepForStop() {
  WriteSettings();
  if (game_.play.editorActive && game_.caveSet.cavesModified) {
    StoreEditorFields();  // a value still being typed counts too
    KeepUnsavedChanges(RecoveryFolder(programFolder_), game_.caveSet, game_.caves);
  }
  media_.frameTimer.SetEnabled(false);
}

CaveSetCommandContext GameSession::CaveSetContext() {
  return CaveSetCommandContext{game_, *this, *this, LevelsFolder(programFolder_)};
}

}  // namespace quarrion
