/*
 * Replays each fuzz target's seed corpus through its entry function as an ordinary gtest case, so
 * the seeds work as regression inputs. Each Target pairs a folder name under the
 * QUARRION_FUZZ_CORPUS root with one of the entry functions declared below. The parameterised test
 * reads every regular file in that folder as raw bytes, passes it to the entry and expects 0. The
 * suite is instantiated once per target, and each case is named after its corpus folder.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// Declared at global scope, outside quarrion, each with the fuzz-entry shape: a byte pointer and a
// length in, an int out.
int QuarrionFuzzReadPack(const uint8_t* data, size_t size);
int QuarrionFuzzBmp(const uint8_t* data, size_t size);
int QuarrionFuzzPng(const uint8_t* data, size_t size);
int QuarrionFuzzWav(const uint8_t* data, size_t size);
int QuarrionFuzzMidiLength(const uint8_t* data, size_t size);
int QuarrionFuzzConfig(const uint8_t* data, size_t size);
int QuarrionFuzzCaveSet(const uint8_t* data, size_t size);
int QuarrionFuzzCaveText(const uint8_t* data, size_t size);
int QuarrionFuzzCaveNames(const uint8_t* data, size_t size);
int QuarrionFuzzSolutions(const uint8_t* data, size_t size);
int QuarrionFuzzToolArguments(const uint8_t* data, size_t size);
int QuarrionFuzzReplay(const uint8_t* data, size_t size);

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// corpus serves both as the folder name under QUARRION_FUZZ_CORPUS and as the test-case suffix, so
// it must also be a valid gtest name.
struct Target {
  const char* corpus;
  int (*entry)(const uint8_t*, size_t);
};

class CorpusReplay : public ::testing::TestWithParam<Target> {};

// Every seed goes through the target as the fuzzer would feed it, and the empty input too; a
// target that aborts on a broken rule fails the test, and a missing corpus is a failure.
TEST_P(CorpusReplay, EverySeedRunsThroughItsTarget) {
  const fs::path folder = fs::path(QUARRION_FUZZ_CORPUS) / GetParam().corpus;
  // ASSERT ends the case here, before directory_iterator is reached, because that call would throw
  // on a missing folder.
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  int seeds = 0;
  for (const auto& entry : fs::directory_iterator(folder)) {
    // Subfolders and other non-regular entries are skipped and are not counted as seeds.
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // istreambuf_iterator keeps every byte, including whitespace and zero bytes that formatted
    // reads would drop.
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    // Any failure reported in the rest of this iteration carries the seed's file name.
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(GetParam().entry(bytes.data(), bytes.size()), 0);
    ++seeds;
  }
  // Fewer than two seeds is treated as a lost corpus rather than a pass.
  EXPECT_GE(seeds, 2) << "the seed corpus has gone missing";
  // A real one-byte object gives a non-null pointer, and the size of 0 says none of it is to be
  // read.
  const uint8_t nothing = 0;
  EXPECT_EQ(GetParam().entry(&nothing, 0), 0);
}

// The name generator turns each corpus name into the case suffix, giving for example
// Fuzz/CorpusReplay.EverySeedRunsThroughItsTarget/pack.
INSTANTIATE_TEST_SUITE_P(Fuzz, CorpusReplay,
                         ::testing::Values(Target{"pack", QuarrionFuzzReadPack}, Target{"bmp", QuarrionFuzzBmp}, Target{"png", QuarrionFuzzPng},
                                           Target{"wav", QuarrionFuzzWav}, Target{"midi_length", QuarrionFuzzMidiLength},
                                           Target{"config", QuarrionFuzzConfig}, Target{"cave_set", QuarrionFuzzCaveSet},
                                           Target{"cave_names", QuarrionFuzzCaveNames}, Target{"cave_text", QuarrionFuzzCaveText},
                                           Target{"solutions", QuarrionFuzzSolutions},
                                           Target{"tool_arguments", QuarrionFuzzToolArguments},
                                           Target{"replay", QuarrionFuzzReplay}),
                         [](const ::testing::TestParamInfo<Target>& param) { return std::string(param.param.corpus); });

}  // namespace
}  // namespace quarrion
