// Paths named in Quarrion.ini that are not what they claim: a folder, a FIFO nobody writes to, a
// device, a huge file. Each means no tune or no SoundFont and a line on standard error, at once.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <future>
#include <thread>

#include "app/platform/sdl_audio.h"
#include "app/settings/sound_font.h"
#include "tests/temp_path.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// Runs the call on a thread of its own, so that a call that hangs fails the test instead of
// hanging the suite; the stuck thread is left behind.
template <typename Call>
std::optional<decltype(std::declval<Call>()())> WithinSeconds(int seconds, Call call) {
  using Result = decltype(call());
  auto promise = std::make_shared<std::promise<Result>>();
  std::future<Result> future = promise->get_future();
  std::thread([promise, call] {
    try {
      promise->set_value(call());
    } catch (...) {
      promise->set_exception(std::current_exception());
    }
  }).detach();
  if (future.wait_for(std::chrono::seconds(seconds)) != std::future_status::ready) return std::nullopt;
  return future.get();
}

class HostilePaths : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = testing_support::UniqueTempPath("quarrion-hostile-paths");
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    ASSERT_EQ(mkfifo((dir_ / "fifo").c_str(), 0600), 0);
    // sparse: a 1 GiB file that takes no room on the disk
    std::ofstream(dir_ / "huge.mid").put('M');
    fs::resize_file(dir_ / "huge.mid", std::uintmax_t(1) << 30);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::vector<std::string> Hostile() const {
    return {dir_.string(), (dir_ / "fifo").string(), "/dev/zero", (dir_ / "huge.mid").string(),
            (dir_ / "missing.mid").string()};
  }
  fs::path dir_;
};

TEST_F(HostilePaths, ATuneThatIsNoTuneMeansNoMusicAndNoEnd) {
  for (const std::string& path : Hostile()) {
    const auto opened = WithinSeconds(10, [path] {
      SdlMidiPlayer midi;
      midi.SetFileName(path);
      return midi.Open();
    });
    ASSERT_TRUE(opened.has_value()) << path << " did not return";
    EXPECT_FALSE(*opened) << path;
  }
}

TEST_F(HostilePaths, ASoundFontThatIsNoFileIsPassedOver) {
  for (const std::string& path : Hostile()) {
    const auto found = WithinSeconds(10, [path] { return FindSoundFont(path, {}); });
    ASSERT_TRUE(found.has_value()) << path << " did not return";
    EXPECT_TRUE(found->path.empty()) << path;
    EXPECT_NE(found->note.find("is not a readable SoundFont"), std::string::npos) << path;
  }
}

}  // namespace
}  // namespace quarrion
