// Arbitrary bytes as a replay file: read or refused with a reason, and what is read is written
// back and read again to the same replay.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/records/replay_file.h"
#include "core/key_letters.h"
#include "fuzz/fuzz_target.h"

QUARRION_FUZZ_TARGET(QuarrionFuzzReplay) {
  using namespace quarrion;
  const std::string text(reinterpret_cast<const char*>(data), size);
  ReplayError error;
  const std::optional<Replay> replay = ParseReplay(text, error);
  if (replay.has_value() == bool(error)) std::abort();
  if (!replay) return 0;
  KeyFlags keys;
  for (char c : replay->moves)
    if (!KeyFlagsOf(c, keys)) std::abort();
  if (replay->cave < 0 || replay->cave >= kCaveCount || replay->level < 0 || replay->level >= kLevelCount) std::abort();
  const std::optional<Replay> again = ParseReplay(FormatReplay(*replay), error);
  if (!again || again->moves != replay->moves || again->clockTicks != replay->clockTicks || again->set != replay->set ||
      again->score != replay->score || again->outcome != replay->outcome || again->speedMs != replay->speedMs ||
      again->hasClock != replay->hasClock)
    std::abort();
  return 0;
}
