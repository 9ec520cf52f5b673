#include "app/session/startup_cave_set.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "app/settings/user_data.h"
#include "app/texts/file_texts.h"
#include "core/cave_set_file.h"
#include "core/game_flow.h"

namespace quarrion {
namespace {

// False when the set was refused; a refusal of a set the player named is noted for the message.
bool OpenSet(GameState& game, const std::string& given, int language, std::vector<std::string>* refusals) {
  if (given.empty()) return false;
  // kept absolute: the next start may come from another folder
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(given, error);
  const std::string path = error ? given : absolute.lexically_normal().string();
  const CaveSetReadResult read = ReadCaveSetFile(path, game.caves);
  if (!read) {
    if (refusals == nullptr) return false;
    std::fprintf(stderr, "Quarrion: the cave set \"%s\" was not opened: %s\n", path.c_str(),
                 CaveSetRefusalReason(read.error, read.length, 0).c_str());
    refusals->push_back(CaveSetRefusedText(path, CaveSetRefusalReason(read.error, read.length, language), language));
    return false;
  }
  game.caveSet.caveSetFileName = path;
  game.caveSet.fileIdentity = read.identity;
  ReturnToTitle(game);
  game.caveSet.caveSetName = CaveSetNameOf(path);
  game.caveSet.caveSetLoaded = 1;
  return true;
}

}  // namespace

StartupCaveSet OpenStartupCaveSet(GameState& game, const std::vector<std::string>& arguments,
                                  const std::string& lastCaveSetPath, const std::string& programFolder, int language) {
  StartupCaveSet start;
  // the bundled set, when installed, is played from the player's own copy
  start.loaded = arguments.size() == 1 &&
                 OpenSet(game, PlayableCaveSetPath(arguments[0], programFolder), language, &start.refusals);
  if (!start.loaded) {
    start.loaded = OpenSet(game, PlayableCaveSetPath(lastCaveSetPath, programFolder), language, &start.refusals);
    start.openLineKept = !start.loaded && !lastCaveSetPath.empty();
  }
  if (!start.loaded) start.loaded = OpenSet(game, DefaultCaveSetPath(programFolder), language, nullptr);
  return start;
}

}  // namespace quarrion
