/*
 * Converts between the one-letter text form of a pass's controls and KeyFlags: KeyFlagsOf reads a
 * letter, and KeyLetterOf writes one back.
 */
#include "core/key_letters.h"

namespace quarrion {

bool KeyFlagsOf(char letter, KeyFlags& keys) {
  // The keys are cleared first, so an unknown letter leaves nothing held and a known letter sets
  // only its own flags.
  keys = KeyFlags{};
  switch (letter) {
    case '.': return true;
    case 'U': keys.keyUp = 1; return true;
    case 'D': keys.keyDown = 1; return true;
    case 'L': keys.keyLeft = 1; return true;
    case 'R': keys.keyRight = 1; return true;
    case 'u': keys.keyUp = keys.keyFire = 1; return true;
    case 'd': keys.keyDown = keys.keyFire = 1; return true;
    case 'l': keys.keyLeft = keys.keyFire = 1; return true;
    case 'r': keys.keyRight = keys.keyFire = 1; return true;
    case 'F': keys.keyFire = 1; return true;
    default: return false;
  }
}

char KeyLetterOf(const KeyFlags& keys) {
  const bool fire = keys.keyFire != 0;
  // The direction tests run in the order right, left, down, up. With right and up held and fire
  // pressed, the result is 'r'.
  if (keys.keyRight) return fire ? 'r' : 'R';
  if (keys.keyLeft) return fire ? 'l' : 'L';
  if (keys.keyDown) return fire ? 'd' : 'D';
  if (keys.keyUp) return fire ? 'u' : 'U';
  return fire ? 'F' : '.';
}

}  // namespace quarrion
