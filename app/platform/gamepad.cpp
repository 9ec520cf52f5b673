#include "app/platform/gamepad.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

namespace quarrion {
namespace {

// the bindings number pad buttons as SDL numbers a mapped pad's buttons
static_assert(int(PadButton::South) == SDL_CONTROLLER_BUTTON_A && int(PadButton::North) == SDL_CONTROLLER_BUTTON_Y);
static_assert(int(PadButton::Start) == SDL_CONTROLLER_BUTTON_START);
static_assert(int(PadButton::LeftShoulder) == SDL_CONTROLLER_BUTTON_LEFTSHOULDER);
static_assert(int(PadButton::DpadRight) == SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
static_assert(kPadButtonCount == SDL_CONTROLLER_BUTTON_DPAD_RIGHT + 1);

// The stick steers along the axis it is pushed furthest: a stick held a little off straight up
// must not turn into right, which would win over up in the play controls.
void StickDirection(int x, int y, int deadZone, PadState& state) {
  if (std::max(std::abs(x), std::abs(y)) <= deadZone) return;
  if (std::abs(x) > std::abs(y)) {
    (x < 0 ? state.stickLeft : state.stickRight) = true;
  } else {
    (y < 0 ? state.stickUp : state.stickDown) = true;
  }
}

void Combine(PadState& into, const PadState& pad) {
  for (std::size_t b = 0; b < into.buttons.size(); ++b) into.buttons[b] = into.buttons[b] || pad.buttons[b];
  into.stickUp = into.stickUp || pad.stickUp;
  into.stickDown = into.stickDown || pad.stickDown;
  into.stickLeft = into.stickLeft || pad.stickLeft;
  into.stickRight = into.stickRight || pad.stickRight;
}

// A device without a mapping: its first buttons stand where a pad has its face buttons.
constexpr PadButton kPlainButtons[] = {PadButton::South, PadButton::East, PadButton::West, PadButton::North};

}  // namespace

InputState PadControls(const PadState& pad, const ControlBindings& bindings) {
  const auto held = [&](PlayAction action) { return pad.Held(bindings[action].pad); };
  InputState state;
  state.up = pad.stickUp || held(PlayAction::Up);
  state.down = pad.stickDown || held(PlayAction::Down);
  state.left = pad.stickLeft || held(PlayAction::Left);
  state.right = pad.stickRight || held(PlayAction::Right);
  state.button1 = held(PlayAction::Fire);
  return state;
}

Gamepads::Gamepads() {
  // the face buttons by where they sit: a Nintendo pad's south button is its B, not the A beside it
  SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
  ready_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
  if (!ready_) return;
  // the pads are read by state; nobody takes SDL's events off its queue, so none are queued
  SDL_JoystickEventState(SDL_IGNORE);
  SDL_GameControllerEventState(SDL_IGNORE);
  Scan();
}

Gamepads::~Gamepads() {
  for (Pad& pad : pads_) Close(pad);
  if (ready_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

PadFamily Gamepads::Family() const {
  for (const Pad& pad : pads_) {
    if (pad.controller == nullptr) continue;
    switch (SDL_GameControllerGetType(pad.controller)) {
      case SDL_CONTROLLER_TYPE_XBOX360:
      case SDL_CONTROLLER_TYPE_XBOXONE: return PadFamily::Xbox;
      case SDL_CONTROLLER_TYPE_PS3:
      case SDL_CONTROLLER_TYPE_PS4:
      case SDL_CONTROLLER_TYPE_PS5: return PadFamily::PlayStation;
      case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_PRO:
      case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_LEFT:
      case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_RIGHT:
      case SDL_CONTROLLER_TYPE_NINTENDO_SWITCH_JOYCON_PAIR: return PadFamily::Nintendo;
      default: return PadFamily::Unknown;
    }
  }
  return PadFamily::Unknown;
}

int Gamepads::MappedCount() const {
  return int(std::count_if(pads_.begin(), pads_.end(), [](const Pad& pad) { return pad.controller != nullptr; }));
}

void Gamepads::Close(Pad& pad) {
  if (pad.controller != nullptr) SDL_GameControllerClose(pad.controller);
  if (pad.joystick != nullptr) SDL_JoystickClose(pad.joystick);
  pad.controller = nullptr;
  pad.joystick = nullptr;
}

void Gamepads::Scan() {
  // pulled pads go first, so that a device index freed by one is not taken for a new pad
  for (Pad& pad : pads_) {
    SDL_Joystick* joystick = pad.controller != nullptr ? SDL_GameControllerGetJoystick(pad.controller) : pad.joystick;
    if (joystick == nullptr || !SDL_JoystickGetAttached(joystick)) Close(pad);
  }
  std::erase_if(pads_, [](const Pad& pad) { return pad.controller == nullptr && pad.joystick == nullptr; });

  const int devices = SDL_NumJoysticks();
  for (int index = 0; index < devices; ++index) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(index);
    if (id < 0) continue;
    if (std::any_of(pads_.begin(), pads_.end(), [id](const Pad& pad) { return pad.id == id; })) continue;
    Pad pad;
    pad.id = id;
    if (SDL_IsGameController(index)) pad.controller = SDL_GameControllerOpen(index);
    // a device SDL cannot map, or whose mapping fails to open, is still read as a plain joystick
    if (pad.controller == nullptr) pad.joystick = SDL_JoystickOpen(index);
    if (pad.controller != nullptr || pad.joystick != nullptr) pads_.push_back(pad);
  }
}

PadState Gamepads::ReadPad(const Pad& pad) const {
  PadState state;
  if (SDL_GameController* c = pad.controller) {
    for (int b = 0; b < kPadButtonCount; ++b)
      state.buttons[std::size_t(b)] = SDL_GameControllerGetButton(c, SDL_GameControllerButton(b)) != 0;
    StickDirection(SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTX),
                   SDL_GameControllerGetAxis(c, SDL_CONTROLLER_AXIS_LEFTY), kStickDeadZone, state);
    return state;
  }
  SDL_Joystick* j = pad.joystick;
  const int x = SDL_JoystickNumAxes(j) > 0 ? SDL_JoystickGetAxis(j, 0) : 0;
  const int y = SDL_JoystickNumAxes(j) > 1 ? SDL_JoystickGetAxis(j, 1) : 0;
  state.stickLeft = x < -kJoystickDeadZone;
  state.stickRight = x > kJoystickDeadZone;
  state.stickUp = y < -kJoystickDeadZone;
  state.stickDown = y > kJoystickDeadZone;
  if (SDL_JoystickNumHats(j) > 0) {
    const Uint8 hat = SDL_JoystickGetHat(j, 0);
    state.buttons[std::size_t(PadButton::DpadUp)] = (hat & SDL_HAT_UP) != 0;
    state.buttons[std::size_t(PadButton::DpadDown)] = (hat & SDL_HAT_DOWN) != 0;
    state.buttons[std::size_t(PadButton::DpadLeft)] = (hat & SDL_HAT_LEFT) != 0;
    state.buttons[std::size_t(PadButton::DpadRight)] = (hat & SDL_HAT_RIGHT) != 0;
  }
  const int buttons = std::min(SDL_JoystickNumButtons(j), int(std::size(kPlainButtons)));
  for (int b = 0; b < buttons; ++b)
    state.buttons[std::size_t(kPlainButtons[b])] = SDL_JoystickGetButton(j, b) != 0;
  return state;
}

void Gamepads::Refresh() {
  state_ = PadState{};
  if (!ready_) return;
  // also notices devices plugged in or pulled out since the last update
  SDL_JoystickUpdate();
  Scan();
  for (const Pad& pad : pads_) Combine(state_, ReadPad(pad));
  refreshedAt_ = SDL_GetTicks64();
  refreshed_ = true;
}

PadState Gamepads::Read() {
  if (!refreshed_ || SDL_GetTicks64() != refreshedAt_) Refresh();
  return state_;
}

}  // namespace quarrion
