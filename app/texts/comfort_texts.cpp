// SPDX-License-Identifier: GPL-3.0-or-later
#include "app/texts/comfort_texts.h"

#include <array>

#include "app/texts/texts.h"

namespace quarrion {
namespace {

using Texts = std::array<std::string_view, 3>;  // English, German, Polish

// The rows are indexed by ComfortText's value, so they must keep the enum's order exactly: a row
// inserted out of place shifts every text after it onto the wrong item. The action rows also
// follow PlayAction's order and the pad rows PadButton's, as the header's enum says. The texts
// holding %1 or %2 are filled in by their callers, since the table only stores the templates.
constexpr std::array<Texts, kComfortTextCount> kTexts = {{
    {{"Controls...", "Steuerung...", "Sterowanie..."}},
    {{"Volumes...", "Lautstärke...", "Głośność..."}},
    {{"High contrast", "Hoher Kontrast", "Wysoki kontrast"}},
    {{"Reduced flashing", "Weniger Blitzen", "Mniej błysków"}},
    {{"Controls", "Steuerung", "Sterowanie"}},
    {{"Action", "Aktion", "Czynność"}},
    {{"Keys", "Tasten", "Klawisze"}},
    {{"Pad button", "Gamepad-Taste", "Przycisk pada"}},
    {{"Up", "Hoch", "W górę"}},
    {{"Down", "Runter", "W dół"}},
    {{"Left", "Links", "W lewo"}},
    {{"Right", "Rechts", "W prawo"}},
    {{"Fire", "Feuer", "Ogień"}},
    {{"Pause", "Pause", "Pauza"}},
    {{"Restart the cave", "Cave neu starten", "Zacznij jaskinię od nowa"}},
    {{"Rewind", "Zurückspulen", "Cofnij"}},
    {{"Hint", "Tipp", "Podpowiedź"}},
    {{"Press a key or a pad button for \"%1\"...", "Drücke eine Taste oder Gamepad-Taste für \"%1\"...",
      "Naciśnij klawisz lub przycisk pada dla \"%1\"..."}},
    {{"%1 is already used for \"%2\".", "%1 ist schon für \"%2\" belegt.", "%1 jest już używany do \"%2\"."}},
    {{"%1 is one of the game's command keys.", "%1 ist eine Befehlstaste des Spiels.",
      "%1 to jeden z klawiszy poleceń gry."}},
    {{"%1 now does \"%2\".", "%1 bewirkt jetzt \"%2\".", "%1 teraz wykonuje \"%2\"."}},
    {{"Clear", "Löschen", "Wyczyść"}},
    {{"Reset to defaults", "Standard wiederherstellen", "Przywróć domyślne"}},
    {{"Keypad %1", "Ziffernblock %1", "Num %1"}},
    {{"South", "Süd", "Dolny"}},
    {{"East", "Ost", "Prawy"}},
    {{"West", "West", "Lewy"}},
    {{"North", "Nord", "Górny"}},
    {{"Back", "Zurück", "Wstecz"}},
    {{"Guide", "Home", "Home"}},
    {{"Start", "Start", "Start"}},
    {{"Left stick press", "Linker Stick drücken", "Wciśnięcie lewej gałki"}},
    {{"Right stick press", "Rechter Stick drücken", "Wciśnięcie prawej gałki"}},
    {{"Left shoulder", "Linke Schultertaste", "Lewy bumper"}},
    {{"Right shoulder", "Rechte Schultertaste", "Prawy bumper"}},
    {{"D-pad up", "Steuerkreuz hoch", "Krzyżak w górę"}},
    {{"D-pad down", "Steuerkreuz runter", "Krzyżak w dół"}},
    {{"D-pad left", "Steuerkreuz links", "Krzyżak w lewo"}},
    {{"D-pad right", "Steuerkreuz rechts", "Krzyżak w prawo"}},
    {{"Volumes", "Lautstärke", "Głośność"}},
    {{"Music", "Musik", "Muzyka"}},
    {{"Effects", "Effekte", "Efekty"}},
    {{"OK", "OK", "OK"}},
    {{"Cancel", "Abbrechen", "Anuluj"}},
}};

}  // namespace

// The text must be one of ComfortText's values, since it indexes the table directly; the language
// is mapped by KnownLanguage, so an unknown language reads as English, as the header states.
std::string_view ComfortTextOf(ComfortText text, int language) {
  return kTexts[std::size_t(text)][std::size_t(KnownLanguage(language))];
}

}  // namespace quarrion
