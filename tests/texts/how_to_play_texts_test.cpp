/*
 * Checks the how-to-play page in the three languages. Every page text, element line and key line
 * must exist, and the German and Polish ones must differ from English. Element names must be
 * unique within a language. The costly keys must state their price and the strip must name its
 * three diamonds. The generator's field labels must read Seed for the first field and Chance after
 * it.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "app/texts/editor_texts.h"
#include "app/texts/how_to_play_texts.h"

namespace quarrion {
namespace {

// A German or Polish text left in English (or empty) is a page half translated.
TEST(HowToPlayTextsTest, EveryTextLineAndKeyIsThereAndTranslated) {
  for (int t = 0; t < kHowToPlayTextCount; ++t) {
    const std::string_view english = HowToPlayTextOf(HowToPlayText(t), 0);
    EXPECT_FALSE(english.empty()) << t;
    // Languages 1 and 2 only: a text equal to the English one counts as left untranslated.
    for (int language = 1; language < 3; ++language)
      EXPECT_NE(HowToPlayTextOf(HowToPlayText(t), language), english) << t << " in " << language;
  }
  for (int language = 0; language < 3; ++language) {
    // A name shared by two elements takes one place in the set, so its size falls below
    // kShownElementCount.
    std::set<std::string_view> names;
    for (int e = 0; e < kShownElementCount; ++e) {
      const ShownLine line = ElementLineOf(ShownElement(e), language);
      EXPECT_FALSE(line.name.empty()) << e << " in " << language;
      EXPECT_FALSE(line.line.empty()) << e << " in " << language;
      // Only the line is held against English; an element's name may stay the same across
      // languages.
      if (language > 0) {
        EXPECT_NE(line.line, ElementLineOf(ShownElement(e), 0).line) << e << " in " << language;
      }
      names.insert(line.name);
    }
    EXPECT_EQ(names.size(), std::size_t(kShownElementCount)) << "no two elements share a name in " << language;
    for (int k = 0; k < kKeyLineCount; ++k) {
      EXPECT_FALSE(KeyLineOf(k, language).name.empty()) << k;
      if (language > 0) {
        EXPECT_NE(KeyLineOf(k, language).line, KeyLineOf(k, 0).line) << k << " in " << language;
      }
    }
  }
  // Index kKeyLineCount is one past the last key line and must give an empty entry, not fail.
  EXPECT_TRUE(KeyLineOf(kKeyLineCount, 0).name.empty()) << "past the last key line there is none";
  EXPECT_EQ(HowToPlayTextOf(HowToPlayText::Title, 7), "How to play") << "an unknown language reads as English";
}

// The page must say what each costly key costs and what the strip's three diamonds mean.
TEST(HowToPlayTextsTest, TheCostlyKeysNameTheirPriceAndTheStripExplainsTheThreeDiamonds) {
  // Finds a key line by its English name. An unknown name gives an empty string, whose find then
  // fails the expectation below it.
  const auto lineOf = [](std::string_view keys) {
    for (int k = 0; k < kKeyLineCount; ++k)
      if (KeyLineOf(k, 0).name == keys) return std::string(KeyLineOf(k, 0).line);
    return std::string();
  };
  EXPECT_NE(lineOf("Esc").find("Costs a life"), std::string::npos);
  EXPECT_NE(lineOf("Q").find("the game ends"), std::string::npos);
  EXPECT_NE(lineOf("N").find("score to 0"), std::string::npos);
  EXPECT_NE(lineOf("D").find("Leaves the game"), std::string::npos);
  EXPECT_NE(lineOf("F1").find("No hi-score"), std::string::npos);
  for (int language = 0; language < 3; ++language) {
    EXPECT_NE(std::string(HowToPlayTextOf(HowToPlayText::Strip, language)).find("◆◆◆"), std::string::npos);
  }
}

// The first argument is the field, the second the language: field 0 is the seed, and fields 1 and
// 4 both read as chance.
TEST(HowToPlayTextsTest, TheGeneratorFieldsAreLabelledSeedThenChance) {
  EXPECT_EQ(GeneratorFieldLabel(0, 0), "Seed");
  EXPECT_EQ(GeneratorFieldLabel(4, 1), "Chance");
  EXPECT_EQ(GeneratorFieldLabel(1, 2), "Szansa");
}

}  // namespace
}  // namespace quarrion
