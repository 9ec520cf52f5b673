/*
 * The main window that runs the game. The constructor builds the client area around the screen
 * widget, wires the frame, clock and music timers, and connects the screen's mouse signals to the
 * editor. Creation then loads settings, packs, the startup cave set, the tune and the zoom's
 * pictures before any timer runs. Each frame tick steps the game through FrameTick and draws the
 * editor or title view. Key presses feed both the held controls in input and the command map
 * through virtual-key codes. Losing the application's focus pauses input, sounds, music and the
 * clock.
 */
#include "app/quarrion_form.h"
#include "app/qt_text.h"
#include "app/script_runner.h"
#include "app/session/editor_workflow.h"
#include "app/session/menu_state.h"
#include "app/session/startup_cave_set.h"
#include "app/session/startup_state.h"
#include "app/game_hint.h"
#include "app/solve_check.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QAbstractButton>
#include <QVBoxLayout>
#include <QScreen>
#include <filesystem>

#include "app/dialogs.h"
#include "app/editor_panel.h"
#include "app/form_custom_host.h"
#include "app/texts/language.h"
#include "app/media/pack.h"
#include "view/poll_input.h"
#include "app/texts/texts.h"
#include "app/settings/user_data.h"
#include "core/cave_set_file.h"
#include "core/cave_start.h"
#include "core/demo.h"
#include "core/game_clock.h"
#include "core/game_flow.h"
#include "core/game_phases.h"
#include "core/sim_time.h"
#include "editor/editor_session.h"
#include "editor/editor_view.h"
#include "view/camera.h"
#include "view/game_frame.h"
#include "view/title_screen.h"

namespace quarrion {
namespace {

// Windows virtual-key codes of the keys the command map tests. A virtual key names the key, not
// the character: with Shift held the same keys give + _ { } > <, and still act.
int VirtualKeyOf(int qtKey) {
  // Qt's letter keys run in alphabetical order, so they map by offset: Key_C gives VkLetter('C').
  if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) return VkLetter(char('A' + (qtKey - Qt::Key_A)));
  switch (qtKey) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      return VkEnter;
    case Qt::Key_Control:
      return VkCtrl;
    case Qt::Key_Escape:
      return VkEscape;
    case Qt::Key_Space:
      return VkSpace;
    case Qt::Key_Left:
      return VkLeft;
    case Qt::Key_Up:
      return VkUp;
    case Qt::Key_Right:
      return VkRight;
    case Qt::Key_Down:
      return VkDown;
    // Each key and its shifted character share one code: Key_Plus and Key_Equal both give
    // VkEquals, so Shift does not stop the command.
    case Qt::Key_Equal:
    case Qt::Key_Plus:
      return VkEquals;
    case Qt::Key_Comma:
    case Qt::Key_Less:
      return VkComma;
    case Qt::Key_Minus:
    case Qt::Key_Underscore:
      return VkMinus;
    case Qt::Key_Period:
    case Qt::Key_Greater:
      return VkPeriod;
    case Qt::Key_BracketLeft:
    case Qt::Key_BraceLeft:
      return VkLeftBracket;
    case Qt::Key_BracketRight:
    case Qt::Key_BraceRight:
      return VkRightBracket;
    // Digits, function keys and every key not listed give 0, which keyPressEvent treats as no
    // command.
    default:
      return 0;
  }
}

}  // namespace

// The game state is created on the heap here, and media is made from this object's surface, lists,
// input, timer and player; TQuarrionForm's constructor hands both to GameShell.
FormParts::FormParts()
    : game(std::make_unique<GameState>()),
      media{surface, images, fonts, scratchImages, waves, input, frameTimer, midi} {}

