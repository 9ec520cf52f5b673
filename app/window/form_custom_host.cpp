/*
 * Answers the custom forms' requests by forwarding them to the session, MIDI player, input state
 * or main window held in parts_. Settings, folders, game mode, zoom, mute, fonts and sounds come
 * from the session; music and timers are switched through it. Each call that opens a modal dialog
 * first releases all held input with ReleaseAll, so no key or button stays pressed while the
 * dialog has the focus. A cancelled file dialog, which returns an empty path, gives std::nullopt.
 */
#include "app/window/form_custom_host.h"

#include <QFileDialog>
#include <QMessageBox>

#include "app/platform/qt_text.h"

namespace quarrion {

Config& FormCustomHost::Paths() { return parts_.session.Settings(); }
std::string FormCustomHost::ProgramFolder() const { return parts_.session.ProgramFolder(); }
int FormCustomHost::InGame() const { return parts_.session.Game().play.inGame; }
bool FormCustomHost::EditorActive() const { return parts_.session.Game().play.editorActive != 0; }
int FormCustomHost::Zoom() const { return parts_.session.View().zoom; }
bool FormCustomHost::Muted() const { return parts_.session.Shell().muted != 0; }
ImageList& FormCustomHost::Fonts() { return parts_.session.MediaParts().fonts; }
SoundList& FormCustomHost::Waves() { return parts_.session.MediaParts().waves; }
void FormCustomHost::LoadGraphicsForZoom() { parts_.session.LoadGraphicsForZoom(); }

void FormCustomHost::LoadEditorImages(const std::string& path) {
  // The path goes into the settings before the load, which then reads it; a failed load ends
  // without pictures.
  parts_.session.Settings().graph40Path = path;
  if (!parts_.session.LoadEditorImages()) parts_.session.EndWithoutPictures();
}

void FormCustomHost::StopMusic() { parts_.session.StopMusic(); }
void FormCustomHost::RestartMusic() { parts_.session.RestartMusic(); }

bool FormCustomHost::OpenMusic(const std::string& path) {
  // The file name must be set before Open, whose result is returned.
  parts_.midi.SetFileName(path);
  return parts_.midi.Open();
}

// Stored as 1 or 0 in the shell's flag.
void FormCustomHost::SetMusicAvailable(bool available) { parts_.session.Shell().musicAvailable = available ? 1 : 0; }

void FormCustomHost::SetTimersEnabled(bool enabled) {
  parts_.session.SetTimersEnabled(enabled);
}

std::optional<std::string> FormCustomHost::ChooseOpenFile(const std::string& startFolder, const std::string& filter) {
  parts_.input.ReleaseAll();
  const QString path = QFileDialog::getOpenFileName(&parts_.window, QString(), Qs(startFolder), Qs(filter));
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
  // A warning box with Yes and No; any answer but Yes, closing the box included, gives false.
  return QMessageBox::warning(&parts_.window, Qs(caption), Qs(text), QMessageBox::Yes | QMessageBox::No) ==
         QMessageBox::Yes;
}

}  // namespace quarrion
