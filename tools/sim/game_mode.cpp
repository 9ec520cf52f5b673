/*
 * Drives the real game step without a screen for the simulator's game mode. ParseGameModeArguments
 * checks the options. GameModeRun then starts plain play, a demo playback or a demo recording from
 * the title state and ticks SimTime until KEYS are used up, the game or demo ends, or the tick
 * bound is reached, printing grid dumps and an end line. GameModeShell hands the game one KEYS
 * character per pass each time the game polls input. ModeMain routes to replay, scan or game mode.
 */
#include "tools/sim/game_mode.h"

#include <memory>
#include <ostream>

#include "core/cave_set_file.h"
#include "core/demo.h"
#include "core/elements.h"
#include "core/game_flow.h"
#include "core/game_phases.h"
#include "core/sim_time.h"
#include "tools/sim/arguments.h"
#include "tools/sim/replay_mode.h"
#include "tools/sim/sim.h"

namespace quarrion::sim {
namespace {

constexpr const char* kProgram = "quarrion-sim";
constexpr const char* kUsage =
    "usage: quarrion-sim FILE.qcv --mode game (--cave K --level J [--keys KEYS] [--lives N] "
    "[--dump all|last] | --play-demo K | --cave K --level J --record-demo KEYS --out NEW.qcv) "
    "[--speed MS]";
constexpr int kRowsPerPass = kMapHeight;  // the scan polls the controls once per row
constexpr int kMaxSpeedMs = 24;
// A bound on ticks, so a game that never ends stops with an error instead of looping; the extra
// 100000 ticks leave room beyond kMaxPasses passes.
constexpr long kMaxTicks = kMaxPasses * kTicksPerPass + 100000;


// The keys of pass p are KEYS[p], held for the whole pass. Nothing is sampled while a demo
// plays, nor in the pass that ended it: the demo's keys stand for that last pass.
struct GameModeShell : ShellHooks {
  GameModeShell(GameState& g, const std::string& k) : game(g), keys(k) {}
  void PollInput() override {
    // polls counts every poll, skipped ones too, so the pass number stays in step with the scan:
    // polls 0 to kRowsPerPass-1 belong to pass 0. Past the end of KEYS every pass gets '.'.
    const std::size_t pass = std::size_t(polls++ / kRowsPerPass);
    if (game.play.demoPlaying || game.play.phase == PhaseDemoEnd) return;
    KeyFlagsOf(pass < keys.size() ? keys[pass] : '.', game.keys);
  }
  // Counts only whole passes, that is, passes whose rows have all been polled.
  long Passes() const { return polls / kRowsPerPass; }

  GameState& game;
  const std::string& keys;
  long polls = 0;
};

// Scans the 1-based playfield; any one cell holding the player in the exit is enough.
bool HasPlayerInExit(const GameState& game) {
  for (int x = 1; x <= kMapWidth; ++x)
    for (int y = 1; y <= kMapHeight; ++y)
      if (game.grids.playfield(x, y) == PlayerInExit) return true;
  return false;
}

// Why a demo ended, read from the state its end left.
std::string DemoEndReason(const GameState& game, bool recording) {
  if (HasPlayerInExit(game)) return "exit";
  if (!game.play.playerPresent) return "dead";
  // the clock ends a playback at 1 unit and still counts it down; a recording stops at 1
  if (game.params.caveTime == 0 || (recording && game.params.caveTime == 1)) return "timeout";
  return "demo-end";
}

// Returns an empty string while the game goes on; Run keeps ticking until a reason is named.
std::string GameEndReason(const GameState& game) {
  const PlayState& s = game.play;
  if (s.phase == PhaseNextCaveWait) return "exit";  // after the time bonus was counted
  if (s.phase == PhaseOutOfTime) return "timeout";
  if (s.phase == PhasePlay && !s.playerAlive) return "dead";
  return "";
}

class GameModeRun {
 public:
  GameModeRun(const GameModeOptions& options, GameState& game, std::ostream& out)
      : options_(options), game_(game), out_(out), shell_(game, options.keys), time_(options.speedMs) {}

  bool Run(GameEnd& end, std::string& error) {
    if (!Begin(error)) return false;
    // The keys check comes before each tick, so once the last pass of KEYS completes, the run
    // stops before another pass starts.
    for (long tick = 0; tick < kMaxTicks; ++tick) {
      if (KeysAreDone()) {
        if (options_.recordDemo) EndDemoRecording(game_, shell_);  // the demo holds exactly KEYS
        return Finish("keys-done", end);
      }
      const long passes = shell_.Passes();
      time_.Tick(game_, shell_);
      // With --dump all, a grid is printed whenever this tick advanced the pass count.
      if (options_.dumpAll && shell_.Passes() != passes) Dump();
      const std::string reason = EndReason();
      if (!reason.empty()) return Finish(reason, end);
    }
    // Reached only when kMaxTicks ran out with no end reason and KEYS not yet used up.
    error = "quarrion-sim: the game did not end within " + std::to_string(kMaxPasses) + " passes";
    return false;
  }