// Only builds widgets and connections; nothing is loaded and no timer runs until Creation.
TQuarrionForm::TQuarrionForm(std::string programFolder, std::vector<std::string> arguments)
    : QMainWindow(nullptr),
      GameShell(*FormParts::game, FormParts::media),
      programFolder_(WithTrailingSeparator(std::move(programFolder))),
      arguments_(std::move(arguments)) {
  setObjectName("TQuarrionForm");
  // the window may grow and be maximised: the surface is then drawn at a whole scale
  setWindowFlags(Qt::Window | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  setFocusPolicy(Qt::StrongFocus);
  client_ = new QWidget(this);
  client_->setObjectName("ClientArea");
  clientLayout_ = new QVBoxLayout(client_);
  clientLayout_->setContentsMargins(0, 0, 0, 0);
  clientLayout_->setSpacing(0);
  screen_ = new ScreenWidget(client_);
  screen_->setObjectName("DXDraw");
  // The links go both ways: the screen reads the surface's pixels, and the surface's Flip reaches
  // the screen.
  screen_->SetSurface(&surface);
  surface.SetWidget(screen_);
  // the panel's controls lie at fixed places below the surface, outside the layout
  clientLayout_->addWidget(screen_);
  // Extra height goes to the stretch below the screen.
  clientLayout_->addStretch();
  setCentralWidget(client_);
  display_ = std::make_unique<DisplayMode>(*this, *client_, *clientLayout_, *screen_);
  connect(screen_, &ScreenWidget::DoubleClicked, this, [this] { ToggleFullScreen(); });
  frameTimer.SetTick([this] { GameTimer(); });
  // A placeholder until Creation sets config_.speed; the timer is enabled only at the end of
  // Creation.
  frameTimer.SetInterval(160);
  Timer_GameClock.setInterval(kClockTickMs);
  connect(&Timer_GameClock, &QTimer::timeout, this, [this] { GameClock(); });
  // Polling every 50 ms turns the mixer's end-of-tune, set on the mixer's own thread, into
  // MusicNotify on this thread.
  midiService_.setInterval(50);
  connect(&midiService_, &QTimer::timeout, this, [this] { midi.Service(); });
  midi.SetNotify([this] { MusicNotify(); });
  connect(screen_, &ScreenWidget::MousePressed, this, &TQuarrionForm::EditorMouseDown);
  connect(screen_, &ScreenWidget::MouseMoved, this, &TQuarrionForm::EditorMouseMove);
  connect(screen_, &ScreenWidget::MouseReleased, this, &TQuarrionForm::EditorMouseUp);
  CreateMenus();
  // The hint reads the language through a callback, so a later change of config_.language reaches
  // it without a new hint.
  gameHint_ = new GameHint(screen_, *game, view, *this, [this] { return config_.language; });
  gameHint_->AddMenuItem(GameMenu, Action("GameMenu_CavesEditor"));
  actions_["GameMenu_Hint"] = gameHint_->MenuAction();
  CreateEditorPanel();
  CreatePopups();
}

// Timers stop first so no tick runs into a window being taken apart. As a child widget,
// customForm_ would otherwise be deleted by the QMainWindow base, after the members are gone.
TQuarrionForm::~TQuarrionForm() {
  RemoveEditorFilters();
  frameTimer.SetEnabled(false);
  Timer_GameClock.stop();
  delete customForm_;  // before the host it calls goes
}

// Returns false when the fonts or sounds fail even from the default pack, or when no pictures are
// loaded. A failed tune only turns music off, and an audio device that fails to open leaves the
// game silent.
bool TQuarrionForm::Creation() {
  PlayState& s = game->play;
  ResetForStartup(*game, view, *editor_);

  HideEditorControls();

  // Settings are read before any pack, since the pack paths, speed, zoom, language and music all
  // come from them.
  config_ = ReadConfig(programFolder_);
  frameTimer.SetInterval(config_.speed);
  input.SetResponsiveTaps(config_.responsiveTaps != 0);
  Action("OptionsMenu_ResponsiveTaps")->setChecked(config_.responsiveTaps != 0);
  Shell().muted = config_.soundOff;
  Action("OptionsMenu_Mute")->setChecked(Shell().muted != 0);
  ApplyLanguage();

  const Config defaults = DefaultConfig(programFolder_);
  // a pack that fails falls back to the default one, whose path is then kept
  if (!LoadImageListOrDefault(config_.fontsPath, defaults.fontsPath, fonts)) return false;
  // Opened before the sounds load, as sound items are converted to the device's format when they
  // are assigned.
  OpenAudio();
  if (!LoadSoundListOrDefault(config_.soundsPath, defaults.soundsPath, waves)) return false;

  const StartupCaveSet start =
      OpenStartupCaveSet(*game, arguments_, config_.lastCaveSetPath, programFolder_, config_.language);
  refusedSets_ = start.refusals;
  openLineKept_ = start.openLineKept;

  midi.SetFileName(config_.musicPath);
  midi.SetSoundFont(config_.soundFont);
  // Open fails on an unreadable or non-MIDI file and, with a device open, on a missing SoundFont;
  // the game then runs without music.
  if (!midi.Open()) Shell().musicAvailable = 0;

  DrawTileVariants(*game);

  // Set before the graphics load, since LoadGraphicsForZoom chooses the pack and the surface size
  // from the zoom in force.
  view.zoom = config_.zoom;
  LoadGraphicsForZoom();
  if (!images.Count()) return false;
  ApplyMenuState();
  s.inGame = InGameTitle;
  setWindowTitle(Qs(kStartupWindowCaption));

  // centred on the screen at the zoom's size
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) { FocusChanged(state == Qt::ApplicationActive); });
  // The timers start only after everything is loaded, so the first tick finds the title and its
  // pictures ready.
  midiService_.start();
  frameTimer.SetEnabled(true);
  ShowStartupNotes();
  RunScript(*this);
  return true;
}

