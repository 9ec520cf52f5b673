/*
 * Names the cave elements and builds the editor's status texts in English, German and Polish.
 * NameOf maps an element code to its three names: codes that arise only in play take the name of
 * their element, and a range of explosion codes shares one name. ElementName picks the language
 * and appends the number of an unnamed code. CursorLine puts that name after the cursor's column
 * and row, and the generator labels and missing-exits question come from small tables indexed the
 * same way.
 */
#include "app/texts/editor_texts.h"

#include <array>

#include "app/texts/texts.h"
#include "core/elements.h"

namespace quarrion {
namespace {

using Names = std::array<std::string_view, 3>;

// Names by what a code stands for; the codes that arise only in play borrow their element's.
Names NameOf(uint8_t code) {
  switch (code) {
    case Space: return {"Space", "Leer", "Pustka"};
    case Dirt: return {"Dirt", "Erde", "Ziemia"};
    case BrickWall: return {"Brick wall", "Ziegelmauer", "Mur z cegieł"};
    case MagicWall: return {"Magic wall", "Zaubermauer", "Magiczny mur"};
    case OutBox: return {"Outbox", "Ausgang", "Wyjście"};
    case OutBoxOpen: return {"Open outbox", "Offener Ausgang", "Otwarte wyjście"};
    case SteelWall: return {"Steel wall", "Stahlwand", "Stalowa ściana"};
    case HExpandingWall: case HExpandingWallNew:
      return {"Expanding wall, horizontal", "Wachsende Mauer, waagerecht", "Rosnący mur, poziomo"};
    case VExpandingWall: case VExpandingWallNew:
      return {"Expanding wall, vertical", "Wachsende Mauer, senkrecht", "Rosnący mur, pionowo"};
    case FireflyLeft: return {"Firefly facing left", "Glühwürmchen nach links", "Świetlik w lewo"};
    case FireflyUp: return {"Firefly facing up", "Glühwürmchen nach oben", "Świetlik w górę"};
    case FireflyRight: case FireflyRightMoved:
      return {"Firefly facing right", "Glühwürmchen nach rechts", "Świetlik w prawo"};
    case FireflyDown: case FireflyDownMoved:
      return {"Firefly facing down", "Glühwürmchen nach unten", "Świetlik w dół"};
    case ButterflyDown: case ButterflyDownMoved:
      return {"Butterfly facing down", "Schmetterling nach unten", "Motyl w dół"};
    case ButterflyLeft: return {"Butterfly facing left", "Schmetterling nach links", "Motyl w lewo"};
    case ButterflyUp: return {"Butterfly facing up", "Schmetterling nach oben", "Motyl w górę"};
    case ButterflyRight: case ButterflyRightMoved:
      return {"Butterfly facing right", "Schmetterling nach rechts", "Motyl w prawo"};
    case Player: case PlayerMoved: case PlayerEnteringExit: case PlayerInExit:
      return {"Player", "Spieler", "Gracz"};
    case Boulder: case BoulderPushedRight: return {"Boulder", "Fels", "Kamień"};
    case BoulderFalling: case BoulderFallingMoved: return {"Falling boulder", "Fallender Fels", "Spadający kamień"};
    case Diamond: return {"Diamond", "Diamant", "Diament"};
    case DiamondFalling: case DiamondFallingMoved:
      return {"Falling diamond", "Fallender Diamant", "Spadający diament"};
    case Amoeba: case AmoebaNew: return {"Amoeba", "Amoebe", "Lawa"};
    case Slime: return {"Slime", "Schleim", "Szlam"};
    case InBox: case PlayerBirth1: case PlayerBirth2: case PlayerBirth3: return {"Inbox", "Eingang", "Wejście"};
    case CoverTile: return {"Cover", "Abdeckung", "Zasłona"};
    case PlayerDummy: return {"Player dummy", "Spielerattrappe", "Atrapa gracza"};
    default: break;
  }
  // The explosion codes are one contiguous range from ExplodeToSpace to DiamondExplosion4; any
  // code the switch names has already returned.
  if (code >= ExplodeToSpace && code <= DiamondExplosion4) return {"Explosion", "Explosion", "Wybuch"};
  return {"Unknown code", "Unbekannter Code", "Nieznany kod"};
}

// The English name is compared with the fallback, so no element may be named "Unknown code" in
// English.
bool IsNamed(uint8_t code) { return NameOf(code)[0] != "Unknown code"; }

}  // namespace

std::string ElementName(uint8_t code, int language) {
  std::string name(NameOf(code)[std::size_t(KnownLanguage(language))]);
  // An unnamed code n reads "Unknown code n" in English, whatever the language.
  if (!IsNamed(code)) name += " " + std::to_string(code);  // a stray byte says which it is
  return name;
}

std::string CursorLine(int column, int row, uint8_t code, int language) {
  // These are indexed by the same language column as the element names.
  static constexpr std::array<std::string_view, 3> kColumn = {"Column ", "Spalte ", "Kolumna "};
  static constexpr std::array<std::string_view, 3> kRow = {", row ", ", Zeile ", ", wiersz "};
  const std::size_t shown = std::size_t(KnownLanguage(language));
  // For example, column 3, row 7, a Diamond, in English reads "Column 3, row 7: Diamond".
  return std::string(kColumn[shown]) + std::to_string(column) + std::string(kRow[shown]) + std::to_string(row) + ": " +
         ElementName(code, language);
}

std::string_view GeneratorFieldLabel(int field, int language) {
  static constexpr Names kSeed = {"Seed", "Startwert", "Ziarno"};
  static constexpr Names kChance = {"Chance", "Chance", "Szansa"};
  // Any field other than 0 gets the Chance label.
  return (field == 0 ? kSeed : kChance)[std::size_t(KnownLanguage(language))];
}

std::string_view MissingExitsQuestion(bool inboxMissing, bool outboxMissing, int language) {
  // each ends in five blanks, as the editor's other questions do
  static constexpr std::array<Names, 3> kQuestions = {{
      {"This level has no inbox, so it cannot be played. Go on anyway?     ",
       "Diese Cave hat keinen Eingang und ist so nicht spielbar. Trotzdem weiter?     ",
       "Ten poziom nie ma wejścia, więc nie da się go przejść. Kontynuować mimo to?     "},
      {"This level has no outbox, so it cannot be played. Go on anyway?     ",
       "Diese Cave hat keinen Ausgang und ist so nicht spielbar. Trotzdem weiter?     ",
       "Ten poziom nie ma wyjścia, więc nie da się go przejść. Kontynuować mimo to?     "},
      {"This level has neither inbox nor outbox, so it cannot be played. Go on anyway?     ",
       "Diese Cave hat weder Eingang noch Ausgang und ist so nicht spielbar. Trotzdem weiter?     ",
       "Ten poziom nie ma ani wejścia, ani wyjścia, więc nie da się go przejść. Kontynuować mimo to?     "},
  }};
  // Row 2 is chosen when both exits are missing and row 0 for the inbox alone; otherwise row 1,
  // which is also what a call with neither missing gets.
  const std::size_t which = inboxMissing && outboxMissing ? 2 : (inboxMissing ? 0 : 1);
  return kQuestions[which][std::size_t(KnownLanguage(language))];
}

}  // namespace quarrion