 private:
  bool IsDemo() const { return options_.playDemo >= 0 || options_.recordDemo; }

  bool Begin(std::string& error) {
    PlayState& s = game_.play;
    game_.caveSet.caveSetFileName.clear();  // the simulator never writes the set it read
    game_.caveSet.caveSetLoaded = 1;
    ReturnToTitle(game_);
    s.titleIntro = 0;
    if (options_.playDemo >= 0) {
      if (!HasDemo(game_.caves, options_.playDemo)) {
        error = "quarrion-sim: cave " + std::to_string(options_.playDemo) + " has no demo";
        return false;
      }
      // Only the cave is set for a playback; levelNo is left to ReturnToTitle and PlayDemoCommand
      // and read back below.
      s.caveNo = uint8_t(options_.playDemo);
      PlayDemoCommand(game_, shell_);
    } else {
      s.caveNo = uint8_t(options_.cave);
      s.levelNo = uint8_t(options_.level);
      if (options_.recordDemo) {
        RecordDemoCommand(game_, shell_);
      } else {
        Start(game_, shell_);
        // --lives changes the count only for plain play and only after Start; the parser rejects
        // it together with a recording.
        if (options_.lives > 0) s.lives = uint8_t(options_.lives);
      }
    }
    // Saved because the demo's end puts the title's position back in play state, and Dump keeps
    // showing the demo's cave and level.
    demoCave_ = s.caveNo;
    demoLevel_ = s.levelNo;
    return true;
  }

  // Every pass KEYS asks for has run and the next tick would begin another.
  bool KeysAreDone() const {
    const PlayState& s = game_.play;
    // PhasePlay at subFrame 0 is where a new pass would begin. For example, with KEYS "RRD" the
    // run stops once 3 passes are polled and play sits at that point.
    return options_.haveKeys && shell_.Passes() >= long(options_.keys.size()) && s.inGame == InGamePlay &&
           s.phase == PhasePlay && s.subFrame == 0;
  }

  std::string EndReason() const {
    if (!IsDemo()) return GameEndReason(game_);
    // In a demo, only PhaseDemoEnd and PhaseOutOfTime end the run; all other phases keep ticking.
    if (game_.play.phase == PhaseDemoEnd) return DemoEndReason(game_, options_.recordDemo);
    if (game_.play.phase == PhaseOutOfTime) return "timeout";
    return "";
  }

  int32_t Score() const {
    // Once a demo has ended, the score saved at its end is reported instead of play.score.
    return IsDemo() && game_.play.phase == PhaseDemoEnd ? game_.play.demoEndScore : game_.play.score;
  }

  // A demo's end takes the title's position back; the dump keeps showing the demo's cave.
  void Dump() {
    const PlayState& s = game_.play;
    out_ << "pass " << shell_.Passes() << " score " << Score() << " collected " << s.diamondsCollected
         << " alive " << int(s.playerAlive) << " born " << int(s.playerBorn) << " phase " << int(s.phase)
         << " time " << int(game_.params.caveTime) << " lives " << int(s.lives) << " level "
         << int(IsDemo() ? demoLevel_ : s.levelNo) << " cave " << int(IsDemo() ? demoCave_ : s.caveNo)
         << '\n';
    for (int y = 1; y <= kMapHeight; ++y) {
      for (int x = 1; x <= kMapWidth; ++x) {
        if (x > 1) out_ << ' ';
        out_ << int(game_.grids.playfield(x, y));
      }
      out_ << '\n';
    }
  }

  bool Finish(const std::string& reason, GameEnd& end) {
    // With --dump last, the final grid is printed only here; with all, grids were already printed
    // pass by pass.
    if (!options_.dumpAll) Dump();
    end.reason = reason;
    end.passes = shell_.Passes();
    end.score = Score();
    out_ << "end " << end.reason << " passes " << end.passes << " score " << end.score << '\n';
    return true;
  }

