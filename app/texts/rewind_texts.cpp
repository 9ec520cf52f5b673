/*
 * Returns the rewind and quick-save labels by RewindText and language from one constant table.
 */
#include "app/texts/rewind_texts.h"

#include <array>

#include "app/texts/texts.h"

namespace quarrion {
namespace {

using Texts = std::array<std::string_view, 3>;  // English, German, Polish

// kRewindTextCount must equal the number of RewindText values, and the rows keep the enum order.
// The menu rows carry their keys, padded with blanks inside the string.
constexpr std::array<Texts, kRewindTextCount> kTexts = {{
    {{"Rewind (hold)         Backspace", "Zurückspulen (halten)   Rücktaste", "Cofnij (przytrzymaj)  Backspace"}},
    {{"Quick save                F5", "Schnellspeichern           F5", "Szybki zapis               F5"}},
    {{"Quick load                F9", "Schnellladen                F9", "Szybki odczyt              F9"}},
    {{"ASSISTED: NO HI-SCORE", "MIT HILFE: KEIN HI-SCORE", "Z POMOCA: BEZ REKORDU"}},
    {{"QUICK SAVED", "GESPEICHERT", "ZAPISANO"}},
    {{"NO QUICK SAVE", "NICHTS GESPEICHERT", "BRAK ZAPISU"}},
}};

}  // namespace

std::string_view RewindTextOf(RewindText text, int language) {
  return kTexts[std::size_t(text)][std::size_t(KnownLanguage(language))];
}

}  // namespace quarrion
