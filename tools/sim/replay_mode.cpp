/*
 * Plays a recorded replay against a cave set without a screen. ReplayModeMain accepts only
 * --replay besides the set file. It reads the replay, loads the set, plays the replay through
 * PlayReplay, prints the end it reached, and compares that end with whatever end the file records.
 * Message texts come from the shared records texts in language 0.
 */
#include "tools/sim/replay_mode.h"

#include <algorithm>
#include <memory>
#include <ostream>

#include "app/records/replay_file.h"
#include "app/records/replay_player.h"
#include "app/texts/records_texts.h"
#include "tools/sim/arguments.h"
#include "tools/sim/sim.h"

namespace quarrion::sim {
namespace {

constexpr const char* kProgram = "quarrion-sim";
constexpr const char* kUsage = "usage: quarrion-sim FILE.qcv --replay RUN.qrp";
constexpr int kEnglish = 0;

}  // namespace

bool AsksForReplay(const std::vector<std::string>& args) {
  // Matches the exact argument "--replay" only; a form such as "--replay=x" is not found.
  return std::find(args.begin(), args.end(), "--replay") != args.end();
}

int ReplayModeMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  std::string replayPath;
  cli::ArgumentHandlers handlers;
  handlers.onOption = [&replayPath](const std::string& name, const std::string& value, std::string& why) {
    if (name != "--replay") {
      why = std::string(kProgram) + ": " + name + " does not go with --replay";
      return false;
    }
    replayPath = value;
    return true;
  };
  std::string file, error;
  // Both the set file and the replay path are required; ReadArguments' own error is shown when it
  // gave one, and the usage line otherwise.
  if (!cli::ReadArguments(args, kProgram, handlers, file, error) || file.empty() || replayPath.empty()) {
    err << (error.empty() ? kUsage : error) << '\n';
    return 2;
  }
  ReplayError replayError;
  const std::optional<Replay> replay = ReadReplayFile(replayPath, replayError);
  if (!replay) {
    err << kProgram << ": " << ReplayErrorText(replayPath, replayError, kEnglish) << '\n';
    return 2;
  }
  std::unique_ptr<GameState> game = LoadGame(file, err);
  if (!game) return 2;
  ReplayEnd end;
  bool otherSet = false;
  // otherSet separates a replay made on another set from one that simply never ended; both cases
  // exit with 2.
  if (!PlayReplay(*game, *replay, end, otherSet)) {
    if (otherSet)
      err << kProgram << ": " << ReplayOtherSetText(kEnglish) << " (" << replay->set.Hex() << ")\n";
    else
      err << kProgram << ": the replay did not end\n";
    return 2;
  }
  out << "end " << OutcomeWord(end.outcome) << " passes " << end.passes << " score " << end.score << " diamonds "
      << end.diamonds << " clock " << end.clockUsed << '\n';
  // A field the file does not record counts as matching, so a replay with no recorded end exits 0
  // once it has played.
  const bool sameOutcome = !replay->outcome || *replay->outcome == end.outcome;
  const bool sameScore = !replay->score || *replay->score == end.score;
  if (sameOutcome && sameScore) return 0;
  // Exit 1 follows after the recorded end is printed beside the end line already written.
  out << "differs from the recorded end:";
  if (replay->outcome) out << ' ' << OutcomeWord(*replay->outcome);
  if (replay->score) out << " score " << *replay->score;
  out << '\n';
  return 1;
}

}  // namespace quarrion::sim
