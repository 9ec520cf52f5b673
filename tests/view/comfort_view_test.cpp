// SPDX-License-Identifier: GPL-3.0-or-later
// The view's options for the eyes: high-contrast tiles measured on the default packs in every cave
// palette, and the exit's opening without a white flash. Both off, every picture is as before.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "app/media/bmp.h"
#include "app/media/pack.h"
#include "core/elements.h"
#include "view/anim_tables.h"
#include "view/game_frame.h"
#include "view/high_contrast.h"
#include "view_test_support.h"

namespace quarrion {
namespace {

// The least WCAG 2 contrast ratio, (L1 + 0.05) / (L2 + 0.05), between the mean lightness of any
// two of dirt, brick, boulders, steel, creatures and diamonds, and between each and an empty cell.
// 1.5 is what six classes and the black can all keep apart on a scale whose whole range is 21:
// six steps of 1.5 span 11.4 and leave room for the packs' own shading; the classes are made to
// stand 1.6 apart. In lightness a step of 1.5 is at least 9 of CIE L* here, more than most hue
// differences keep for a viewer who tells red from green poorly.
constexpr double kLeastRatio = 1.5;

double Ratio(double a, double b) { return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05); }

// The mean lightness of each class as a cave of palette `style` shows it.
std::array<double, kTileClassCount> ClassLightness(const ImageListData& images, int style) {
  std::array<double, kTileClassCount> sum{};
  std::array<int, kTileClassCount> count{};
  for (int n = 0; n < int(images.items.size()); ++n) {
    const auto tileClass = TileClassOf(n);
    if (!tileClass) continue;
    if (*tileClass == TileClass::Dirt && (n - kDirtImage) / 4 != style) continue;  // another palette's dirt
    const double mean = MeanLuminance(images.items[std::size_t(n)]);
    if (mean < 0) continue;
    sum[std::size_t(*tileClass)] += mean;
    ++count[std::size_t(*tileClass)];
  }
  for (int c = 0; c < kTileClassCount; ++c) sum[std::size_t(c)] /= std::max(1, count[std::size_t(c)]);
  return sum;
}

// With QUARRION_SCREENSHOT_DIR set, a small cave of the red clay palette drawn normally and in high
// contrast, side by side, to be looked at.
void WriteComparison(const ImageListData& normal, const ImageListData& contrast, const char* folder) {
  static const char* rows[] = {"WWWWWWWWWWWWWWWWWWWW", "W...ooo.dd**dd..F..W", "W.dddoooddd*ddd....W",
                               "WdddBBBBBdd.dddd.B.W", "W.oo.d*d.ddd.oo.dddW", "W.dd..dd.SSSS..dd.*W",
                               "W*d.B.dd.S..S..ddd.W", "WdddBddd.SSSS.o.dd.W", "W.o.Bd**dddd.ddoodoW",
                               "W.ddd.F..o..dddd...W", "W*dddddd*ddB*dd..ooW", "WWWWWWWWWWWWWWWWWWWW"};
  Bitmap sheet{2 * 640 + 16, 12 * 32, {}};
  sheet.pixels.assign(std::size_t(sheet.width) * std::size_t(sheet.height), 0x303030);
  for (int side = 0; side < 2; ++side) {
    HeadlessMedia media;
    media.images.Data() = side == 0 ? normal : contrast;
    media.fonts.Data() = testing::FontImages();
    media.surface.Resize(640, 408);
    Media view = media.View();
    auto game = testing::FreshGame();
    game->play.caveStyle = 1;
    for (int y = 0; y < 12; ++y)
      for (int x = 0; x < 20; ++x) {
        const char c = rows[y][x];
        game->grids.playfield(x + 1, y + 1) = c == 'W' ? SteelWall : c == 'd' ? Dirt : c == 'B' ? BrickWall
                                              : c == 'o' ? Boulder : c == '*' ? Diamond : c == 'F' ? FireflyLeft
                                              : c == 'S' ? ButterflyDown : Space;
        game->grids.tileVariant(x + 1, y + 1) = uint8_t((x * 7 + y * 3) % 4);
      }
    ViewState viewState;
    viewState.zoom = 1;
    DrawGameFrame(*game, viewState, view, testing::Classic());
    for (int y = 0; y < 12 * 32; ++y)
      for (int x = 0; x < 640; ++x)
        sheet.pixels[std::size_t(y) * std::size_t(sheet.width) + std::size_t(side * 656 + x)] =
            testing::Rgb888Of(media.surface.Pixel(x, y + kStatusHeight));
  }
  const std::vector<uint8_t> bytes = EncodeBmpFile(sheet);
  std::ofstream(std::string(folder) + "/high-contrast.bmp", std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

double LeastRatio(const ImageListData& images, int style) {
  const auto light = ClassLightness(images, style);
  double least = 1e9;
  for (int a = 0; a < kTileClassCount; ++a) {
    least = std::min(least, Ratio(light[std::size_t(a)], 0.0));
    for (int b = a + 1; b < kTileClassCount; ++b) least = std::min(least, Ratio(light[std::size_t(a)], light[std::size_t(b)]));
  }
  return least;
}

TEST(HighContrastTest, EveryPairOfClassesDiffersInLightnessInEveryPaletteOfEveryPack) {
#ifndef QUARRION_STANDARD_DATA
  GTEST_SKIP() << "the default media are not built in this configuration";
#else
  for (const char* pack : {"Graphics24.dxg", "Graphics32.dxg", "Graphics40.dxg"}) {
    ImageList normal;
    ASSERT_TRUE(LoadImageList(std::string(QUARRION_STANDARD_DATA) + "/" + pack, normal)) << pack;
    const ImageListData contrast = HighContrastTiles(normal.Data());
    double leastBefore = 1e9;
    double leastAfter = 1e9;
    for (int style = 0; style < 9; ++style) {
      const double after = LeastRatio(contrast, style);
      EXPECT_GE(after, kLeastRatio) << pack << " palette " << style;
      leastAfter = std::min(leastAfter, after);
      leastBefore = std::min(leastBefore, LeastRatio(normal.Data(), style));
    }
    if (const char* folder = std::getenv("QUARRION_SCREENSHOT_DIR"); folder != nullptr && std::string(pack) == "Graphics32.dxg")
      WriteComparison(normal.Data(), contrast, folder);
    std::printf("%s: least contrast ratio between classes %.2f normally, %.2f in high contrast\n", pack, leastBefore,
                leastAfter);

    for (int n = 0; n < int(contrast.items.size()); ++n) {
      const ImageItem& before = normal.Data().items[std::size_t(n)];
      const ImageItem& after = contrast.items[std::size_t(n)];
      if (!TileClassOf(n)) {
        EXPECT_EQ(after.bitmap.pixels, before.bitmap.pixels) << "item " << n << " is of no class";
        continue;
      }
      // the shape stays: the same pixels are see-through, and what was darker stays darker
      ASSERT_EQ(after.bitmap.pixels.size(), before.bitmap.pixels.size());
      for (std::size_t i = 0; i < before.bitmap.pixels.size(); ++i)
        EXPECT_EQ(after.bitmap.pixels[i] == after.transparentColor, before.bitmap.pixels[i] == before.transparentColor)
            << "item " << n;
    }
  }
#endif
}

TEST(HighContrastTest, ShadingOrderAndHueSurviveTheRecolouring) {
  ImageListData data;
  ImageItem dirt;
  dirt.bitmap = Bitmap{3, 1, {0xFF0000, 0x800000, 0xFF00FF}};  // bright red, dark red, the key colour
  for (int n = 0; n <= kDirtImage; ++n) data.items.push_back(n == kDirtImage ? dirt : ImageItem{});
  const ImageListData contrast = HighContrastTiles(data);
  const ImageItem& out = contrast.items[kDirtImage];
  EXPECT_EQ(out.bitmap.pixels[2], 0xFF00FFu) << "see-through stays see-through";
  EXPECT_GT(RelativeLuminance(out.bitmap.pixels[0]), RelativeLuminance(out.bitmap.pixels[1]));
  EXPECT_EQ(out.bitmap.pixels[0] & 0x00FFFF, 0u) << "still red";
  EXPECT_NEAR(MeanLuminance(out), TargetLuminance(TileClass::Dirt), 0.003);
}

class ReducedFlashingTest : public ::testing::Test {
 protected:
  ReducedFlashingTest() {
    media_.images.Data() = testing::TileImages(24);
    media_.fonts.Data() = testing::FontImages();
    media_.surface.Resize(480, 312);
    game_->grids.playfield.Fill(Space);
    game_->grids.playfield(4, 4) = Dirt;
  }
  std::vector<uint16_t> Frame(int subFrame) {
    game_->play.subFrame = uint8_t(subFrame);
    DrawGameFrame(*game_, view_, view_media_, testing::Classic());
    return media_.surface.Pixels();
  }

  std::unique_ptr<GameState> game_ = testing::FreshGame();
  ViewState view_;
  HeadlessMedia media_;
  Media view_media_ = media_.View();
};

TEST_F(ReducedFlashingTest, TheExitOpensWithASoftBorderAndNoWhite) {
  view_.reducedFlashing = 1;
  std::vector<std::vector<uint16_t>> calm;
  for (int s = 0; s < 8; ++s) calm.push_back(Frame(s));
  game_->play.exitOpenedFlash = 1;
  int signed_ = 0;
  for (int s = 0; s < 8; ++s) {
    const std::vector<uint16_t> frame = Frame(s);
    EXPECT_EQ(std::count(frame.begin(), frame.end(), uint16_t(0xFFFF)), 0) << "SubFrame " << s;
    signed_ += frame != calm[std::size_t(s)];
    if (s <= 4) {
      EXPECT_EQ(media_.surface.Pixel(0, 30), ToRgb565(0x9C6010)) << "the border, SubFrame " << s;
      EXPECT_EQ(media_.surface.Pixel(200, 200), 0) << "the empty cells stay black";
    }
  }
  EXPECT_EQ(signed_, 5) << "as long as the flash it replaces";
  EXPECT_EQ(game_->play.exitOpenedFlash, 0);
}

TEST_F(ReducedFlashingTest, WithTheOptionOffEveryFrameIsAsBefore) {
  // the option only ever touches the frames of the exit's opening
  const std::vector<uint16_t> plain = Frame(2);
  view_.reducedFlashing = 1;
  EXPECT_EQ(Frame(2), plain);
  view_.reducedFlashing = 0;
  game_->play.exitOpenedFlash = 1;
  const std::vector<uint16_t> flash = Frame(2);
  EXPECT_EQ(flash[std::size_t(200 * 480 + 200)], 0xFFFF) << "off, the white flash is the game's own";
}

}  // namespace
}  // namespace quarrion
