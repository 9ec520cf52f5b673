/*
 * Builds the file messages in one of three languages by joining a fixed heading, the path and a
 * reason, with blank lines between the parts. Reasons come from two error tables, one for writes
 * and one for reads. ReasonFor scans the chosen table for the error and falls back to
 * FileErrorText when the error is not listed. Each Words array holds English, German and Polish in
 * that order, and KnownLanguage's result picks the column. Every call builds a fresh string;
 * nothing is cached between calls.
 */
#include "app/texts/file_texts.h"

#include <cerrno>
#include <cstring>
#include <span>
#include <string_view>

#include "app/texts/texts.h"
#include "core/cave_set_file.h"
#include "core/regular_file.h"

namespace quarrion {
namespace {

using Words = std::string_view[3];

// Pairs an error code with its sentence in the three languages; the tables are searched by the
// error value, not by position.
struct Reason {
  int error;
  Words text;
};

// The translated reason for an error, or the system's text when there is none.
std::string ReasonFor(std::span<const Reason> reasons, int error, int language) {
  // A linear scan where the first match wins, so a code listed twice would only ever show its
  // first text; EACCES and EPERM are separate rows that carry the same words.
  for (const Reason& r : reasons)
    if (r.error == error) return std::string(r.text[KnownLanguage(language)]);
  // Any error the table does not list, e.g. ENOSPC met while reading, gets the system's own text
  // rather than a translation.
  return FileErrorText(error);
}

// Reasons for a failed save, pack or unpack; each code appears once, so row order does not change
// the result, and kNotRegularFileError sits beside the errno values.
constexpr Reason kWriteReasons[] = {
    {ENOSPC, {"The disk is full.", "Der Datenträger ist voll.", "Dysk jest pełny."}},
    {EDQUOT, {"The disk quota is used up.", "Das Speicherkontingent ist erschöpft.", "Przydział miejsca na dysku jest wyczerpany."}},
    {EACCES, {"Permission denied.", "Zugriff verweigert.", "Brak uprawnień."}},
    {EPERM, {"Permission denied.", "Zugriff verweigert.", "Brak uprawnień."}},
    {EROFS, {"The disk is read-only.", "Der Datenträger ist schreibgeschützt.", "Dysk jest tylko do odczytu."}},
    {ENOENT, {"The folder does not exist.", "Der Ordner existiert nicht.", "Folder nie istnieje."}},
    {EISDIR, {"A folder has that name.", "Ein Ordner trägt diesen Namen.", "Folder ma taką nazwę."}},
    {EIO, {"Input/output error.", "Ein-/Ausgabefehler.", "Błąd wejścia/wyjścia."}},
    {kNotRegularFileError,
     {"Something other than a file has that name.", "Unter diesem Namen steht keine gewöhnliche Datei.",
      "Pod tą nazwą nie ma zwykłego pliku."}},
};

// Reasons for refusing to read a file; ENOTDIR gives the same sentence as ENOENT, since in both
// cases the player sees a file that is not there.
constexpr Reason kReadReasons[] = {
    {ENOENT, {"The file does not exist.", "Die Datei existiert nicht.", "Plik nie istnieje."}},
    {ENOTDIR, {"The file does not exist.", "Die Datei existiert nicht.", "Plik nie istnieje."}},
    {EISDIR, {"It is a folder.", "Es ist ein Ordner.", "To jest folder."}},
    {kNotRegularFileError,
     {"It is not a regular file.", "Es ist keine gewöhnliche Datei.", "To nie jest zwykły plik."}},
    {EACCES, {"Permission denied.", "Zugriff verweigert.", "Brak uprawnień."}},
    {EPERM, {"Permission denied.", "Zugriff verweigert.", "Brak uprawnień."}},
    {ELOOP,
     {"Its links lead round in a loop.", "Seine Verknüpfungen führen im Kreis.", "Jego dowiązania tworzą pętlę."}},
    {EIO, {"Input/output error.", "Ein-/Ausgabefehler.", "Błąd wejścia/wyjścia."}},
};

}  // namespace

std::string WriteFailureText(const std::string& path, int error, int language) {
  static constexpr Words kHead = {"The file could not be written:", "Die Datei konnte nicht geschrieben werden:",
                                  "Nie można zapisać pliku:"};
  // Example: path "/c/caves.dat", ENOSPC, language 0 gives "The file could not be
  // written:\n/c/caves.dat\n\nThe disk is full.".
  return std::string(kHead[KnownLanguage(language)]) + "\n" + path + "\n\n" + ReasonFor(kWriteReasons, error, language);
}

std::string CaveSetRefusalReason(int error, unsigned long long length, int language) {
  // A wrong length is the one reason that needs a number, so it is built here rather than looked
  // up: length 1234 in English reads "It holds 1234 bytes; a cave set holds 96000.". Every other
  // error ignores length.
  if (error == kNotCaveSetLengthError) {
    static constexpr Words kBefore = {"It holds ", "Sie enthält ", "Zawiera "};
    static constexpr Words kAfter = {" bytes; a cave set holds 96000.", " Bytes; ein Cave-Set enthält 96000.",
                                     " bajtów; zestaw poziomów zawiera 96000."};
    return std::string(kBefore[KnownLanguage(language)]) + std::to_string(length) + std::string(kAfter[KnownLanguage(language)]);
  }
  return ReasonFor(kReadReasons, error, language);
}

// The reason is inserted as given, so it should already be in the same language; the tail tells
// the player which set is open in its place.
std::string CaveSetRefusedText(const std::string& path, const std::string& reason, int language) {
  static constexpr Words kHead = {"The cave set could not be opened:", "Das Cave-Set konnte nicht geöffnet werden:",
                                  "Nie można otworzyć zestawu poziomów:"};
  static constexpr Words kTail = {"The bundled cave set is open instead.",
                                  "Stattdessen ist das mitgelieferte Cave-Set geöffnet.",
                                  "Zamiast niego otwarto dołączony zestaw poziomów."};
  const int shown = KnownLanguage(language);
  return std::string(kHead[shown]) + "\n" + path + "\n\n" + reason + "\n\n" + std::string(kTail[shown]);
}

std::string ReplaceChangedFileQuestion(const std::string& path, int language) {
  static constexpr Words kHead = {"Another file has taken the cave set's place since it was opened:",
                                  "Seit dem Öffnen steht eine andere Datei an der Stelle des Cave-Sets:",
                                  "Od otwarcia miejsce zestawu poziomów zajął inny plik:"};
  static constexpr Words kAsk = {"Replace it with the cave set you are editing?",
                                 "Soll sie durch das bearbeitete Cave-Set ersetzt werden?",
                                 "Czy zastąpić go edytowanym zestawem poziomów?"};
  const int shown = KnownLanguage(language);
  return std::string(kHead[shown]) + "\n" + path + "\n\n" + std::string(kAsk[shown]);
}

std::string RecoveryQuestion(const std::string& path, int language) {
  static constexpr Words kHead = {"Quarrion was stopped while this cave set had unsaved changes:",
                                  "Quarrion wurde beendet, während dieses Cave-Set ungespeicherte Änderungen hatte:",
                                  "Quarrion został zatrzymany, gdy ten zestaw poziomów miał niezapisane zmiany:"};
  static constexpr Words kNew = {"(a new cave set, never saved)", "(ein neues, nie gespeichertes Cave-Set)",
                                 "(nowy, nigdy niezapisany zestaw poziomów)"};
  static constexpr Words kAsk = {"The changes were kept. Open them in the editor?",
                                 "Die Änderungen wurden aufbewahrt. Im Editor öffnen?",
                                 "Zmiany zostały zachowane. Otworzyć je w edytorze?"};
  const int shown = KnownLanguage(language);
  // An empty path is shown as the bracketed note about a never-saved set, so the message never has
  // a blank line where the file name would go.
  return std::string(kHead[shown]) + "\n" + (path.empty() ? std::string(kNew[shown]) : path) + "\n\n" +
         std::string(kAsk[shown]);
}

}  // namespace quarrion
