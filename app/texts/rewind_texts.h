// The texts of the rewind and the quick saves, in the three languages: menu items with their keys,
// and the status strip's lines, which the game font draws in ASCII capitals only.
#pragma once
#include <string_view>

namespace quarrion {

enum class RewindText {
  RewindMenu,     // the Game menu item, with its key: held, play runs backwards
  QuickSaveMenu,  // the Game menu item, with its key
  QuickLoadMenu,  // the Game menu item, with its key
  Assisted,       // the status strip, the first time a game is rewound or loaded
  QuickSaved,     // the status strip
  NoQuickSave,    // the status strip: nothing kept for this cave and level
};
inline constexpr int kRewindTextCount = 6;

// The text in a language; an unknown language reads as English.
std::string_view RewindTextOf(RewindText text, int language);

}  // namespace quarrion
