// SPDX-License-Identifier: GPL-3.0-or-later
// The texts drawn on the game's own screens beside the classic ones (the title's prompt, the cave
// card, the strip's lines, the pause sign, the labelled strip's captions), the three options that
// govern them, the close question during a game, and the line How to play gives to the strip's
// three diamonds. English, German and Polish. Drawn texts are written in capitals; the view folds
// letters the glyph font lacks (Ä, Ł...) to their base letters.
#pragma once
#include <string>
#include <string_view>

namespace quarrion {

enum class ScreenText {
  ClassicScreensMenu,     // the Options menu items
  AskBeforeEndingMenu,
  LabelledStripMenu,
  PromptIntro,            // the title's prompt: the intro, then the preview's parts in turn
  PromptPlay,
  PromptChoose,
  PromptHelp,
  Killed,                 // why the life in play ended
  OutOfTime,
  GoOnOneLife,            // how to go on: fire restarts, leaves a small cave, or ends the game
  GoOnGameOver,
  GoOnNextCave,
  GoOnEditor,
  GameOverScore,          // %1 the final score, %2 the set's best
  LastGame,               // on the title after a game over: %1 its score, %2 the set's best
  AskEsc,                 // the second press that confirms a key
  AskQuit,
  AskNextCave,
  AskDemo,
  HintPrice,
  PauseSign,              // the focus is lost
  PauseLine,
  CaveName,               // %1 the cave letter: a cave without a name of its own
  CaptionNeed,            // the labelled strip's small captions
  CaptionEach,
  CaptionBonus,
  CaptionHave,
  CaptionTime,
  CaptionLives,
  CaptionScore,
  CloseDuringGame,        // the close button while a game is in play
  DiamondsReachedExplained,  // How to play: the strip's "◆◆◆" state
};
inline constexpr int kScreenTextCount = int(ScreenText::DiamondsReachedExplained) + 1;

// The text in a language; an unknown language reads as English.
std::string_view ScreenTextOf(ScreenText text, int language);

// The text with %1 and %2 replaced.
std::string ScreenTextWith(ScreenText text, int language, std::string_view first, std::string_view second = {});

// "FIRE - TRY AGAIN, 2 LIVES LEFT" for a number of lives left after the one in play (1 or more),
// with the plural each language asks for.
std::string TryAgainLine(int livesLeft, int language);

}  // namespace quarrion
