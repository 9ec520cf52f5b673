// SPDX-License-Identifier: GPL-3.0-or-later
// What the screens show beyond the classic pictures, for a player who does not know the game yet:
// a prompt on the title, a card naming the cave as it opens, a line in the strip that covers it
// (how to go on after a death, a key's question, the hint's price), the labelled strip and the
// pause sign. The shell gives the texts in the player's language; the view decides from the game
// state when each shows. With classic on, nothing here is drawn and every picture is the classic one.
#pragma once
#include <string>
#include <vector>

#include "app/media/media.h"
#include "core/game_state.h"
#include "view/view_state.h"

namespace quarrion {

// The labelled strip's small captions.
struct StripCaptions {
  std::string need;   // diamonds still needed
  std::string each;   // a diamond's value
  std::string bonus;  // a diamond's value once the needed ones are in
  std::string have;   // diamonds collected
  std::string time;
  std::string lives;
  std::string score;
};

struct ScreenExtras {
  bool classic = false;        // the classic screens: nothing below is drawn
  bool labelledStrip = false;  // the strip in play with captions and the lives
  std::string prompt;          // the title's band; empty draws none
  std::string cardTitle;       // the cave card, while a cave opens: "A/1  FIRST DIG"
  std::string cardLine;        // what the cave asks, wrapped to the card
  std::string stripNote;       // a line that covers the strip; empty draws none
  std::string pauseSign;       // the sign drawn when the focus is lost
  std::string pauseLine;
  StripCaptions captions;
};

// True when an addition may be drawn at all.
inline bool ExtrasOn(const ScreenExtras* extras) { return extras != nullptr && !extras->classic; }

// The title's prompt band: under the strip on the preview, at the foot of the intro, where the
// title pictures leave the cave or the wall showing.
void DrawTitlePrompt(const GameState& game, const ViewState& view, const ScreenExtras& extras, Media& media);

// The card shows from the cave start (the cover) until the player is born, never in the editor's test.
bool CaveCardShows(const PlayState& play);
void DrawCaveCard(const ViewState& view, const ScreenExtras& extras, Media& media);

// The sign over whatever the surface holds; the caller flips.
void DrawPauseSign(const ViewState& view, const ScreenExtras& extras, Media& media);

// The strip's note over the whole strip, centred on the strip's fields (on the whole width when longer).
void DrawStripNote(const ViewState& view, const ScreenExtras& extras, Media& media);

// The labelled strip replaces the fields of play; false when the phase shows something else.
bool LabelledStripShows(const PlayState& play);
// Returns the pen position after the last field, 0 when nothing was drawn.
int DrawLabelledStrip(const GameState& game, const ViewState& view, const ScreenExtras& extras, Media& media);

// A text broken at blanks into lines no wider than width pixels (a longer word stands alone).
std::vector<std::string> WrapToWidth(const ImageList& fonts, const std::string& text, int width);

}  // namespace quarrion
