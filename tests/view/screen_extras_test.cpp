// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/screen_extras.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/media/pack.h"
#include "app/texts/screen_texts.h"
#include "core/game_phases.h"
#include "view/font_text.h"
#include "view/game_frame.h"
#include "view/status_strip.h"
#include "view/title_screen.h"
#include "view_test_support.h"

namespace quarrion {
namespace {

using testing::EveryAddition;
using testing::FontImages;
using testing::RecordingSurface;
using testing::TextRuns;
using testing::TileImages;

// A game state for each screen an addition may be drawn on.
struct Scene {
  // Used only in failure messages.
  const char* name;
  // Applied to a fresh game before drawing, so scenes never share state.
  std::function<void(GameState&)> set;
  // True picks DrawTitleScreen, false DrawGameFrame.
  bool title = false;
};

// Puts the game into play with the given phase and birth and life flags, plus fixed figures (3
// lives, 3 of 12 diamonds, inbox delay 5) so the strip has numbers to draw.
void InPlay(GameState& g, uint8_t phase, uint8_t born, uint8_t alive) {
  g.play.inGame = InGamePlay;
  g.play.phase = phase;
  g.play.playerBorn = born;
  g.play.playerAlive = alive;
  g.play.lives = 3;
  g.params.diamondsNeeded = 12;
  g.play.diamondsCollected = 3;
  g.params.inboxDelay = 5;
}

// The intro and the preview are both title states, the preview being the title with the intro off;
// the killed scene also sets lifeLost so that a note can be picked.
const Scene kScenes[] = {
    {"intro", [](GameState& g) { g.play.titleIntro = 1; }, true},
    {"preview", [](GameState&) {}, true},
    {"cover", [](GameState& g) { InPlay(g, PhaseCover, 0, 1); }},
    {"before birth", [](GameState& g) { InPlay(g, PhasePlay, 0, 1); }},
    {"play", [](GameState& g) { InPlay(g, PhasePlay, 1, 1); }},
    {"killed", [](GameState& g) { InPlay(g, PhasePlay, 1, 0); g.play.lifeLost = LifeLostKilled; }},
    {"out of time", [](GameState& g) { InPlay(g, PhaseOutOfTime, 1, 0); }},
    {"pause", [](GameState& g) { InPlay(g, PhasePause, 1, 1); }},
    {"game over", [](GameState& g) { InPlay(g, PhaseGameOver, 0, 0); }},
};

class ClassicFrameTest : public ::testing::Test {
 protected:
  // Tile and font images are filled once, and every Frame draws onto the same surface.
  ClassicFrameTest() {
    images_.Data() = TileImages(24);
    fonts_.Data() = FontImages();
  }
  // The frame of a scene drawn from a fresh copy of the state, as the surface's pixels.
  std::vector<uint16_t> Frame(const Scene& scene, const ScreenExtras* extras) {
    // A fresh game for each call keeps one draw's changes, such as animation counters, out of the
    // next frame being compared.
    auto game = testing::FreshGame();
    game->caveSet.caveSetLoaded = 1;
    game->caveSet.caveSetName = "MINES";
    scene.set(*game);
    ViewState view;
    // Clearing to 0 first makes a pixel comparison see only this frame's drawing.
    surface_.Fill(0);
    if (scene.title)
      DrawTitleScreen(*game, view, media_, extras);
    else
      DrawGameFrame(*game, view, media_, extras);
    return surface_.Pixels();
  }

