/*
 * Turns the record store's opening notice and replay read errors into a message in one of three
 * languages. Each message is a row of kTexts chosen by the private Entry value, and KnownLanguage
 * chooses the column. Filled then puts the caller's values in place of %1 to %3. StoreNoticeText
 * and ReplayErrorText map the records' own enums onto Entry rows and decide what fills each mark.
 * ReplayOtherSetText and NewBestStripText return a fixed row as it stands.
 */
#include "app/texts/records_texts.h"

#include <array>

#include "app/texts/texts.h"

namespace quarrion {
namespace {

using Texts = std::array<std::string_view, 3>;  // English, German, Polish

// Each value is a row index into kTexts, so this order must match the order of the rows, and
// EntryCount, kept last, sizes the table. ReplayErrorText also relies on BadLine, BadValue,
// Repeated and Missing coming after the file-level errors.
enum Entry {
  MovedDamaged, MovedNewer, NotKept, Unreadable, TooLarge, NotReplay, Newer, BadLine, BadValue, Repeated, Missing,
  OtherSet, NewBestStrip, EntryCount
};

// One row per Entry, with columns English, German and Polish. A row left out would leave an empty
// text at the end of the array and move every later message onto the wrong Entry.
constexpr std::array<Texts, EntryCount> kTexts = {{
    {{"Your records could not be read, so a new record file was started. The old one is kept as %1.",
      "Deine Rekorde waren nicht lesbar, daher wurde eine neue Rekorddatei angelegt. Die alte liegt unter %1.",
      "Nie udało się odczytać twoich rekordów, więc założono nowy plik rekordów. Stary zachowano jako %1."}},
    {{"Your records were written by a newer version of Quarrion, so a new record file was started. The old one is kept as %1.",
      "Deine Rekorde stammen von einer neueren Quarrion-Version, daher wurde eine neue Rekorddatei angelegt. Die alte liegt unter %1.",
      "Twoje rekordy zapisała nowsza wersja Quarrion, więc założono nowy plik rekordów. Stary zachowano jako %1."}},
    {{"Your records cannot be kept in %1 (%2). You can play, but this session's runs are not kept.",
      "Deine Rekorde können nicht in %1 gespeichert werden (%2). Du kannst spielen, aber die Läufe dieser Sitzung werden nicht gespeichert.",
      "Nie można zapisać rekordów w %1 (%2). Możesz grać, ale przejścia z tej sesji nie zostaną zapisane."}},
    {{"The replay %1 cannot be opened: %2.", "Die Aufzeichnung %1 lässt sich nicht öffnen: %2.",
      "Nie można otworzyć powtórki %1: %2."}},
    {{"The replay %1 is too large (%2 bytes) to be a replay.", "Die Aufzeichnung %1 ist zu groß (%2 Bytes) für eine Aufzeichnung.",
      "Plik %1 jest za duży (%2 bajtów), by być powtórką."}},
    {{"%1 is not a Quarrion replay.", "%1 ist keine Quarrion-Aufzeichnung.", "%1 nie jest powtórką Quarrion."}},
    {{"The replay %1 was made by a newer version of Quarrion (format %2).",
      "Die Aufzeichnung %1 stammt von einer neueren Quarrion-Version (Format %2).",
      "Powtórkę %1 utworzyła nowsza wersja Quarrion (format %2)."}},
    {{"The replay %1 is damaged: line %2 cannot be read.", "Die Aufzeichnung %1 ist beschädigt: Zeile %2 ist unlesbar.",
      "Powtórka %1 jest uszkodzona: nie można odczytać wiersza %2."}},
    {{"The replay %1 is damaged: line %2 has a wrong %3.", "Die Aufzeichnung %1 ist beschädigt: Zeile %2 hat einen falschen Wert für %3.",
      "Powtórka %1 jest uszkodzona: wiersz %2 ma złą wartość %3."}},
    {{"The replay %1 is damaged: line %2 gives %3 a second time.",
      "Die Aufzeichnung %1 ist beschädigt: Zeile %2 nennt %3 ein zweites Mal.",
      "Powtórka %1 jest uszkodzona: wiersz %2 podaje %3 po raz drugi."}},
    {{"The replay %1 is incomplete: it has no %3.", "Die Aufzeichnung %1 ist unvollständig: %3 fehlt.",
      "Powtórka %1 jest niepełna: brak %3."}},
    {{"This replay was made on another cave set, or on this one before it was changed. It is not played.",
      "Diese Aufzeichnung entstand mit einem anderen Cave-Set oder mit diesem vor einer Änderung. Sie wird nicht abgespielt.",
      "Tę powtórkę nagrano w innym zestawie jaskiń albo w tym przed jego zmianą. Nie zostanie odtworzona."}},
    {{"NEW BEST", "NEUER REKORD", "NOWY REKORD"}},
}};

// The Entry picks the row and KnownLanguage picks the column. The view points into the constant
// table, so it stays valid for the program's life.
std::string_view TextOf(Entry entry, int language) { return kTexts[std::size_t(entry)][std::size_t(KnownLanguage(language))]; }

// Puts the arguments in place of %1, %2 and %3.
std::string Filled(std::string_view text, const std::array<std::string, 3>& arguments) {
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] >= '1' && text[i + 1] <= '3') {
      // ++i steps past the digit so it is not copied as well; the digit minus '1' gives index 0, 1
      // or 2.
      out += arguments[std::size_t(text[++i] - '1')];
      continue;
    }
    out += text[i];
  }
  return out;
}

}  // namespace

