#include <gtest/gtest.h>

#include <string>

#include "app/texts/rewind_texts.h"

namespace quarrion {
namespace {

bool IsStripText(std::string_view text) {
  for (char c : text)
    if (!(c == ' ' || c == ':' || c == '-' || (c >= 'A' && c <= 'Z'))) return false;
  return true;
}

// The game font has ASCII glyphs only: a letter outside them would show as a gap on the strip.
TEST(RewindTexts, EveryLanguageHasEachTextAndTheStripsOnesFitTheGameFont) {
  for (int language = 0; language < 3; ++language) {
    for (int t = 0; t < kRewindTextCount; ++t) EXPECT_FALSE(RewindTextOf(RewindText(t), language).empty());
    for (RewindText t : {RewindText::Assisted, RewindText::QuickSaved, RewindText::NoQuickSave})
      EXPECT_TRUE(IsStripText(RewindTextOf(t, language))) << RewindTextOf(t, language);
    // the keys are the same in every language
    EXPECT_NE(std::string(RewindTextOf(RewindText::QuickSaveMenu, language)).find("F5"), std::string::npos);
    EXPECT_NE(std::string(RewindTextOf(RewindText::QuickLoadMenu, language)).find("F9"), std::string::npos);
  }
  EXPECT_EQ(RewindTextOf(RewindText::QuickSaved, 7), RewindTextOf(RewindText::QuickSaved, 0));
}

}  // namespace
}  // namespace quarrion