  const GameModeOptions& options_;
  GameState& game_;
  std::ostream& out_;
  GameModeShell shell_;
  SimTime time_;
  uint8_t demoCave_ = 0;
  uint8_t demoLevel_ = 0;
};

}  // namespace

bool ParseGameModeArguments(const std::vector<std::string>& args, GameModeOptions& options,
                            std::string& error) {
  // Starts from defaults so that no earlier value carries over; the checks below treat a negative
  // cave, level or playDemo as not given.
  options = GameModeOptions{};
  cli::ArgumentHandlers handlers;
  handlers.onOption = [&options](const std::string& name, const std::string& value, std::string& why) {
    long number = 0;
    if (name == "--cave" || name == "--play-demo") {
      if (!cli::NumberOption(kProgram, name, value, 0, kCaveCount - 1, number, why)) return false;
      (name == "--cave" ? options.cave : options.playDemo) = int(number);
    } else if (name == "--level") {
      if (!cli::NumberOption(kProgram, name, value, 0, kLevelCount - 1, number, why)) return false;
      options.level = int(number);
    } else if (name == "--keys" || name == "--record-demo") {
      if (!ValidKeys(value)) {
        why = "quarrion-sim: " + name + " takes only . U D L R u d l r F";
        return false;
      }
      options.keys = value;
      options.haveKeys = true;
      // Both flags store into keys, so the later one's value wins, but recordDemo stays set once
      // --record-demo has appeared.
      options.recordDemo = options.recordDemo || name == "--record-demo";
    } else if (name == "--speed") {
      if (!cli::NumberOption(kProgram, name, value, 0, kMaxSpeedMs, number, why)) return false;
      options.speedMs = int(number);
    } else if (name == "--lives") {
      if (!cli::NumberOption(kProgram, name, value, 1, 9, number, why)) return false;
      options.lives = int(number);
    } else if (name == "--dump") {
      if (value != "all" && value != "last") {
        why = "quarrion-sim: --dump must be all or last";
        return false;
      }
      options.dumpAll = value == "all";
    } else if (name == "--out") {
      options.out = value;
    } else {
      why = "quarrion-sim: unknown option " + name;
      return false;
    }
    return true;
  };
  if (!cli::ReadArguments(args, kProgram, handlers, options.file, error)) return false;
  const bool haveFile = !options.file.empty();
  const bool playing = options.playDemo >= 0;
  const bool cave = options.cave >= 0 && options.level >= 0;
  // A file is required, and either --play-demo with no cave, level or keys, or both a cave and a
  // level. --out must be given exactly when recording, and --lives is not allowed when recording.
  // For example, "--cave 0 --level 2 --out x.qcv" fails because --out comes without --record-demo.
  const bool wellFormed = haveFile && (playing ? options.cave < 0 && options.level < 0 && !options.haveKeys
                                               : cave) &&
                          options.recordDemo == !options.out.empty() && (!options.recordDemo || options.lives == 0);
  if (!wellFormed) {
    error = kUsage;
    return false;
  }
  return true;
}

bool RunGame(const GameModeOptions& options, GameState& game, std::ostream& out, GameEnd& end,
             std::string& error) {
  GameModeRun run(options, game, out);
  return run.Run(end, error);
}

int GameModeMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  GameModeOptions options;
  std::string error;
  if (!ParseGameModeArguments(args, options, error)) {
    err << error << '\n';
    return 2;
  }
  std::unique_ptr<GameState> game = LoadGame(options.file, err);
  if (!game) return 2;
  GameEnd end;
  if (!RunGame(options, *game, out, end, error)) {
    err << error << '\n';
    return 2;
  }
  // Only a recording writes a set, and only after a run that returned no error; the new demo is in
  // game->caves.
  if (options.recordDemo && !WriteCaveSetFile(options.out, game->caves)) {
    err << "quarrion-sim: cannot write " << options.out << '\n';
    return 2;
  }
  return 0;
}

int ModeMain(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
  // --replay anywhere in the arguments takes precedence over any --mode.
  if (AsksForReplay(args)) return ReplayModeMain(args, out, err);
  std::vector<std::string> rest;
  std::string mode = "scan";
  // --mode and its value are removed from the arguments and the rest are passed on in order; scan
  // is the default, and a repeated --mode keeps the last value.
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] != "--mode") {
      rest.push_back(args[i]);
      continue;
    }
    if (i + 1 >= args.size()) {
      err << "quarrion-sim: --mode needs a value\n";
      return 2;
    }
    mode = args[++i];
  }
  if (mode == "game") return GameModeMain(rest, out, err);
  if (mode == "scan") return SimMain(rest, out, err);
  err << "quarrion-sim: --mode must be scan or game\n";
  return 2;
}

}  // namespace quarrion::sim
