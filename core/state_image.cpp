/*
 * Packs the game's state into one fixed byte block and back, and encodes the change between two
 * blocks. TakeImage and PutImage walk the parts in the same order through a Writer and Reader that
 * only move a pointer, so the two orders must stay alike. A delta is a list of runs, each a skip
 * count, a length count and that many XORed bytes; since XOR undoes itself, one delta steps an
 * image either way.
 */
#include "core/state_image.h"

#include <cstring>
#include <type_traits>

namespace quarrion {
namespace {

// Bytes are copied whole, padding and all, so every part must be a plain block of bytes.
static_assert(std::is_trivially_copyable_v<PlayState> && std::is_trivially_copyable_v<CaveParams> &&
              std::is_trivially_copyable_v<Camera> && std::is_trivially_copyable_v<SoundEvents> &&
              std::is_trivially_copyable_v<KeyFlags> && std::is_trivially_copyable_v<ViewScroll>);

// Equal bytes this close to a run of changes join it: a run's header costs about as much.
constexpr std::size_t kJoinGap = 3;

// Copies each part's bytes in turn with no bound check, so the parts written must add up to
// kStateImageBytes.
class Writer {
 public:
  explicit Writer(StateImage& image) : out_(image.data()) {}
  template <typename T>
  void Put(const T& value) {
    std::memcpy(out_, &value, sizeof value);
    out_ += sizeof value;
  }

 private:
  uint8_t* out_;
};

class Reader {
 public:
  explicit Reader(const StateImage& image) : in_(image.data()) {}
  template <typename T>
  void Get(T& value) {
    std::memcpy(&value, in_, sizeof value);
    in_ += sizeof value;
  }

 private:
  const uint8_t* in_;
};

// Seven bits per byte, lowest first, the high bit set while more follow: 300 gives 0xAC, then
// 0x02.
void PutCount(std::size_t n, std::vector<uint8_t>& out) {
  while (n >= 0x80) {
    out.push_back(uint8_t(n | 0x80));
    n >>= 7;
  }
  out.push_back(uint8_t(n));
}

// Reads at most four bytes, so a count has at most 28 bits; a count cut off by the end, or still
// continuing after four bytes, fails.
bool GetCount(const uint8_t*& p, const uint8_t* end, std::size_t& n) {
  n = 0;
  for (int shift = 0; shift < 28; shift += 7) {
    if (p == end) return false;
    const uint8_t b = *p++;
    n |= std::size_t(b & 0x7F) << shift;
    if (b < 0x80) return true;
  }
  return false;
}

// The first index from i on where the images differ, eight bytes at a time through equal stretches.
std::size_t NextChange(const uint8_t* a, const uint8_t* b, std::size_t i) {
  while (i + 8 <= kStateImageBytes && std::memcmp(a + i, b + i, 8) == 0) i += 8;
  while (i < kStateImageBytes && a[i] == b[i]) ++i;
  return i;
}

}  // namespace

void TakeImage(const GameState& game, ViewScroll view, StateImage& image) {
  Writer w(image);
  w.Put(game.grids.playfield.cells);
  w.Put(game.grids.caveCopy.cells);
  w.Put(game.grids.motionMap.cells);
  w.Put(game.grids.tileVariant.cells);
  w.Put(game.params);
  w.Put(game.play);
  w.Put(game.camera);
  w.Put(game.sounds);
  w.Put(game.keys);
  w.Put(game.random.State());
  w.Put(view);
}

ViewScroll PutImage(const StateImage& image, GameState& game) {
  Reader r(image);
  r.Get(game.grids.playfield.cells);
  r.Get(game.grids.caveCopy.cells);
  r.Get(game.grids.motionMap.cells);
  r.Get(game.grids.tileVariant.cells);
  r.Get(game.params);
  r.Get(game.play);
  r.Get(game.camera);
  r.Get(game.sounds);
  r.Get(game.keys);
  uint32_t random = 0;
  r.Get(random);
  game.random.SetState(random);
  ViewScroll view;
  r.Get(view);
  return view;
}

void AppendDelta(const StateImage& from, const StateImage& to, std::vector<uint8_t>& out) {
  const uint8_t* a = from.data();
  const uint8_t* b = to.data();
  std::size_t done = 0;
  std::size_t i = NextChange(a, b, 0);
  // Skips are counted from the end of the previous run, not from zero. Changes at 10 and 13 make
  // one run of 4 from 10, whose two equal bytes XOR to zero.
  while (i < kStateImageBytes) {
    std::size_t end = i + 1;
    for (std::size_t j = end; j < kStateImageBytes && j < end + kJoinGap; ++j)
      if (a[j] != b[j]) end = j + 1;
    PutCount(i - done, out);
    PutCount(end - i, out);
    for (std::size_t k = i; k < end; ++k) out.push_back(uint8_t(a[k] ^ b[k]));
    done = end;
    i = NextChange(a, b, end);
  }
}

bool ApplyDelta(const uint8_t* delta, std::size_t size, StateImage& image) {
  const uint8_t* p = delta;
  const uint8_t* end = delta + size;
  std::size_t at = 0;
  while (p != end) {
    std::size_t skip = 0;
    std::size_t length = 0;
    if (!GetCount(p, end, skip) || !GetCount(p, end, length)) return false;
    // Checked in this order so the second subtraction cannot wrap, since skip is already known to
    // fit after at; a run past the image or past the delta's end fails.
    if (skip > kStateImageBytes - at || length > kStateImageBytes - at - skip) return false;
    if (length > std::size_t(end - p)) return false;
    at += skip;
    for (std::size_t k = 0; k < length; ++k) image[at + k] ^= p[k];
    p += length;
    at += length;
  }
  return true;
}

}  // namespace quarrion
