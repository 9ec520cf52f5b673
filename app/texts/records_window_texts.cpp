/*
 * Holds the records windows' labels in English, German and Polish and hands them out by
 * RecordsText and language. RecordsTextOf returns a row's text unchanged. RecordsTextWith takes
 * the same text and replaces %1 to %3 with its three arguments, which default to empty.
 */
#include "app/texts/records_window_texts.h"

#include <array>

#include "app/texts/texts.h"

namespace quarrion {
namespace {

using Texts = std::array<std::string_view, 3>;  // English, German, Polish

// Rows follow the RecordsText order. The size is taken from BrowserPar, so BrowserPar must stay
// the last enumerator, or later texts would fall outside the array.
constexpr std::array<Texts, std::size_t(RecordsText::BrowserPar) + 1> kTexts = {{
    {{"Hall of fame (F)", "Ruhmeshalle (F)", "Galeria sław (F)"}},
    {{"Cave browser… (B)", "Höhlenübersicht… (B)", "Przegląd jaskiń… (B)"}},
    {{"Open replay…", "Wiederholung öffnen…", "Otwórz powtórkę…"}},
    {{"Hall of fame", "Ruhmeshalle", "Galeria sław"}},
    {{"Place", "Platz", "Miejsce"}},
    {{"Name", "Name", "Imię"}},
    {{"Score", "Punkte", "Wynik"}},
    {{"Caves", "Höhlen", "Jaskinie"}},
    {{"Date", "Datum", "Data"}},
    {{"No game of this cave set has ended yet.", "Mit diesem Höhlensatz ist noch kein Spiel zu Ende gegangen.",
      "Żadna gra w tym zestawie jaskiń jeszcze się nie skończyła."}},
    {{"Your game is in the hall of fame. Your name:", "Dein Spiel ist in der Ruhmeshalle. Dein Name:",
      "Twoja gra jest w galerii sław. Twoje imię:"}},
    {{"Cave browser", "Höhlenübersicht", "Przegląd jaskiń"}},
    {{"Cave %1, level %2", "Höhle %1, Stufe %2", "Jaskinia %1, poziom %2"}},
    {{"%1 diamonds in %2 s", "%1 Diamanten in %2 s", "%1 diamentów w %2 s"}},
    {{"Your best: %1 points, clock %2, %3 moves", "Deine Besten: %1 Punkte, Uhr %2, %3 Züge",
      "Twoje najlepsze: %1 punktów, zegar %2, %3 ruchów"}},
    {{"Not reached the exit yet", "Ausgang noch nicht erreicht", "Wyjście jeszcze nie osiągnięte"}},
    {{"Play", "Spielen", "Graj"}},
    {{"Watch best run", "Besten Lauf ansehen", "Obejrzyj najlepsze przejście"}},
    {{"Replay: cave %1, level %2", "Wiederholung: Höhle %1, Stufe %2", "Powtórka: jaskinia %1, poziom %2"}},
    {{"Pause", "Pause", "Pauza"}},
    {{"Play", "Abspielen", "Odtwarzaj"}},
    {{"Step", "Schritt", "Krok"}},
    {{"From the start", "Von vorn", "Od początku"}},
    {{"Speed", "Tempo", "Tempo"}},
    {{"Export…", "Exportieren…", "Eksportuj…"}},
    {{"Quarrion replays (*.qrp)", "Quarrion-Wiederholungen (*.qrp)", "Powtórki Quarrion (*.qrp)"}},
    {{"Ended: %1, %2 points", "Beendet: %1, %2 Punkte", "Koniec: %1, %2 punktów"}},
    {{"The replay could not be written to %1 (%2).", "Die Wiederholung konnte nicht nach %1 geschrieben werden (%2).",
      "Nie udało się zapisać powtórki do %1 (%2)."}},
    {{"Ghost of your best run", "Geist deines besten Laufs", "Duch twojego najlepszego przejścia"}},
    {{"Proven solvable, par %1", "Nachweislich lösbar, Par %1", "Da się przejść, par %1"}},
}};

}  // namespace

// The enumerator picks the row and KnownLanguage picks the column. The returned view refers to the
// constant table.
std::string_view RecordsTextOf(RecordsText text, int language) {
  return kTexts[std::size_t(text)][std::size_t(KnownLanguage(language))];
}

std::string RecordsTextWith(RecordsText text, int language, const std::string& a1, const std::string& a2,
                            const std::string& a3) {
  const std::string_view pattern = RecordsTextOf(text, language);
  // Pointers let the loop index the three arguments without copying the strings.
  const std::array<const std::string*, 3> arguments = {&a1, &a2, &a3};
  std::string out;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A % followed by 1, 2 or 3 is replaced and the digit skipped; any other % is copied, and
    // inserted text is not scanned again. Example: BrowserBests in English with "1200", "87" and
    // "340" gives "Your best: 1200 points, clock 87, 340 moves". An unused argument is simply
    // ignored.
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '3') {
      out += *arguments[std::size_t(pattern[++i] - '1')];
      continue;
    }
    out += pattern[i];
  }
  return out;
}

}  // namespace quarrion
