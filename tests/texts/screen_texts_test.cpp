// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/texts/screen_texts.h"

#include <gtest/gtest.h>

namespace quarrion {
namespace {

TEST(ScreenTextsTest, EveryTextHasAllThreeLanguagesAndAnUnknownOneReadsAsEnglish) {
  for (int n = 0; n < kScreenTextCount; ++n) {
    const auto text = ScreenText(n);
    for (int language = 0; language < 3; ++language) EXPECT_FALSE(ScreenTextOf(text, language).empty()) << n;
    // Language 9 lies outside 0..2 and must read exactly as English.
    EXPECT_EQ(ScreenTextOf(text, 9), ScreenTextOf(text, 0)) << n;
  }
  EXPECT_NE(ScreenTextOf(ScreenText::PromptPlay, 1), ScreenTextOf(ScreenText::PromptPlay, 0));
}

TEST(ScreenTextsTest, LivesLeftTakeEachLanguagesPlural) {
  EXPECT_EQ(TryAgainLine(1, 0), "FIRE - TRY AGAIN, 1 LIFE LEFT");
  EXPECT_EQ(TryAgainLine(3, 0), "FIRE - TRY AGAIN, 3 LIVES LEFT");
  // Polish uses three forms. 1 takes ŻYCIE, counts ending in 2 to 4 take ŻYCIA, and the rest take
  // ŻYĆ, so 22 reads ŻYCIA while 5 reads ŻYĆ.
  EXPECT_EQ(TryAgainLine(1, 2), "OGIEŃ - JESZCZE RAZ, 1 ŻYCIE");
  EXPECT_EQ(TryAgainLine(4, 2), "OGIEŃ - JESZCZE RAZ, 4 ŻYCIA");
  EXPECT_EQ(TryAgainLine(5, 2), "OGIEŃ - JESZCZE RAZ, 5 ŻYĆ");
  EXPECT_EQ(TryAgainLine(12, 2), "OGIEŃ - JESZCZE RAZ, 12 ŻYĆ") << "twelve to fourteen take the many form";
  EXPECT_EQ(TryAgainLine(22, 2), "OGIEŃ - JESZCZE RAZ, 22 ŻYCIA");
  // German keeps one form here, so 2 reads LEBEN, the word 1 would take too.
  EXPECT_EQ(TryAgainLine(2, 1), "FEUER - NOCHMAL, NOCH 2 LEBEN");
}

TEST(ScreenTextsTest, PlaceholdersAreFilledWhereTheyStand) {
  // The extra strings fill the placeholders in the order given: the first is the score and the
  // second the best. Each lands where its marker stood, with the template's spacing kept.
  EXPECT_EQ(ScreenTextWith(ScreenText::GameOverScore, 0, "000120", "004500"), "GAME OVER - SCORE 000120  BEST 004500");
  EXPECT_EQ(ScreenTextWith(ScreenText::CaveName, 2, "B/3"), "JASKINIA B/3");
}

}  // namespace
}  // namespace quarrion
