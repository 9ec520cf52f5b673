// Folders of a test's own for the SoundFont search, and fake SoundFonts to put in them.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/settings/sound_font.h"
#include "tests/temp_path.h"

namespace quarrion::testing_support {

namespace fs = std::filesystem;

// Enough of a SoundFont for the search: the RIFF header of form "sfbk".
inline void WriteFakeSoundFont(const fs::path& path) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary) << std::string("RIFF\x04\0\0\0sfbk", 12);
}

class SoundFontSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = testing_support::UniqueTempPath("quarrion-sf");
    fs::remove_all(root_);
    fs::create_directories(root_);
  }
  void TearDown() override { fs::remove_all(root_); }
  std::vector<std::string> Folders() const {
    const std::string home = (root_ / "home").string();
    const std::string dirs = (root_ / "local").string() + ":" + (root_ / "usr").string();
    return SoundFontFolders(home.c_str(), dirs.c_str(), "/nobody");
  }
  std::string In(const std::string& relative) const { return (root_ / relative).string(); }

  fs::path root_;
};

}  // namespace quarrion::testing_support
