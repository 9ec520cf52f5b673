/*
 * Holds the cave-name dialog texts in English, German and Polish, and fills their placeholders.
 * Each table row is one text in the three languages, indexed by the enum value and then by
 * KnownLanguage's result. A fault text gets the entry language's name, written in the reader's
 * language, and the byte limit that matches the fault.
 */
#include "app/texts/cave_name_texts.h"

#include <array>

#include "app/texts/texts.h"

namespace quarrion {
namespace {

using Texts = std::array<std::string_view, 3>;  // English, German, Polish

// The rows must follow CaveNameText's order, because the enum value is the index.
constexpr std::array<Texts, kCaveNameTextCount> kTexts = {{
    {{"Cave names...", "Cave-Namen...", "Nazwy jaskiń..."}},
    {{"Names of cave %1", "Namen der Cave %1", "Nazwy jaskini %1"}},
    {{"Name", "Name", "Nazwa"}},
    {{"What the cave asks", "Was die Cave verlangt", "Czego wymaga jaskinia"}},
    {{"The name shows on the card before the cave and in the cave browser. Saving the set writes the names "
      "beside it.",
      "Der Name steht auf der Karte vor der Cave und in der Cave-Übersicht. Beim Speichern des Satzes werden die "
      "Namen daneben geschrieben.",
      "Nazwa pojawia się na karcie przed jaskinią i w przeglądarce jaskiń. Zapis zestawu zapisuje nazwy obok "
      "niego."}},
    {{"Cave names", "Cave-Namen", "Nazwy jaskiń"}},
}};

// Indexed by CaveNameFault (None has no text); %1 is the language's name, %2 a limit.
constexpr std::array<Texts, 6> kFaults = {{
    {{"", "", ""}},
    {{"The %1 name is longer than %2 bytes.", "Der Name auf %1 ist länger als %2 Bytes.",
      "Nazwa (%1) jest dłuższa niż %2 bajtów."}},
    {{"The %1 line is longer than %2 bytes.", "Die Zeile auf %1 ist länger als %2 Bytes.",
      "Opis (%1) jest dłuższy niż %2 bajtów."}},
    {{"The %1 entry holds a control character.", "Der Eintrag auf %1 enthält ein Steuerzeichen.",
      "Wpis (%1) zawiera znak sterujący."}},
    {{"The %1 line needs a name.", "Die Zeile auf %1 braucht einen Namen.", "Opis (%1) wymaga nazwy."}},
    {{"The %1 name may not begin with | nor hold | between blanks.",
      "Der Name auf %1 darf nicht mit | beginnen und kein | zwischen Leerzeichen enthalten.",
      "Nazwa (%1) nie może zaczynać się od | ani zawierać | między spacjami."}},
}};

// Here %1 is the names file's path and %2 the reason it could not be written.
constexpr Texts kWriteFailed = {
    {"The cave names could not be written to %1 (%2). The cave set was not saved either; its changes are kept.",
     "Die Cave-Namen konnten nicht nach %1 geschrieben werden (%2). Auch der Cave-Satz wurde nicht gespeichert; "
     "seine Änderungen bleiben erhalten.",
     "Nie udało się zapisać nazw jaskiń do %1 (%2). Zestaw jaskiń również nie został zapisany; jego zmiany "
     "pozostają."}};

// Each language's own name as the texts above use it.
constexpr std::array<Texts, 3> kLanguageNames = {{
    {{"English", "Englisch", "angielski"}},
    {{"German", "Deutsch", "niemiecki"}},
    {{"Polish", "Polnisch", "polski"}},
}};

// Only the first occurrence of mark is replaced, and a text without the mark comes back unchanged.
std::string Replaced(std::string text, std::string_view mark, std::string_view with) {
  if (const std::size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), with);
  return text;
}

}  // namespace

std::string_view CaveNameTextOf(CaveNameText text, int language) {
  // KnownLanguage turns the language into a column; per the header, an unknown language reads as
  // English.
  return kTexts[std::size_t(text)][std::size_t(KnownLanguage(language))];
}

std::string CaveNameFaultText(CaveNameFault fault, int entryLanguage, int language) {
  const std::size_t l = std::size_t(KnownLanguage(language));
  const std::size_t entry = std::size_t(KnownLanguage(entryLanguage));
  // For example, for a German reader and a Polish entry, %1 becomes "Polnisch".
  std::string text = Replaced(std::string(kFaults[std::size_t(fault)][l]), "%1", kLanguageNames[entry][l]);
  // Every fault except NameTooLong gets the line limit, which only texts holding %2 show.
  const std::size_t limit = fault == CaveNameFault::NameTooLong ? kMaxCaveNameBytes : kMaxCaveLineBytes;
  return Replaced(std::move(text), "%2", std::to_string(limit));
}

// Each placeholder is filled once, so a reason holding "%1" is itself replaced by the path in the
// second step.
std::string CaveNameWriteFailedText(const std::string& path, const std::string& reason, int language) {
  // the reason first: the template's %1 comes before it, so a path holding "%2" stays as it is
  return Replaced(Replaced(std::string(kWriteFailed[std::size_t(KnownLanguage(language))]), "%2", reason), "%1", path);
}

}  // namespace quarrion
