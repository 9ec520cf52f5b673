/*
 * Turns cave text files into a cave set. ReadCaveTexts reads and parses each path, appending any
 * read or parse error and going on with the next file. BuildCaveSet resets the set, places one
 * parsed cave per cave letter, and then reports caves with no file and levels lacking an inbox or
 * an outbox. Both calls only append to errors, so a caller can run them in turn and check the list
 * once.
 */
#include "tools/caves/cave_set_builder.h"

#include <array>
#include <fstream>
#include <sstream>

#include "core/regular_file.h"

namespace quarrion {

// far beyond any cave written by hand
constexpr std::size_t kMaxCaveTextBytes = std::size_t(4) << 20;

std::vector<CaveText> ReadCaveTexts(const std::vector<std::string>& paths, std::vector<std::string>& errors) {
  std::vector<CaveText> texts;
  for (const std::string& path : paths) {
    std::string text;
    std::string error;
    if (!ReadTextFile(path, kMaxCaveTextBytes, text, error)) {
      errors.push_back(error);
      continue;
    }
    if (auto cave = ParseCaveText(path, text, errors)) texts.push_back(std::move(*cave));
  }
  return texts;
}

void BuildCaveSet(const std::vector<CaveText>& texts, CaveSet& caves, std::vector<std::string>& errors) {
  ResetCaves(caves);
  std::array<const CaveText*, kCaveCount> byCave{};
  for (const CaveText& text : texts) {
    // The first file for a cave takes its slot; a later file for the same cave is reported and
    // skipped, so placement never overwrites it.
    const CaveText*& slot = byCave[std::size_t(text.cave)];
    if (slot) {
      errors.push_back(text.fileName + ": cave " + char('A' + text.cave) + " is also drawn in " + slot->fileName);
      continue;
    }
    slot = &text;
    PlaceCave(text, caves);
  }
  // Playability is checked on the set as placed, so only caves that got a file reach the level
  // check.
  for (int cave = 0; cave < kCaveCount; ++cave) {
    const CaveText* text = byCave[std::size_t(cave)];
    if (!text) {
      errors.push_back(std::string("cave ") + char('A' + cave) + " has no file");
      continue;
    }
    for (int level = 0; level < kLevelCount; ++level) {
      if (!IsCavePlayable(caves, cave, level))
        errors.push_back(text->fileName + ": level " + std::to_string(level + 1) +
                         " needs at least one inbox and one outbox");
    }
  }
}

}  // namespace quarrion
