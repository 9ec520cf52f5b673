// Which cave set a record belongs to: a hash of what play reads from the set (every level's own
// area of the map and its twelve play properties), so an edited set is another set, while a
// renamed copy, a new hi-score, a saved position or a recorded demo leave it the same set.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/cave_set.h"

namespace quarrion {

// 64-bit FNV-1a: defined in a few lines, the same on every machine and in every version, and
// enough to tell a player's sets apart (this is no defence against a forged set, nor needs to be).
struct SetIdentity {
  uint64_t hash = 0;

  bool operator==(const SetIdentity&) const = default;
  // Sixteen lower-case hex digits, as replay files carry it.
  std::string Hex() const;
  static std::optional<SetIdentity> FromHex(std::string_view text);
};

// The identity of a set: caves 0..19, levels 0..4 in order, each level's area row by row (40 × 22,
// or 20 × 12 in a small cave, whose other bytes hold demos) followed by its properties 0..11.
SetIdentity IdentityOfSet(const CaveSet& caves);

}  // namespace quarrion
