// SPDX-License-Identifier: GPL-3.0-or-later
// The session's part in the screens' additions: the three options, the texts each frame draws
// and the close button's question during a game.
#include "app/session/game_session.h"
#include "app/texts/screen_texts.h"
#include "app/texts/texts.h"

namespace quarrion {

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

void GameSession::RefreshExtras() {
  RefreshNames();
  notes_.Fill(extras_, game_, config_, names_, now_());
}

bool GameSession::GameMayEnd() {
  const PlayState& s = game_.play;
  const bool playing = s.inGame == InGamePlay && !s.editorActive && !s.demoPlaying && !s.demoRecording;
  if (!config_.askBeforeEnding || !playing) return true;
  return port_.AskYesNo(std::string(ScreenTextOf(ScreenText::CloseDuringGame, config_.language)),
                        std::string(kWindowCaption), true);
}

}  // namespace quarrion