void TQuarrionForm::CreateDialogs() {
  // The dialog updates both the saved speed and the running timer's interval.
  speedForm_ = new TGameSpeedForm(this, config_.speed, [this](int speed) {
    config_.speed = int8_t(speed);
    frameTimer.SetInterval(speed);
  });
  helpForm_ = new THelpForm(this);
  advancedForm_ = new TAdvancedOptionsForm(this, *game, config_.language);
  // The custom-game form works on the same settings, game, media and timers through this host. Its
  // callbacks reload the zoom's pictures, or load the editor's and call EndWithoutPictures when
  // they fail.
  customHost_ = std::make_unique<FormCustomHost>(CustomHostParts{
      *this, config_, programFolder_, *game, view, *this, fonts, waves, midi, input, frameTimer, Timer_GameClock,
      [this] { LoadGraphicsForZoom(); },
      [this] {
        if (!LoadEditorImages()) EndWithoutPictures();
      }});
  customForm_ = new TCustomGameForm(this, *customHost_);
}

void TQuarrionForm::CustomWindow() {
  if (customForm_ == nullptr) return;
  // Held controls are released before the dialog opens, since releases while it has the keyboard
  // never reach this window.
  input.ReleaseAll();
  customForm_->ShowFor(config_.language);
}

void TQuarrionForm::LoadGraphicsForZoom() {
  // The zoom must lie in 0..2, as it indexes both path tables and the menu names: zoom 1 loads
  // from graph32Path.
  const int zoom = ZoomInForce();
  std::string* paths[3] = {&config_.graph24Path, &config_.graph32Path, &config_.graph40Path};
  const Config defaults = DefaultConfig(programFolder_);
  const std::string* defaultPaths[3] = {&defaults.graph24Path, &defaults.graph32Path, &defaults.graph40Path};
  if (!LoadImageListOrDefault(*paths[zoom], *defaultPaths[zoom], images)) {
    EndWithoutPictures();
    return;
  }
  const char* zoomNames[3] = {"Zoom_Small", "Zoom_Medium", "Zoom_Large"};
  for (int z = 0; z < 3; ++z) Action(zoomNames[z])->setChecked(z == zoom);
  const ZoomGeometry geometry = GeometryOf(zoom);
  // The surface takes the zoom's size before the display fits the window around it.
  surface.Resize(geometry.width, geometry.height);
  display_->ShowZoom(zoom, QSize(geometry.width, geometry.height));
}

void TQuarrionForm::SetZoom(int zoom) {
  quarrion::SetZoom(*game, view, zoom);
  LoadGraphicsForZoom();
}

void TQuarrionForm::GameTimer() {
  // The clock is started by the first tick, and again after GamePauseWhenMenu has stopped it.
  if (!Timer_GameClock.isActive()) Timer_GameClock.start();
  // the game's step is the one the simulator and the tests run; a step that leaves the game
  // draws its new view from the next tick on
  const uint8_t mode = game->play.inGame;
  quarrion::FrameTick(*game, *this);
  if (mode == InGameEditor) {
    DrawEditorView(*game, *editor_, media);
    ShowEditorStatus();
  } else if (mode == InGameTitle) {
    surface.Fill(0);
    DrawTitleScreen(*game, view, media);
    surface.Flip();
  }
}

void TQuarrionForm::GameClock() { quarrion::GameClock(*game, *this); }

// Releases every held key on losing focus, since releases made in another application never arrive
// here. On return, only the title restarts its music.
void TQuarrionForm::FocusChanged(bool active) {
  input.SetActive(active);
  frameTimer.SetActive(active);
  if (!active) {
    input.ReleaseAll();
    GameShell::StopLoopedSounds();
    StopMusic();
    Timer_GameClock.stop();
    return;
  }
  Timer_GameClock.start();
  if (game->play.inGame == InGameTitle) RestartMusic();
}

void TQuarrionForm::GamePauseWhenMenu() {
  game->play.idleCounter = kIdleClockTicks;
  GameShell::StopLoopedSounds();
  Timer_GameClock.stop();
  frameTimer.SetEnabled(false);  // nothing moves while a menu is open
}

void TQuarrionForm::UpdateCamera() { CameraTick(*game, view); }

void TQuarrionForm::DrawGameFrame() {
  // a step that just went back to the editor or the title leaves the frame to their own view
  if (game->play.inGame != InGamePlay) return;
  quarrion::DrawGameFrame(*game, view, media);
}

void TQuarrionForm::PollInput() {
  quarrion::PollInput(*game, input);
  input.ScanRead();  // the scan has seen the taps kept for it
}

