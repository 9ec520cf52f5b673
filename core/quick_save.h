// Quick save and load: one slot per cave and level holding the exact state of play and the passes
// kept before it, so a load restores at once and can still be rewound to the cave's start. The
// slots live as long as the session; a slot whose cave has been changed since is not loaded.
#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "core/game_state.h"
#include "core/rewind.h"
#include "core/rewind_history.h"
#include "core/shell_hooks.h"
#include "core/state_image.h"

namespace quarrion {

// A fingerprint of one level of one cave: its cells and properties.
uint64_t LevelFingerprint(const CaveSet& caves, int cave, int level);

class QuickSaves {
 public:
  // F5: keeps the state of play of the cave and level in play (the pass shown while rewinding).
  // Only in play, its pause or out of time, never in a demo. True when kept.
  bool Save(const GameState& game, const ShellHooks& shell, const Rewind& rewind);
  // F9: puts the kept state of the cave and level in play back at once, from play, its pause, out
  // of time, or the cover and uncover after a death; never in a demo. The game is marked
  // assisted. True when loaded.
  bool Load(GameState& game, ShellHooks& shell, Rewind& rewind) const;
  // A slot kept for the cave and level in play that may be loaded.
  bool Has(const GameState& game) const;
  void Clear() { slots_.clear(); }

 private:
  struct Slot {
    uint64_t fingerprint = 0;
    uint8_t editorActive = 0;  // an editor's cave test and a game keep apart
    StateImage image{};
    RewindHistory history;
  };
  const Slot* SlotFor(const GameState& game) const;

  std::vector<std::unique_ptr<Slot>> slots_;
};

}  // namespace quarrion
