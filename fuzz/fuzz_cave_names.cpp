// Arbitrary bytes as the names file beside a cave set: refused with a reason or read, and what is
// read is written out and read back to the same names.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "core/cave_names.h"
#include "fuzz/fuzz_target.h"

QUARRION_FUZZ_TARGET(QuarrionFuzzCaveNames) {
  using namespace quarrion;
  if (size > kMaxCaveNamesBytes) return 0;  // the reader refuses larger files before parsing
  const CaveNamesRead read = ParseCaveNames(std::string_view(reinterpret_cast<const char*>(data), size));
  if (!read) return 0;
  for (int cave = 0; cave < kCaveCount; ++cave)
    for (int language = 0; language < kCaveNameLanguages; ++language) {
      (void)read.names.Find(cave, language);
      // what the file holds, the editor's check takes as it is
      if (CaveNameFaultOf(read.names.caves[std::size_t(cave)][std::size_t(language)]) != CaveNameFault::None)
        std::abort();
    }
  const CaveNamesRead again = ParseCaveNames(CaveNamesText(read.names));
  if (!again || !(again.names == read.names)) std::abort();  // what the editor writes must read back
  return 0;
}
