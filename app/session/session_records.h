// The records' part of a game session: the store (behind its writer thread), the recorder of the
// run in play and the game it belongs to. The session calls it at each poll of the controls, before
// each cave clock tick and after every frame and key; it begins a run at each cave start of a real
// game (no demo, no test of the editor), ends it as play ends it or leaves it, queues the run's
// write, and a game's at its game over. No Qt: the window sees only what it takes from here.
#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "app/records/run_recorder.h"
#include "app/records/store_opening.h"
#include "app/session/record_writer.h"
#include "core/game_state.h"

namespace quarrion {

// What the last writes found that play shows.
struct RecordEvents {
  bool newBest = false;  // the cave just ended with a best of an unassisted run
  int hallPlace = 0;     // a game that ended entered the hall of fame at this place
  GameRecord game;       // that game
};

class SessionRecords {
 public:
  // Opens the store in folder (made when missing; a bad store is moved aside, none at all gives
  // one in memory): never a refusal to play. What the player must be told is in opening.
  SessionRecords(const std::string& folder, StoreOpening& opening);
  ~SessionRecords();

  void SetSpeed(int speedMs) { speedMs_ = speedMs; }
  void OnPoll(const GameState& game);
  void OnClockTick(const GameState& game);
  // After every frame and every key or command: a cave started, ended, left; a game over.
  // afterKey: a key can put the cave into its wait for the next one (N, Esc in a small cave)
  // without reaching the exit: that run was left, not finished.
  void Watch(const GameState& game, bool afterKey);
  // The game closes or stops: the run in play is left and everything queued is written.
  void Leave(const GameState& game);
  // A hint was given in the run in play (one asked in an earlier cave leaves no mark of its own).
  void HintGiven();
  // Play went on from an earlier pass (a rewind, a quick load): the run keeps its moves up to it.
  void RewoundTo(long passesDone) { recorder_.RewoundTo(passesDone); }
  RecordEvents TakeEvents();

  RecordWriter& Writer() { return *writer_; }
  const RunRecorder& Recorder() const { return recorder_; }
  // The hall of fame's name, empty until the player gave one.
  const std::string& PlayerName() const { return playerName_; }
  void SetPlayerName(const std::string& name);

 private:
  void CaveStarted(const GameState& game);
  void FinishRun(const PlayState& play, RunOutcome outcome);
  void Note(const PlayState& play);

  std::unique_ptr<RecordWriter> writer_;
  RunRecorder recorder_;
  int speedMs_ = 14;
  uint16_t seenStarts_ = 0;
  bool started_ = false;     // seenStarts_ holds a count seen
  PlayState last_;           // the run's play state at its last poll or watch
  uint8_t assistAtStart_ = 0;
  bool born_ = false;        // the run reached play: only such runs are kept

  bool gameActive_ = false;
  int32_t gameScore_ = 0;
  int cavesReached_ = 0;
  int lastCave_ = -1;
  bool gameAssisted_ = false;
  uint64_t gameSet_ = 0;
  std::string playerName_;
};

// The best exit among the stored runs of a level (highest score, then least clock, then the
// earliest): the run the browser's Watch plays; nothing when no run reached the exit.
std::optional<int64_t> BestRunOf(RecordWriter& writer, uint64_t setId, int cave, int level);

}  // namespace quarrion
