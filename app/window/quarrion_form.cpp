/*
 * Wires the main window to the game session. The constructor builds the client area with the
 * drawing widget, then the display mode, dialogs, menus, hint, records window, editor panel, key
 * filter and solvability check, routing their callbacks to the session. Creation() then opens
 * audio, starts the session, centres the window and starts the MIDI service. Key, mouse, focus and
 * frame-timer events are turned into plain values for the session. The destructor takes things
 * down in the order that the dialogs and the session depend on.
 */
#include "app/window/quarrion_form.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMessageBox>
#include <QScreen>
#include <QVBoxLayout>

#include "app/window/editor_key_filter.h"
#include "app/window/editor_panel.h"
#include "app/assists/game_hint.h"
#include "app/platform/qt_text.h"
#include "app/window/records_window.h"
#include "app/window/script_runner.h"
#include "app/assists/solve_check.h"
#include "app/window/startup_notes.h"
#include "app/texts/texts.h"
#include "app/window/window_menus.h"

namespace quarrion {

// media_ is declared before session_, so the media exist by the time the session is built on them.
TQuarrionForm::TQuarrionForm(std::string programFolder, std::vector<std::string> arguments)
    : QMainWindow(nullptr),
      session_(std::make_unique<GameSession>(media_.media, static_cast<SessionPort&>(*this), std::move(programFolder),
                                             std::move(arguments))) {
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
  screen_->SetSurface(&media_.surface);
  // The widget and the surface are linked both ways.
  media_.surface.SetWidget(screen_);
  // the panel's controls lie at fixed places below the surface, outside the layout
  clientLayout_->addWidget(screen_);
  clientLayout_->addStretch();
  setCentralWidget(client_);
  display_ = std::make_unique<DisplayMode>(*this, *client_, *clientLayout_, *screen_);
  dialogs_ = std::make_unique<WindowDialogs>(*this, media_.input);
  // The lambdas below hold the session by reference; it lives until the destructor resets
  // session_.
  GameSession& session = *session_;
  connect(screen_, &ScreenWidget::DoubleClicked, this, [&session] { session.ToggleFullScreen(); });
  media_.frameTimer.SetTick([this] { FrameTimerFired(); });
  media_.frameTimer.SetInterval(160);
  // Once Creation starts this timer, the MIDI player is serviced every 50 ms.
  midiService_.setInterval(50);
  connect(&midiService_, &QTimer::timeout, this, [this] { media_.midi.Service(); });
  connect(screen_, &ScreenWidget::MousePressed, this, &TQuarrionForm::EditorMouseDown);
  connect(screen_, &ScreenWidget::MouseMoved, this, [&session](int held, int x, int y) { session.EditorMouseMove(held, x, y); });
  connect(screen_, &ScreenWidget::MouseReleased, this, [&session](int button, int x, int y) { session.EditorMouseUp(button, x, y); });
  menus_ = new WindowMenus(*this, session);
  gameHint_ = new GameHint(screen_, session.Game(), session.View(), session, [&session] { return session.Settings().language; });
  gameHint_->AddMenuItem(menus_->GameMenu(), menus_->Action("GameMenu_CavesEditor"));
  menus_->Adopt("GameMenu_Hint", gameHint_->MenuAction());
  gameHint_->OnGiven([&session] { session.HintGiven(); });
  records_ = new RecordsWindow(*this, session, menus_->GameMenu(), menus_->Action("GameMenu_CavesEditor"), media_.input);

  EditorPanelControls::Callbacks callbacks;
  callbacks.edited = [&session](int field, const std::string& text) { return session.PanelTyped(field, text); };
  callbacks.arrow = [&session](int field, int delta) { session.PanelArrow(field, delta); };
  callbacks.clicked = [&session](const std::string& name) { session.ClickPanelButton(name); };
  panel_ = std::make_unique<EditorPanelControls>(client_, std::move(callbacks));
  // Keys that the filter passes on reach the window's own keyPressEvent.
  keyFilter_ = new EditorKeyFilter(*this, *client_, *screen_, *panel_, session, [this](QKeyEvent* key) { keyPressEvent(key); });
  SolveCheck::Hooks hooks;
  hooks.storeFields = [&session] { session.StoreEditorFields(); };
  hooks.changed = [&session] { session.ApplyMenus(); };
  hooks.language = [&session] { return session.Settings().language; };
  hooks.ask = [this, &session](const QString& text) {
    // Held keys are released before the question, so no key stays down while the box has the
    // keyboard.
    media_.input.ReleaseAll();
    return QMessageBox::question(this, Qs(Text(kTextEditor, session.Settings().language)), text) == QMessageBox::Yes;
  };
  hooks.tell = [this, &session](const QString& text) {
    QMessageBox::information(this, Qs(Text(kTextEditor, session.Settings().language)), text);
  };
  solveCheck_ = new SolveCheck(this, session.Game(), session.EditorModel(), std::move(hooks));
  solveCheck_->AddControls(menus_->EditMenu(), menuBar());
  menus_->Adopt("EditMenu_CheckSolvable", solveCheck_->MenuAction());
}

TQuarrionForm::~TQuarrionForm() {
  // The key filter is taken out before anything else is torn down.
  keyFilter_->Remove();
  // With the frame timer off, no tick can reach the session while it is being destroyed.
  media_.frameTimer.SetEnabled(false);
  dialogs_.reset();  // the custom game dialog calls the session
  session_.reset();  // before the media it uses
}

bool TQuarrionForm::Creation() {
  OpenAudio();
  // A failed session start-up ends here, before the window is moved or the MIDI service starts.
  if (!session_->Creation()) return false;
  // centred on the screen at the zoom's size
  if (QScreen* screen = QGuiApplication::primaryScreen()) {
    const QRect area = screen->availableGeometry();
    // Centres the window at its current size: an area 1920 wide with a window 640 wide gives x
    // 640.
    move(area.x() + (area.width() - width()) / 2, area.y() + (area.height() - height()) / 2);
  }
  connect(qApp, &QGuiApplication::applicationStateChanged, this,
          [this](Qt::ApplicationState state) { FocusChanged(state == Qt::ApplicationActive); });
  midiService_.start();
  ShowStartupNotes(*this, *session_);
  RunScript(*this);
  return true;
}

void TQuarrionForm::CreateDialogs() { dialogs_->Create(*session_, media_.midi); }

void TQuarrionForm::FocusChanged(bool active) {
  media_.input.SetActive(active);
  media_.frameTimer.SetActive(active);
  // On losing focus every held key is released, so keys held at the switch don't stay down.
  if (!active) media_.input.ReleaseAll();
  session_->FocusChanged(active);
}

QAction* TQuarrionForm::MenuAction(const std::string& name) const { return menus_->Action(name); }

QRect TQuarrionForm::SurfaceRect() const { return screen_->TargetRect(); }

void TQuarrionForm::EditorMouseDown(int button, int x, int y) {
  EditorMouseDownWith(button, x, y, ToolModifiers(QGuiApplication::keyboardModifiers()));
}

void TQuarrionForm::EditorMouseDownWith(int button, int x, int y, int modifiers) {
  // keys and Ctrl+Z now mean the drawing, not a panel edit
  if (Game().play.inGame == InGameEditor) setFocus(Qt::MouseFocusReason);
  session_->EditorMouseDownWith(button, x, y, modifiers);
}

void TQuarrionForm::FrameTimerFired() {
  // Pad command buttons are taken each tick and handed over before the session's tick; when
  // PadCommands returns true, the hint is asked for.
  const std::vector<PlayAction> pressed = media_.input.TakePadCommands();
  const bool rewindHeld = media_.input.PadHeld(session_->Settings().controls[PlayAction::Rewind].pad);
  if (session_->PadCommands(pressed, rewindHeld)) gameHint_->Ask();
  session_->GameTimer();
}

void TQuarrionForm::keyPressEvent(QKeyEvent* event) {
  const bool keypad = (event->modifiers() & Qt::KeypadModifier) != 0;
  // The input model hears each key before the session acts on it.
  media_.input.KeyEvent(event->key(), true, keypad);
  const bool hint = session_->KeyPressed(event->key(), keypad, VirtualKeyOf(event->key()),
                                         (event->modifiers() & Qt::ShiftModifier) != 0,
                                         (event->modifiers() & Qt::AltModifier) != 0, event->isAutoRepeat());
  // the arrows go as soon as the player acts; a bound hint key asks as F1 does
  gameHint_->KeyPressed(hint ? Qt::Key_F1 : event->key() == Qt::Key_F1 ? 0 : event->key());
}

void TQuarrionForm::keyReleaseEvent(QKeyEvent* event) {
  // Auto-repeat releases are dropped so that a held key keeps reading as held.
  if (event->isAutoRepeat()) return;
  const bool keypad = (event->modifiers() & Qt::KeypadModifier) != 0;
  media_.input.KeyEvent(event->key(), false, keypad);
  session_->KeyReleased(event->key(), keypad);
}

void TQuarrionForm::closeEvent(QCloseEvent* event) {
  // The session decides; an ignored event leaves the window open.
  if (session_->MayClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

void TQuarrionForm::CloseWithoutQuestions() {
  session_->KeepForStop();
  // leaves every event loop, a dialog's too: nothing more is asked
  QApplication::exit(0);
}

void TQuarrionForm::EndProgram(int code) { QApplication::exit(code); }

}  // namespace quarrion