  SoftwareSurface surface_{480, 312};
  ImageList images_, fonts_, scratch_;
  RecordingSoundList waves_;
  ScriptedInput input_;
  ManualFrameTimer timer_;
  RecordingMidiPlayer midi_;
  Media media_{surface_, images_, fonts_, scratch_, waves_, input_, timer_, midi_};
};

// For each scene, three extras settings must give pixel-identical frames: testing::Classic(), the
// set from EveryAddition(false) with its strip flag and three texts cleared, and nullptr. The set
// from EveryAddition(false) left untouched must differ on every scene.
TEST_F(ClassicFrameTest, ClassicScreensDrawExactlyTheFramesOfEveryAdditionSwitchedOffByItsOwnFlag) {
  ScreenExtras eachOff = EveryAddition(false);
  eachOff.labelledStrip = false;
  eachOff.prompt.clear();
  eachOff.cardTitle.clear();
  eachOff.stripNote.clear();
  const ScreenExtras everyOn = EveryAddition(false);
  for (const Scene& scene : kScenes) {
    const std::vector<uint16_t> classic = Frame(scene, testing::Classic());
    EXPECT_EQ(classic, Frame(scene, &eachOff)) << scene.name;
    EXPECT_EQ(classic, Frame(scene, nullptr)) << scene.name << ": the drawing without extras";
    EXPECT_NE(classic, Frame(scene, &everyOn)) << scene.name << ": an addition shows here when classic is off";
  }
}

// Glyph draws of the fonts at one height, as text.
std::string TextAt(const RecordingSurface& surface, const ImageList& fonts, int y) {
  // Collects unstretched draws from the font list at exactly row y with items below 70, mapped
  // back by CharOfGlyph; stretched draws such as half-size captions and higher items such as
  // panels and icons are skipped.
  std::string text;
  for (const auto& call : surface.calls)
    if (call.list == &fonts && call.y == y && call.item < 70 && !call.stretched) text += testing::CharOfGlyph(call.item);
  return text;
}

class ExtrasDrawTest : public ::testing::Test {
 protected:
  // Only the fonts are filled; the images stay empty because these tests read draw calls, not
  // pixels.
  ExtrasDrawTest() { fonts_.Data() = FontImages(); }
  RecordingSurface surface_{480, 312};
  ImageList images_, fonts_, scratch_;
  RecordingSoundList waves_;
  ScriptedInput input_;
  ManualFrameTimer timer_;
  RecordingMidiPlayer midi_;
  Media media_{surface_, images_, fonts_, scratch_, waves_, input_, timer_, midi_};
  ViewState view_;
  std::unique_ptr<GameState> game_ = testing::FreshGame();
};

// Small letters come out as capitals and the glyph-less letter as a blank. On the preview the
// prompt sits at row kStatusHeight, just under the strip; in the intro it sits at 312 -
// kStatusHeight, at the foot of the 312-pixel surface.
TEST_F(ExtrasDrawTest, ThePromptSitsUnderTheStripOnThePreviewAndAtTheFootOfTheIntro) {
  ScreenExtras extras = EveryAddition(false);
  extras.prompt = "Space - plaÿ";  // small letters and a letter without a glyph
  game_->caveSet.caveSetLoaded = 1;
  DrawTitlePrompt(*game_, view_, extras, media_);
  EXPECT_EQ(TextAt(surface_, fonts_, kStatusHeight), "SPACE - PLA ");
  surface_.calls.clear();
  game_->play.titleIntro = 1;
  DrawTitlePrompt(*game_, view_, extras, media_);
  EXPECT_EQ(TextAt(surface_, fonts_, 312 - kStatusHeight), "SPACE - PLA ");
}

// The card shows in the cover, uncover and play phases only while the player is unborn and no
// editor test runs.
TEST_F(ExtrasDrawTest, TheCardShowsWhileTheCaveOpensAndItsLineIsWrappedInsideTheSurface) {
  PlayState p;
  p.inGame = InGamePlay;
  p.playerAlive = 1;
  for (const uint8_t phase : {PhaseCover, PhaseUncover, PhasePlay}) {
    p.phase = phase;
    EXPECT_TRUE(CaveCardShows(p)) << int(phase);
  }
  p.playerBorn = 1;
  EXPECT_FALSE(CaveCardShows(p)) << "the player is born: the card goes";
  p.playerBorn = 0;
  p.editorActive = 1;
  EXPECT_FALSE(CaveCardShows(p)) << "the editor's test knows its cave";

  const ScreenExtras extras = EveryAddition(false);
  DrawCaveCard(view_, extras, media_);
  std::vector<int> lineYs;
  // Every unstretched glyph must lie in 0..480. A row is added only when y changes from the
  // previous glyph, so lineYs holds the rows in drawing order.
  for (const auto& call : surface_.calls) {
    if (call.list != &fonts_ || call.stretched) continue;
    EXPECT_GE(call.x, 0);
    EXPECT_LE(call.x + testing::GlyphWidthOf(call.item), 480) << "every glyph inside the surface";
    if (lineYs.empty() || lineYs.back() != call.y) lineYs.push_back(call.y);
  }
  EXPECT_GE(lineYs.size(), 3u) << "the title, then the line over at least two lines";
  EXPECT_EQ(TextAt(surface_, fonts_, lineYs[0]), "A/1  FIRST DIG");
}

// The note must be the last text run, drawn over the strip, and its expected text shows the
// try-again line for the remaining lives.
TEST_F(ExtrasDrawTest, TheNoteCoversTheStripAndTheLabelledStripShowsCaptionsAndLives) {
  InPlay(*game_, PhasePlay, 1, 1);
  game_->play.lives = 4;
  game_->play.score = 1234;
  ScreenExtras extras = EveryAddition(false);
  DrawStatusStrip(*game_, view_, media_, &extras);
  const auto runs = TextRuns(surface_, fonts_);
  ASSERT_FALSE(runs.empty());
  EXPECT_EQ(runs.back().text, "KILLED. FIRE - TRY AGAIN. 2 LIVES LEFT") << "the note is drawn last, over all (comma and full stop share a glyph)";

  extras.stripNote.clear();
  surface_.calls.clear();
  // With the note cleared, the labelled strip returns an end position greater than 0. Digits are
  // unstretched items 40..69, so needed still is 12 - 3 = 9, drawn as "09". Captions are counted
  // one per stretched draw, 26 for the six words.
  const int end = DrawLabelledStrip(*game_, view_, extras, media_);
  EXPECT_GT(end, 0);
  std::string numbers;
  int captions = 0;
  for (const auto& call : surface_.calls) {
    if (call.stretched) ++captions;
    if (!call.stretched && call.item >= 40 && call.item < 70) numbers += testing::CharOfGlyph(call.item);
  }
  EXPECT_EQ(numbers, "09" "00" "03" "000" "4" "001234") << "needed still, value, have, time, lives, score";
  EXPECT_EQ(captions, 4 + 4 + 4 + 4 + 5 + 5) << "NEED EACH HAVE TIME LIVES SCORE, at half size";

  game_->play.phase = PhasePause;
  // A return of 0 in the pause means the labelled strip was not drawn.
  EXPECT_EQ(DrawLabelledStrip(*game_, view_, extras, media_), 0) << "the pause keeps its classic strip";
}

// ü becomes UE, ö OE, ß SS, and the Polish letters their plain base letters, all in capitals;
// characters with no glyph pass through unchanged.
TEST(FoldForGlyphsTest, AccentedLettersOfTheThreeLanguagesFoldToTheGlyphsOwn) {
  EXPECT_EQ(FoldForGlyphs("Zurück, Größe; żółć ŁĄKA"), "ZURUECK, GROESSE; ZOLC LAKA");
  EXPECT_EQ(FoldForGlyphs("a:b?"), "A:B?") << "what has no glyph stays, to draw blank";
}

// Every drawn text in every language, in the real glyph font: only letters it has, and as wide as
// the 480-pixel strip at most, so it fits the smallest zoom.
TEST(ScreenTextsFitTest, EveryDrawnTextFitsTheStripInTheDefaultFont) {
#ifndef QUARRION_STANDARD_DATA
  // Skipped when QUARRION_STANDARD_DATA is not defined, since the real font file lives there.
  GTEST_SKIP() << "the default media are not built in this configuration";
#else
  ImageList fonts;
  ASSERT_TRUE(LoadImageList(std::string(QUARRION_STANDARD_DATA) + "/Fonts.dxg", fonts));
  const ScreenText drawn[] = {ScreenText::PromptIntro, ScreenText::PromptPlay,   ScreenText::PromptChoose,
                              ScreenText::PromptHelp,  ScreenText::AskEsc,       ScreenText::AskQuit,
                              ScreenText::AskNextCave, ScreenText::AskDemo,      ScreenText::HintPrice,
                              ScreenText::PauseSign,   ScreenText::PauseLine};
  // Each of the three languages is checked with the fixed prompts, each cause joined to every
  // try-again line for 1 to 8 lives and to each go-on line, and both score texts with the
  // six-digit value 999999.
  for (int language = 0; language < 3; ++language) {
    std::vector<std::string> texts;
    for (const ScreenText text : drawn) texts.emplace_back(ScreenTextOf(text, language));
    for (const ScreenText cause : {ScreenText::Killed, ScreenText::OutOfTime}) {
      const std::string said(ScreenTextOf(cause, language));
      for (int left = 1; left <= 8; ++left) texts.push_back(said + ". " + TryAgainLine(left, language));
      for (const ScreenText goOn : {ScreenText::GoOnGameOver, ScreenText::GoOnNextCave, ScreenText::GoOnEditor})
        texts.push_back(said + ". " + std::string(ScreenTextOf(goOn, language)));
    }
    texts.push_back(ScreenTextWith(ScreenText::GameOverScore, language, "999999", "999999"));
    texts.push_back(ScreenTextWith(ScreenText::LastGame, language, "999999", "999999"));
    for (const std::string& text : texts) {
      const std::string folded = FoldForGlyphs(text);
      EXPECT_LE(FontTextWidth(fonts, folded), 480) << language << ": " << folded;
      // A non-space character passes only when GlyphItem gives a non-zero item for it.
      for (const char c : folded) EXPECT_TRUE(c == ' ' || GlyphItem(char32_t(c), 0) != 0) << folded << " has " << c;
    }
    // the labelled strip with its widest numbers
    auto game = testing::FreshGame();
    // The widest numbers are score 999999 and caveTime 255 with all seven captions of the
    // language, and the strip's returned end must not pass 480.
    InPlay(*game, PhasePlay, 1, 1);
    game->play.score = 999999;
    game->params.caveTime = 255;
    ScreenExtras extras;
    extras.labelledStrip = true;
    extras.captions = {std::string(ScreenTextOf(ScreenText::CaptionNeed, language)),
                       std::string(ScreenTextOf(ScreenText::CaptionEach, language)),
                       std::string(ScreenTextOf(ScreenText::CaptionBonus, language)),
                       std::string(ScreenTextOf(ScreenText::CaptionHave, language)),
                       std::string(ScreenTextOf(ScreenText::CaptionTime, language)),
                       std::string(ScreenTextOf(ScreenText::CaptionLives, language)),
                       std::string(ScreenTextOf(ScreenText::CaptionScore, language))};
    RecordingSurface surface(480, 312);
    ImageList images, scratch;
    RecordingSoundList waves;
    ScriptedInput input;
    ManualFrameTimer timer;
    RecordingMidiPlayer midi;
    Media media{surface, images, fonts, scratch, waves, input, timer, midi};
    EXPECT_LE(DrawLabelledStrip(*game, ViewState{}, extras, media), 480) << "labelled strip in language " << language;
  }
#endif
}

}  // namespace
}  // namespace quarrion