// None gives an empty string, so the caller can tell there is nothing to show. Both moved-aside
// notices fill only %1, with the new name of the old file.
std::string StoreNoticeText(const StoreOpening& opening, int language) {
  switch (opening.notice) {
    case StoreNotice::None: return {};
    case StoreNotice::MovedAsideDamaged: return Filled(TextOf(MovedDamaged, language), {opening.movedTo, "", ""});
    case StoreNotice::MovedAsideNewer: return Filled(TextOf(MovedNewer, language), {opening.movedTo, "", ""});
    case StoreNotice::NotKept: break;
  }
  // NotKept, and any notice value outside the listed cases, ends here. An empty path is shown as
  // "-" so the sentence still reads, and detail fills the brackets.
  return Filled(TextOf(NotKept, language), {opening.path.empty() ? "-" : opening.path, opening.detail, ""});
}

// %1 is always the path and %3 is always the detail in quotes. %2 is the detail for the file-level
// errors and the line number for the errors about damaged content.
std::string ReplayErrorText(const std::string& path, const ReplayError& error, int language) {
  // NotReplay is the starting choice and stays in use if error.kind matches none of the cases.
  Entry entry = NotReplay;
  std::string second = error.detail;
  switch (error.kind) {
    case ReplayErrorKind::None: return {};
    case ReplayErrorKind::FileUnreadable: entry = Unreadable; break;
    case ReplayErrorKind::FileTooLarge: entry = TooLarge; break;
    case ReplayErrorKind::NotReplay: entry = NotReplay; break;
    case ReplayErrorKind::NewerVersion: entry = Newer; break;
    case ReplayErrorKind::BadLine: entry = BadLine; break;
    case ReplayErrorKind::BadValue: entry = BadValue; break;
    case ReplayErrorKind::Repeated: entry = Repeated; break;
    case ReplayErrorKind::Missing: entry = Missing; break;
  }
  if (entry >= BadLine) second = std::to_string(error.line);
  return Filled(TextOf(entry, language), {path, second, "\"" + error.detail + "\""});
}

// A fixed sentence with no marks to fill.
std::string_view ReplayOtherSetText(int language) { return TextOf(OtherSet, language); }

// The strip's capitals, returned as stored.
std::string_view NewBestStripText(int language) { return TextOf(NewBestStrip, language); }

}  // namespace quarrion
