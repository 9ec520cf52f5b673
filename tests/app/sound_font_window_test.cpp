// The window with the SoundFont search pointed at folders of the test's own: with none the tune
// stays off and the log says why.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "app/window/quarrion_form.h"
#include "tests/app/qt_application.h"
#include "tests/settings/sound_font_fixture.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;
using testing_support::SoundFontSearchTest;
using testing_support::WriteFakeSoundFont;

// The window's start-up with the search pointed at folders of the test's own.
class SoundFontWindowTest : public SoundFontSearchTest {
 protected:
  // Skips when the default media are not built. Otherwise it builds a program folder whose data
  // links to the built one, and points the XDG data variables at the test's own folders, so the
  // search only sees what a test puts there.
  void SetUp() override {
    SoundFontSearchTest::SetUp();
    const fs::path bin = QUARRION_BIN_DIR;
    if (!fs::exists(bin / "data/standard/Fonts.dxg")) GTEST_SKIP() << "the default media are not built";
    testing_support::EnsureQtApplication();
    fs::create_directories(root_ / "program");
    fs::create_directory_symlink(bin / "data", root_ / "program/data");
    // Saved before they are overwritten, so TearDown can put back the caller's environment.
    Save("XDG_DATA_HOME");
    Save("XDG_DATA_DIRS");
    setenv("XDG_DATA_HOME", In("home").c_str(), 1);
    setenv("XDG_DATA_DIRS", In("usr").c_str(), 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  void TearDown() override {
    // The window goes first, while the test's environment is still in place.
    form_.reset();
    for (const auto& [name, value] : saved_) {
      if (value) {
        // Variables that were set get their old value back, and those that were unset are removed
        // again rather than left as empty strings.
        setenv(name.c_str(), value->c_str(), 1);
      } else {
        unsetenv(name.c_str());
      }
    }
    SoundFontSearchTest::TearDown();
  }
  void Save(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    // An unset variable is kept as nullopt, which tells TearDown to remove it.
    saved_.emplace_back(name, value != nullptr ? std::optional<std::string>(value) : std::nullopt);
  }
  // Starts the window and returns what it logged.
  std::string Start() {
    ::testing::internal::CaptureStderr();
    // No cave set argument: the window starts from the program folder alone.
    form_ = std::make_unique<TQuarrionForm>(In("program"), std::vector<std::string>{});
    const bool created = form_->Creation();
    // The log is collected before the creation result is checked, so it is returned even when
    // creation fails.
    const std::string log = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(created);
    return log;
  }

  std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
  std::unique_ptr<TQuarrionForm> form_;
};

TEST_F(SoundFontWindowTest, WithoutAnySoundFontTheTuneStaysOffAndTheLogSaysWhy) {
  const std::string log = Start();
  EXPECT_EQ(form_->Session().Shell().musicAvailable, 0);
  EXPECT_NE(log.find("no General MIDI SoundFont found"), std::string::npos) << log;
  // The log names the folder that was searched under the test's XDG data folder.
  EXPECT_NE(log.find(In("usr/sounds/sf2/")), std::string::npos) << log;
}

TEST_F(SoundFontWindowTest, SoundFontNamedInTheConfigurationIsPlayedWith) {
  // Looks for an installed SoundFont and skips the test if there is none to play with.
  const std::string system = FindSoundFont("", SoundFontFolders(nullptr, nullptr, nullptr)).path;
  if (system.empty()) GTEST_SKIP() << "no General MIDI SoundFont installed to play with";
  // The configuration in the program folder names that SoundFont directly.
  std::ofstream(In("program/Quarrion.ini")) << "[Data]\nSoundFont=" << system << "\n";
  const std::string log = Start();
  EXPECT_EQ(form_->Session().Shell().musicAvailable, 1) << log;
  // No SoundFont line in the log means the search found nothing to complain about.
  EXPECT_EQ(log.find("SoundFont"), std::string::npos) << log;
}

}  // namespace
}  // namespace quarrion
