// SPDX-License-Identifier: GPL-3.0-or-later
// The names of the set's caves: read beside the set, edited in the editor a cave at a time, and
// written beside the set before every save of it.
#include <cstdio>
#include <filesystem>

#include "app/session/game_session.h"
#include "app/settings/user_data.h"
#include "app/texts/cave_name_texts.h"
#include "editor/editor_session.h"

namespace quarrion {
namespace {

namespace fs = std::filesystem;

// The player's copy of the bundled set (or the bundled set itself) goes by the bundled names: a
// copy made by an older version has none beside it.
bool IsBundledSetOrItsCopy(const std::string& setPath, const std::string& programFolder) {
  const fs::path path(setPath);
  if (path.filename() != kDefaultCaveSetName) return false;
  const std::string folder = WithTrailingSeparator(path.parent_path().string());
  const std::string user = UserDataFolder();
  return folder == DataFolder(programFolder) + "Levels/" || (!user.empty() && folder == user + "Levels/");
}

std::string TrimmedBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

}  // namespace

void GameSession::RefreshNames() {
  // edited names left unsaved when the set was thrown away or read again: the file's names stand
  if (namesEdited_ && !game_.caveSet.cavesModified) {
    namesEdited_ = false;
    namesFor_.clear();
  }
  if (game_.caveSet.caveSetFileName == namesFor_ && !namesFor_.empty()) return;
  if (namesEdited_) return;  // a new set not yet saved keeps the names typed for it
  namesFor_ = game_.caveSet.caveSetFileName;
  names_ = CaveNames{};
  if (namesFor_.empty()) return;
  const std::string namesPath = CaveNamesPathFor(namesFor_);
  CaveNamesRead read = ReadCaveNames(namesPath);
  // only a copy with no names file at all: one whose names were all cleared keeps them cleared
  std::error_code error;
  if (read && read.names.Empty() && !fs::exists(fs::symlink_status(namesPath, error)) &&
      IsBundledSetOrItsCopy(namesFor_, programFolder_))
    read = ReadCaveNames(CaveNamesPathFor(DataFolder(programFolder_) + "Levels/" + kDefaultCaveSetName));
  // the caves then go by their letters; the set itself plays as ever
  if (!read) std::fprintf(stderr, "Quarrion: the cave names in %s are not used.\n", read.error.c_str());
  names_ = std::move(read.names);
}

bool GameSession::WriteBesideCaveSet(const std::string& path) {
  RefreshNames();
  // names cleared in the editor are written too, so the old file does not bring them back
  if (names_.Empty() && !namesEdited_) return true;
  const std::string namesPath = CaveNamesPathFor(path);
  const FileWriteResult written = WriteCaveNames(namesPath, names_);
  if (!written) {
    const int l = config_.language;
    port_.Warn(CaveNameWriteFailedText(namesPath, written.Reason(), l),
               std::string(CaveNameTextOf(CaveNameText::Refused, l)));
  }
  return bool(written);
}

void GameSession::EditCaveNames() {
  if (game_.play.inGame != InGameEditor) return;
  RefreshNames();
  const int cave = game_.play.caveNo;
  if (cave < 0 || cave >= kCaveCount) return;
  CaveNameEntries& kept = names_.caves[std::size_t(cave)];
  CaveNameEntries entries = kept;
  for (;;) {
    const std::optional<CaveNameEntries> answer = port_.AskCaveNames(cave, entries, config_.language);
    if (!answer) return;
    entries = *answer;
    int faulty = -1;
    CaveNameFault fault = CaveNameFault::None;
    for (int l = 0; l < kCaveNameLanguages && faulty < 0; ++l) {
      CaveName& entry = entries[std::size_t(l)];
      entry = {TrimmedBlanks(entry.name), TrimmedBlanks(entry.line)};
      fault = CaveNameFaultOf(entry);
      if (fault != CaveNameFault::None) faulty = l;
    }
    if (faulty < 0) break;
    // asked again with what was typed: nothing is lost to the refusal
    port_.Warn(CaveNameFaultText(fault, faulty, config_.language),
               std::string(CaveNameTextOf(CaveNameText::Refused, config_.language)));
  }
  if (entries == kept) return;
  kept = entries;
  namesEdited_ = true;
  game_.caveSet.cavesModified = 1;  // outside the undo steps, as the file beside the set is
  NoteSetSavedOrChanged(*editor_);
  EditorChanged();
}

}  // namespace quarrion
