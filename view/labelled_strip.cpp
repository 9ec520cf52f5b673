// SPDX-License-Identifier: GPL-3.0-or-later
// The labelled strip: each number of play behind a small caption, the diamonds still needed
// counted down, the lives beside the time.
#include <algorithm>

#include "core/game_phases.h"
#include "view/anim_tables.h"
#include "view/font_text.h"
#include "view/screen_extras.h"
#include "view/status_strip.h"

namespace quarrion {
namespace {

constexpr int kCaptionY = 6;  // half-size captions sit on the middle of the digits
constexpr int kCaptionGap = 3;
constexpr int kFieldGap = 9;
constexpr int kIconY = 2;
constexpr int kIconWidth = 20;

struct Pen {
  Media& media;
  int x;

  void Field(const std::string& caption, const std::string& digits, int colour) {
    x = DrawSmallText(media.surface, media.fonts, x, kCaptionY, FoldForGlyphs(caption)) + kCaptionGap;
    x = DrawFontText(media.surface, media.fonts, x, 0, digits, colour) + kFieldGap;
  }
};

}  // namespace

bool LabelledStripShows(const PlayState& play) {
  if (!play.playerBorn || play.demoPlaying || play.demoRecording) return false;
  switch (play.phase) {
    case PhasePlay:
    case PhaseCover:
    case PhaseUncover:
    case PhaseTimeBonus:
    case PhaseNextCaveWait: return true;
    default: return false;  // pause, out of time and the ends keep their messages
  }
}

int DrawLabelledStrip(const GameState& game, const ViewState& view, const ScreenExtras& extras, Media& media) {
  if (extras.classic || !extras.labelledStrip || !LabelledStripShows(game.play)) return 0;
  const PlayState& p = game.play;
  const StripCaptions& c = extras.captions;
  media.surface.Draw(media.fonts, kPanelGlyph + view.zoom, 0, 0, 0);
  Pen pen{media, GeometryOf(view.zoom).statusX + 4};
  const int needed = game.params.diamondsNeeded;
  const bool reached = needed <= p.diamondsCollected;
  // the exit is open: a diamond shows in the place kept for it, so the fields never move
  if (reached) media.surface.Draw(media.fonts, kDiamondIconAnim[std::size_t(AnimIndex(p))], 0, pen.x, kIconY);
  pen.x += kIconWidth;
  pen.Field(c.need, PadNumber(std::max(0, needed - p.diamondsCollected), 2), 0);
  pen.Field(reached ? c.bonus : c.each, PadNumber(reached ? game.params.bonusValue : game.params.diamondValue, 2), 0);
  pen.Field(c.have, PadNumber(p.diamondsCollected, 2), 1);
  pen.Field(c.time, PadNumber(TimeFieldValue(game), 3), 2);
  pen.Field(c.lives, PadNumber(p.lives, 1), 1);
  pen.Field(c.score, PadNumber(p.score, 6), 0);
  return pen.x - kFieldGap;
}

}  // namespace quarrion
