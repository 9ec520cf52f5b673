/*
 * Implements the headless media. SoftwareSurface keeps width*height 16-bit pixels row by row. Draw
 * blends an item's prepared colour and opacity arrays four pixels at a time; StretchDraw samples
 * the nearest source pixel and skips the transparent colour. PatternRect finds a pattern in the
 * item's grid. The scripted input and the MIDI player only simulate time and state for tests.
 */
#include "app/media/headless_media.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include "core/regular_file.h"

namespace quarrion {

bool PatternRect(const ImageItem& item, int pattern, Rect& source) {
  const int count = item.PatternCount();
  if (pattern < 0 || pattern >= count) return false;
  const int w = item.PatternWidth();
  const int h = item.PatternHeight();
  // Patterns run left to right, then down, with gaps between them: width 100, pattern 16 and gap 4
  // give 104 / 20 = 5 across. Pattern 7 is then column 2, row 1, at x = 40, y = h + skipHeight.
  const int across = (item.bitmap.width + item.skipWidth) / (w + item.skipWidth);
  source = Rect{(pattern % across) * (w + item.skipWidth), (pattern / across) * (h + item.skipHeight), w, h};
  return true;
}

void SoftwareSurface::Resize(int width, int height) {
  // Negative sizes become 0; every pixel is reset to 0.
  width_ = std::max(0, width);
  height_ = std::max(0, height);
  pixels_.assign(std::size_t(width_) * std::size_t(height_), 0);
}

void SoftwareSurface::Fill(uint16_t color) {
  // When both bytes of the colour are equal, a byte fill gives the same pixels, e.g. 0x0000 or
  // 0xFFFF.
  if ((color >> 8) == (color & 0xFF)) {
    std::memset(pixels_.data(), color & 0xFF, pixels_.size() * sizeof(uint16_t));  // black, mostly
    return;
  }
  std::fill(pixels_.begin(), pixels_.end(), color);
}

void SoftwareSurface::FillRect(const Rect& rect, uint16_t color) {
  // Clipped to the surface; a rect off the surface or with no size changes nothing, as the row
  // count and max(0, x1 - x0) are then zero.
  const int x0 = std::max(0, rect.x);
  const int y0 = std::max(0, rect.y);
  const int x1 = std::min(width_, rect.x + rect.width);
  const int y1 = std::min(height_, rect.y + rect.height);
  for (int y = y0; y < y1; ++y)
    std::fill_n(pixels_.begin() + std::ptrdiff_t(y) * width_ + x0, std::max(0, x1 - x0), color);
}

void SoftwareSurface::Draw(const ImageList& list, int item, int pattern, int x, int y) {
  const ImageItem* image = list.Item(item);
  Rect source;
  // A missing item or pattern draws nothing.
  if (image == nullptr || !PatternRect(*image, pattern, source)) return;
  // Clipped to the surface; x0 - x is the number of picture columns cut off on the left.
  const int x0 = std::max(0, x);
  const int y0 = std::max(0, y);
  const int x1 = std::min(width_, x + source.width);
  const int y1 = std::min(height_, y + source.height);
  const ImageList::Ready& ready = list.ReadyItem(item);
  for (int ty = y0; ty < y1; ++ty) {
    // The prepared arrays are indexed with the full bitmap width, like the bitmap itself.
    const std::size_t from = std::size_t(source.y + (ty - y)) * std::size_t(image->bitmap.width) +
                             std::size_t(source.x + (x0 - x));
    const uint16_t* color = ready.color.data() + from;
    const uint16_t* opaque = ready.opaque.data() + from;
    uint16_t* to = pixels_.data() + std::size_t(ty) * std::size_t(width_) + std::size_t(x0);
    // a masked blend without a branch, four pixels a word
    const int count = x1 - x0;
    int n = 0;
    for (; n + 4 <= count; n += 4) {
      uint64_t target, mask, picture;
      std::memcpy(&target, to + n, sizeof target);
      std::memcpy(&mask, opaque + n, sizeof mask);
      std::memcpy(&picture, color + n, sizeof picture);
      // Bits set in opaque come from color, the rest stay from target; this is a plain masked copy
      // only when color is zero wherever opaque is zero.
      target = (target & ~mask) | picture;
      std::memcpy(to + n, &target, sizeof target);
    }
    // The leftover pixels one by one: a width of 10 takes two four-pixel words, then 2 single
    // pixels.
    for (; n < count; ++n) to[n] = uint16_t((to[n] & ~opaque[n]) | color[n]);
  }
}

void SoftwareSurface::StretchDraw(const ImageList& list, int item, int pattern, const Rect& target) {
  const ImageItem* image = list.Item(item);
  Rect source;
  if (image == nullptr || !PatternRect(*image, pattern, source)) return;
  // An empty target draws nothing and keeps the divisions below from dividing by zero.
  if (target.width <= 0 || target.height <= 0) return;
  const int x0 = std::max(0, target.x);
  const int y0 = std::max(0, target.y);
  const int x1 = std::min(width_, target.x + target.width);
  const int y1 = std::min(height_, target.y + target.height);
  for (int ty = y0; ty < y1; ++ty) {
    // nearest source pixel: pixel art stays crisp when scaled
    const int sy = source.y + int(int64_t(ty - target.y) * source.height / target.height);
    uint16_t* row = pixels_.data() + std::size_t(ty) * std::size_t(width_);
    for (int tx = x0; tx < x1; ++tx) {
      const int sx = source.x + int(int64_t(tx - target.x) * source.width / target.width);
      const uint32_t rgb = image->bitmap.At(sx, sy);
      // Transparency is tested on the 32-bit colour, before conversion to 16 bits.
      if (image->transparent && rgb == image->transparentColor) continue;
      row[tx] = ToRgb565(rgb);
    }
  }
}

void ScriptedInput::Poll() {
  // Every poll is counted; with an empty script the last state stays current.
  ++polls_;
  if (script_.empty()) return;
  current_ = script_.front();
  script_.pop_front();
}

bool RecordingMidiPlayer::Open() {
  open_ = bool(ReadFilePrefix(fileName_, 4));  // a regular file that can be read, as the real player needs
  return open_;
}

void RecordingMidiPlayer::Play() {
  // An unopened player ignores Play; each accepted Play is counted, even when already playing.
  if (!open_) return;
  playing_ = true;
  ++plays_;
}

void RecordingMidiPlayer::Stop() {
  // Only a playing player stops and notifies, so a second Stop sends no notice.
  if (!playing_) return;
  playing_ = false;
  if (notify_) notify_();
}

void RecordingMidiPlayer::Advance(int64_t milliseconds) {
  if (!playing_) return;
  // Capped at the track's end: length 60000, position 59500, advance 1000 gives 60000, which stops
  // and notifies.
  position_ = std::min(trackLength_, position_ + milliseconds);
  if (position_ >= trackLength_) Stop();
}

}  // namespace quarrion
