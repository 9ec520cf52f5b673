// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>

#include "app/texts/comfort_texts.h"

namespace quarrion {
namespace {

// For each text, whether %1 and %2 appear must match the English text in every language. A mark
// present in one language only would be left unfilled or printed as it stands.
TEST(ComfortTextsTest, EveryTextExistsInEveryLanguageWithTheSamePlaceholders) {
  for (int t = 0; t < kComfortTextCount; ++t) {
    const std::string english(ComfortTextOf(ComfortText(t), 0));
    for (int language = 0; language < 3; ++language) {
      const std::string text(ComfortTextOf(ComfortText(t), language));
      EXPECT_FALSE(text.empty()) << t << " in " << language;
      for (const char* mark : {"%1", "%2"})
        EXPECT_EQ(english.find(mark) == std::string::npos, text.find(mark) == std::string::npos)
            << t << " in " << language;
    }
  }
  // Language 9 lies past the three known ones.
  EXPECT_EQ(ComfortTextOf(ComfortText::Cancel, 9), "Cancel") << "an unknown language reads as English";
  EXPECT_EQ(ComfortTextOf(ComfortText::ActionHint, 1), "Tipp");
}

}  // namespace
}  // namespace quarrion
