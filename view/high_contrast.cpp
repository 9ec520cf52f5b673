// SPDX-License-Identifier: GPL-3.0-or-later
#include "view/high_contrast.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "view/anim_tables.h"

namespace quarrion {
namespace {

// Each pixel's lightness relative to its picture's mean is raised to this power: the shading stays,
// but a picture's brightest and darkest parts move toward its class's lightness.
constexpr double kShadingKept = 0.5;

double ToLinear(uint32_t channel) {
  const double c = channel / 255.0;
  return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

uint32_t ToChannel(double linear) {
  linear = std::clamp(linear, 0.0, 1.0);
  const double c = linear <= 0.0031308 ? linear * 12.92 : 1.055 * std::pow(linear, 1 / 2.4) - 0.055;
  return uint32_t(std::lround(c * 255));
}

constexpr std::array<double, 3> kWeights = {0.2126, 0.7152, 0.0722};

bool Opaque(const ImageItem& item, uint32_t pixel) { return !item.transparent || pixel != item.transparentColor; }

// The colour of the pixel's hue at luminance y: scaled, and where a channel would pass full
// light, mixed with the grey of the same luminance until none does.
uint32_t WithLuminance(uint32_t rgb, double y) {
  const std::array<double, 3> c = {ToLinear(rgb >> 16 & 0xFF), ToLinear(rgb >> 8 & 0xFF), ToLinear(rgb & 0xFF)};
  const double own = kWeights[0] * c[0] + kWeights[1] * c[1] + kWeights[2] * c[2];
  std::array<double, 3> scaled{y, y, y};
  if (own > 1e-6)
    for (int i = 0; i < 3; ++i) scaled[std::size_t(i)] = c[std::size_t(i)] * y / own;
  double grey = 0;  // share of the grey in the mix
  for (const double channel : scaled)
    if (channel > 1) grey = std::max(grey, (channel - 1) / (channel - y));
  uint32_t out = 0;
  for (const double channel : scaled) out = out << 8 | ToChannel((1 - grey) * channel + grey * y);
  return out;
}

void Recolour(ImageItem& item, double target) {
  const double mean = MeanLuminance(item);
  if (mean < 0) return;
  std::vector<double> relative;  // each opaque pixel's lightness against the mean, shading compressed
  for (const uint32_t pixel : item.bitmap.pixels)
    if (Opaque(item, pixel)) relative.push_back(mean > 1e-6 ? std::pow(RelativeLuminance(pixel) / mean, kShadingKept) : 1.0);
  // the scale that gives the target mean once full light caps the brightest pixels
  double low = 0;
  double high = 64 * target + 1;
  for (int step = 0; step < 50; ++step) {
    const double scale = (low + high) / 2;
    double sum = 0;
    for (const double r : relative) sum += std::min(1.0, scale * r);
    (sum / double(relative.size()) < target ? low : high) = scale;
  }
  std::size_t n = 0;
  for (uint32_t& pixel : item.bitmap.pixels) {
    if (!Opaque(item, pixel)) continue;
    uint32_t recoloured = WithLuminance(pixel, std::min(1.0, low * relative[n++]));
    // never become the key colour, which would cut a hole in the picture
    if (item.transparent && recoloured == item.transparentColor) recoloured ^= 0x000100;
    pixel = recoloured;
  }
}

}  // namespace

std::optional<TileClass> TileClassOf(int item) {
  if (item >= kDirtImage && item < kBoulderImage) return TileClass::Dirt;
  if (item >= kBoulderImage && item < kBoulderImage + 4) return TileClass::Boulder;
  if (item == kBrickImage || item == kExpiredMagicWallImage || (item >= 3 && item <= 5)) return TileClass::Brick;
  if (item == kSteelImage) return TileClass::Steel;
  if (item >= 52 && item <= 58) return TileClass::Creature;  // fireflies, butterflies
  if (item >= kDiamondImage && item < kDiamondImage + 8) return TileClass::Diamond;
  return std::nullopt;
}

double TargetLuminance(TileClass tileClass) {
  constexpr double kBlackPlus = 0.05;  // WCAG's flare term: an empty cell's black
  constexpr double kStep = 1.6;
  return kBlackPlus * std::pow(kStep, int(tileClass) + 1) - kBlackPlus;
}

double RelativeLuminance(uint32_t rgb) {
  return kWeights[0] * ToLinear(rgb >> 16 & 0xFF) + kWeights[1] * ToLinear(rgb >> 8 & 0xFF) +
         kWeights[2] * ToLinear(rgb & 0xFF);
}

double MeanLuminance(const ImageItem& item) {
  double sum = 0;
  std::size_t count = 0;
  for (const uint32_t pixel : item.bitmap.pixels) {
    if (!Opaque(item, pixel)) continue;
    sum += RelativeLuminance(pixel);
    ++count;
  }
  return count == 0 ? -1 : sum / double(count);
}

ImageListData HighContrastTiles(const ImageListData& normal) {
  ImageListData data = normal;
  for (int n = 0; n < int(data.items.size()); ++n)
    if (const auto tileClass = TileClassOf(n)) Recolour(data.items[std::size_t(n)], TargetLuminance(*tileClass));
  return data;
}

}  // namespace quarrion
