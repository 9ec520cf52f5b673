// Gamepads through SDL: every pad SDL has a mapping for is read by button position and left stick;
// a device SDL cannot map is read as joystick 0 always was (first two axes and its first hat, its
// first buttons as the face buttons). The player's bindings say what the buttons do (by default the
// d-pad steers and the south button fires); the stick always steers. Pads plugged in or pulled out
// while the game runs are picked up at the next read.
#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "app/media/media.h"
#include "app/settings/controls.h"

typedef struct _SDL_GameController SDL_GameController;
typedef struct _SDL_Joystick SDL_Joystick;

namespace quarrion {

// What the pads hold, all pads together: buttons by position, and the stick's direction.
struct PadState {
  std::array<bool, kPadButtonCount> buttons{};
  bool stickUp = false;
  bool stickDown = false;
  bool stickLeft = false;
  bool stickRight = false;

  bool Held(PadButton button) const {
    return button != PadButton::None && buttons[std::size_t(button)];
  }
};

// The play controls the pads give under the bindings: the stick, and each direction's and fire's button.
InputState PadControls(const PadState& pad, const ControlBindings& bindings);

class Gamepads {
 public:
  // A pad's stick must leave the centre by this much (of 32767) to steer: worn sticks rest
  // a little off centre.
  static constexpr int kStickDeadZone = 8000;
  // Devices without a mapping keep the joystick binding's dead zone of 50 in a range of ±1000.
  static constexpr int kJoystickDeadZone = 32767 * 50 / 1000;

  Gamepads();
  ~Gamepads();
  Gamepads(const Gamepads&) = delete;
  Gamepads& operator=(const Gamepads&) = delete;

  // The states of every pad; the devices are read again at most once a millisecond, since the
  // scan polls many times within one tick.
  PadState Read();
  // Reads the devices now: takes in new pads, drops pulled ones, updates the states.
  void Refresh();
  // How many pads are open, and how many of them through a mapping.
  int Count() const { return int(pads_.size()); }
  int MappedCount() const;
  // Whose labels the first mapped pad carries, for naming its buttons.
  PadFamily Family() const;

 private:
  struct Pad {
    int32_t id = -1;  // SDL's instance id, stable while the device stays plugged in
    SDL_GameController* controller = nullptr;
    SDL_Joystick* joystick = nullptr;  // only for a device without a mapping
  };
  void Scan();
  void Close(Pad& pad);
  PadState ReadPad(const Pad& pad) const;

  bool ready_ = false;
  std::vector<Pad> pads_;
  PadState state_;
  uint64_t refreshedAt_ = 0;  // SDL ticks in milliseconds
  bool refreshed_ = false;
};

}  // namespace quarrion
