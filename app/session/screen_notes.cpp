// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/session/screen_notes.h"

#include "app/texts/screen_texts.h"
#include "core/cave_set.h"
#include "core/demo.h"
#include "core/game_phases.h"
#include "view/font_text.h"
#include "view/key_commands.h"

namespace quarrion {
namespace {

// Demos, the editor's test and demo recording all count as not played, so none of them asks before
// a key or shows the hint's price.
bool GameBeingPlayed(const PlayState& s) {
  return s.inGame == InGamePlay && !s.editorActive && !s.demoPlaying && !s.demoRecording;
}

std::string Text(ScreenText text, int language) { return std::string(ScreenTextOf(text, language)); }

// Only a key that KeyEndsLifeOrGame accepts gets here, so the default stands for D.
ScreenText AskTextOf(int key) {
  switch (key) {
    case VkEscape: return ScreenText::AskEsc;
    case VkLetter('Q'): return ScreenText::AskQuit;
    case VkLetter('N'): return ScreenText::AskNextCave;
    default: return ScreenText::AskDemo;
  }
}

// How the player goes on from a lost life: fire restarts, leaves a small cave, or ends the game.
std::string GoOnLine(const PlayState& s, int language) {
  if (s.editorActive) return Text(ScreenText::GoOnEditor, language);
  // A small cave always goes on to the next cave, whatever the lives.
  if (IsSmallCave(s.caveNo)) return Text(ScreenText::GoOnNextCave, language);
  // With 3 lives the line offers 2 more tries; with the last one the game is over.
  if (s.lives > 1) return TryAgainLine(s.lives - 1, language);
  return Text(ScreenText::GoOnGameOver, language);
}

std::string CaveLetters(const PlayState& s) {
  // The cave wraps at kCaveCount and the level at kLevelCount; cave 0, level 0 gives "A/1".
  return std::string(1, char('A' + s.caveNo % kCaveCount)) + "/" + std::string(1, char('1' + s.levelNo % kLevelCount));
}

// Assigned in place each frame: a text as long as before reuses its string's room.
void Put(std::string& to, ScreenText text, int language) { to.assign(ScreenTextOf(text, language)); }

void FillCaptions(StripCaptions& c, int language) {
  Put(c.need, ScreenText::CaptionNeed, language);
  Put(c.each, ScreenText::CaptionEach, language);
  Put(c.bonus, ScreenText::CaptionBonus, language);
  Put(c.have, ScreenText::CaptionHave, language);
  Put(c.time, ScreenText::CaptionTime, language);
  Put(c.lives, ScreenText::CaptionLives, language);
  Put(c.score, ScreenText::CaptionScore, language);
}

}  // namespace

bool ScreenNotes::KeyEndsLifeOrGame(const GameState& game, int key, bool shift) {
  const PlayState& s = game.play;
  if (!GameBeingPlayed(s)) return false;
  switch (key) {
    case VkEscape: return s.phase == PhasePlay && s.playerAlive;  // after a death Esc is how to go on
    case VkLetter('N'): return s.phase == PhasePlay;
    case VkLetter('Q'):
      // with the last life, Q acts only where Esc does
      if (s.phase == PhaseGameOver || s.phase == PhaseDemoEnd) return false;
      // With more lives than one, Q asks in any remaining phase; with the last life only in play
      // or out of time.
      return s.lives != 1 || s.phase == PhasePlay || s.phase == PhaseOutOfTime;
    case VkLetter('D'):
      // Shift+D always asks; plain D only when the cave has a demo to give up the game for.
      return shift || game.caves.DemoHeaderAt(s.caveNo % kCaveCount, DemoFlagColumn) == kDemoPresent;
    default: return false;
  }
}

bool ScreenNotes::KeyMayAct(const GameState& game, int key, bool shift, bool autoRepeat, bool askOn, int64_t now) {
  // Any key on the title clears the last game's line, before anything else is checked.
  if (game.play.inGame == InGameTitle) lastGame_.clear();
  const int asking = AskingKey(now);
  if (asking != 0 && autoRepeat && key == asking) return false;  // still the first press, held
  // Any other new key-down lets the question go; only the same key, pressed within kAskMs, acts.
  askKey_ = 0;
  if (asking != 0 && key == asking) return true;
  if (!askOn || !KeyEndsLifeOrGame(game, key, shift)) return true;
  // Q at now 10000 asks until 13000; a second Q at 12000 acts, one at 13500 asks again.
  askKey_ = key;
  askUntil_ = now + kAskMs;
  return false;
}

void ScreenNotes::Watch(const GameState& game, int language, int64_t now) {
  const PlayState& s = game.play;
  // hintUsed is cleared by every start: the price shows the first time in each game
  if (!s.hintUsed) {
    hintSeen_ = false;
  } else if (!hintSeen_) {
    hintSeen_ = true;
    hintUntil_ = now + kHintPriceMs;
  }
  // A game over counts only in a game being played, not in a demo or the editor's test.
  const bool over = s.phase == PhaseGameOver && GameBeingPlayed(s);
  if (GameBeingPlayed(s) && !over) lastGame_.clear();  // a new game is under way
  // Taken once, on the first frame of the game over, so the title shows the score the game ended
  // with until a new game starts or the title gets a key.
  if (over && !gameOverSeen_)
    lastGame_ = ScreenTextWith(ScreenText::LastGame, language, PadNumber(s.finalScore, 6), PadNumber(s.hiScore, 6));
  gameOverSeen_ = over;
}

std::string ScreenNotes::StripNote(const GameState& game, int language, int64_t now) const {
  const PlayState& s = game.play;
  if (s.inGame != InGamePlay) return {};
  // The question is checked again against the present state, with Shift taken as held so a D
  // question stays; a key that no longer ends anything shows no question.
  if (const int key = AskingKey(now); key != 0 && KeyEndsLifeOrGame(game, key, true))
    return Text(AskTextOf(key), language);
  // For kHintPriceMs after the hint's first use in a game, its price covers the strip.
  if (now < hintUntil_ && GameBeingPlayed(s)) return Text(ScreenText::HintPrice, language);
  if (s.demoPlaying || s.demoRecording) return {};
  const bool waiting = s.phase == PhasePlay || s.phase == PhaseOutOfTime;
  // A death before the player was born shows nothing: there is no life lost to go on from.
  if (waiting && s.playerBorn && !s.playerAlive && s.lifeLost != LifeNotLost) {
    const ScreenText cause = s.lifeLost == LifeLostKilled ? ScreenText::Killed : ScreenText::OutOfTime;
    return Text(cause, language) + ". " + GoOnLine(s, language);
  }
  if (s.phase == PhaseGameOver && !s.editorActive)
    return ScreenTextWith(ScreenText::GameOverScore, language, PadNumber(s.finalScore, 6), PadNumber(s.hiScore, 6));
  return {};
}

void ScreenNotes::Fill(ScreenExtras& extras, const GameState& game, const Config& config, const CaveNames& names,
                       int64_t now) {
  const int language = config.language;
  const PlayState& s = game.play;
  // Watch runs first, so the last game's line and the hint's timer match this frame before the
  // prompt and the strip's note are chosen.
  Watch(game, language, now);
  extras.classic = config.classicScreens != 0;
  extras.labelledStrip = config.labelledStrip != 0;

  if (!game.caveSet.caveSetLoaded || s.titleIntro) {
    Put(extras.prompt, ScreenText::PromptIntro, language);
  } else if (!lastGame_.empty()) {
    extras.prompt = lastGame_;
  } else {
    constexpr ScreenText kTurns[] = {ScreenText::PromptPlay, ScreenText::PromptChoose, ScreenText::PromptHelp};
    // With kPromptTurnMs 2500, now 6000 gives 2 (the help prompt) and now 7500 gives 3 % 3 = 0
    // (the play prompt).
    Put(extras.prompt, kTurns[(now / kPromptTurnMs) % 3], language);
  }

  const CaveName* name = names.Find(s.caveNo, language);
  // With a name from the set's names file the title is the letters and that name; without one, the
  // general cave caption holds the letters.
  extras.cardTitle = name ? CaveLetters(s) + "  " + name->name : ScreenTextWith(ScreenText::CaveName, language, CaveLetters(s));
  extras.cardLine = name ? name->line : std::string();
  extras.stripNote = StripNote(game, language, now);
  Put(extras.pauseSign, ScreenText::PauseSign, language);
  Put(extras.pauseLine, ScreenText::PauseLine, language);
  FillCaptions(extras.captions, language);
}

}  // namespace quarrion
