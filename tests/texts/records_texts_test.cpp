/*
 * Checks the replay-error and store-notice builders in languages 0 to 2. Each text must name the
 * path it is given and keep no '%' placeholder, and no two replay errors may read alike. A
 * default-constructed error or notice must give an empty text.
 */
#include "app/texts/records_texts.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace quarrion {
namespace {

// Every message in every language names what it is about and leaves no placeholder behind.
TEST(RecordsTexts, EveryMessageIsFilledInEachLanguage) {
  std::vector<ReplayError> errors;
  for (ReplayErrorKind kind : {ReplayErrorKind::FileUnreadable, ReplayErrorKind::FileTooLarge, ReplayErrorKind::NotReplay,
                               ReplayErrorKind::NewerVersion, ReplayErrorKind::BadLine, ReplayErrorKind::BadValue,
                               ReplayErrorKind::Repeated, ReplayErrorKind::Missing})
    errors.push_back(ReplayError{kind, 7, "cave"});
  for (int language = 0; language < 3; ++language) {
    std::set<std::string> seen;
    for (const ReplayError& error : errors) {
      const std::string text = ReplayErrorText("/tmp/run.qrp", error, language);
      EXPECT_NE(text.find("/tmp/run.qrp"), std::string::npos) << text;
      EXPECT_EQ(text.find('%'), std::string::npos) << text;
      // insert reports false when an identical text was already built, so two kinds sharing one
      // wording fail here.
      EXPECT_TRUE(seen.insert(text).second) << text;
    }
    EXPECT_NE(ReplayErrorText("f", ReplayError{ReplayErrorKind::BadValue, 7, "cave"}, language).find("7"), std::string::npos);
    for (StoreNotice notice : {StoreNotice::MovedAsideDamaged, StoreNotice::MovedAsideNewer, StoreNotice::NotKept}) {
      const std::string text = StoreNoticeText(StoreOpening{notice, "/d/Records.sqlite", "/d/Records.sqlite.damaged", "why"}, language);
      EXPECT_EQ(text.find('%'), std::string::npos) << text;
      // The moved-aside notices must name the ".damaged" path. NotKept must name the plain store
      // path followed by a space, which the ".damaged" path cannot match because a dot follows the
      // name there.
      EXPECT_NE(text.find(notice == StoreNotice::NotKept ? "/d/Records.sqlite " : "/d/Records.sqlite.damaged"),
                std::string::npos) << text;
      if (notice == StoreNotice::NotKept) {
        EXPECT_NE(text.find("(why)"), std::string::npos) << text;
      }
    }
    // Default values carry no notice and no error kind, so both builders must return an empty
    // string in every language.
    EXPECT_EQ(StoreNoticeText(StoreOpening{}, language), "");
    EXPECT_EQ(ReplayErrorText("f", ReplayError{}, language), "");
  }
  // Only distinctness is required of these counted texts, not any wording.
  EXPECT_NE(ReplayOtherSetText(1), ReplayOtherSetText(2));
  EXPECT_NE(NewBestStripText(0), NewBestStripText(1));
}

}  // namespace
}  // namespace quarrion
