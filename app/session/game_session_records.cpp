// The session's records: the store opened at the start, the recorder fed from the polls, the clock
// and every frame and key, the new best in the strip, the hall of fame at a game over and on F from
// the title, the cave browser on B, a chosen level started, and replay files opened.
#include <cstdio>
#include <utility>

#include "app/records/player_name.h"
#include "app/records/replay_player.h"
#include "app/records/set_identity.h"
#include "app/session/game_session.h"
#include "app/session/records_port.h"
#include "app/session/session_records.h"
#include "app/settings/user_data.h"
#include "app/texts/records_texts.h"
#include "core/game_flow.h"

namespace quarrion {
namespace {

// How long the strip says a new best: about two seconds at the usual speeds.
constexpr int kNewBestFrames = 150;

}  // namespace

void GameSession::OpenRecords() {
  StoreOpening opening;
  // The store opens in the user data folder; opening reports how that went.
  records_ = std::make_unique<SessionRecords>(UserDataFolder(), opening);
  records_->SetSpeed(config_.speed);
  // The notice text is kept until WatchRecords has a port to show it on. Its detail goes to stderr
  // only when there is a notice.
  recordsNotice_ = StoreNoticeText(opening, config_.language);
  if (opening.notice != StoreNotice::None)
    std::fprintf(stderr, "Quarrion: records in %s: %s\n", opening.path.c_str(), opening.detail.c_str());
}

void GameSession::SetRecordsPort(RecordsPort* port) { recordsPort_ = port; }

void GameSession::RecordPoll() {
  if (records_) records_->OnPoll(game_);
}

void GameSession::ClockTickDue() {
  if (records_) records_->OnClockTick(game_);
}

void GameSession::WatchRecords(bool afterKey) {
  if (!records_) return;
  records_->SetSpeed(config_.speed);
  records_->Watch(game_, afterKey);
  // Only frame calls, not after-key calls, count the strip notice down; a new best then replaces
  // it for kNewBestFrames.
  if (!afterKey && view_.stripNoticeFrames > 0) --view_.stripNoticeFrames;
  const RecordEvents events = records_->TakeEvents();
  if (events.newBest) {
    view_.stripNotice = NewBestStripText(config_.language);
    view_.stripNoticeFrames = kNewBestFrames;
  }
  // Everything below needs a port. Until one is set, the store notice and the replay arguments
  // stay pending.
  if (recordsPort_ == nullptr) return;
  // std::exchange empties the member, so each pending notice and replay argument is handled once.
  if (!recordsNotice_.empty()) recordsPort_->ShowRecordsNotice(std::exchange(recordsNotice_, {}));
  for (const std::string& path : std::exchange(replayArguments_, {})) OpenReplay(path);
  // The hall of fame opens only when the game just recorded earned a place.
  if (events.hallPlace > 0) recordsPort_->ShowHallOfFame(HallOfFame(events.game.setId, events.hallPlace));
}

void GameSession::LeaveRecords() {
  if (records_) records_->Leave(game_);
}

void GameSession::HintGiven() {
  if (records_) records_->HintGiven();
}

bool GameSession::RecordsKey(int key) {
  // Only on the title with a set loaded. Returns whether the key was taken, F for the hall of fame
  // or B for the browser.
  if (game_.play.inGame != InGameTitle || !game_.caveSet.caveSetLoaded) return false;
  if (key == VkLetter('F')) {
    ShowHallOfFame();
    return true;
  }
  if (key == VkLetter('B')) {
    ShowCaveBrowser();
    return true;
  }
  return false;
}

// Dereferences records_, so callers reach it only with records present. With flushes the queued
// writes first, so a game just written is in the list. A name is asked for only for a place earned
// with no player name; the offered name falls back to the default.
HallOfFameView GameSession::HallOfFame(uint64_t setId, int place) {
  HallOfFameView view;
  view.entries = records_->Writer().With([setId](RecordStore& store) { return store.HallOfFame(setId); });
  view.place = place;
  view.askName = place > 0 && records_->PlayerName().empty();
  view.offeredName = records_->PlayerName().empty() ? DefaultPlayerName() : records_->PlayerName();
  view.setName = game_.caveSet.caveSetFileName;
  view.language = config_.language;
  return view;
}

void GameSession::ShowHallOfFame() {
  if (records_ && recordsPort_ && game_.caveSet.caveSetLoaded)
    recordsPort_->ShowHallOfFame(HallOfFame(IdentityOfSet(game_.caves).hash, 0));
}

void GameSession::ShowCaveBrowser() {
  if (!recordsPort_ || !game_.caveSet.caveSetLoaded || game_.play.editorActive) return;
  RefreshNames();  // the browser names the caves even before a frame has been drawn
  recordsPort_->ShowCaveBrowser();
}

void GameSession::SetPlayerName(const std::string& name) {
  // An empty name is ignored and leaves the stored one.
  if (records_ && !name.empty()) records_->SetPlayerName(name);
}

bool GameSession::StartLevel(int cave, int level) {
  // Refused in the editor, without a set, out of range, or for a cave that is not playable;
  // nothing changes then.
  if (!game_.caveSet.caveSetLoaded || game_.play.editorActive) return false;
  if (cave < 0 || cave >= kCaveCount || level < 0 || level >= kLevelCount) return false;
  if (!IsCavePlayable(game_.caves, cave, level)) return false;
  if (game_.play.inGame == InGamePlay) {
    // the cave in play is left as Q leaves it, without the life it would cost
    GameShell::StopLoopedSounds();
    quarrion::ReturnToTitle(game_);
    game_.play.inGame = InGameTitle;
  }
  // The title intro is cleared and the chosen cave and level are set before Start.
  // WatchRecords(true) then lets the records see the new start at once.
  game_.play.titleIntro = 0;
  game_.play.caveNo = uint8_t(cave);
  game_.play.levelNo = uint8_t(level);
  quarrion::Start(game_, *this);
  WatchRecords(true);
  return true;
}

std::vector<LevelBests> GameSession::BestsOfSet() {
  if (!records_ || !game_.caveSet.caveSetLoaded) return {};
  const uint64_t set = IdentityOfSet(game_.caves).hash;
  return records_->Writer().With([set](RecordStore& store) { return store.BestsOfSet(set); });
}

void GameSession::RecordsNotice(const std::string& text) {
  // Without a port, the notice goes to stderr instead.
  if (recordsPort_ != nullptr) {
    recordsPort_->ShowRecordsNotice(text);
  } else {
    std::fprintf(stderr, "Quarrion: %s\n", text.c_str());
  }
}

// An unreadable file, or a replay of another set or with no set loaded, is refused with a notice.
// A fitting replay is handed to the port to watch when there is one, and returned either way.
std::optional<Replay> GameSession::OpenReplay(const std::string& path) {
  ReplayError error;
  std::optional<Replay> replay = ReadReplayFile(path, error);
  if (!replay) {
    RecordsNotice(ReplayErrorText(path, error, config_.language));
    return std::nullopt;
  }
  if (!game_.caveSet.caveSetLoaded || !ReplayFitsSet(*replay, game_.caves)) {
    RecordsNotice(std::string(ReplayOtherSetText(config_.language)));
    return std::nullopt;
  }
  if (recordsPort_ != nullptr) recordsPort_->WatchReplay(*replay);
  return replay;
}

std::optional<Replay> GameSession::ReplayOfStoredRun(int64_t runId) {
  if (!records_) return std::nullopt;
  // The read goes through With, so runs still queued are written first.
  const std::optional<RunRecord> run = records_->Writer().With([runId](RecordStore& store) { return store.Run(runId); });
  if (!run) return std::nullopt;
  return ReplayOfRun(*run);
}

bool IsReplayArgument(const std::string& argument) {
  // The match is case-sensitive and needs at least one character before the suffix: "a.qrp"
  // matches, while ".qrp" and "a.QRP" do not.
  return argument.size() > 4 && argument.compare(argument.size() - 4, 4, ".qrp") == 0;
}

std::vector<std::string> GameSession::TakeReplayArguments() {
  std::vector<std::string> replays;
  std::vector<std::string> others;
  // Moves every replay argument out in order; the others stay in arguments_, also in order.
  for (std::string& argument : arguments_) (IsReplayArgument(argument) ? replays : others).push_back(std::move(argument));
  arguments_ = std::move(others);
  return replays;
}

}  // namespace quarrion
