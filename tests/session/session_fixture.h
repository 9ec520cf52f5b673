// A game session on headless media and a port that records what it is asked and answers from a
// queue, in a program folder of its own with the built default media and caves. No Qt, no SDL.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/media/headless_media.h"
#include "app/session/game_session.h"
#include "core/game_phases.h"
#include "tests/temp_path.h"

namespace quarrion::testing {

namespace fs = std::filesystem;

class RecordingPort : public SessionPort {
 public:
  void SetCaption(const std::string& caption) override { caption_ = caption; }
  void ApplyMenus(const std::vector<MenuItemState>& items) override { menus_ = items; }
  void ApplyTexts(const LanguageView& texts, int language) override {
    texts_ = texts;
    language_ = language;
  }
  void ShowGame(int zoom, int width, int height) override {
    layout_ = "game";
    zoom_ = zoom;
    width_ = width;
    height_ = height;
  }
  void ShowEditor(int width, int height) override {
    layout_ = "editor";
    width_ = width;
    height_ = height;
  }
  bool FullScreen() const override { return fullScreen_; }
  void SetFullScreen(bool on, int, int, int) override { fullScreen_ = on; }
  void SetEditorControlsActive(bool active) override { controlsActive_ = active; }
  void ShowPanelTexts(const EditorPanel& panel) override { panel_ = panel; }
  void ShowCaveLevel(const CaveLevelLabel& label) override { caveLevel_ = label.text; }
  void ShowCursorLine(const std::string& line) override { cursorLine_ = line; }
  void FocusTestCave() override {}
  void OpenPopup(const PopupRequest& request) override { popups_.push_back(request); }
  bool AskYesNo(const std::string& text, const std::string&, bool) override {
    questions_.push_back(text);
    return Next(yesNo_, false);
  }
  SaveAnswer AskSaveChanges(const std::string& text, const std::string&) override {
    questions_.push_back(text);
    return Next(saves_, SaveAnswer::Cancel);
  }
  void Warn(const std::string& text, const std::string&) override { warnings_.push_back(text); }
  std::optional<std::string> ChooseCaveSetToOpen(const std::string&) override { return Next(files_, {}); }
  std::optional<std::string> ChooseCaveSetToSave(const std::string&) override { return Next(files_, {}); }
  std::optional<CaveNameEntries> AskCaveNames(int cave, const CaveNameEntries& names, int) override {
    askedNames_.push_back({cave, names});
    return Next(caveNames_, {});
  }
  bool ShowHelp(int) override {
    ++helpShown_;
    return helpOk_;
  }
  void ShowSpeedDialog(int) override {}
  void ShowAdvancedDialog() override {}
  void ShowCustomGame(int) override {}
  void ShowControlsDialog(int) override {}
  void ShowVolumesDialog(int) override {}
  void UseControls(const ControlBindings& bindings) override { controls_ = bindings; }
  void ShowHowToPlay(int language) override {
    howToPlayShown_.push_back(language);
    if (whileHowToPlay_) whileHowToPlay_();
  }
  void CloseWindow() override { ++closes_; }
  void EndProgram(int code) override { endCode_ = code; }

  // The item as last applied; a hidden, disabled one when it was never applied.
  MenuItemState Menu(std::string_view action) const { return MenuItemOf(menus_, action); }

  std::string caption_;
  std::vector<MenuItemState> menus_;
  LanguageView texts_;
  int language_ = -1;
  std::string layout_;
  int zoom_ = -1, width_ = 0, height_ = 0;
  bool fullScreen_ = false;
  bool controlsActive_ = false;
  EditorPanel panel_;
  std::string caveLevel_;
  std::string cursorLine_;
  std::vector<PopupRequest> popups_;
  std::vector<std::string> questions_;
  std::vector<std::string> warnings_;
  std::deque<bool> yesNo_;
  std::deque<SaveAnswer> saves_;
  std::deque<std::optional<std::string>> files_;
  std::deque<std::optional<CaveNameEntries>> caveNames_;  // the answers to AskCaveNames
  std::vector<std::pair<int, CaveNameEntries>> askedNames_;  // each cave asked about, with what it showed
  bool helpOk_ = true;
  int helpShown_ = 0;
  std::vector<int> howToPlayShown_;  // the language of each showing
  std::function<void()> whileHowToPlay_;  // runs while the page is open
  int closes_ = 0;
  int endCode_ = -1;
  ControlBindings controls_;

 private:
  template <typename T>
  static T Next(std::deque<T>& queue, T otherwise) {
    if (queue.empty()) return otherwise;
    T front = queue.front();
    queue.pop_front();
    return front;
  }
};

class SessionTest : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = testing_support::UniqueTempPath("quarrion-session");
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    const fs::path bin = QUARRION_BIN_DIR;
    ASSERT_TRUE(fs::exists(bin / "data/standard/Fonts.dxg")) << "the default media are built before the tests";
    ASSERT_TRUE(fs::exists(bin / "Levels/Quarrion.qcv")) << "the default caves are built before the tests";
    fs::create_directory_symlink(bin / "data", folder_ / "data");
    fs::copy(bin / "Levels", folder_ / "Levels", fs::copy_options::recursive);
    // the record store lives in the player's data folder: one of the test's own
    setenv("XDG_DATA_HOME", (folder_ / "home").c_str(), 1);
    Make();
  }
  void TearDown() override {
    session_.reset();
    fs::remove_all(folder_);
  }
  // The session made again on the same folder, as a new start of the program.
  void Make(std::vector<std::string> arguments = {}) {
    session_.reset();
    port_ = RecordingPort();
    session_ = std::make_unique<GameSession>(mediaView_, port_, folder_.string(), std::move(arguments),
                                             [this] { return nowMs_; });
    ASSERT_TRUE(session_->Creation());
  }
  // Frame ticks every ms milliseconds for a span of time.
  void Run(int64_t spanMs, int ms = 14) {
    for (int64_t end = nowMs_ + spanMs; nowMs_ < end;) {
      nowMs_ += ms;
      session_->GameTimer();
    }
  }
  GameState& Game() { return session_->Game(); }
  // Space twice from the title (the first leaves the intro), then frames until the player is born.
  void PlayUntilBorn() {
    session_->KeyDown(VkSpace, false, false);
    session_->KeyDown(VkSpace, false, false);
    ASSERT_EQ(Game().play.inGame, InGamePlay);
    for (int frames = 0; frames < 5000 && !(Game().play.playerBorn == 1 && Game().play.phase == PhasePlay); ++frames)
      Run(14);
    ASSERT_EQ(Game().play.playerBorn, 1) << "the player is born within 70 s of frames";
  }

  fs::path folder_;
  HeadlessMedia media_;
  Media mediaView_ = media_.View();
  RecordingPort port_;
  int64_t nowMs_ = 1000;
  std::unique_ptr<GameSession> session_;
};

}  // namespace quarrion::testing
