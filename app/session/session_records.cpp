/*
 * Follows the run in play and the game it belongs to, and queues both to the record writer. OnPoll
 * and Watch both compare the play state's count of cave starts with the one last seen, so any new
 * start, even one only a poll sees, first closes the previous run as abandoned and then begins the
 * next in CaveStarted. While a run records, Note keeps the latest play state in last_, so a run
 * that a later state leaves still ends as it last stood. Watch also ends the game at its game over
 * and queues its record when it scored.
 */
#include "app/session/session_records.h"

#include "app/records/set_identity.h"
#include "core/game_phases.h"

namespace quarrion {

SessionRecords::SessionRecords(const std::string& folder, StoreOpening& opening) {
  // The player's name is read from the store before the store moves into the writer; after that
  // the store is reached only through the writer's With.
  std::unique_ptr<RecordStore> store = RecordStore::Open(folder, &opening);
  playerName_ = store->PlayerName();
  writer_ = std::make_unique<RecordWriter>(std::move(store));
}

SessionRecords::~SessionRecords() = default;

void SessionRecords::OnPoll(const GameState& game) {
  if (!started_ || game.play.caveStarts != seenStarts_) CaveStarted(game);
  recorder_.OnPoll(game);
  Note(game.play);
}

void SessionRecords::OnClockTick(const GameState& game) { recorder_.OnClockTick(game); }

void SessionRecords::Note(const PlayState& play) {
  if (gameActive_ && play.inGame == InGamePlay && play.phase != PhaseGameOver) {
    gameScore_ = play.score;  // the game over takes the score away: the last one seen is the game's
    if (play.hintUsed || play.assistUsed) gameAssisted_ = true;
  }
  if (!recorder_.Active()) return;
  last_ = play;
  if (play.playerBorn) born_ = true;
  // Only an assist that began during this run marks it: an assist flag already set when the run
  // began came from an earlier cave.
  if (!assistAtStart_ && play.assistUsed) recorder_.MarkRewind();
}

void SessionRecords::CaveStarted(const GameState& game) {
  const PlayState& p = game.play;
  seenStarts_ = p.caveStarts;
  started_ = true;
  if (recorder_.Active()) FinishRun(last_, RunOutcome::Abandoned);  // Esc, or a start the keys made
  if (p.demoPlaying || p.editorActive) gameActive_ = false;
  if (p.inGame != InGamePlay || p.demoPlaying || p.editorActive || !game.caveSet.caveSetLoaded) return;
  const SetIdentity set = IdentityOfSet(game.caves);
  // a game that starts afresh (a new game, or the next-cave key's fresh score) is another game
  if (!gameActive_ || p.score < gameScore_ || set.hash != gameSet_) {
    gameActive_ = true;
    gameScore_ = p.score;
    cavesReached_ = 0;
    lastCave_ = -1;
    gameAssisted_ = false;
    gameSet_ = set.hash;
  }
  // The same cave started again, as after a lost life, does not count as another cave reached.
  if (p.caveNo != lastCave_) {
    ++cavesReached_;
    lastCave_ = p.caveNo;
  }
  recorder_.Begin(game, set, speedMs_, NowSeconds());
  assistAtStart_ = p.assistUsed;
  born_ = false;
  Note(p);
}

void SessionRecords::Watch(const GameState& game, bool afterKey) {
  const PlayState& p = game.play;
  if (!started_ || p.caveStarts != seenStarts_) CaveStarted(game);
  if (recorder_.Active()) {
    const std::optional<RunOutcome> outcome = RunOutcomeNow(game);
    if (p.inGame != InGamePlay || p.demoPlaying || p.editorActive) {
      FinishRun(last_, RunOutcome::Abandoned);  // the title, a demo, the editor
    } else if (outcome == RunOutcome::Exit && afterKey && last_.phase != PhaseTimeBonus && last_.phase != PhaseNextCaveWait) {
      FinishRun(last_, RunOutcome::Abandoned);  // the next-cave key skipped the cave
    } else if (outcome) {
      Note(p);
      FinishRun(p, *outcome);
    } else {
      Note(p);
    }
  } else {
    Note(p);
  }
  if (gameActive_ && (p.demoPlaying || p.editorActive)) gameActive_ = false;
  if (gameActive_ && p.inGame == InGamePlay && p.phase == PhaseGameOver) {
    gameActive_ = false;
    // A game that scored nothing is never written, so it cannot enter the hall of fame.
    if (gameScore_ > 0) {
      writer_->AddGame(GameRecord{0, gameSet_, gameScore_, cavesReached_, NowSeconds(), playerName_, gameAssisted_});
    }
  }
}

void SessionRecords::FinishRun(const PlayState& play, RunOutcome outcome) {
  RunRecord run = recorder_.Finish(play, outcome);
  if (born_) writer_->AddRun(std::move(run));  // a run kept only once it reached the cave's play
}

void SessionRecords::Leave(const GameState& game) {
  // Off play, the current state no longer belongs to the run, so last_ closes it.
  if (recorder_.Active()) FinishRun(game.play.inGame == InGamePlay ? game.play : last_, RunOutcome::Abandoned);
  writer_->Flush();
}

void SessionRecords::HintGiven() {
  if (recorder_.Active()) recorder_.MarkHint();
  if (gameActive_) gameAssisted_ = true;
}

RecordEvents SessionRecords::TakeEvents() {
  RecordEvents events;
  for (const WriteResult& result : writer_->TakeResults()) {
    // A new best is shown only for an unassisted run that reached the exit and set some best.
    if (!result.game && result.run.outcome == RunOutcome::Exit && !result.run.Assisted() && result.best.Any())
      events.newBest = true;
    // When several games come back at once, the last one with a place is the one shown.
    if (result.game && result.place > 0) {
      events.hallPlace = result.place;
      events.game = result.gameRecord;
    }
  }
  return events;
}

void SessionRecords::SetPlayerName(const std::string& name) {
  playerName_ = name;
  writer_->With([&name](RecordStore& store) { return store.SetPlayerName(name); });
}

std::optional<int64_t> BestRunOf(RecordWriter& writer, uint64_t setId, int cave, int level) {
  constexpr int kRunsLooked = 10000;
  const std::vector<RunRecord> runs =
      writer.With([&](RecordStore& store) { return store.RunsOfLevel(setId, cave, level, kRunsLooked); });
  const RunRecord* best = nullptr;
  for (const RunRecord& run : runs) {  // newest first: a tie keeps the later one looked at, the earlier run
    if (run.outcome != RunOutcome::Exit) continue;
    // Runs (300, clock 50), (300, clock 40), (280, clock 10), newest first: best becomes the 50,
    // then the 40 for its smaller clock; the 280 never wins.
    if (best == nullptr || run.score > best->score || (run.score == best->score && run.clockUsed <= best->clockUsed))
      best = &run;
  }
  if (best == nullptr) return std::nullopt;
  return best->id;
}

}  // namespace quarrion
