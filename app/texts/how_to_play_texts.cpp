/*
 * Holds the How to play page's texts in three constant tables and hands out single entries by row
 * and language. Every row carries one item in English, German and Polish. The fixed texts are rows
 * picked by HowToPlayText, the element lines rows picked by ShownElement, and the key lines rows
 * picked by a plain index. In the first two tables the enum value is the row number, so enum order
 * and row order must stay the same. Each accessor picks the column with KnownLanguage's result.
 * The returned views point into the static tables and stay valid for the whole run.
 */
#include "app/texts/how_to_play_texts.h"

#include <array>

#include "app/texts/texts.h"

namespace quarrion {
namespace {

using Texts = std::array<std::string_view, 3>;  // English, German, Polish
using Lines = std::array<ShownLine, 3>;

// Row i is the text for HowToPlayText value i, from Title first to HelpButton last: twelve rows
// for twelve values. The array's size is kHowToPlayTextCount, so a missing row would still
// compile: the trailing rows would be value-initialized to empty views, and the page would show
// nothing in their place. An extra row would fail to compile. A new enum value therefore needs its
// row inserted at the matching position, not appended at the end.
constexpr std::array<Texts, kHowToPlayTextCount> kTexts = {{
    {{"How to play", "So wird gespielt", "Jak grać"}},
    {{"Welcome to Quarrion! Here is what the game is about. This page opens again from Help, or with F2 on the "
      "title screen.",
      "Willkommen bei Quarrion! Hier steht, worum es im Spiel geht. Diese Seite öffnet sich wieder über Hilfe "
      "oder mit F2 im Titelbild.",
      "Witaj w grze Quarrion! Oto, o co w niej chodzi. Tę stronę otworzysz ponownie przez Pomoc lub klawiszem F2 "
      "na ekranie tytułowym."}},
    {{"The goal", "Das Ziel", "Cel gry"}},
    {{"Dig through the cave and collect the diamonds it asks for before the cave time runs out. Then reach the "
      "exit: it looks like steel wall until enough diamonds are collected, then it flashes open. Walk into it to "
      "go on to the next cave; the time left is added to your score. A boulder or diamond falling on you, or a "
      "firefly or butterfly touching you, costs a life.",
      "Grabe dich durch die Cave und sammle die geforderten Diamanten, bevor die Zeit abläuft. Dann geh zum "
      "Ausgang: Er sieht aus wie Titanmauer, bis genug Diamanten gesammelt sind, dann blinkt er auf. Geh hinein, "
      "um zur nächsten Cave zu kommen; die übrige Zeit zählt als Punkte. Ein Fels oder Diamant, der auf dich "
      "fällt, oder ein Glühwürmchen oder Schmetterling, das dich berührt, kostet ein Leben.",
      "Przekop się przez jaskinię i zbierz wymaganą liczbę diamentów, zanim skończy się czas. Potem dojdź do "
      "wyjścia: wygląda jak stalowy mur, dopóki nie zbierzesz dość diamentów, wtedy otwiera się i miga. Wejdź do "
      "niego, aby przejść do następnej jaskini; pozostały czas doliczany jest do punktów. Kamień lub diament, "
      "który na ciebie spadnie, albo dotknięcie świetlika lub motyla kosztuje życie."}},
    {{"What you meet in a cave", "Was dir in einer Cave begegnet", "Co spotkasz w jaskini"}},
    {{"Keys and what they cost", "Tasten und was sie kosten", "Klawisze i ich koszt"}},
    {{"Options → Controls changes the keys for moving, fire, pause, restart, rewind and the hint; this page "
      "names the keys in force.",
      "Unter Optionen → Steuerung lassen sich die Tasten für Bewegen, Feuer, Pause, Neustart, Zurückspulen und "
      "Tipp ändern; diese Seite nennt die gültigen Tasten.",
      "W Opcje → Sterowanie można zmienić klawisze ruchu, ognia, pauzy, restartu, cofania i podpowiedzi; ta "
      "strona pokazuje aktualne klawisze."}},
    {{"The status strip", "Die Statuszeile", "Pasek stanu"}},
    {{"From the left the strip shows the diamonds needed, the diamond sign with the value of each diamond, the "
      "diamonds collected, the time left and the score. Once enough diamonds are collected, the needed number "
      "turns into ◆◆◆: the exit is open, and the number beside it is now the bonus value that every further "
      "diamond scores.",
      "Von links zeigt die Statuszeile die benötigten Diamanten, das Diamantzeichen mit dem Wert eines Diamanten, "
      "die gesammelten Diamanten, die übrige Zeit und die Punkte. Sind genug Diamanten gesammelt, wird aus der "
      "benötigten Zahl ◆◆◆: Der Ausgang ist offen, und die Zahl daneben ist jetzt der Bonuswert, den jeder "
      "weitere Diamant bringt.",
      "Od lewej pasek pokazuje liczbę potrzebnych diamentów, znak diamentu z wartością jednego diamentu, zebrane "
      "diamenty, pozostały czas i punkty. Gdy zbierzesz dość diamentów, potrzebna liczba zmienia się w ◆◆◆: "
      "wyjście jest otwarte, a liczba obok to teraz premia za każdy kolejny diament."}},
    {{"Ask before a key ends a life or the game", "Fragen, bevor eine Taste ein Leben oder das Spiel beendet",
      "Pytaj, zanim klawisz zakończy życie lub grę"}},
    {{"Close", "Schließen", "Zamknij"}},
    {{"How to play   F2", "So wird gespielt   F2", "Jak grać   F2"}},
}};

// Rows follow ShownElement from Player to GrowingWall, thirteen in all. Each cell pairs the
// element's name with its one-sentence line in that language. As with kTexts, a row left out would
// come back as an empty name and line rather than a build error. Reordering the enum without
// reordering these rows would put a sentence under the wrong animated tile.
constexpr std::array<Lines, kShownElementCount> kElements = {{
    {{{"You", "Move with the arrows, dig through dirt and push a single boulder sideways."},
      {"Du", "Bewegst dich mit den Pfeiltasten, gräbst durch Erde und schiebst einzelne Felsen zur Seite."},
      {"Ty", "Poruszasz się strzałkami, kopiesz w ziemi i przesuwasz pojedyncze kamienie w bok."}}},
    {{{"Dirt", "Holds everything in place; walking through it digs it away."},
      {"Erde", "Hält alles an seinem Platz; wo du hindurchgehst, ist sie weg."},
      {"Ziemia", "Podtrzymuje wszystko; znika, gdy przez nią przejdziesz."}}},
    {{{"Boulder", "Falls when nothing holds it and rolls off round things; a falling one kills."},
      {"Fels", "Fällt, wenn ihn nichts hält, und rollt von runden Dingen ab; ein fallender tötet."},
      {"Kamień", "Spada, gdy nic go nie trzyma, i stacza się z okrągłych rzeczy; spadający zabija."}}},
    {{{"Diamond", "Walk into it to collect it; it falls and rolls like a boulder."},
      {"Diamant", "Geh hinein, um ihn einzusammeln; er fällt und rollt wie ein Fels."},
      {"Diament", "Wejdź na niego, aby go zebrać; spada i toczy się jak kamień."}}},
    {{{"Exit", "Looks like steel wall until enough diamonds are collected; then it flashes and lets you out."},
      {"Ausgang", "Sieht aus wie Titanmauer, bis genug Diamanten gesammelt sind; dann blinkt er und lässt dich hinaus."},
      {"Wyjście", "Wygląda jak stalowy mur, dopóki nie zbierzesz dość diamentów; potem miga i wypuszcza cię."}}},
    {{{"Brick wall", "Stops you; an explosion breaks it."},
      {"Mauer", "Hält dich auf; eine Explosion zerstört sie."},
      {"Mur", "Zatrzymuje cię; wybuch go niszczy."}}},
    {{{"Steel wall", "Nothing breaks it, not even an explosion."},
      {"Titanmauer", "Nichts zerstört sie, nicht einmal eine Explosion."},
      {"Stalowy mur", "Nic go nie zniszczy, nawet wybuch."}}},
    {{{"Firefly", "Follows the walls; its touch kills. A boulder dropped on it makes it explode."},
      {"Glühwürmchen", "Folgt den Wänden; seine Berührung tötet. Ein Fels, der darauf fällt, lässt es explodieren."},
      {"Świetlik", "Krąży wzdłuż ścian; jego dotyk zabija. Zrzucony na niego kamień wywołuje wybuch."}}},
    {{{"Butterfly", "Follows the walls the other way round; hit by a boulder it explodes into nine diamonds."},
      {"Schmetterling", "Folgt den Wänden andersherum; von einem Fels getroffen, explodiert er zu neun Diamanten."},
      {"Motyl", "Krąży wzdłuż ścian w drugą stronę; trafiony kamieniem wybucha, dając dziewięć diamentów."}}},
    {{{"Amoeba", "Grows into dirt and space; shut in, it turns into diamonds, grown too big, into boulders."},
      {"Amoebe", "Wächst in Erde und leeren Raum; eingeschlossen wird sie zu Diamanten, zu groß geworden zu Felsen."},
      {"Lawa", "Rozrasta się w ziemię i pustkę; zamknięta zmienia się w diamenty, zbyt duża w kamienie."}}},
    {{{"Slime", "Boulders and diamonds seep slowly through it."},
      {"Schleim", "Felsen und Diamanten sickern langsam hindurch."},
      {"Szlam", "Kamienie i diamenty powoli przez niego przesiąkają."}}},
    {{{"Magic wall", "Looks like brick wall; woken by a falling boulder, it turns boulders falling through it into "
                     "diamonds and diamonds into boulders, for a while."},
      {"Zaubermauer", "Sieht aus wie Mauer; von einem fallenden Fels geweckt, verwandelt sie eine Weile lang "
                      "durchfallende Felsen in Diamanten und Diamanten in Felsen."},
      {"Magiczny mur", "Wygląda jak mur; obudzony spadającym kamieniem przez pewien czas zamienia przelatujące "
                       "kamienie w diamenty, a diamenty w kamienie."}}},
    {{{"Growing wall", "Looks like brick wall and grows sideways (or up and down) into every empty cell beside it."},
      {"Wachsmauer", "Sieht aus wie Mauer und wächst zur Seite (oder nach oben und unten) in jedes freie Feld daneben."},
      {"Rosnący mur", "Wygląda jak mur i rośnie w bok (lub w górę i w dół) w każde puste pole obok."}}},
}};

// Ten rows, one per key group, read by index from 0 to kKeyLineCount - 1. In these ShownLines,
// name holds the keys and line says what they do; for Esc, Q, N, D, F1 and rewind, the line also
// gives the price. The key names are fixed text in each language.
constexpr std::array<Lines, kKeyLineCount> kKeys = {{
    {{{"Arrows, H J K L, keypad 8 2 4 6",
       "Move and dig. On the title: choose the cave (left, right) and the level (up, down)."},
      {"Pfeiltasten, H J K L, Ziffernblock 8 2 4 6",
       "Bewegen und graben. Im Titelbild: Cave (links, rechts) und Level (hoch, runter) wählen."},
      {"Strzałki, H J K L, klawiatura numeryczna 8 2 4 6",
       "Ruch i kopanie. Na ekranie tytułowym: wybór jaskini (lewo, prawo) i poziomu (góra, dół)."}}},
    {{{"Space, Z, Ctrl",
       "Start a game on the title. Held with an arrow: take, dig or push without moving. After a death: try again."},
      {"Leertaste, Z, Strg",
       "Im Titelbild ein Spiel starten. Mit einer Pfeiltaste: nehmen, graben oder schieben, ohne sich zu bewegen. "
       "Nach dem Tod: noch einmal."},
      {"Spacja, Z, Ctrl",
       "Start gry na ekranie tytułowym. Ze strzałką: zabierz, kop lub pchnij bez ruchu. Po śmierci: spróbuj "
       "ponownie."}}},
    {{{"Esc", "Restart the cave. Costs a life."},
      {"Esc", "Cave neu starten. Kostet ein Leben."},
      {"Esc", "Restart jaskini. Kosztuje życie."}}},
    {{{"Q", "Stop and go back to the title. Costs a life; with the last one the game ends."},
      {"Q", "Anhalten und zurück zum Titelbild. Kostet ein Leben; mit dem letzten ist das Spiel aus."},
      {"Q", "Stop i powrót do ekranu tytułowego. Kosztuje życie; przy ostatnim gra się kończy."}}},
    {{{"N", "Go on at the next cave. Resets the score to 0."},
      {"N", "Weiter mit der nächsten Cave. Setzt die Punkte auf 0 zurück."},
      {"N", "Przejście do następnej jaskini. Zeruje punkty."}}},
    {{{"D", "Play this cave's demo. Leaves the game you are playing."},
      {"D", "Die Demo dieser Cave abspielen. Verlässt das laufende Spiel."},
      {"D", "Odtworzenie dema tej jaskini. Przerywa bieżącą grę."}}},
    {{{"F1", "A hint: the next moves as arrows. No hi-score for this game."},
      {"F1", "Ein Tipp: die nächsten Züge als Pfeile. Kein Hi-Score für dieses Spiel."},
      {"F1", "Podpowiedź: następne ruchy jako strzałki. Bez rekordu w tej grze."}}},
    {{{"Backspace (hold), F5, F9", "Rewind; quick save and quick load. Rewind and load: no hi-score for this game."},
      {"Rücktaste (halten), F5, F9",
       "Zurückspulen; schnell speichern und laden. Zurückspulen und Laden: kein Hi-Score für dieses Spiel."},
      {"Backspace (przytrzymaj), F5, F9",
       "Cofanie; szybki zapis i odczyt. Cofanie i odczyt: bez rekordu w tej grze."}}},
    {{{"P", "Pause, and go on."},
      {"P", "Pause, und weiter."},
      {"P", "Pauza i wznowienie."}}},
    {{{"H, F2, S, M, Alt+Enter", "Help, this page (on the title), speed, sound on or off, full screen."},
      {"H, F2, S, M, Alt+Enter", "Hilfe, diese Seite (im Titelbild), Geschwindigkeit, Ton an oder aus, Vollbild."},
      {"H, F2, S, M, Alt+Enter", "Pomoc, ta strona (na ekranie tytułowym), szybkość, dźwięk wł./wył., pełny ekran."}}},
}};

}  // namespace

std::string_view HowToPlayTextOf(HowToPlayText text, int language) {
  // The enum value is used as the row number with no range check, so the argument must be one of
  // the declared HowToPlayText values.
  return kTexts[std::size_t(text)][std::size_t(KnownLanguage(language))];
}

// The same lookup as HowToPlayTextOf, applied to the element table. The ShownLine is returned by
// value, but its two views still point into the static table, and the argument must be a declared
// ShownElement.
ShownLine ElementLineOf(ShownElement element, int language) {
  return kElements[std::size_t(element)][std::size_t(KnownLanguage(language))];
}

ShownLine KeyLineOf(int index, int language) {
  // The index is a plain int, so it is range-checked. For example, -1 or 10 gives an empty
  // ShownLine with both views empty, instead of a read outside kKeys.
  if (index < 0 || index >= kKeyLineCount) return {};
  return kKeys[std::size_t(index)][std::size_t(KnownLanguage(language))];
}

}  // namespace quarrion
