// SPDX-License-Identifier: GPL-3.0-or-later
// The effects' volume reaches the mixer: SDL's disk audio driver writes what the device would
// play into a file, and a steady tone played at full volume and then at 50 % is measured there.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "app/platform/sdl_audio.h"
#include "tests/temp_path.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

constexpr int kRate = 44100;
constexpr int kBlockFrames = 1024;  // the device's buffer, as OpenAudio asks for it

// A looped tone of 441 Hz, a whole number of periods long, so the loop joins without a click.
SoundListData Tone() {
  SoundItem item;
  item.looped = true;
  item.wave.sampleRate = kRate;
  item.wave.channels = 1;
  item.wave.bitsPerSample = 16;
  for (int i = 0; i < kRate / 10; ++i)
    item.wave.samples.push_back(int16_t(std::lround(20000 * std::sin(2 * M_PI * 441 * i / kRate))));
  SoundListData data;
  data.items.push_back(item);
  return data;
}

// The loudest sample of each device buffer in the file, both channels.
std::vector<int> BlockPeaks(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  const std::vector<char> bytes((std::istreambuf_iterator<char>(in)), {});
  std::vector<int> peaks;
  const std::size_t blockBytes = kBlockFrames * 2 * 2;
  for (std::size_t start = 0; start + blockBytes <= bytes.size(); start += blockBytes) {
    int peak = 0;
    for (std::size_t i = start; i < start + blockBytes; i += 2)
      peak = std::max(peak, std::abs(int(int16_t(uint16_t(uint8_t(bytes[i])) | uint16_t(uint8_t(bytes[i + 1])) << 8))));
    peaks.push_back(peak);
  }
  return peaks;
}

TEST(EffectsVolumeTest, TheEffectsLevelFallsByTheSlidersAmount) {
  CloseAudio();  // another test of this process may have opened the real device
  const fs::path output = testing_support::UniqueTempPath("quarrion-volume", ".raw");
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", output.c_str(), 1);
  if (!OpenAudio()) GTEST_SKIP() << "SDL's disk audio driver cannot be opened: " << SDL_GetError();
  std::vector<int> peaks;
  {
    SdlSoundList sounds;
    SdlMidiPlayer music;
    sounds.SetVolume(100);
    sounds.Assign(Tone());
    sounds.Play(0);
    SDL_Delay(500);
    sounds.SetVolume(50);  // while the tone plays, as the slider moves
    SDL_Delay(500);
    music.SetVolume(35);
    EXPECT_EQ(Mix_VolumeMusic(-1), MIX_MAX_VOLUME * 35 / 100) << "the music's level is the mixer's too";
    music.SetVolume(100);
    sounds.SetVolume(100);
  }
  CloseAudio();
  peaks = BlockPeaks(output);
  fs::remove(output);
  unsetenv("SDL_AUDIODRIVER");
  unsetenv("SDL_DISKAUDIOFILE");

  // the buffers at the two levels, leaving out the silence before the tone and the buffers
  // around the change and the close
  std::vector<int> sounding;
  for (const int peak : peaks)
    if (peak > 100) sounding.push_back(peak);
  ASSERT_GE(sounding.size(), 12u) << "the tone was not written";
  const int full = sounding[3];
  const int half = sounding[sounding.size() - 3];
  std::printf("peak at 100 %%: %d, at 50 %%: %d (%.2f dB)\n", full, half, 20 * std::log10(double(half) / full));
  // the mixer scales by whole steps of 1/128 and rounds each sample: within one per cent
  EXPECT_NEAR(double(half) / full, 0.5, 0.01);
  EXPECT_GT(full, 20000 * 60 / 128) << "full volume is the game's usual level";
}

}  // namespace
}  // namespace quarrion
