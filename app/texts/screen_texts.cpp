// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/texts/screen_texts.h"

#include <array>

#include "app/texts/texts.h"

namespace quarrion {
namespace {

using Texts = std::array<std::string_view, 3>;  // English, German, Polish

// The drawn ones must fit the 480-pixel strip in the glyph font; the view tests measure them.
constexpr std::array<Texts, kScreenTextCount> kTexts = {{
    {{"Classic screens", "Klassische Bildschirme", "Klasyczne ekrany"}},
    {{"Ask before a key ends a life or the game", "Fragen, bevor eine Taste ein Leben oder das Spiel beendet",
      "Pytaj, zanim klawisz zakończy życie lub grę"}},
    {{"Labelled status strip", "Statusleiste mit Beschriftung", "Pasek stanu z opisami"}},
    {{"SPACE OR FIRE - CONTINUE    H - HELP", "LEERTASTE - WEITER    H - HILFE", "SPACJA - DALEJ    H - POMOC"}},
    {{"SPACE OR FIRE - PLAY", "LEERTASTE ODER FEUER - SPIELEN", "SPACJA LUB OGIEŃ - GRAJ"}},
    {{"ARROWS - CAVE AND LEVEL", "PFEILE - CAVE UND LEVEL", "STRZAŁKI - JASKINIA I POZIOM"}},
    {{"F1 IN PLAY - HINT    H - HELP", "F1 IM SPIEL - TIPP    H - HILFE", "F1 W GRZE - PODPOWIEDŹ  H - POMOC"}},
    {{"KILLED", "ERWISCHT", "ŚMIERĆ"}},
    {{"TIME UP", "ZEIT UM", "CZAS MINĄŁ"}},
    {{"FIRE - TRY AGAIN, 1 LIFE LEFT", "FEUER - NOCHMAL, NOCH 1 LEBEN", "OGIEŃ - JESZCZE RAZ, 1 ŻYCIE"}},
    {{"FIRE - END OF THE GAME", "FEUER - SPIELENDE", "OGIEŃ - KONIEC GRY"}},
    {{"FIRE - ON TO THE NEXT CAVE", "FEUER - ZUR NÄCHSTEN CAVE", "OGIEŃ - NASTĘPNA JASKINIA"}},
    {{"FIRE - BACK TO THE EDITOR", "FEUER - ZURÜCK ZUM EDITOR", "OGIEŃ - POWRÓT DO EDYTORA"}},
    {{"GAME OVER - SCORE %1  BEST %2", "SPIELENDE - PUNKTE %1  BESTE %2", "KONIEC GRY - WYNIK %1 REKORD %2"}},
    {{"LAST GAME %1    BEST %2", "LETZTES SPIEL %1    BESTE %2", "OSTATNIA GRA %1    REKORD %2"}},
    {{"ESC AGAIN - GIVE UP THIS LIFE", "NOCHMAL ESC - LEBEN AUFGEBEN", "ESC JESZCZE RAZ - ODDAJ ŻYCIE"}},
    {{"Q AGAIN - STOP THE GAME", "NOCHMAL Q - SPIEL BEENDEN", "Q JESZCZE RAZ - KONIEC GRY"}},
    {{"N AGAIN - NEXT CAVE, SCORE TO 0", "NOCHMAL N - NÄCHSTE CAVE, PUNKTE 0", "N JESZCZE RAZ - DALEJ, WYNIK 0"}},
    {{"D AGAIN - LEAVE FOR THE DEMO", "NOCHMAL D - ZUM DEMO WECHSELN", "D JESZCZE RAZ - PRZEJDŹ DO DEMA"}},
    {{"HINT - NO HI-SCORE FOR THIS GAME", "TIPP - KEIN HIGHSCORE IN DIESEM SPIEL", "PODPOWIEDŹ - BEZ REKORDU W TEJ GRZE"}},
    {{"PAUSE", "PAUSE", "PAUZA"}},
    {{"BACK IN THE WINDOW, PLAY GOES ON", "ZURÜCK IM FENSTER GEHT ES WEITER", "PO POWROCIE DO OKNA GRA RUSZY"}},
    {{"CAVE %1", "CAVE %1", "JASKINIA %1"}},
    {{"NEED", "NOCH", "BRAK"}},
    {{"EACH", "JE", "PO"}},
    {{"BONUS", "BONUS", "BONUS"}},
    {{"HAVE", "HAST", "MASZ"}},
    {{"TIME", "ZEIT", "CZAS"}},
    {{"LIVES", "LEBEN", "ŻYCIA"}},
    {{"SCORE", "PUNKTE", "WYNIK"}},
    {{"A game is in play. End it and close Quarrion?", "Ein Spiel läuft. Beenden und Quarrion schließen?",
      "Trwa gra. Zakończyć ją i zamknąć Quarrion?"}},
    {{"Three diamonds in the status strip and no number before them: the diamonds needed are collected and "
      "the exit is open. The number beside them is what each further diamond earns.",
      "Drei Diamanten in der Statusleiste und keine Zahl davor: Die nötigen Diamanten sind gesammelt und der "
      "Ausgang ist offen. Die Zahl daneben bringt jeder weitere Diamant.",
      "Trzy diamenty na pasku stanu i brak liczby przed nimi: potrzebne diamenty są zebrane, a wyjście "
      "otwarte. Liczba obok to wartość każdego kolejnego diamentu."}},
}};

// Polish counts: 1 życie, 2-4 życia (not 12-14), otherwise żyć.
std::string_view PolishLives(int n) {
  // Example: 22 gives tens 22 and ones 2, so ŻYCIA; 12 gives tens 12, so ŻYĆ; 5 gives ŻYĆ.
  const int tens = n % 100;
  const int ones = n % 10;
  // The tens check keeps 12, 13 and 14 on ŻYĆ even though their last digit is 2 to 4. A count of 1
  // also gives ŻYĆ, but TryAgainLine handles 1 before it calls this.
  if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14)) return "ŻYCIA";
  return "ŻYĆ";
}

