// The window's questions, file choosers and dialogs: each lets go of the held keys first, and
// tests may answer the questions without a message box.
#pragma once
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/session/game_session.h"

class QWidget;

namespace quarrion {

class FormCustomHost;
class QtInput;
class TAdvancedOptionsForm;
class TCustomGameForm;
class TGameSpeedForm;
class THelpForm;
class THowToPlayForm;

class WindowDialogs {
 public:
  WindowDialogs(QWidget& window, QtInput& input);
  ~WindowDialogs();
  // The dialogs themselves, made once the window is; at the very first start How to play is
  // offered as soon as the window shows.
  void Create(GameSession& session, MidiPlayer& midi);

  using QuestionAnswerer = std::function<bool(const QString& text, const QString& caption)>;
  void SetQuestionAnswerer(QuestionAnswerer answerer) { askQuestion_ = std::move(answerer); }
  void SetSaveAnswerer(std::function<SaveAnswer()> answerer) { askSave_ = std::move(answerer); }

  bool AskYesNo(const std::string& text, const std::string& caption, bool noByDefault);
  SaveAnswer AskSaveChanges(const std::string& text, const std::string& caption);
  void Warn(const std::string& text, const std::string& caption);
  std::optional<std::string> ChooseCaveSetToOpen(const std::string& folder);
  std::optional<std::string> ChooseCaveSetToSave(const std::string& folder);
  std::optional<CaveNameEntries> AskCaveNames(int cave, const CaveNameEntries& names, int language);
  bool ShowHelp(int language);
  void ShowSpeedDialog(int language);
  void ShowAdvancedDialog();
  void ShowCustomGame(int language);
  void ShowControlsDialog(int language);
  void ShowVolumesDialog(int language);
  void ShowHowToPlay(int language);
  TCustomGameForm* CustomGameForm() const { return customForm_; }
  THowToPlayForm* HowToPlayForm() const { return howToPlayForm_; }

 private:
  QWidget& window_;
  QtInput& input_;
  GameSession* session_ = nullptr;
  QuestionAnswerer askQuestion_;
  std::function<SaveAnswer()> askSave_;
  TGameSpeedForm* speedForm_ = nullptr;
  THelpForm* helpForm_ = nullptr;
  THowToPlayForm* howToPlayForm_ = nullptr;
  const Config* settings_ = nullptr;  // the session's, for the page's pace
  TAdvancedOptionsForm* advancedForm_ = nullptr;
  TCustomGameForm* customForm_ = nullptr;
  std::unique_ptr<FormCustomHost> customHost_;
};

}  // namespace quarrion
