// What the record store keeps: one run (a cave's play from its start to its end), one game (for
// the hall of fame), and the bests drawn from the runs of a level.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace quarrion {

// How a run ended. Abandoned: left before its end (Esc, stop, the next-cave key, closing the game).
enum class RunOutcome : uint8_t { Abandoned = 0, Exit = 1, Dead = 2, Timeout = 3 };

// "exit", "dead", "timeout", "abandoned": the words of the replay files and quarrion-sim.
const char* OutcomeWord(RunOutcome outcome);
bool OutcomeFromWord(const std::string& word, RunOutcome& outcome);

struct RunRecord {
  int64_t id = 0;  // given by the store
  uint64_t setId = 0;
  int cave = 0;
  int level = 0;
  RunOutcome outcome = RunOutcome::Abandoned;
  int32_t score = 0;      // points scored in this cave, time bonus included
  int diamonds = 0;
  int clockUsed = 0;      // cave clock ticks that counted
  int passes = 0;         // passes of the scan, one key letter each
  int64_t playedAt = 0;   // seconds since 1970 (UTC)
  bool hint = false;
  bool rewind = false;
  int speedMs = 14;       // the frame interval it was played at
  std::string moves;      // one key letter per pass
  std::vector<int32_t> clockTicks;  // where each counting clock tick fell (see run_recorder.h)

  bool Assisted() const { return hint || rewind; }
  // Moves that steer or fire, as the solver counts them: every letter but '.'.
  int MoveCount() const;
};

// Clock tick positions as text, numbers apart by single blanks: the store's and the replay files' form.
std::string JoinClockTicks(const std::vector<int32_t>& ticks);
// Reads that form; false for anything else or positions that go back.
bool SplitClockTicks(const std::string& text, std::vector<int32_t>& ticks);

// One finished game: its final score and the caves whose play it reached.
struct GameRecord {
  int64_t id = 0;
  uint64_t setId = 0;
  int32_t score = 0;
  int cavesReached = 0;
  int64_t playedAt = 0;
  std::string name;
  bool assisted = false;  // a hint or a rewind in any of its caves: kept out of the hall of fame
};

// The bests of one level among runs that reached the exit, assisted runs apart from the others.
struct LevelBests {
  int cave = 0;
  int level = 0;
  bool assisted = false;
  int runs = 0;        // every run of the level in this class, finished or not
  int exits = 0;       // runs that reached the exit; the three bests exist only when this is above 0
  int32_t bestScore = 0;
  int leastClock = 0;
  int fewestMoves = 0;
};

// What a run that reached the exit improved, against the runs of its level and class before it.
struct NewBest {
  bool first = false;  // the first run of the level (in its class) to reach the exit
  bool score = false;
  bool clock = false;
  bool moves = false;

  bool Any() const { return first || score || clock || moves; }
};

}  // namespace quarrion
