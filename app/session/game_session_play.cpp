// SPDX-License-Identifier: GPL-3.0-or-later
// The session's play comforts: keys and pad buttons through the player's bindings, hold to
// rewind, the quick save, and the options for volumes, high contrast and reduced flashing.
#include "app/session/control_routing.h"
#include "app/records/set_identity.h"
#include "app/session/game_session.h"
#include "app/session/ghost_run.h"
#include "app/session/session_records.h"
#include "app/settings/user_data.h"
#include "app/texts/rewind_texts.h"

namespace quarrion {
namespace {

constexpr int kNoticeFrames = 150;  // about two seconds at the default speed

// True for the four directions and fire only; an empty optional (a key bound to nothing) equals
// none of them and gives false.
bool MovesOrFires(std::optional<PlayAction> action) {
  return action == PlayAction::Up || action == PlayAction::Down || action == PlayAction::Left ||
         action == PlayAction::Right || action == PlayAction::Fire;
}

}  // namespace

bool GameSession::KeyPressed(int qtKey, bool keypad, int virtualKey, bool shift, bool alt, bool autoRepeat) {
  const std::optional<PlayAction> action = ActionOfKey(config_.controls, NormalKey(qtKey, keypad));
  // The binding is looked up before routing so that, during a rewind, a move or fire first resumes
  // play from the rewound point and is then routed like any other key press.
  if (rewind_.Active() && MovesOrFires(action)) rewind_.GoOn(game_, *this);
  const RoutedKey routed = RouteKeyDown(config_.controls, qtKey, keypad, virtualKey);
  // Only a fresh press that routes to neither an own key nor a command key lets the notes' pending
  // question go; auto-repeats never do.
  if (routed.ownKey == 0 && routed.commandKey == 0 && !autoRepeat) notes_.LetQuestionGo();
  if (routed.rewind && !autoRepeat) rewind_.KeyDown(game_, *this);
  // F5 and F9 are tested on the raw key, outside the player's bindings. Auto-repeat is excluded so
  // a held key saves or loads once.
  if (!autoRepeat && qtKey == qtkey::F5) QuickSave();
  if (!autoRepeat && qtKey == qtkey::F9) QuickLoad();
  // Both routed keys may be set; the own key is sent first, then the command key.
  if (routed.ownKey != 0) KeyDown(routed.ownKey, shift, alt, autoRepeat);
  if (routed.commandKey != 0) KeyDown(routed.commandKey, shift, alt, autoRepeat);
  return routed.hint;
}

void GameSession::KeyReleased(int qtKey, bool keypad) {
  // A release matters here only for the key bound to Rewind; every other release is ignored.
  if (ActionOfKey(config_.controls, NormalKey(qtKey, keypad)) == PlayAction::Rewind) rewind_.KeyUp();
}

// Each pressed action is handled in order: Hint only sets the result, Rewind starts rewinding, and
// an action with a command virtual key is sent as an unshifted KeyDown. The rewind hold is tracked
// by its edge. For example, polls with rewindHeld true, true, false call KeyUp once, on the third.
bool GameSession::PadCommands(const std::vector<PlayAction>& pressed, bool rewindHeld) {
  bool hint = false;
  for (const PlayAction action : pressed) {
    if (action == PlayAction::Hint) hint = true;
    if (action == PlayAction::Rewind) rewind_.KeyDown(game_, *this);
    if (const int key = CommandVirtualKey(action)) KeyDown(key, false, false);
  }
  if (padRewindHeld_ && !rewindHeld) rewind_.KeyUp();
  padRewindHeld_ = rewindHeld;
  return hint;
}

void GameSession::GoOnAfterRewind() {
  // a pad's direction or fire is seen only by polling; a held key goes on as a pressed one does
  media_.input.Poll();
  const InputState held = media_.input.States();
  // The ctrl state counts as a held key here along with the directions and the first button.
  if (held.up || held.down || held.left || held.right || held.button1 || held.ctrl) rewind_.GoOn(game_, *this);
}

void GameSession::FollowRewind() {
  const bool active = rewind_.Active();
  // Acts only on the edge from active to inactive. The records are cut back to the history's
  // cursor plus its forgotten count, for example 40 + 100 = 140.
  if (rewindWasActive_ && !active && records_) {
    const RewindHistory& history = rewind_.History();
    records_->RewoundTo(history.Cursor() + history.Forgotten());
  }
  rewindWasActive_ = active;
  // Clearing assistNoted_ once the assist flag drops means the assisted notice shows once for each
  // stretch of assisted play.
  if (!game_.play.assistUsed) assistNoted_ = false;
  if (game_.play.assistUsed && !assistNoted_) {
    assistNoted_ = true;
    StripNotice(RewindTextOf(RewindText::Assisted, config_.language));
  }
}

void GameSession::StripNotice(std::string_view text) {
  // Replaces any notice already showing and restarts its count; WatchRecords counts it down one
  // frame at a time.
  view_.stripNotice = text;
  view_.stripNoticeFrames = kNoticeFrames;
}

void GameSession::QuickSave() {
  // Only during play. The menus are applied again whether or not the save succeeded.
  if (game_.play.inGame != InGamePlay) return;
  if (quickSaves_.Save(game_, *this, rewind_)) StripNotice(RewindTextOf(RewindText::QuickSaved, config_.language));
  ApplyMenus();
}

void GameSession::QuickLoad() {
  if (game_.play.inGame != InGamePlay) return;
  // A failed load shows a notice and leaves the rewind state and the records as they were.
  if (!quickSaves_.Load(game_, *this, rewind_)) {
    StripNotice(RewindTextOf(RewindText::NoQuickSave, config_.language));
    return;
  }
  // This forces FollowRewind to see a rewind that just ended. As long as rewind_ is not active,
  // the records are cut to the restored position.
  rewindWasActive_ = true;  // the run keeps the moves up to the pass put back
  FollowRewind();
}

void GameSession::ShowControls() { port_.ShowControlsDialog(config_.language); }

void GameSession::ShowVolumes() { port_.ShowVolumesDialog(config_.language); }

void GameSession::SetControls(const ControlBindings& bindings) {
  config_.controls = bindings;
  port_.UseControls(bindings);
}

void GameSession::SetVolumes(int music, int effects) {
  // Each volume is clamped by ClampedPercent before it is narrowed to a byte and handed to its
  // player.
  config_.musicVolume = uint8_t(ClampedPercent(music));
  config_.effectsVolume = uint8_t(ClampedPercent(effects));
  media_.midi.SetVolume(config_.musicVolume);
  media_.waves.SetVolume(config_.effectsVolume);
}

void GameSession::ToggleHighContrast() {
  config_.highContrast = config_.highContrast ? 0 : 1;
  // the same pack again, recoloured or not; the window keeps its size
  const bool editing = game_.play.inGame == InGameEditor;
  // Index 0, 1 or 2 picks the 24, 32 or 40 pack. The editor always takes index 2. The default
  // config's path of the same size is passed beside the chosen path.
  std::string* paths[3] = {&config_.graph24Path, &config_.graph32Path, &config_.graph40Path};
  // The defaults are rebuilt from the program folder on each toggle.
  const Config defaults = DefaultConfig(programFolder_);
  const std::string* defaultPaths[3] = {&defaults.graph24Path, &defaults.graph32Path, &defaults.graph40Path};
  const int zoom = editing ? 2 : ZoomInForce();
  if (!LoadPictures(*paths[zoom], *defaultPaths[zoom])) EndWithoutPictures();
  ApplyMenus();
}

void GameSession::ToggleReducedFlashing() {
  config_.reducedFlashing = config_.reducedFlashing ? 0 : 1;
  view_.reducedFlashing = config_.reducedFlashing;
  ApplyMenus();
}

void GameSession::ToggleGhost() {
  // Only the setting flips here; FollowGhost creates or drops the ghost on its next call.
  config_.ghost = config_.ghost ? 0 : 1;
  ApplyMenus();
}

void GameSession::FollowGhost() {
  // Cleared on every call, so no ghost is drawn unless a live ghost cell is found below.
  view_.ghostX = view_.ghostY = -1;
  // A ghost is wanted only when the option is on, records exist with an active recorder, and the
  // game is in play.
  const bool wanted = config_.ghost && records_ && records_->Recorder().Active() && game_.play.inGame == InGamePlay;
  if (!wanted) {
    ghost_.reset();
    ghostLooked_ = false;
    return;
  }
  if (!ghostLooked_ || ghostStarts_ != game_.play.caveStarts) {
    // once a cave start: the best exit of the level so far, replayed from the same start
    ghostLooked_ = true;
    ghostStarts_ = game_.play.caveStarts;
    ghost_.reset();
    const uint64_t set = IdentityOfSet(game_.caves).hash;
    // The best run is found by the set's identity hash, the cave and the level. If there is no
    // run, or the replay cannot be rebuilt, the ghost stays empty and is not looked up again until
    // the next cave start.
    if (const std::optional<int64_t> run = BestRunOf(records_->Writer(), set, game_.play.caveNo, game_.play.levelNo))
      if (const std::optional<Replay> replay = ReplayOfStoredRun(*run)) ghost_ = std::make_unique<GhostRun>(game_, *replay);
  }
  if (!ghost_) return;
  // Steps the ghost up to the recorder's pass count, so it never runs ahead of the player.
  ghost_->Follow(records_->Recorder().PassesDone());
  if (const std::optional<GhostCell> cell = ghost_->Cell()) {
    view_.ghostX = cell->x;
    view_.ghostY = cell->y;
  }
}

const std::vector<LevelPar>& GameSession::Pars() {
  const uint64_t set = IdentityOfSet(game_.caves).hash;
  // The cache is keyed on the set's identity hash, so an edit that changes the caves recomputes
  // the pars. The returned reference stays valid until that next recompute.
  if (!parsKnown_ || set != parsSet_) {
    pars_ = ProvenPars(game_.caves, SolutionPathsFor(game_.caveSet.caveSetFileName, LevelsFolder(programFolder_)));
    parsSet_ = set;
    parsKnown_ = true;
  }
  return pars_;
}

}  // namespace quarrion
