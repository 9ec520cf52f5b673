// The built program in a folder of its own, for tests that run it as a player would: the binary
// copied, the default media linked and the bundled caves copied, so a run writes its settings and
// saves there and never beside the build. The build makes all of it before these tests.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/temp_path.h"

namespace quarrion::testing_support {

// Fails the test unless the program, its default media and its bundled caves are built.
inline void RequireProgramBuilt() {
  const std::filesystem::path bin = QUARRION_BIN_DIR;
  for (const char* part : {"quarrion", "data/standard/Fonts.dxg", "data/standard/Sounds.dxw", "Levels/Quarrion.qcv"})
    ASSERT_TRUE(std::filesystem::exists(bin / part)) << part << " is built before the tests";
}

// A fresh folder named after prefix holding the program, its media and its caves.
inline void MakeProgramFolder(const std::string& prefix, std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  RequireProgramBuilt();
  if (::testing::Test::HasFatalFailure()) return;
  const fs::path bin = QUARRION_BIN_DIR;
  folder = UniqueTempPath(prefix);
  fs::remove_all(folder);
  fs::create_directories(folder);
  fs::copy_file(bin / "quarrion", folder / "quarrion");
  fs::create_directory_symlink(bin / "data", folder / "data");
  fs::copy(bin / "Levels", folder / "Levels", fs::copy_options::recursive);
}

}  // namespace quarrion::testing_support
