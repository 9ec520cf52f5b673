// The editor's cave names: typed a cave at a time, checked, kept unsaved until the set is saved,
// written beside it, and gone with the set when it is thrown away.
#include <filesystem>

#include "app/settings/user_data.h"
#include "app/texts/cave_name_texts.h"
#include "tests/session/session_fixture.h"

namespace quarrion::testing {
namespace {

// Copies the bundled set into folder_ under another name, so the names file written beside it is
// Other.names and has no names to start with.
class CaveNamesSessionTest : public SessionTest {
 protected:
  // The editor open on a copy of the bundled set with no names beside it.
  void SetUp() override {
    SessionTest::SetUp();
    set_ = (folder_ / "Other.qcv").string();
    fs::copy_file(folder_ / "Levels/Quarrion.qcv", set_);
    // Make builds the session on the copy; only the editor enables the names menu.
    Make({set_});
    session_->Editor();
    ASSERT_EQ(Game().play.inGame, InGameEditor);
  }
  // Builds one dialog answer: entries in the order English, German, Polish, with empty ones by
  // default.
  static CaveNameEntries Entries(CaveName english, CaveName german = {}, CaveName polish = {}) {
    return {std::move(english), std::move(german), std::move(polish)};
  }
  std::string set_;
};

TEST_F(CaveNamesSessionTest, ANameTypedInTheEditorIsUnsavedUntilTheSaveWritesItBesideTheSet) {
  EXPECT_TRUE(port_.Menu("EditMenu_CaveNames").enabled);
  // Each call to EditCaveNames takes the next queued answer; the blanks around the English name
  // and line must be trimmed.
  port_.caveNames_.push_back(Entries({"  Deep Pit ", " Mind the boulders.\t"}, {"Tiefe Grube", ""}));
  session_->EditCaveNames();
  ASSERT_EQ(port_.askedNames_.size(), 1u);
  EXPECT_EQ(port_.askedNames_[0].first, Game().play.caveNo);
  // askedNames_ records the cave shown and the entries the dialog opened with.
  EXPECT_EQ(port_.askedNames_[0].second, CaveNameEntries{}) << "the copy has no names yet";
  const CaveName* english = session_->Names().Find(Game().play.caveNo, 0);
  ASSERT_NE(english, nullptr);
  EXPECT_EQ(*english, (CaveName{"Deep Pit", "Mind the boulders."})) << "blanks around are dropped";
  // Typed names mark the set modified, and the caption shows it with a trailing " *".
  EXPECT_EQ(Game().caveSet.cavesModified, 1);
  EXPECT_TRUE(port_.caption_.ends_with(" *")) << port_.caption_;

  // Saving clears the mark and writes the names file beside the set, holding the same names the
  // session has.
  session_->SaveCaves();
  EXPECT_EQ(Game().caveSet.cavesModified, 0);
  const CaveNamesRead written = ReadCaveNames((folder_ / "Other.names").string());
  ASSERT_TRUE(written) << written.error;
  EXPECT_EQ(written.names, session_->Names());

  Make({set_});
  // Make builds a fresh session on the same file; the names beside it are loaded only after frames
  // have run.
  Run(14);  // a frame reads the names beside the set
  ASSERT_NE(session_->Names().Find(Game().play.caveNo, 1), nullptr);
  EXPECT_EQ(session_->Names().Find(Game().play.caveNo, 1)->name, "Tiefe Grube") << "the names came back with the set";
  EXPECT_FALSE(port_.Menu("EditMenu_CaveNames").enabled) << "the editor's alone";
}

TEST_F(CaveNamesSessionTest, AFaultIsSaidAndTheFieldsComeBackAsTypedAndCancelChangesNothing) {
  // The German entry has a line but no name, so the first answer is refused; the nullopt queued
  // next closes the second dialog.
  port_.caveNames_.push_back(Entries({"Pit", ""}, {"", "eine Zeile ohne Namen"}));
  port_.caveNames_.push_back(std::nullopt);
  session_->EditCaveNames();
  ASSERT_EQ(port_.warnings_.size(), 1u);
  // The fault names the language (German is entry 1) and the entry within it (0).
  EXPECT_EQ(port_.warnings_[0], CaveNameFaultText(CaveNameFault::LineWithoutName, 1, 0));
  ASSERT_EQ(port_.askedNames_.size(), 2u);
  EXPECT_EQ(port_.askedNames_[1].second[1].line, "eine Zeile ohne Namen") << "nothing typed is lost";
  // The refused answer keeps none of its names and leaves the set unmodified.
  EXPECT_TRUE(session_->Names().Empty());
  EXPECT_EQ(Game().caveSet.cavesModified, 0);
}

// Every save writes the names, also the one the question on leaving makes.
TEST_F(CaveNamesSessionTest, YesToTheQuestionOnExitWritesTheNamesWithTheSet) {
  port_.caveNames_.push_back(Entries({"Deep Pit", ""}));
  session_->EditCaveNames();
  // Answering Yes to the save question on exit must write the names just as an ordinary save does.
  port_.saves_.push_back(SaveAnswer::Yes);
  session_->ExitCommand();
  EXPECT_EQ(Game().caveSet.cavesModified, 0);
  const CaveNamesRead written = ReadCaveNames((folder_ / "Other.names").string());
  ASSERT_TRUE(written) << written.error;
  ASSERT_NE(written.names.Find(Game().play.caveNo, 0), nullptr);
  EXPECT_EQ(written.names.Find(Game().play.caveNo, 0)->name, "Deep Pit");
}

TEST_F(CaveNamesSessionTest, NamesOfASetThrownAwayGoWithIt) {
  port_.caveNames_.push_back(Entries({"Deep Pit", ""}));
  session_->EditCaveNames();
  ASSERT_FALSE(session_->Names().Empty());
  // No to the save question, then the same file chosen again, reloads it and throws the typed
  // names away.
  port_.saves_.push_back(SaveAnswer::No);
  port_.files_.push_back(set_);
  session_->LoadCaves();
  ASSERT_EQ(Game().caveSet.cavesModified, 0);
  port_.caveNames_.push_back(std::nullopt);
  session_->EditCaveNames();
  ASSERT_EQ(port_.askedNames_.size(), 2u);
  // The names dialog opens again on what the file holds, which is nothing.
  EXPECT_EQ(port_.askedNames_[1].second, CaveNameEntries{}) << "the dialog shows the file's names again";
  EXPECT_TRUE(session_->Names().Empty()) << "the file beside the set has none";
}

TEST_F(CaveNamesSessionTest, NamesThatCannotBeWrittenAreSaidAndNothingIsHalfSaved) {
  // A folder with the names file's name makes writing the names fail.
  fs::create_directory(folder_ / "Other.names");  // in the way of the names file
  port_.caveNames_.push_back(Entries({"Deep Pit", ""}));
  session_->EditCaveNames();
  // The set file's timestamp, to show below that a failed names write keeps the set file unwritten
  // too.
  const auto setWritten = fs::last_write_time(set_);
  session_->SaveCaves();
  ASSERT_EQ(port_.warnings_.size(), 1u);
  EXPECT_NE(port_.warnings_[0].find("Other.names"), std::string::npos) << port_.warnings_[0];
  EXPECT_EQ(Game().caveSet.cavesModified, 1) << "the names are still to be saved";
  EXPECT_EQ(fs::last_write_time(set_), setWritten) << "the set was not written without its names";
  // The session keeps the typed name so the user can try the save again.
  EXPECT_EQ(session_->Names().Find(Game().play.caveNo, 0)->name, "Deep Pit");
  // With the folder gone the same save writes both files and clears the mark.
  fs::remove(folder_ / "Other.names");
  session_->SaveCaves();
  EXPECT_EQ(Game().caveSet.cavesModified, 0);
  EXPECT_TRUE(fs::is_regular_file(folder_ / "Other.names"));
}

// The player's copy of the bundled set, with no names file beside it, goes by the bundled names;
// once its names are all cleared and saved, they stay cleared.
TEST_F(SessionTest, ClearedNamesOfTheBundledSetsCopyStayCleared) {
  // A copy of the bundled set in the user data folder, with no names file beside it, shows the
  // bundled names.
  const fs::path copy = fs::path(UserDataFolder()) / "Levels" / "Quarrion.qcv";
  fs::create_directories(copy.parent_path());
  fs::copy_file(folder_ / "Levels/Quarrion.qcv", copy);
  Make({copy.string()});
  Run(14);
  ASSERT_FALSE(session_->Names().Empty()) << "the bundled names";
  session_->Editor();
  // An empty answer for every cave clears all the names.
  for (int cave = 0; cave < kCaveCount; ++cave) {
    Game().play.caveNo = uint8_t(cave);
    port_.caveNames_.push_back(CaveNameEntries{});
    session_->EditCaveNames();
  }
  ASSERT_TRUE(session_->Names().Empty());
  session_->SaveCaves();
  ASSERT_TRUE(fs::is_regular_file(copy.parent_path() / "Quarrion.names"));
  // The written names file, though empty, is read in place of the bundled names.
  Make({copy.string()});
  Run(14);
  EXPECT_TRUE(session_->Names().Empty()) << "the cleared names are the copy's own";
}

}  // namespace
}  // namespace quarrion::testing
