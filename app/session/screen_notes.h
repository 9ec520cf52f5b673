// SPDX-License-Identifier: GPL-3.0-or-later
// What the session keeps for the screens' additions between frames, and the texts it gives the
// view each frame: a key that ends a life or the game waiting for its second press, the hint's
// price shown once per game, the last game's score for the title, the prompt's turn, the cave
// card from the set's names file, and which line covers the strip.
#pragma once
#include <cstdint>
#include <string>

#include "app/settings/config.h"
#include "core/cave_names.h"
#include "core/game_state.h"
#include "view/screen_extras.h"

namespace quarrion {

class ScreenNotes {
 public:
  static constexpr int64_t kAskMs = 3000;        // a question lets go after this long
  static constexpr int64_t kHintPriceMs = 4000;
  static constexpr int64_t kPromptTurnMs = 2500;  // each part of the title's prompt in turn

  // Esc while the player lives, Q, N, and D or Shift+D in a game being played (no demo, no test):
  // the keys that give up a life, the game or the score.
  static bool KeyEndsLifeOrGame(const GameState& game, int key, bool shift);

  // A key-down. With asking on, the first press of such a key only asks (false): a second press
  // of the same key confirms it (true), any other key or kAskMs lets the question go. A key held
  // down neither confirms nor lets go. Any key on the title clears the last game's score.
  bool KeyMayAct(const GameState& game, int key, bool shift, bool autoRepeat, bool askOn, int64_t now);

  // The extras for the frame about to be drawn, in the configured language; notices the hint's
  // first use in a game and a game's end.
  void Fill(ScreenExtras& extras, const GameState& game, const Config& config, const CaveNames& names, int64_t now);

  int AskingKey(int64_t now) const { return now < askUntil_ ? askKey_ : 0; }
  // A key the game's key map does not see (the hint, rewind, the quick saves) lets it go too.
  void LetQuestionGo() { askKey_ = 0; }

 private:
  std::string StripNote(const GameState& game, int language, int64_t now) const;
  void Watch(const GameState& game, int language, int64_t now);

  int askKey_ = 0;
  int64_t askUntil_ = 0;
  bool hintSeen_ = false;
  int64_t hintUntil_ = 0;
  bool gameOverSeen_ = false;
  std::string lastGame_;  // for the title, until its first key
};

}  // namespace quarrion
