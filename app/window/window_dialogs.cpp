/*
 * Opens the window's modal questions, file choosers and forms. Each method calls input_.ReleaseAll
 * before anything takes the focus. Create has to run first: it makes the forms and stores the
 * session and its settings, and until then every Show method returns without showing anything.
 * When an answerer is installed through SetQuestionAnswerer or SetSaveAnswerer, it answers the
 * yes/no or save question in place of the message box. Warn has no such hook. The custom-game form
 * is deleted in the destructor, ahead of the host it holds a reference to.
 */
#include "app/window/window_dialogs.h"

#include "app/window/cave_names_dialog.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QTimer>

#include "app/window/custom_game_form.h"
#include "app/window/dialogs.h"
#include "app/window/controls_form.h"
#include "app/window/form_custom_host.h"
#include "app/window/volume_form.h"
#include "app/window/how_to_play_form.h"
#include "app/platform/qt_media.h"
#include "app/platform/qt_text.h"

namespace quarrion {

WindowDialogs::WindowDialogs(QWidget& window, QtInput& input) : window_(window), input_(input) {}

WindowDialogs::~WindowDialogs() { delete customForm_; }  // before the host it calls goes

// The forms' callbacks capture the session by reference, so the session has to outlive every form
// made here.
void WindowDialogs::Create(GameSession& session, MidiPlayer& midi) {
  session_ = &session;
  speedForm_ = new TGameSpeedForm(&window_, session.Settings().speed, [&session](int speed) { session.SetSpeed(speed); });
  helpForm_ = new THelpForm(&window_, [&session] { session.HowToPlay(); });
  Media& media = session.MediaParts();
  settings_ = &session.Settings();
  howToPlayForm_ = new THowToPlayForm(&window_, media.images, media.fonts);
  // When the session asks for the offer, a zero-delay timer runs it from the event loop after
  // Create has returned. Because howToPlayForm_ is the timer's context, the call is dropped if
  // that form is gone first.
  if (session.TakeHowToPlayOffer()) {
    // once the window is up: the page stands in front of it, not in its place
    QTimer::singleShot(0, howToPlayForm_, [this, &session] {
      // Pace and controls are read from the settings just before the page is offered, as
      // ShowHowToPlay does.
      howToPlayForm_->SetFrameInterval(session.Settings().speed);
      howToPlayForm_->SetControls(session.Settings().controls);
      // The page's own toggle stores 1 or 0 in askBeforeEnding, then ApplyMenus makes the menu's
      // check mark follow it.
      howToPlayForm_->Offer(session.Settings().language, session.Settings().askBeforeEnding != 0, [&session](bool on) {
        session.Settings().askBeforeEnding = on ? 1 : 0;
        session.ApplyMenus();
      });
    });
  }
  advancedForm_ = new TAdvancedOptionsForm(&window_, session.Game(), session.Settings().language);
  // The host is built before the form because the form keeps a reference to *customHost_.
  customHost_ = std::make_unique<FormCustomHost>(CustomHostParts{window_, session, midi, input_});
  customForm_ = new TCustomGameForm(&window_, *customHost_);
}

// An installed answerer takes precedence and noByDefault plays no part. Without one, NoButton
// leaves the choice of default button to QMessageBox.
bool WindowDialogs::AskYesNo(const std::string& text, const std::string& caption, bool noByDefault) {
  input_.ReleaseAll();
  if (askQuestion_) return askQuestion_(Qs(text), Qs(caption));
  const auto defaultButton = noByDefault ? QMessageBox::No : QMessageBox::NoButton;
  return QMessageBox::warning(&window_, Qs(caption), Qs(text), QMessageBox::Yes | QMessageBox::No, defaultButton) ==
         QMessageBox::Yes;
}

// Any result that is neither Yes nor No, such as Cancel or Esc, becomes SaveAnswer::Cancel.
SaveAnswer WindowDialogs::AskSaveChanges(const std::string& text, const std::string& caption) {
  input_.ReleaseAll();
  if (askSave_) return askSave_();
  const auto answer =
      QMessageBox::warning(&window_, Qs(caption), Qs(text), QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
  if (answer == QMessageBox::Yes) return SaveAnswer::Yes;
  if (answer == QMessageBox::No) return SaveAnswer::No;
  return SaveAnswer::Cancel;
}

void WindowDialogs::Warn(const std::string& text, const std::string& caption) {
  input_.ReleaseAll();
  QMessageBox::warning(&window_, Qs(caption), Qs(text));
}

// The entries are read only after the dialog has been accepted; on any other result there is no
// value.
std::optional<CaveNameEntries> WindowDialogs::AskCaveNames(int cave, const CaveNameEntries& names, int language) {
  input_.ReleaseAll();
  CaveNamesDialog dialog(&window_, cave, names, language);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Entries();
}

std::optional<std::string> WindowDialogs::ChooseCaveSetToOpen(const std::string& folder) {
  input_.ReleaseAll();
  // A cancelled chooser returns an empty path, which becomes nullopt.
  const QString path = QFileDialog::getOpenFileName(&window_, QString(), Qs(folder), "Quarrion Caves *.qcv (*.qcv)");
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> WindowDialogs::ChooseCaveSetToSave(const std::string& folder) {
  input_.ReleaseAll();
  // A dialog object is used here, not the static call, so that a default suffix can be set.
  QFileDialog dialog(&window_, QString(), Qs(folder), "Quarrion Caves (*.qcv)");
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setDefaultSuffix("qcv");  // a name typed without an extension gets ".qcv"
  // selectedFiles is checked for emptiness before front() is read.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return std::nullopt;
  return dialog.selectedFiles().front().toStdString();
}

// Returns false while Create has not made the form; otherwise it returns whatever the form's
// ShowFor reports.
bool WindowDialogs::ShowHelp(int language) {
  if (helpForm_ == nullptr) return false;
  input_.ReleaseAll();
  return helpForm_->ShowFor(language);
}

void WindowDialogs::ShowHowToPlay(int language) {
  if (howToPlayForm_ == nullptr) return;
  input_.ReleaseAll();
  // Refreshed on every showing, so pace and controls changed since Create are followed.
  if (settings_ != nullptr) {
    howToPlayForm_->SetFrameInterval(settings_->speed);
    howToPlayForm_->SetControls(settings_->controls);
  }
  howToPlayForm_->ShowFor(language);
}

void WindowDialogs::ShowSpeedDialog(int language) {
  if (speedForm_ == nullptr) return;
  input_.ReleaseAll();
  speedForm_->ShowFor(language);
}

void WindowDialogs::ShowAdvancedDialog() {
  if (advancedForm_ == nullptr) return;
  input_.ReleaseAll();
  advancedForm_->exec();
}

void WindowDialogs::ShowCustomGame(int language) {
  if (customForm_ == nullptr) return;
  input_.ReleaseAll();
  customForm_->ShowFor(language);
}

void WindowDialogs::ShowControlsDialog(int language) {
  if (session_ == nullptr) return;
  input_.ReleaseAll();
  // The form polls the pad through input_ while it is open. The bindings reach the session only
  // when the form is accepted.
  ControlsForm form(&window_, language, session_->Settings().controls, [this] { return input_.PressedPadButton(); },
                    input_.PadLabels());
  if (form.exec() == QDialog::Accepted) session_->SetControls(form.Bindings());
}

void WindowDialogs::ShowVolumesDialog(int language) {
  if (session_ == nullptr) return;
  input_.ReleaseAll();
  const Config& config = session_->Settings();
  // The lambda captures the session, not this. The form is local and exec blocks, so the callback
  // cannot outlive the call.
  GameSession& session = *session_;
  // every move is heard at once; a cancel hands the first levels back through the same call
  VolumeForm form(&window_, language, Volumes{config.musicVolume, config.effectsVolume},
                  [&session](Volumes levels) { session.SetVolumes(levels.music, levels.effects); });
  form.exec();
}

}  // namespace quarrion
