/*
 * Hashes a cave set with 64-bit FNV-1a over each level's map cells and then its properties, and
 * converts that hash to and from sixteen hex digits.
 */
#include "app/records/set_identity.h"

namespace quarrion {
namespace {

// The standard 64-bit FNV-1a offset basis and prime. Mix xors each byte in before multiplying.
constexpr uint64_t kFnvOffset = 14695981039346656037ull;
constexpr uint64_t kFnvPrime = 1099511628211ull;

void Mix(uint64_t& hash, uint8_t byte) {
  hash ^= byte;
  hash *= kFnvPrime;
}

}  // namespace

std::string SetIdentity::Hex() const {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text(16, '0');
  // Digit i from the right holds bits 4i to 4i+3, so the most significant nibble comes first: hash
  // 0x1f gives fourteen zeros and then "1f".
  for (int i = 0; i < 16; ++i) text[std::size_t(15 - i)] = kDigits[(hash >> (4 * i)) & 0xF];
  return text;
}

std::optional<SetIdentity> SetIdentity::FromHex(std::string_view text) {
  // Any length other than 16, or any non-hex character, gives nothing. Upper-case digits are read
  // too, although Hex writes lower case.
  if (text.size() != 16) return std::nullopt;
  SetIdentity identity;
  for (char c : text) {
    int digit = 0;
    if (c >= '0' && c <= '9') digit = c - '0';
    else if (c >= 'a' && c <= 'f') digit = c - 'a' + 10;
    else if (c >= 'A' && c <= 'F') digit = c - 'A' + 10;
    else return std::nullopt;
    // Each digit shifts the earlier ones up a nibble, so after 16 digits all 64 bits are filled.
    identity.hash = (identity.hash << 4) | uint64_t(digit);
  }
  return identity;
}

SetIdentity IdentityOfSet(const CaveSet& caves) {
  uint64_t hash = kFnvOffset;
  for (int cave = 0; cave < kCaveCount; ++cave) {
    const int width = IsSmallCave(cave) ? kSmallMapWidth : kMapWidth;
    const int height = IsSmallCave(cave) ? kSmallMapHeight : kMapHeight;
    for (int level = 0; level < kLevelCount; ++level) {
      for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) Mix(hash, caves.Cell(cave, level, x, y));
      for (int column = 0; column < kPropertyCount; ++column) Mix(hash, caves.PropertyAt(cave, level, column));
    }
  }
  return SetIdentity{hash};
}

}  // namespace quarrion
