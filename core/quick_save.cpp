#include "core/quick_save.h"

#include "core/game_phases.h"

namespace quarrion {
namespace {

constexpr std::size_t kSlotCount = std::size_t{kCaveCount} * kLevelCount;

bool InPlayOfACave(const PlayState& s) {
  return s.inGame == InGamePlay && !s.demoPlaying && !s.demoRecording && s.caveNo < kCaveCount &&
         s.levelNo < kLevelCount;
}

bool MaySave(const PlayState& s) {
  return InPlayOfACave(s) && (s.phase == PhasePlay || s.phase == PhasePause || s.phase == PhaseOutOfTime);
}

// A death leads through the cover and uncover of the same cave: a load may cut them short. After
// the exit or the last life the cave is over.
bool MayLoad(const PlayState& s) {
  return MaySave(s) || (InPlayOfACave(s) && (s.phase == PhaseCover || s.phase == PhaseUncover));
}

std::size_t SlotIndex(const PlayState& s) { return std::size_t(s.caveNo) * kLevelCount + s.levelNo; }

}  // namespace

uint64_t LevelFingerprint(const CaveSet& caves, int cave, int level) {
  uint64_t h = 1469598103934665603ull;
  auto mix = [&h](uint8_t b) { h = (h ^ b) * 1099511628211ull; };
  for (int cy = 0; cy < kMapHeight; ++cy)
    for (int cx = 0; cx < kMapWidth; ++cx) mix(caves.Cell(cave, level, cx, cy));
  for (int i = 0; i < kPropertyCount; ++i) mix(caves.PropertyAt(cave, level, i));
  return h;
}

bool QuickSaves::Save(const GameState& game, const ShellHooks& shell, const Rewind& rewind) {
  const PlayState& s = game.play;
  if (!MaySave(s)) return false;
  if (slots_.size() != kSlotCount) slots_.resize(kSlotCount);
  auto slot = std::make_unique<Slot>();
  slot->fingerprint = LevelFingerprint(game.caves, s.caveNo, s.levelNo);
  slot->editorActive = s.editorActive;
  const RewindHistory& history = rewind.History();
  if (history.IsFor(s)) {
    slot->history = history;
    slot->history.DropFuture();
  }
  // while rewinding the game only stands at the pass shown; that pass is the state
  if (const StateImage* shown = rewind.ShownImage()) {
    slot->image = *shown;
  } else {
    TakeImage(game, ViewScrollOf(shell), slot->image);
  }
  slots_[SlotIndex(s)] = std::move(slot);
  return true;
}

bool QuickSaves::Load(GameState& game, ShellHooks& shell, Rewind& rewind) const {
  const Slot* slot = SlotFor(game);
  if (slot == nullptr || !MayLoad(game.play)) return false;
  rewind.Adopt(game, shell, slot->image, slot->history);
  return true;
}

bool QuickSaves::Has(const GameState& game) const { return SlotFor(game) != nullptr && MayLoad(game.play); }

const QuickSaves::Slot* QuickSaves::SlotFor(const GameState& game) const {
  const PlayState& s = game.play;
  if (!InPlayOfACave(s) || slots_.size() != kSlotCount) return nullptr;
  const Slot* slot = slots_[SlotIndex(s)].get();
  // a cave edited since would come back as a state it can no longer lead to
  if (slot == nullptr || slot->editorActive != s.editorActive) return nullptr;
  if (slot->fingerprint != LevelFingerprint(game.caves, s.caveNo, s.levelNo)) return nullptr;
  return slot;
}

}  // namespace quarrion