// Each search resumes after the inserted text, so a replacement that contains the mark is not
// replaced again and the loop ends.
void ReplaceAll(std::string& text, std::string_view mark, std::string_view by) {
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + by.size()))
    text.replace(at, mark.size(), by);
}

}  // namespace

// The enumerator picks the row and KnownLanguage picks the column. The view points into the
// constant table.
std::string_view ScreenTextOf(ScreenText text, int language) {
  return kTexts[std::size_t(text)][std::size_t(KnownLanguage(language))];
}

// %1 is replaced everywhere first, then %2 over the result, so any %2 brought in by first is
// replaced as well. A mark that is absent leaves the text as it is, and second defaults to empty.
std::string ScreenTextWith(ScreenText text, int language, std::string_view first, std::string_view second) {
  std::string out(ScreenTextOf(text, language));
  ReplaceAll(out, "%1", first);
  ReplaceAll(out, "%2", second);
  return out;
}

// One life left uses the table's singular line. Other counts are built here because the plural
// depends on the number. Example: 3 in Polish gives "OGIEŃ - JESZCZE RAZ, 3 ŻYCIA" and 5 gives
// "... 5 ŻYĆ"; German always uses LEBEN.
std::string TryAgainLine(int livesLeft, int language) {
  if (livesLeft == 1) return std::string(ScreenTextOf(ScreenText::GoOnOneLife, language));
  const std::string n = std::to_string(livesLeft);
  // A result of 1 is German and 2 is Polish, matching the table's columns; any other result reads
  // as English.
  switch (KnownLanguage(language)) {
    case 1: return "FEUER - NOCHMAL, NOCH " + n + " LEBEN";
    case 2: return "OGIEŃ - JESZCZE RAZ, " + n + " " + std::string(PolishLives(livesLeft));
    default: return "FIRE - TRY AGAIN, " + n + " LIVES LEFT";
  }
}

}  // namespace quarrion
