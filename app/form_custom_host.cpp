/*
 * Answers a host's requests by forwarding them to the parts_ bundle: configuration, game and view
 * state, shell, media players, timers, input and the main window. Getters read straight from the
 * game, view or shell state. The media calls pass on to the shell, the MIDI player or the loaders.
 * Every modal dialog call first runs input.ReleaseAll and then opens a Qt dialog over the main
 * window.
 */
#include "app/form_custom_host.h"

#include <QFileDialog>
#include <QMessageBox>

#include "app/qt_text.h"

namespace quarrion {

Config& FormCustomHost::Paths() { return parts_.config; }
std::string FormCustomHost::ProgramFolder() const { return parts_.programFolder; }
int FormCustomHost::InGame() const { return parts_.game.play.inGame; }
// Any nonzero flag counts as active.
bool FormCustomHost::EditorActive() const { return parts_.game.play.editorActive != 0; }
int FormCustomHost::Zoom() const { return parts_.view.zoom; }
bool FormCustomHost::Muted() const { return parts_.shell.Shell().muted != 0; }
ImageList& FormCustomHost::Fonts() { return parts_.fonts; }
SoundList& FormCustomHost::Waves() { return parts_.waves; }
void FormCustomHost::LoadGraphicsForZoom() { parts_.loadGraphicsForZoom(); }

void FormCustomHost::LoadEditorImages(const std::string& path) {
  // The path goes into config.graph40Path first; loadEditorImages is called only after it is set.
  parts_.config.graph40Path = path;
  parts_.loadEditorImages();
}

void FormCustomHost::StopMusic() { parts_.shell.StopMusic(); }
void FormCustomHost::RestartMusic() { parts_.shell.RestartMusic(); }

bool FormCustomHost::OpenMusic(const std::string& path) {
  parts_.midi.SetFileName(path);
  // The file name is set first; Open's result is returned as is.
  return parts_.midi.Open();
}

// Stored as 1 or 0 in the shell state.
void FormCustomHost::SetMusicAvailable(bool available) { parts_.shell.Shell().musicAvailable = available ? 1 : 0; }

// The frame timer and the clock are switched together, so both run or both stop.
void FormCustomHost::SetTimersEnabled(bool enabled) {
  parts_.frameTimer.SetEnabled(enabled);
  if (enabled) {
    parts_.clock.start();
  } else {
    parts_.clock.stop();
  }
}

std::optional<std::string> FormCustomHost::ChooseOpenFile(const std::string& startFolder, const std::string& filter) {
  // Input is released before the modal dialog opens, so keys pressed up to then are not held
  // through it.
  parts_.input.ReleaseAll();
  const QString path = QFileDialog::getOpenFileName(&parts_.window, QString(), Qs(startFolder), Qs(filter));
  // Cancelling the dialog returns an empty name, reported as no file.
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

std::optional<std::string> FormCustomHost::ChooseSaveFile(const std::string& startFolder, const std::string& filter) {
  parts_.input.ReleaseAll();
  const QString path = QFileDialog::getSaveFileName(&parts_.window, QString(), Qs(startFolder), Qs(filter));
  if (path.isEmpty()) return std::nullopt;
  return path.toStdString();
}

void FormCustomHost::ShowNotice(const std::string& text, const std::string& caption) {
  parts_.input.ReleaseAll();
  QMessageBox::information(&parts_.window, Qs(caption), Qs(text));
}

void FormCustomHost::ShowWarning(const std::string& text, const std::string& caption) {
  parts_.input.ReleaseAll();
  QMessageBox::warning(&parts_.window, Qs(caption), Qs(text));
}

bool FormCustomHost::AskYesNo(const std::string& text, const std::string& caption) {
  parts_.input.ReleaseAll();
  // Any answer but Yes, including closing the box, counts as no.
  return QMessageBox::warning(&parts_.window, Qs(caption), Qs(text), QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

}  // namespace quarrion
