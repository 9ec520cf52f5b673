// The main window as the custom game dialog's host: its paths, media, timers and the real file
// and message windows, handed over part by part so the host needs no way into the window.
#pragma once
#include <functional>

#include "app/window/custom_game_form.h"
#include "app/session/game_session.h"
#include "app/media/media.h"
#include "app/platform/qt_media.h"
#include "app/settings/config.h"
#include "core/game_state.h"
#include "view/view_state.h"

class QWidget;

namespace quarrion {

// What of the window the dialog works on: the session for the settings, the game and the live
// media, and the window for the file and message windows.
struct CustomHostParts {
  QWidget& window;  // the parent of the file and message windows
  GameSession& session;
  MidiPlayer& midi;
  QtInput& input;
};

class FormCustomHost : public CustomGameHost {
 public:
  explicit FormCustomHost(CustomHostParts parts) : parts_(std::move(parts)) {}
  Config& Paths() override;
  std::string ProgramFolder() const override;
  int InGame() const override;
  bool EditorActive() const override;
  int Zoom() const override;
  bool Muted() const override;
  ImageList& Fonts() override;
  SoundList& Waves() override;
  void LoadGraphicsForZoom() override;
  void LoadEditorImages(const std::string& path) override;
  void StopMusic() override;
  void RestartMusic() override;
  bool OpenMusic(const std::string& path) override;
  void SetMusicAvailable(bool available) override;
  void SetTimersEnabled(bool enabled) override;
  std::optional<std::string> ChooseOpenFile(const std::string& startFolder, const std::string& filter) override;
  std::optional<std::string> ChooseSaveFile(const std::string& startFolder, const std::string& filter) override;
  void ShowNotice(const std::string& text, const std::string& caption) override;
  void ShowWarning(const std::string& text, const std::string& caption) override;
  bool AskYesNo(const std::string& text, const std::string& caption) override;

 private:
  CustomHostParts parts_;
};

}  // namespace quarrion