void TQuarrionForm::PlayLoopedSound(int item) {
  // The flag stays on the item, so later plays of it loop too until SetLooped clears it.
  media.waves.SetLooped(item, true);
  PlaySound(item);
}

void TQuarrionForm::ReturnToTitle() { quarrion::ReturnToTitle(*game); }

void TQuarrionForm::SetCaption(const std::string& caption) { setWindowTitle(Qs(caption)); }

void TQuarrionForm::keyPressEvent(QKeyEvent* event) {
  // Every press, auto-repeats included, goes to input for the held controls. Only keys with a
  // virtual-key code reach the command map.
  input.KeyEvent(event->key(), true, (event->modifiers() & Qt::KeypadModifier) != 0);
  gameHint_->KeyPressed(event->key());
  const int key = VirtualKeyOf(event->key());
  if (key == 0) return;
  KeyContext context{*game, *this, *this, editor_->paletteIndex};
  // Taken before FormKeyDown so a recording started by this very key can be told apart from one
  // already running.
  const uint8_t wasRecording = game->play.demoRecording;
  FormKeyDown(context, key, (event->modifiers() & Qt::ShiftModifier) != 0,
              (event->modifiers() & Qt::AltModifier) != 0);
  // a recording started in the editor changes the set outside the undo steps
  if (game->play.editorActive && game->play.demoRecording && !wasRecording) NoteSetSavedOrChanged(*editor_);
}

void TQuarrionForm::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeat sends release and press pairs while a key is held; skipping the repeated releases
  // keeps the control held without a gap.
  if (!event->isAutoRepeat())
    input.KeyEvent(event->key(), false, (event->modifiers() & Qt::KeypadModifier) != 0);
}

void TQuarrionForm::closeEvent(QCloseEvent* event) {
  WriteSettings();  // written whatever the answer below
  auto c = CaveSetContext();
  // When MayCloseWindow refuses, the event is ignored and the window stays open with the game
  // running.
  if (!MayCloseWindow(c)) {
    event->ignore();
    return;
  }
  // The frame timer stops before the accept so no tick runs while the window closes.
  frameTimer.SetEnabled(false);
  event->accept();
}

void TQuarrionForm::Start() {
  // Without a loaded cave set, Start, RecordDemo and PlayDemo do nothing.
  if (!game->caveSet.caveSetLoaded) return;
  quarrion::Start(*game, *this);
}

void TQuarrionForm::ShowHelp() {
  if (helpForm_ == nullptr) return;
  input.ReleaseAll();
  if (helpForm_->ShowFor(config_.language)) ResumeFromPause(game->play);
}

void TQuarrionForm::Load() {
  auto c = CaveSetContext();
  LoadCaveSetCommand(c);
}

void TQuarrionForm::RecordDemo() {
  if (!game->caveSet.caveSetLoaded) return;
  RecordDemoCommand(*game, *this);
  if (game->play.editorActive) NoteSetSavedOrChanged(*editor_);  // as the key does
}

void TQuarrionForm::PlayDemo() {
  if (!game->caveSet.caveSetLoaded) return;
  PlayDemoCommand(*game, *this);
}

void TQuarrionForm::ToggleMute() {
  GameShell::ToggleMute();
  // The check mark follows the shell's state after the toggle.
  Action("OptionsMenu_Mute")->setChecked(Shell().muted != 0);
}

void TQuarrionForm::ShowSpeedDialog() {
  if (speedForm_ == nullptr) return;
  input.ReleaseAll();
  speedForm_->ShowFor(config_.language);
}

void TQuarrionForm::Stop() { quarrion::Stop(*game, *this); }

void TQuarrionForm::ToggleFullScreen() {
  // Full screen is refused while the editor is active. On leaving, the window size comes back from
  // the zoom's geometry.
  if (game->play.editorActive) return;
  const int zoom = ZoomInForce();
  if (display_->FullScreen()) {
    const ZoomGeometry geometry = GeometryOf(zoom);
    display_->LeaveFullScreen(QSize(geometry.width, geometry.height));
  } else {
    display_->EnterFullScreen(zoom);
  }
}

void TQuarrionForm::ToggleResponsiveTaps() {
  input.SetResponsiveTaps(!input.ResponsiveTaps());
  Action("OptionsMenu_ResponsiveTaps")->setChecked(input.ResponsiveTaps());
}

CaveSetCommandContext TQuarrionForm::CaveSetContext() {
  return CaveSetCommandContext{*game, *this, *this, LevelsFolder(programFolder_)};
}

void TQuarrionForm::MusicNotify() {
  // only a tune that played to its end loops or hands over to the demos
  if (midi.Position() != midi.TrackLength()) return;
  TitleMusicEnded(*game, *this);
}

}  // namespace quarrion
