// The texts of the How to play page in English, German and Polish: the goal and the exit, one line
// for each element, the keys with what each costs, and what the status strip's ◆◆◆ means. The
// help dialog's memo stays as it is; this page stands beside it.
#pragma once
#include <string_view>

namespace quarrion {

enum class HowToPlayText {
  Title,
  Welcome,  // the very first start only
  GoalHeading,
  Goal,
  ElementsHeading,
  KeysHeading,
  KeysNote,
  StripHeading,
  Strip,
  AskBefore,   // the option offered at the very first start
  Close,
  HelpButton,  // in the help dialog
};
inline constexpr int kHowToPlayTextCount = int(HowToPlayText::HelpButton) + 1;

// The text in a language; an unknown language reads as English.
std::string_view HowToPlayTextOf(HowToPlayText text, int language);

// The elements the page shows, each with its animated tile, in the order shown.
enum class ShownElement {
  Player,
  Dirt,
  Boulder,
  Diamond,
  Exit,
  BrickWall,
  SteelWall,
  Firefly,
  Butterfly,
  Amoeba,
  Slime,
  MagicWall,
  GrowingWall,
};
inline constexpr int kShownElementCount = int(ShownElement::GrowingWall) + 1;

struct ShownLine {
  std::string_view name;  // the element, or the keys of a key line
  std::string_view line;  // what it does, or what the keys do and cost
};

ShownLine ElementLineOf(ShownElement element, int language);

// The game's own keys, one line a group, the costly ones (Esc, Q, N, D, the hint, rewind) with
// their price.
inline constexpr int kKeyLineCount = 10;
ShownLine KeyLineOf(int index, int language);

}  // namespace quarrion
