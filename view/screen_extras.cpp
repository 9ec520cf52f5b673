// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/screen_extras.h"

#include <algorithm>

#include "core/game_phases.h"
#include "view/anim_tables.h"
#include "view/font_text.h"

namespace quarrion {
namespace {

constexpr int kLineHeight = kStatusHeight;  // a glyph item is as high as the strip
constexpr int kBoxPadding = 12;
constexpr int kBoxRim = 2;
constexpr int kScreenMargin = 8;
// Centring on this width from statusX lines text up with the strip's fields at every zoom.
constexpr int kStripFields = 480;  // the width of the strip's layout at every zoom
constexpr uint16_t kRimColour = ToRgb565(0x9CAAC4);  // the glyphs' own silver

// The strip's panel of the smallest zoom is even across its width, so it stretches to any box.
void DrawBox(Media& media, const Rect& box) {
  // The rim colour fills the whole box first; the stretched panel then covers all of it but a
  // kBoxRim border.
  media.surface.FillRect(box, kRimColour);
  media.surface.StretchDraw(media.fonts, kPanelGlyph, 0,
                            Rect{box.x + kBoxRim, box.y + kBoxRim, box.width - 2 * kBoxRim, box.height - 2 * kBoxRim});
}

// Centres width inside inside, starting at from; a width larger than the space is pinned to from
// instead of moving left, e.g. Centred(100, 480) is 190 and Centred(600, 480) is 0.
int Centred(int width, int inside, int from = 0) { return from + std::max(0, (inside - width) / 2); }

// Lines of folded text in a box centred over the cave.
void DrawCentredBox(const ViewState& view, Media& media, const std::vector<std::string>& lines) {
  const ZoomGeometry g = GeometryOf(view.zoom);
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, FontTextWidth(media.fonts, line));
  // The box is the widest line plus padding, but never wider than the screen less its margins.
  const int width = std::min(g.width - 2 * kScreenMargin, widest + 2 * kBoxPadding);
  // Example: two lines give 2 × 24 + 4 + 6 = 58 pixels; at zoom 0 the cave area is 288 high, so
  // the box top lands at 24 + 115 = 139.
  const int height = int(lines.size()) * kLineHeight + 2 * kBoxRim + kBoxPadding / 2;
  const int caveHeight = g.height - kStatusHeight;
  const Rect box{Centred(width, g.width), Centred(height, caveHeight, kStatusHeight), width, height};
  DrawBox(media, box);
  int y = box.y + kBoxRim + kBoxPadding / 4;
  for (const std::string& line : lines) {
    DrawFontText(media.surface, media.fonts, Centred(FontTextWidth(media.fonts, line), box.width, box.x), y, line, 0);
    y += kLineHeight;
  }
}

// A band like the strip at y, with the text centred on it.
void DrawBand(const ViewState& view, Media& media, int y, const std::string& text) {
  const ZoomGeometry g = GeometryOf(view.zoom);
  media.surface.Draw(media.fonts, kPanelGlyph + view.zoom, 0, 0, y);
  const std::string folded = FoldForGlyphs(text);
  const int width = FontTextWidth(media.fonts, folded);
  // Text that fits the 480-pixel fields is centred on them; longer text is centred on the full
  // surface width instead.
  const int x = width <= kStripFields ? Centred(width, kStripFields, g.statusX) : Centred(width, g.width);
  DrawFontText(media.surface, media.fonts, x, y, folded, 0);
}

}  // namespace

std::vector<std::string> WrapToWidth(const ImageList& fonts, const std::string& text, int width) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t at = 0;
  while (at < text.size()) {
    // Words are split at single blanks, with the text's end counting as the last blank; a run of
    // blanks yields empty words, which are skipped.
    const std::size_t blank = text.find(' ', at);
    const std::size_t end = blank == std::string::npos ? text.size() : blank;
    const std::string word = text.substr(at, end - at);
    at = end == text.size() ? end : end + 1;
    if (word.empty()) continue;
    const std::string longer = line.empty() ? word : line + " " + word;
    // A word moves to a new line only when the current line is non-empty, so a word wider than
    // width still gets a line of its own.
    if (!line.empty() && FontTextWidth(fonts, longer) > width) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  // Empty or all-blank text gives no lines.
  if (!line.empty()) lines.push_back(line);
  return lines;
}

void DrawTitlePrompt(const GameState& game, const ViewState& view, const ScreenExtras& extras, Media& media) {
  if (extras.classic || extras.prompt.empty()) return;
  const bool intro = !game.caveSet.caveSetLoaded || game.play.titleIntro;
  // the intro's picture fills the middle, the preview's overlay the foot
  const int y = intro ? GeometryOf(view.zoom).height - kStatusHeight : kStatusHeight;
  DrawBand(view, media, y, extras.prompt);
}

bool CaveCardShows(const PlayState& play) {
  if (play.editorActive || play.inGame != InGamePlay) return false;
  // The card covers the cover and uncover phases and, in play, the stretch before the player is
  // born while the player is alive.
  if (play.phase == PhaseCover || play.phase == PhaseUncover) return true;
  return play.phase == PhasePlay && !play.playerBorn && play.playerAlive;
}

void DrawCaveCard(const ViewState& view, const ScreenExtras& extras, Media& media) {
  if (extras.classic || extras.cardTitle.empty()) return;
  // At zoom 0 this is 480 - 40 = 440 pixels, the room the centred box leaves inside its margins
  // and padding, so wrapped lines fit a box the screen allows.
  const int inside = GeometryOf(view.zoom).width - 2 * (kScreenMargin + kBoxPadding);
  // The title stays one unwrapped line; only cardLine is wrapped.
  std::vector<std::string> lines = {FoldForGlyphs(extras.cardTitle)};
  for (std::string& line : WrapToWidth(media.fonts, FoldForGlyphs(extras.cardLine), inside))
    lines.push_back(std::move(line));
  DrawCentredBox(view, media, lines);
}

void DrawPauseSign(const ViewState& view, const ScreenExtras& extras, Media& media) {
  if (extras.classic || extras.pauseSign.empty()) return;
  std::vector<std::string> lines = {FoldForGlyphs(extras.pauseSign)};
  // An empty pauseLine gives a one-line sign.
  if (!extras.pauseLine.empty()) lines.push_back(FoldForGlyphs(extras.pauseLine));
  DrawCentredBox(view, media, lines);
}

void DrawStripNote(const ViewState& view, const ScreenExtras& extras, Media& media) {
  if (extras.classic || extras.stripNote.empty()) return;
  DrawBand(view, media, 0, extras.stripNote);
}

}  // namespace quarrion
