/*
 * Returns the texts of the solver check and the hint by SolveText and language from one constant
 * table. The texts are handed back as stored, with %1 to %3 left in place, so filling them falls
 * to the caller. The dialog texts keep their \n line breaks.
 */
#include "app/texts/solve_texts.h"

#include <array>

#include "app/texts/texts.h"

namespace quarrion {
namespace {

using Texts = std::array<std::string_view, 3>;  // English, German, Polish

// The row count is written as 16 and must match the number of SolveText values. Rows keep the enum
// order, and a missing row would leave empty views at the end. The status strip rows are in
// capitals for the game font.
constexpr std::array<Texts, 16> kTexts = {{
    {{"Check solvable", "Lösbarkeit prüfen", "Sprawdź, czy da się przejść"}},
    {{"Solvable?", "Lösbar?", "Do przejścia?"}},
    {{"Searching for a solution... %1 of %2 s", "Suche eine Lösung... %1 von %2 s",
      "Szukam rozwiązania... %1 z %2 s"}},
    {{"Cancel", "Abbrechen", "Anuluj"}},
    {{"Solvable in %1 moves, using %2 of the %3 seconds.", "Lösbar in %1 Zügen, nach %2 der %3 Sekunden.",
      "Do przejścia w %1 ruchach, po %2 z %3 sekund."}},
    {{"Store this solution as the cave's demo?", "Diese Lösung als Demo der Cave speichern?",
      "Zapisać to rozwiązanie jako demo tej jaskini?"}},
    {{"No solution found within the budget.\nThis is not a proof that the level cannot be solved.",
      "Keine Lösung innerhalb der Zeit gefunden.\nDas ist kein Beweis, dass der Level unlösbar ist.",
      "Nie znaleziono rozwiązania w dostępnym czasie.\nTo nie dowód, że poziomu nie da się przejść."}},
    {{"Hint                F1", "Tipp                       F1", "Podpowiedź        F1"}},
    {{"NO HINT FOUND", "KEIN TIPP", "BRAK PODPOWIEDZI"}},
    {{"No answer within %1 seconds.\nThis is not a proof that the level cannot be solved.",
      "Keine Antwort innerhalb von %1 Sekunden.\nDas ist kein Beweis, dass der Level unlösbar ist.",
      "Brak odpowiedzi w ciągu %1 sekund.\nTo nie dowód, że poziomu nie da się przejść."}},
    {{"This level cannot be solved: it has no exit.", "Dieser Level ist unlösbar: er hat keinen Ausgang.",
      "Tego poziomu nie da się przejść: nie ma wyjścia."}},
    {{"This level cannot be solved: steel walls the exit off from the player.",
      "Dieser Level ist unlösbar: Stahlwände trennen den Ausgang vom Spieler.",
      "Tego poziomu nie da się przejść: stalowe ściany odcinają wyjście od gracza."}},
    {{"This level cannot be solved: there are fewer diamonds than the exit needs.",
      "Dieser Level ist unlösbar: es gibt weniger Diamanten, als der Ausgang braucht.",
      "Tego poziomu nie da się przejść: jest mniej diamentów, niż potrzeba do otwarcia wyjścia."}},
    {{"This level cannot be solved: the player dies before his first move.",
      "Dieser Level ist unlösbar: der Spieler stirbt vor seinem ersten Zug.",
      "Tego poziomu nie da się przejść: gracz ginie przed pierwszym ruchem."}},
    {{"This level cannot be solved: every state it can reach was searched.",
      "Dieser Level ist unlösbar: jeder erreichbare Zustand wurde durchsucht.",
      "Tego poziomu nie da się przejść: przeszukano każdy osiągalny stan."}},
    {{"NO WAY OUT", "KEIN AUSWEG", "BRAK WYJŚCIA"}},
}};

}  // namespace

std::string_view SolveTextOf(SolveText text, int language) {
  // The enumerator's value is the row, and KnownLanguage picks the column. The view stays valid
  // because it points into the constant table.
  const std::size_t entry = std::size_t(text);
  return kTexts[entry][std::size_t(KnownLanguage(language))];
}

}  // namespace quarrion
