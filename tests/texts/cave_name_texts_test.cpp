/*
 * Checks the cave-name texts in languages 0 to 2. Every text must be non-empty, and the title must
 * carry a %1 mark. Each fault message must come back filled in, with no mark left and with the
 * entry's language in it. The two length faults must state their byte limits, and a failed write
 * must show its path and reason untouched even when they hold marks of their own.
 */
#include "app/texts/cave_name_texts.h"

#include <gtest/gtest.h>

#include <string>

namespace quarrion {
namespace {

TEST(CaveNameTextsTest, EveryFaultSaysWhichLanguageAndItsLimitInEachLanguage) {
  for (int language = 0; language < 3; ++language) {
    SCOPED_TRACE(language);
    for (int t = 0; t < kCaveNameTextCount; ++t) EXPECT_FALSE(CaveNameTextOf(CaveNameText(t), language).empty());
    EXPECT_NE(std::string(CaveNameTextOf(CaveNameText::Title, language)).find("%1"), std::string::npos);
    for (const CaveNameFault fault : {CaveNameFault::NameTooLong, CaveNameFault::LineTooLong,
                                      CaveNameFault::ControlCharacter, CaveNameFault::LineWithoutName,
                                      CaveNameFault::BarInName}) {
      // The second argument is the entry's language, apart from the language the text is shown in,
      // so entries 0 and 2 are set against each other under the same display language.
      const std::string english = CaveNameFaultText(fault, 0, language);
      const std::string polish = CaveNameFaultText(fault, 2, language);
      EXPECT_FALSE(english.empty());
      EXPECT_EQ(english.find('%'), std::string::npos) << english;
      EXPECT_NE(english, polish) << "the entry's language is named";
    }
    // The limit is looked for as std::to_string prints it, so the text must carry
    // kMaxCaveNameBytes in plain decimal.
    EXPECT_NE(CaveNameFaultText(CaveNameFault::NameTooLong, 0, language).find(std::to_string(kMaxCaveNameBytes)),
              std::string::npos);
    EXPECT_NE(CaveNameFaultText(CaveNameFault::LineTooLong, 0, language).find(std::to_string(kMaxCaveLineBytes)),
              std::string::npos);
    // a path or reason with a mark of its own is shown as it is
    const std::string failed = CaveNameWriteFailedText("/tmp/100%2 off.names", "disk %1 full", language);
    EXPECT_NE(failed.find("/tmp/100%2 off.names"), std::string::npos) << failed;
    EXPECT_NE(failed.find("disk %1 full"), std::string::npos) << failed;
  }
  // Language 9 is past the three known ones and must read as language 0.
  EXPECT_EQ(CaveNameTextOf(CaveNameText::Menu, 9), CaveNameTextOf(CaveNameText::Menu, 0));
}

}  // namespace
}  // namespace quarrion
