// SPDX-License-Identifier: GPL-3.0-or-later
// The session's part in the screens' additions: the three options, the texts each frame draws,
// the names of the set's caves (read beside the set, written beside it by a save), and the close
// button's question during a game.
#include <cstdio>
#include <filesystem>

#include "app/session/game_session.h"
#include "app/settings/user_data.h"
#include "app/texts/screen_texts.h"
#include "app/texts/texts.h"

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

}  // namespace

void GameSession::ToggleClassicScreens() {
  config_.classicScreens = config_.classicScreens ? 0 : 1;
  ApplyMenus();
}

void GameSession::ToggleAskBeforeEnding() {
  config_.askBeforeEnding = config_.askBeforeEnding ? 0 : 1;
  ApplyMenus();
}

void GameSession::ToggleLabelledStrip() {
  config_.labelledStrip = config_.labelledStrip ? 0 : 1;
  ApplyMenus();
}

void GameSession::RefreshNames() {
  if (game_.caveSet.caveSetFileName == namesFor_) return;
  namesFor_ = game_.caveSet.caveSetFileName;
  names_ = CaveNames{};
  if (namesFor_.empty()) return;
  CaveNamesRead read = ReadCaveNames(CaveNamesPathFor(namesFor_));
  if (read && read.names.Empty() && IsBundledSetOrItsCopy(namesFor_, programFolder_))
    read = ReadCaveNames(CaveNamesPathFor(DataFolder(programFolder_) + "Levels/" + kDefaultCaveSetName));
  // the caves then go by their letters; the set itself plays as ever
  if (!read) std::fprintf(stderr, "Quarrion: the cave names in %s are not used.\n", read.error.c_str());
  names_ = std::move(read.names);
}

void GameSession::RefreshExtras() {
  RefreshNames();
  notes_.Fill(extras_, game_, config_, names_, now_());
}

void GameSession::SaveNamesBeside(const FileIdentity& before) {
  // a save that wrote the set has a file of its own now; a cancelled or failed one has not
  const std::string& path = game_.caveSet.caveSetFileName;
  if (game_.caveSet.fileIdentity == before || path.empty() || names_.Empty()) return;
  const std::string namesPath = CaveNamesPathFor(path);
  if (const FileWriteResult written = WriteCaveNames(namesPath, names_); !written)
    std::fprintf(stderr, "Quarrion: the cave names could not be written to %s (%s).\n", namesPath.c_str(),
                 written.Reason().c_str());
  namesFor_ = path;  // the names go with the set to its new name
}

bool GameSession::GameMayEnd() {
  const PlayState& s = game_.play;
  const bool playing = s.inGame == InGamePlay && !s.editorActive && !s.demoPlaying && !s.demoRecording;
  if (!config_.askBeforeEnding || !playing) return true;
  return port_.AskYesNo(std::string(ScreenTextOf(ScreenText::CloseDuringGame, config_.language)),
                        std::string(kWindowCaption), true);
}

}  // namespace quarrion
